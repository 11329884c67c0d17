// The shipped supplements written by the generator and read back by the program's own reader: every group
// with its icon, every file with text, every style used, pictures that load, one file complemented.
#include "content/content_names.h"
#include "content/supplement_files.h"
#include "content/supplement_picture.h"
#include "supplements/shipped_files.h"
#include "support/capitals_translator.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

class ShippedSupplements : public ::testing::Test {
protected:
    // The order matters: the files must be written before the folder is scanned, as the tests work
    // on the library that the scan fills. Library and folder are static and shared, so a test that
    // changed either would change what the next one sees.
    static void SetUpTestSuite() {
        dir = new QTemporaryDir;
        shipped_supplements::WriteAll(dir->path());
        folder = dir->filePath(shipped_supplements::kSupplementsFolder);
        ScanSupplementFolder(library, folder);
    }
    static void TearDownTestSuite() {
        // The library is static and outlives the suite, so it is emptied here by hand; deleting
        // the folder object then removes the files from the disk.
        library.Clear();
        delete dir;
    }
    static QTemporaryDir* dir;
    static QString folder;
    static SupplementStore library;
};

QTemporaryDir* ShippedSupplements::dir = nullptr;
QString ShippedSupplements::folder;
SupplementStore ShippedSupplements::library;

// The supplement dialogs show every shipped group and supplement by a translated name.
TEST_F(ShippedSupplements, EveryGroupAndTitleHasANameToTranslate) {
    const CapitalsTranslator translated("Content");
    ASSERT_GT(library.size(), 0);
    for (int i = 0; i < library.size(); ++i) {
        const CSupplement* supplement = library.SupplementAt(i);
        for (const QString& name : {supplement->GroupName(), supplement->Title()})
            EXPECT_EQ(ContentDisplayName(name), name.toUpper()) << name.toStdString();
    }
}

TEST_F(ShippedSupplements, EveryGroupHasItsIconAndEveryFileItsText) {
    ASSERT_EQ(library.Groups().size(), 4u);
    for (const auto& group : library.Groups())
        EXPECT_EQ(GroupIconOf(group.get()).size(), QSize(16, 16)) << group->name.toStdString();

    // Styles, pictures and complemented files are gathered over the whole library and judged after
    // the loop, since no single file has to show them all.
    std::set<SupplementStyle> styles;
    int pictures = 0;
    int complemented = 0;
    for (int i = 0; i < library.size(); ++i) {
        CSupplement& s = *library.SupplementAt(i);
        const auto& paragraphs = LoadSupplementText(s, folder).paragraphs;
        ASSERT_GT(paragraphs.size(), 5u) << s.Title().toStdString();
        EXPECT_EQ(paragraphs.front().style, SupplementStyle::Heading1) << s.Title().toStdString();
        for (const auto& p : paragraphs) {
            styles.insert(p.style);
            EXPECT_FALSE(p.text.contains(u'^')) << s.Title().toStdString();
            if (p.style == SupplementStyle::List || p.style == SupplementStyle::List2) {
                EXPECT_TRUE(p.text.contains(u'\t'))
                    << "a list line without its tab: " << p.text.toStdString();
            }
        }
        QFile file(s.FilePath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // A complemented file is known by its first byte: an ASCII letter lies below 0x80 and its
        // complement above, as 'E' is 0x45 and becomes 0xBA. The cast to uchar is needed where
        // char is signed, for there no byte would reach 0x80. The paragraph count asserted above
        // means that there is a first byte to read.
        complemented += uchar(file.read(1).at(0)) >= 0x80;
        // A picture that does not load adds nothing and is no failure by itself; the total below
        // decides.
        pictures +=
            !LoadSupplementPicture(CSupplement::FolderOf(s.FilePath()) + u'/' + s.PictureName()).isNull();
    }
    EXPECT_EQ(styles.size(), size_t(kSupplementStyleCount)) << "every style is used";
    EXPECT_GE(pictures, 3);
    EXPECT_GE(complemented, 1);
}

TEST_F(ShippedSupplements, TheEasterTableIsComputedAndTheTimeZonesListFortyCities) {
    CSupplement* easter = FindSupplement(library, "Calendar", "Easter Dates").supplement;
    ASSERT_NE(easter, nullptr);
    QStringList rows;
    for (const auto& p : LoadSupplementText(*easter, folder).paragraphs)
        rows << p.text;
    // Here contains() wants the whole row. The years run down two columns, 2006 standing 26 rows
    // on from 1980, so 2005 would be paired with 2031; its row has just two cells because the
    // table ends before that year.
    EXPECT_TRUE(rows.contains("1980\t6 April\t2006\t16 April"));
    EXPECT_TRUE(rows.contains("2005\t27 March"));
    // filter() looks for a part of a row, so 2024 is found in the right-hand column whatever
    // stands to its left.
    EXPECT_TRUE(rows.filter("2024\t31 March").size() == 1);

    CSupplement* zones = FindSupplement(library, "reference", "time zones").supplement;
    ASSERT_NE(zones, nullptr);
    int cities = 0;
    // Each paragraph in the table text style counts as one city, so a heading row in that style
    // would spoil the count.
    for (const auto& p : LoadSupplementText(*zones, folder).paragraphs)
        cities += p.style == SupplementStyle::TableText;
    EXPECT_EQ(cities, 40);
}

} // namespace
