// Planners opened here reach the desktop's list of recently used files, next to what other programs put
// there, the file dialogs start where a user keeps documents, and the windows carry the program's icon.
#include "app/recent_files.h"
#include "app/recently_used.h"
#include "app/tessarine_app.h"
#include "support/test_fifo.h"

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The spaces and the ü make the path differ from its URL, so a lookup by href also checks the
// encoding: a space becomes %20 and ü its two UTF-8 bytes, %C3%BC.
const RecentlyUsedEntry kEntry{QStringLiteral("/home/ann/My Plans/Jahr 2027 ü.zmt"),
                               QStringLiteral("application/x-zemrik-tessarine"),
                               QStringLiteral("Zemrik Tessarine"), QStringLiteral("tessarine %u")};

// A bookmark file as another desktop program writes it: other entries, other metadata, another owner.
const char* const kForeignBookmarks = R"(<?xml version="1.0" encoding="UTF-8"?>
<xbel version="1.0" xmlns:bookmark="http://www.freedesktop.org/standards/desktop-bookmarks"
      xmlns:mime="http://www.freedesktop.org/standards/shared-mime-info">
  <bookmark href="file:///home/ann/letter.odt" added="2026-01-02T10:00:00.000000Z"
            modified="2026-01-02T10:00:00.000000Z" visited="2026-01-02T10:00:00.000000Z">
    <info>
      <metadata owner="http://freedesktop.org">
        <mime:mime-type type="application/vnd.oasis.opendocument.text"/>
        <bookmark:groups><bookmark:group>Office</bookmark:group></bookmark:groups>
        <bookmark:applications>
          <bookmark:application name="Writer" exec="&apos;writer %u&apos;" modified="2026-01-02T10:00:00Z" count="3"/>
        </bookmark:applications>
      </metadata>
      <metadata owner="http://example.org/other"><note>kept</note></metadata>
    </info>
  </bookmark>
</xbel>
)";

// Gives each test a temporary folder of its own. The list lies in a subfolder "data" that does not
// exist at first: a test that starts with AddRecentlyUsed relies on the call to make it, while one
// that writes its own file first has to make the folder itself.
class RecentlyUsedTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString File() const { return dir_.filePath(QStringLiteral("data/recently-used.xbel")); }

    // Parses the file again on each call, so the result shows what is on disk now. The element
    // returned shares its data with document_: an attribute set on it also changes what
    // document_.toByteArray() gives, until the next call replaces the tree.
    QDomElement Bookmarks() const {
        QFile file(File());
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        document_.setContent(&file);
        return document_.documentElement();
    }
    // Returns the first match, or a null element when no bookmark has this href, so a test checks
    // isNull() before it relies on the result. It stops at the first match and so cannot show a
    // duplicate.
    QDomElement BookmarkOf(const QString& href) const {
        for (QDomElement b = Bookmarks().firstChildElement(QStringLiteral("bookmark")); !b.isNull();
             b = b.nextSiblingElement(QStringLiteral("bookmark")))
            if (b.attribute(QStringLiteral("href")) == href)
                return b;
        return {};
    }
    // Looks only in the first metadata block and takes its first application; in the foreign list
    // that is Writer, since the freedesktop.org block comes before the other owner's. A missing
    // step yields a null element, whose attributes read as empty, so the chain needs no checks
    // between.
    static QDomElement Application(const QDomElement& bookmark) {
        return bookmark.firstChildElement(QStringLiteral("info"))
            .firstChildElement(QStringLiteral("metadata"))
            .firstChildElement(QStringLiteral("bookmark:applications"))
            .firstChildElement(QStringLiteral("bookmark:application"));
    }

    QTemporaryDir dir_;
    mutable QDomDocument document_;
    const QString href_ = QStringLiteral("file:///home/ann/My%20Plans/Jahr%202027%20%C3%BC.zmt");
    // Fixed in UTC, so the expected strings ending in "Z" hold in whatever time zone the test
    // runs.
    const QDateTime first_ = QDateTime(QDate(2026, 12, 15), QTime(9, 30), Qt::UTC);
};

TEST_F(RecentlyUsedTest, AFirstEntryMakesTheFile) {
    ASSERT_TRUE(AddRecentlyUsed(File(), kEntry, first_));
    const QDomElement bookmark = BookmarkOf(href_);
    ASSERT_FALSE(bookmark.isNull());
    EXPECT_EQ(bookmark.attribute(QStringLiteral("added")), QStringLiteral("2026-12-15T09:30:00.000000Z"));
    const QDomElement metadata =
        bookmark.firstChildElement(QStringLiteral("info")).firstChildElement(QStringLiteral("metadata"));
    EXPECT_EQ(metadata.attribute(QStringLiteral("owner")), QStringLiteral("http://freedesktop.org"));
    EXPECT_EQ(metadata.firstChildElement(QStringLiteral("mime:mime-type")).attribute(QStringLiteral("type")),
              kEntry.mimeType);
    // The command is stored within single quotes, as in the entry of the foreign list. The parser
    // has already resolved any XML escapes, so the comparison is with plain quotes.
    EXPECT_EQ(Application(bookmark).attribute(QStringLiteral("exec")), QStringLiteral("'tessarine %u'"));
    EXPECT_EQ(Application(bookmark).attribute(QStringLiteral("count")), QStringLiteral("1"));
}

TEST_F(RecentlyUsedTest, AnotherProgramsEntriesStayAndARepeatCounts) {
    QDir().mkpath(dir_.filePath(QStringLiteral("data")));
    QFile out(File());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(kForeignBookmarks);
    // Closing writes out the buffered bytes before AddRecentlyUsed opens the same path by itself.
    out.close();

    ASSERT_TRUE(AddRecentlyUsed(File(), kEntry, first_));
    // The same file again, 60 seconds later: "added" has to stay at 09:30 while "visited" moves on
    // to 09:31 and the count goes from 1 to 2.
    ASSERT_TRUE(AddRecentlyUsed(File(), kEntry, first_.addSecs(60)));
    int ours = 0;
    // Counts all matches rather than using BookmarkOf, which would hide a second entry for the
    // same file.
    for (QDomElement b = Bookmarks().firstChildElement(QStringLiteral("bookmark")); !b.isNull();
         b = b.nextSiblingElement(QStringLiteral("bookmark")))
        ours += b.attribute(QStringLiteral("href")) == href_;
    EXPECT_EQ(ours, 1);
    const QDomElement bookmark = BookmarkOf(href_);
    EXPECT_EQ(bookmark.attribute(QStringLiteral("added")), QStringLiteral("2026-12-15T09:30:00.000000Z"));
    EXPECT_EQ(bookmark.attribute(QStringLiteral("visited")), QStringLiteral("2026-12-15T09:31:00.000000Z"));
    EXPECT_EQ(Application(bookmark).attribute(QStringLiteral("count")), QStringLiteral("2"));

    const QDomElement letter = BookmarkOf(QStringLiteral("file:///home/ann/letter.odt"));
    ASSERT_FALSE(letter.isNull());
    EXPECT_EQ(Application(letter).attribute(QStringLiteral("count")), QStringLiteral("3"));
    // The last metadata block belongs to the other owner; its note must survive both rewrites of
    // the list.
    EXPECT_EQ(letter.firstChildElement(QStringLiteral("info"))
                  .lastChildElement(QStringLiteral("metadata"))
                  .firstChildElement(QStringLiteral("note"))
                  .text(),
              QStringLiteral("kept"));
}

// Counts come from whichever program wrote the list last: any number there counts on from itself, and one
// at the top of the range stays there rather than wrapping round.
TEST_F(RecentlyUsedTest, ACountAnotherProgramWroteCountsOnWithoutWrapping) {
    // 3 counts on to 4 and the largest 32-bit int stays as it is. A negative number or a word is
    // no usable count, so this use becomes the first: -5 gives 1, not -4.
    const struct {
        const char* stored;
        const char* counted;
    } cases[] = {{"3", "4"}, {"2147483647", "2147483647"}, {"-5", "1"}, {"many", "1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // Makes the list in the first round; in later rounds the entry is already there, and its
        // count is overwritten below in any case.
        ASSERT_TRUE(AddRecentlyUsed(File(), kEntry, first_));
        // This handle points into document_, so the changed count is part of what is written out
        // below. Another call of Bookmarks() or BookmarkOf() before that would parse the file anew
        // and lose the change.
        QDomElement application = Application(BookmarkOf(href_));
        application.setAttribute(QStringLiteral("count"), QString::fromLatin1(c.stored));
        QFile out(File());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(document_.toByteArray());
        out.close();
        ASSERT_TRUE(AddRecentlyUsed(File(), kEntry, first_));
        EXPECT_EQ(Application(BookmarkOf(href_)).attribute(QStringLiteral("count")),
                  QString::fromLatin1(c.counted));
    }
}

TEST_F(RecentlyUsedTest, AFileThatIsNoBookmarkListIsLeftAsItIs) {
    QDir().mkpath(dir_.filePath(QStringLiteral("data")));
    // The last is read by Qt but would be written back as a list that no longer reads.
    const QByteArray unwritable = QByteArray("<?Q") + QByteArray(8, '\0') + QByteArray("?>\n<xbel></xbel>\n");
    // In turn: XML that breaks off, well-formed XML with another root element, and bytes that are
    // no XML. The length 3 is given because the leading zero byte would otherwise end the string
    // at once.
    for (const QByteArray& bytes : {QByteArray("<xbel><bookmark href="), QByteArray("<html></html>"),
                                    QByteArray("\x00\x01\x02", 3), unwritable}) {
        QFile out(File());
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(bytes);
        out.close();
        EXPECT_FALSE(AddRecentlyUsed(File(), kEntry, first_));
        QFile in(File());
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(in.readAll(), bytes);
    }
}

// The list names the files the user works on: private whether this program made it or another did.
// Another program's file can be anything: a FIFO there must not hang the start-up.
TEST_F(RecentlyUsedTest, TheListIsPrivateAndAFifoInItsPlaceIsLeftAtOnce) {
    ASSERT_TRUE(AddRecentlyUsed(File(), kEntry, first_));
    // Qt reports the owner's rights a second time as those of the current user, hence both pairs
    // of flags. The exact comparison leaves no room for group, others or execute bits.
    EXPECT_EQ(QFile::permissions(File()), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadUser | QFileDevice::WriteUser);
    // Stands in for a list another program left readable to everybody; the next addition has to
    // take those rights away.
    ASSERT_TRUE(QFile::setPermissions(File(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    ASSERT_TRUE(AddRecentlyUsed(File(), kEntry, first_));
    EXPECT_EQ(QFile::permissions(File()) & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0);

    ASSERT_TRUE(QFile::remove(File()));
    const TestFifo fifo(File());
    ASSERT_TRUE(fifo.IsValid());
    // Starts as true, so the false expected below can only come from the call itself.
    bool added = true;
    // Opening a FIFO for reading normally waits until somebody opens it for writing, and nobody
    // does here.
    EXPECT_TRUE(fifo.ReturnsAtOnce([&] { added = AddRecentlyUsed(File(), kEntry, first_); }));
    EXPECT_FALSE(added);
    EXPECT_FALSE(QFileInfo(File()).isFile()) << "the FIFO stays as it was";
}

TEST_F(RecentlyUsedTest, TheRecentFileListReachesTheDesktopsList) {
    RecentFileList recent;
    const QString planner = dir_.filePath(QStringLiteral("Plans.zmt"));
    recent.Add(planner);
    // Add alone must reach the desktop's list, at the path RecentlyUsedFile() gives and not at
    // File(). The raw bytes are searched for the encoded URL, so no parsing is needed.
    QFile file(RecentlyUsedFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << RecentlyUsedFile().toStdString();
    EXPECT_TRUE(file.readAll().contains(QUrl::fromLocalFile(planner).toEncoded()));
}

TEST_F(RecentlyUsedTest, FileDialogsStartAmongTheUsersDocuments) {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The folder has to exist for this test, as a suggestion in a missing folder is expected to
    // fall back to it.
    ASSERT_TRUE(QDir().mkpath(documents));
    // An empty suggestion or a bare file name has no folder of its own and leads to the documents;
    // a path keeps its folder only if that folder exists, so "gone/Plans.zmt" falls back too.
    const struct {
        QString suggested;
        QString folder;
    } cases[] = {
        {QString(), documents},
        {QStringLiteral("Tessarine.zmt"), documents},
        {dir_.filePath(QStringLiteral("Plans.zmt")), dir_.path()},
        {dir_.filePath(QStringLiteral("gone/Plans.zmt")), documents},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StartFolder(c.suggested), c.folder) << c.suggested.toStdString();

    // The places passed in come first, then the documents, then the folders of the recent files.
    // a.zmt and b.zmt share one folder, which is listed once, and the missing folder of c.zmt is
    // left out. The two files are never created: only their folder counts.
    const QList<QUrl> places =
        SidebarPlaces({QUrl::fromLocalFile(QDir::homePath())},
                      {dir_.filePath(QStringLiteral("a.zmt")), dir_.filePath(QStringLiteral("b.zmt")),
                       QStringLiteral("/no/such/folder/c.zmt")});
    EXPECT_EQ(places, (QList<QUrl>{QUrl::fromLocalFile(QDir::homePath()), QUrl::fromLocalFile(documents),
                                   QUrl::fromLocalFile(dir_.path())}));
}

} // namespace

namespace {

// The window's icon is the one drawn for the desktop entry, found beside the program as it is built.
TEST(ApplicationIconTest, TheProgramFindsItsOwnIcon) {
    const QIcon icon = ApplicationIcon(QStringLiteral(TESSARINE_BINARY_DIR "/bin"));
    ASSERT_FALSE(icon.isNull());
    // An icon can be non-null although its image cannot be loaded, so a pixmap is drawn as well.
    EXPECT_FALSE(icon.pixmap(QSize(48, 48)).isNull());
    EXPECT_TRUE(ApplicationIcon(QStringLiteral("/no/such/folder")).isNull());
}

} // namespace
