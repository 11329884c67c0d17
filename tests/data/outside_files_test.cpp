// Paths that name no readable planner or address file (a folder, a named pipe, a device, nothing, a file
// too large) given to every reader of outside files: each refuses at once, with the message that names the
// true cause. And what the program writes: private new files, modes of replaced files kept.
#include "data/address_store.h"
#include "data/archive_error.h"
#include "data/csv_exchange.h"
#include "data/planner_file.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"
#include "support/test_fifo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Reader {
    const char* name;
    std::function<void(const QString&)> read;
};

const Reader kReaders[] = {
    {"open", [](const QString& path) { CTessarineDoc().Open(path); }},
    {"read", [](const QString& path) { PlannerFile::ReadContents(path); }},
    {"import", [](const QString& path) { ReadAddressFile(path); }},
};

// The message the reader gives for `path`, or an empty text when it gives none.
QString MessageOf(const Reader& reader, const QString& path) {
    try {
        reader.read(path);
    } catch (const FileError& e) {
        return MessageFor(e, false);
    }
    return {};
}

class OutsideFilesTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    static mode_t ModeOf(const QString& path) {
        struct stat info {};
        EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &info), 0);
        return info.st_mode & 07777;
    }
    QTemporaryDir dir_;
};

TEST_F(OutsideFilesTest, PathsThatNameNoReadableFileGiveTheirOwnMessage) {
    // Larger than any planner or import file is let be; sparse, so it costs no disk.
    const QString huge = dir_.filePath("huge.zmt");
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize((qint64(256) << 20) + 1));
    }
    const struct {
        QString path;
        int message;
    } cases[] = {
        {dir_.path(), StringId::IsFolder},       {"/dev/zero", StringId::NotRegularFile},
        {"/dev/null", StringId::NotRegularFile}, {dir_.filePath("missing.zmt"), StringId::FileNotFound},
        {huge, StringId::FileTooLarge},
    };
    for (const Reader& reader : kReaders) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(reader.name) + " " + c.path.toStdString());
            EXPECT_EQ(MessageOf(reader, c.path), LoadString(c.message).arg(c.path));
        }
    }
}

// A file the user may not read says so, not that someone else has it open (which a second copy holding it
// still says).
TEST_F(OutsideFilesTest, AFileTheUserMayNotReadSaysSo) {
    const QString path = dir_.filePath("private.zmt");
    PlannerFile().Save("contents", path);
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0), 0);
    const QString denied = LoadString(StringId::NoPermissionRead).arg(path);
    EXPECT_EQ(MessageFor(FileError(FileError::Cause::AccessDenied, path), false), denied);
    EXPECT_EQ(MessageFor(FileError(FileError::Cause::SharingViolation, path), false),
              "Unable to read from " + path + ", it is opened by someone else.");
    if (::geteuid() == 0)
        GTEST_SKIP() << "the superuser may read any file";
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        EXPECT_EQ(MessageOf(reader, path), denied);
    }
}

TEST_F(OutsideFilesTest, ANamedPipeIsRefusedWithoutWaitingForAWriter) {
    const TestFifo fifo(dir_.filePath("pipe.zmt"));
    ASSERT_TRUE(fifo.IsValid());
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        QString message;
        EXPECT_TRUE(fifo.ReturnsAtOnce([&] { message = MessageOf(reader, fifo.Path()); }));
        EXPECT_EQ(message, LoadString(StringId::NotRegularFile).arg(fifo.Path()));
    }
}

// Files under /proc state a size of 0 but have text: they are read to their end, so one is no planner
// rather than an empty one.
TEST_F(OutsideFilesTest, AFileThatStatesNoSizeIsReadToItsEnd) {
    const QString path = QStringLiteral("/proc/self/status");
    EXPECT_FALSE(PlannerFile::ReadContents(path).isEmpty());
    EXPECT_EQ(MessageOf(kReaders[0], path), LoadString(StringId::UnexpectedFileFormat));
}

// Planners and exports hold personal data: a new one is readable by its owner only, whatever the umask;
// a file that is replaced keeps the mode its owner gave it.
TEST_F(OutsideFilesTest, NewFilesArePrivateAndReplacedFilesKeepTheirMode) {
    const struct {
        const char* name;
        std::function<void(const QString&)> write;
    } writers[] = {
        {"planner", [](const QString& path) { PlannerFile().Save("contents", path); }},
        {"export", [](const QString& path) { ExportAddresses(AddressStore(), path); }},
    };
    const mode_t umask = ::umask(022);
    for (const auto& writer : writers) {
        SCOPED_TRACE(writer.name);
        const QString path = dir_.filePath(QString::fromLatin1(writer.name));
        writer.write(path);
        EXPECT_EQ(ModeOf(path), 0600);
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        writer.write(path);
        EXPECT_EQ(ModeOf(path), 0640);
    }
    ::umask(umask);
}

} // namespace
