// Reading supplement files: complemented and plain bytes, style tags, comments and line ends; the library
// scan with its groups and key order; finding supplements; stored paths from another machine.
#include "content/supplement_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Flips the bits of a byte array, the form in which a complemented file is stored; applied twice
// it gives the first bytes back. The array is taken by value, so the caller keeps the plain text
// to compare with.
QByteArray Complemented(QByteArray bytes) {
    for (char& b : bytes)
        b = char(~uchar(b));
    return bytes;
}

struct Para {
    SupplementStyle style;
    QString text;
};

// Copies style and text out of the parsed paragraphs, so that expectations need not name the
// fields of a paragraph that belong to layout.
std::vector<Para> Read(const QByteArray& bytes) {
    std::vector<Para> out;
    for (const auto& p : ParseSupplementText(bytes))
        out.push_back({p.style, p.text});
    return out;
}

// Compares sizes first with a fatal check, because the loop indexes both vectors by the same
// number. A fatal check leaves this helper but not the test that called it.
void ExpectParagraphs(const QByteArray& bytes, const std::vector<Para>& expected) {
    const auto read = Read(bytes);
    ASSERT_EQ(read.size(), expected.size()) << bytes.toStdString();
    for (size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].style, expected[i].style) << "paragraph " << i << " of " << bytes.toStdString();
        EXPECT_EQ(read[i].text, expected[i].text) << "paragraph " << i;
    }
}

using S = SupplementStyle;

// A tag sets the style for its own line and for the lines after it, until another known tag comes.
// That is why "Body" and "End" are still Heading1 in the first case, and why a comment holding a
// tag must not change the style.
TEST(SupplementText, LinesTagsAndComments) {
    struct Case {
        const char* name;
        // The case with a NUL in it has to give its length, since a literal turned into a
        // QByteArray without one would stop at that NUL and the text after it would not be tested.
        QByteArray bytes;
        std::vector<Para> expected;
    } const cases[] = {
        {"plain lines, the last without CR LF",
         "{HEADING1}Title\r\nBody\r\nEnd",
         {{S::Heading1, "Title"}, {S::Heading1, "Body"}, {S::Heading1, "End"}}},
        {"first paragraph is NORMAL", "Just text\r\n", {{S::Normal, "Just text"}}},
        {"lower case with blanks", "{ heading 1 }Big\r\n", {{S::Heading1, "Big"}}},
        {"unknown tag keeps the style and is skipped",
         "{LIST}a\tb\r\n{NOSUCH}c\td\r\n",
         {{S::List, "a\tb"}, {S::List, "c\td"}}},
        {"{} stays text", "{LIST2}x\r\n{}y\r\n", {{S::List2, "x"}, {S::List2, "{}y"}}},
        {"comments add nothing",
         "# a note\r\n{TABLETEXT}1\t2\r\n#{HEADING1}no\r\n3\t4",
         {{S::TableText, "1\t2"}, {S::TableText, "3\t4"}}},
        {"empty lines are empty paragraphs",
         "{HEADING2}A\r\n\r\nB\r\n",
         {{S::Heading2, "A"}, {S::Heading2, ""}, {S::Heading2, "B"}}},
        {"LF alone is one paragraph", "one\ntwo\nthree\n", {{S::Normal, "one\ntwo\nthree\n"}}},
        {"NUL ends the text",
         QByteArray("kept\r\ncut here\0after\r\nnever", 26),
         {{S::Normal, "kept"}, {S::Normal, "cut here"}}},
        {"empty file", "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectParagraphs(c.bytes, c.expected);
    }
}

// The first byte of the plain text, "{", is 0x7B and its complement is 0x84. The two assertions
// hold the inputs on opposite sides of 0x80, so the test cannot pass by reading the same form
// twice.
TEST(SupplementText, ComplementedFilesReadLikePlainOnes) {
    const QByteArray text = "{HEADING1}Title\r\n{LIST}-\tItem\r\n";
    ASSERT_LT(uchar(text[0]), 0x80);
    const QByteArray stored = Complemented(text);
    ASSERT_GE(uchar(stored[0]), 0x80);
    const std::vector<Para> expected = {{S::Heading1, "Title"}, {S::List, "-\tItem"}};
    ExpectParagraphs(text, expected);
    ExpectParagraphs(stored, expected);
}

// Gives each test an empty folder of its own, which QTemporaryDir removes with its contents when
// the fixture goes.
class SupplementFolder : public ::testing::Test {
protected:
    // Creates the parent folder before opening, as QFile does not make missing folders. The file
    // is closed when it goes out of scope, so its bytes are on disk before a scan or a load
    // begins.
    void Write(const QString& relative, const QByteArray& bytes) {
        const QString path = dir_.filePath(relative);
        QDir().mkpath(CSupplement::FolderOf(path));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QTemporaryDir dir_;
};

// Three of the seven files must be passed over: one with another extension, one lying directly in
// the scanned folder and one two folders down.
TEST_F(SupplementFolder, ScanGroupsByNameUpToTheDotInKeyOrder) {
    Write("Travel/London.Sup", "x");
    Write("Travel.old/Berlin.Sup", "x");
    Write("Sport/Rugby.Sup", "x");
    Write("Sport/Cricket.Sup", "x");
    Write("Sport/notes.txt", "x");
    Write("Loose.Sup", "x");
    Write("Sport/Deeper/Golf.Sup", "x");
    SupplementStore library;
    ScanSupplementFolder(library, dir_.path());
    QStringList keys;
    for (int i = 0; i < library.size(); ++i)
        keys << library.SupplementAt(i)->SortKey();
    // "Travel.old" is called "Travel" from its name up to the dot, so Berlin sorts before London
    // although they lie in different folders.
    EXPECT_EQ(keys, QStringList({"Sport Cricket", "Sport Rugby", "Travel Berlin", "Travel London"}));
    ASSERT_EQ(library.Groups().size(), 3u);
    EXPECT_EQ(library.SupplementAt(2)->Group()->name, "Travel");
    // Equal names do not merge groups: Berlin and London show the same group name but belong to
    // two group objects, which makes three with Sport.
    EXPECT_NE(library.SupplementAt(2)->Group(), library.SupplementAt(3)->Group());
    EXPECT_TRUE(GroupIconOf(library.SupplementAt(0)->Group()).isNull()) << "no GROUP.ICO";

    Write("Sport/Tennis.Sup", "x");
    ScanSupplementFolder(library, dir_.path());
    EXPECT_EQ(library.size(), 4) << "the scan runs once";
}

// Positions count from 1 through the whole library, not within a group: Cricket 1, Rugby 2, London
// 3. Position 0 goes with an empty result, and an unknown title such as "Paris" does not fall back
// to the first of its group.
TEST_F(SupplementFolder, FindIgnoresCaseAndAnEmptyTitleMeansTheFirst) {
    Write("Sport/Rugby.Sup", "x");
    Write("Sport/Cricket.Sup", "x");
    Write("Travel/London.Sup", "x");
    SupplementStore library;
    ScanSupplementFolder(library, dir_.path());
    struct Case {
        QString group, title;
        QString found;
        int position;
    } const cases[] = {
        {"sport", "RUGBY", "Rugby", 2}, {"Sport", "", "Cricket", 1}, {"TRAVEL", "london", "London", 3},
        {"Travel", "Paris", "", 0},     {"Home", "", "", 0},
    };
    for (const Case& c : cases) {
        const FoundSupplement found = FindSupplement(library, c.group, c.title);
        EXPECT_EQ(found ? found.supplement->Title() : QString(), c.found) << c.group.toStdString();
        EXPECT_EQ(found.position, c.position);
    }
}

TEST_F(SupplementFolder, LoadReadsTheFileAndAStoredForeignFolderIsFoundUnderOurs) {
    Write("Travel/Packing.Sup", Complemented("{HEADING1}Packing\r\n{LIST}-\tSocks\r\n"));
    // The folder and file name at the end of the stored path, "Travel" and "Packing.Sup", are what
    // gets matched under our own folder; the path has backslashes, so it must be split at these on
    // any platform.
    CSupplement foreign(nullptr, "C:\\Programs\\Planner\\Supplements\\Travel\\Packing.Sup");
    EXPECT_EQ(ResolveSupplementPath(foreign.FilePath(), dir_.path()), dir_.filePath("Travel/Packing.Sup"));
    const SupplementContent& content = LoadSupplementText(foreign, dir_.path());
    ASSERT_EQ(content.paragraphs.size(), 2u);
    EXPECT_EQ(content.paragraphs[1].text, "-\tSocks");

    // A folder that exists is used as it is; one that exists nowhere is left alone.
    EXPECT_EQ(ResolveSupplementPath(dir_.filePath("Travel/Packing.Sup"), "/elsewhere"),
              dir_.filePath("Travel/Packing.Sup"));
    EXPECT_EQ(ResolveSupplementPath("/gone/Home/Stains.Sup", dir_.path()), "/gone/Home/Stains.Sup");
    CSupplement missing(nullptr, "/gone/Home/Stains.Sup");
    // A file that cannot be found gives content without paragraphs, so the caller has no separate
    // error to handle.
    EXPECT_TRUE(LoadSupplementText(missing, dir_.path()).paragraphs.empty());
}

} // namespace
