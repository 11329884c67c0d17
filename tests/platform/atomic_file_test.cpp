// Whole-file writes: a link planted in a private folder never sends the bytes (or a mode change)
// elsewhere, a link the user keeps to a planner still leads to it, private folders are made and checked,
// and a hidden file left by a write that was killed goes with the next write of the same file.
#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, so a link reports its own type and not that of the file it leads to. A missing path
// gives 0, which is neither a regular file nor a link.
mode_t ModeOf(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode : 0;
}

// The marker tells a file that cannot be opened from one that is empty.
QByteArray Bytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

// The mode is set after writing, so the umask has no say in it. A failed ASSERT here leaves only
// this helper; the calling test goes on.
void Put(const QString& path, const QByteArray& bytes, mode_t mode = 0644) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
}

bool Link(const QString& target, const QString& link) {
    return QFile::link(target, link);
}

// The full sequence of a lasting write: open, write, commit, then sync the folder. The first step
// that fails skips the rest, and the AtomicFile is destroyed on return.
bool WriteWhole(const QString& target, AtomicFile::Place place, const QByteArray& bytes) {
    AtomicFile file;
    return file.Open(target, place) && file.Write(bytes.constData(), bytes.size()) && file.Commit() &&
           file.SyncFolder();
}

class AtomicFileTest : public ::testing::Test {
protected:
    // The private folder is made by the code under test, the outside one by plain mkdir, so only
    // the first is set up as private.
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkdir(outside_));
        ASSERT_TRUE(MakePrivateFolder(private_));
    }
    // Hidden and System are asked for so that dot files and dangling links are listed too; a stray
    // file must not escape the check.
    QStringList OutsideEntries() const {
        return QDir(outside_).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                        QDir::NoDotAndDotDot);
    }

    // Must stay the first member: the two paths below are initialised from it.
    QTemporaryDir dir_;
    QString outside_ = dir_.filePath("outside");
    QString private_ = dir_.filePath("Recovery");
};

TEST_F(AtomicFileTest, ALinkPlantedInAPrivateFolderIsReplacedNeverFollowed) {
    Put(outside_ + "/victim", "theirs", 0644);
    const struct {
        const char* what;
        QString linkTo;
    } cases[] = {
        {"a dangling link at the name", outside_ + "/made"},
        {"a link to another file", outside_ + "/victim"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString target = private_ + "/Planner 0123.zmt";
        // In the second round the name holds the file written in the first, and a link cannot be
        // made over an existing name. In the first round there is nothing to remove, so the result
        // is ignored.
        QFile::remove(target);
        ASSERT_TRUE(Link(c.linkTo, target));
        ASSERT_TRUE(WriteWhole(target, AtomicFile::Place::PrivateFolder, "ours"));
        EXPECT_TRUE(S_ISREG(ModeOf(target))) << "the link itself was replaced";
        EXPECT_EQ(ModeOf(target) & 07777, 0600u);
        EXPECT_EQ(Bytes(target), "ours");
        // For the dangling link this shows that "made" was not created; for the other link, that
        // nothing was added beside the victim.
        EXPECT_EQ(OutsideEntries(), QStringList{"victim"});
        EXPECT_EQ(Bytes(outside_ + "/victim"), "theirs");
        EXPECT_EQ(ModeOf(outside_ + "/victim") & 07777, 0644u) << "no mode change went through the link";
    }
}

TEST_F(AtomicFileTest, APrivateWriteRefusesAFolderThatIsNoPrivateFolderOfOurs) {
    const QString linked = dir_.filePath("Linked");
    ASSERT_TRUE(Link(outside_, linked));
    const QString open = dir_.filePath("Open");
    ASSERT_TRUE(QDir().mkdir(open));
    // Set explicitly, because the mode mkdir gives depends on the umask.
    ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
    for (const QString& folder : {linked, open}) {
        SCOPED_TRACE(folder.toStdString());
        EXPECT_FALSE(WriteWhole(folder + "/copy.zmt", AtomicFile::Place::PrivateFolder, "ours"));
        EXPECT_FALSE(IsPrivateFolder(folder));
    }
    // The refusal has to come before any file is made, so neither folder may hold even a hidden
    // one.
    EXPECT_TRUE(OutsideEntries().isEmpty());
    EXPECT_TRUE(QDir(open).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
}

TEST_F(AtomicFileTest, MakingAPrivateFolderTightensOursAndRefusesEverythingElse) {
    // The parents "a" and "b" do not exist yet, so they have to be made on the way.
    const QString fresh = dir_.filePath("a/b/Backups");
    const QString loose = dir_.filePath("Loose");
    ASSERT_TRUE(QDir().mkdir(loose));
    ASSERT_EQ(::chmod(QFile::encodeName(loose).constData(), 0755), 0);
    const QString link = dir_.filePath("Link");
    ASSERT_TRUE(Link(outside_, link));
    // A known mode other than 0700, so the last check would notice a change made through the link.
    ASSERT_EQ(::chmod(QFile::encodeName(outside_).constData(), 0755), 0);
    const QString file = dir_.filePath("File");
    Put(file, "x");
    const struct {
        QString path;
        bool made;
    } cases[] = {{fresh, true}, {loose, true}, {private_, true}, {link, false}, {file, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(MakePrivateFolder(c.path), c.made);
        EXPECT_EQ(IsPrivateFolder(c.path), c.made);
        if (c.made) {
            EXPECT_EQ(ModeOf(c.path) & 07777, 0700u);
        }
    }
    EXPECT_EQ(ModeOf(outside_) & 07777, 0755u) << "a link's folder keeps its mode";
}

TEST_F(AtomicFileTest, TheUsersOwnLinkStillLeadsToTheFileWhichKeepsItsMode) {
    // 0640 is neither the 0600 a new file gets nor the 0644 that Put uses by default, so finding
    // it afterwards means that it was carried over.
    Put(outside_ + "/planner.zmt", "old", 0640);
    const QString link = dir_.filePath("planner.zmt");
    ASSERT_TRUE(Link(outside_ + "/planner.zmt", link));
    ASSERT_TRUE(WriteWhole(link, AtomicFile::Place::FollowLinks, "new"));
    EXPECT_TRUE(S_ISLNK(ModeOf(link)));
    EXPECT_EQ(Bytes(outside_ + "/planner.zmt"), "new");
    EXPECT_EQ(ModeOf(outside_ + "/planner.zmt") & 07777, 0640u);
    ASSERT_TRUE(WriteWhole(dir_.filePath("new.zmt"), AtomicFile::Place::FollowLinks, "n"));
    EXPECT_EQ(ModeOf(dir_.filePath("new.zmt")) & 07777, 0600u) << "a new file is private";
}

// A write killed after its file got a name but before the rename leaves ".NAME.tessarine-XXXXXX"; the next
// write of NAME removes it, but neither a file another write still holds locked nor other names.
TEST_F(AtomicFileTest, TheNextWriteRemovesTheHiddenFilesOfKilledWritesOnly) {
    const QString folder = dir_.filePath("docs");
    ASSERT_TRUE(QDir().mkdir(folder));
    const QStringList stale{".planner.zmt.tessarine-Ab3dE9", ".planner.zmt.tessarine-zzzzzz"};
    // Each name misses the pattern in one way, or is protected: the first is locked below, the
    // second has seven characters after the dash where six are expected, the third belongs to
    // another target, the fourth lacks the leading dot and the fifth lacks the marker.
    const QStringList kept{".planner.zmt.tessarine-Held00", ".planner.zmt.tessarine-toolong",
                           ".other.zmt.tessarine-Ab3dE9", "planner.zmt.tessarine-Ab3dE9", ".planner.zmt.bak"};
    for (const QString& name : stale + kept)
        Put(folder + '/' + name, "left over");
    // A flock lock belongs to the open file description, so one taken here conflicts with an
    // attempt through another descriptor even within the same process. It is held until the write
    // is done.
    const int held = ::open(QFile::encodeName(folder + "/" + kept[0]).constData(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(held, 0);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    ASSERT_TRUE(WriteWhole(folder + "/planner.zmt", AtomicFile::Place::FollowLinks, "saved"));
    ::close(held);
    QStringList expected = kept;
    expected << "planner.zmt";
    expected.sort();
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
}

TEST_F(AtomicFileTest, AFailedOrCancelledWriteLeavesTheTargetAndNoFileBehind) {
    const QString target = dir_.filePath("planner.zmt");
    Put(target, "before");
    {
        // The inner scope makes the destructor run before the checks, with four bytes written and
        // no commit. The target must keep its old bytes and the unfinished file must go.
        AtomicFile file;
        ASSERT_TRUE(file.Open(target, AtomicFile::Place::FollowLinks));
        ASSERT_TRUE(file.Write("half", 4));
    } // destroyed without a commit
    AtomicFile missing;
    // The folder "gone" does not exist, so opening fails and the system's error number stays
    // readable in Error().
    EXPECT_FALSE(missing.Open(dir_.filePath("gone/planner.zmt"), AtomicFile::Place::FollowLinks));
    EXPECT_EQ(missing.Error(), ENOENT);
    EXPECT_EQ(Bytes(target), "before");
    // Hidden files are listed as well, since an unfinished write leaves its bytes under a dot
    // name. The two folders made by SetUp are not files and do not appear.
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"planner.zmt"});
}

} // namespace
