// A supplement's files are whatever sits at their paths: a FIFO, a device or a huge file put in place of
// a ".Sup", its heading picture or its group's icon must neither block the window nor fill memory. Each
// reader reads its own kind of file and refuses the others at once.
#include "content/supplement_files.h"
#include "content/supplement_picture.h"
#include "support/test_fifo.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

struct Reader {
    const char* name;
    QByteArray good; // a file this reader reads
    std::function<bool(const QString& path)> reads;
};

QByteArray Png() {
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray Bitmap() {
    QImage image(8, 4, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255)});
    image.fill(1);
    return EncodePaletteBitmap(image);
}

const Reader kReaders[] = {
    {"supplement text", "{HEADING1}Title\r\nBody\r\n",
     [](const QString& path) {
         CSupplement supplement(nullptr, path);
         return !LoadSupplementText(supplement, {}).paragraphs.empty();
     }},
    {"heading picture", Bitmap(), [](const QString& path) { return !LoadSupplementPicture(path).isNull(); }},
    {"group icon", Png(),
     [](const QString& path) {
         SupplementGroup group;
         group.iconPath = path;
         LoadGroupIcon(group, {});
         return !GroupIconOf(&group).isNull();
     }},
};

class SupplementReads : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString Write(const QString& name, const QByteArray& bytes) {
        const QString path = dir_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
};

TEST_F(SupplementReads, EachReaderReadsItsFileAndRefusesWhatIsNoSmallRegularFile) {
    const QString zero = dir_.filePath("zero");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    // Past every cap (16 MB); sparse, so it costs no disk.
    const QString huge = dir_.filePath("huge");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(qint64(17) << 20));
    }
    const TestFifo fifo(dir_.filePath("pipe"));
    ASSERT_TRUE(fifo.IsValid());
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        EXPECT_TRUE(reader.reads(Write("good", reader.good)));
        bool read = true;
        EXPECT_TRUE(fifo.ReturnsAtOnce([&] { read = reader.reads(fifo.Path()); })) << "waited on a FIFO";
        EXPECT_FALSE(read);
        for (const QString& path : {zero, huge, dir_.path()})
            EXPECT_FALSE(reader.reads(path)) << path.toStdString();
    }
}

} // namespace
