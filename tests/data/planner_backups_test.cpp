// The dated backups a save keeps: named by when the version replaced was saved, private, listed newest
// first, and rotated to the number kept.
#include "data/planner_backups.h"
#include "data/planner_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

namespace {

// Every test gets its own temporary folder holding one planner path and one backup root. Neither
// exists on disk until a test makes it, which lets a test start from a planner never saved or from
// a root that is a link.
class PlannerBackupsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    // Writes the planner with `contents` as though saved at `saved`.
    void Save(const QByteArray& contents, const QDateTime& saved) {
        PlannerFile file;
        file.Save(contents, planner_);
        // Closed first, so that the fixture holds no lock on the planner while a backup is taken.
        file.Close();
        // The time is set after the save, since writing the file would set it to now. Backups take
        // their date from this time, which lets one run stand for many days.
        const utimbuf times{saved.toSecsSinceEpoch(), saved.toSecsSinceEpoch()};
        ASSERT_EQ(::utime(QFile::encodeName(planner_).constData(), &times), 0);
    }
    // Whole seconds, because utimbuf holds no fraction and the tests compare the saved time for
    // equality.
    static QDateTime Day(int day) { return QDateTime(QDate(2026, 3, day), QTime(9, 30, 15)); }

    // Declared before the two paths: members are initialised in this order, and both paths are
    // built from it.
    QTemporaryDir dir_;
    QString root_ = dir_.filePath(QStringLiteral("Backups"));
    QString planner_ = dir_.filePath(QStringLiteral("My Planner.zmt"));
};

TEST_F(PlannerBackupsTest, KeepsTheVersionASaveReplacesUnderItsDate) {
    Save("first", Day(1));
    PlannerBackups backups(root_, planner_);
    ASSERT_TRUE(backups.KeepCurrent(10));
    const std::vector<PlannerBackups::Backup> list = backups.List();
    ASSERT_EQ(list.size(), 1u);
    // The name is the planner's base name, then its modification time with dashes where a clock
    // has colons, then the extension.
    EXPECT_EQ(QFileInfo(list[0].path).fileName(), QStringLiteral("My Planner 2026-03-01 09-30-15.zmt"));
    EXPECT_EQ(list[0].saved, Day(1));
    EXPECT_EQ(PlannerFile::ReadContents(list[0].path), QByteArray("first"));
    struct stat info;
    ASSERT_EQ(::stat(QFile::encodeName(list[0].path).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(PlannerFile::ReadContents(planner_), QByteArray("first")) << "the planner itself is untouched";
}

// Twelve saves with ten kept drop days 1 and 2, so the list runs from day 12 down to day 3.
TEST_F(PlannerBackupsTest, RotatesToTheNumberKeptNewestFirst) {
    PlannerBackups backups(root_, planner_);
    for (int day = 1; day <= 12; ++day) {
        Save(QByteArray::number(day), Day(day));
        ASSERT_TRUE(backups.KeepCurrent(10));
    }
    std::vector<PlannerBackups::Backup> list = backups.List();
    ASSERT_EQ(list.size(), 10u);
    EXPECT_EQ(list.front().saved, Day(12));
    EXPECT_EQ(list.back().saved, Day(3));
    EXPECT_EQ(PlannerFile::ReadContents(list.back().path), QByteArray("3"));

    // A lower setting takes effect at the next save; 0 keeps none.
    Save("13", Day(13));
    // The new backup counts towards the limit: days 13, 12 and 11 remain.
    ASSERT_TRUE(backups.KeepCurrent(3));
    list = backups.List();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list.front().saved, Day(13));
    // False means that no backup was made, yet the call still clears the old ones.
    EXPECT_FALSE(backups.KeepCurrent(0));
    EXPECT_TRUE(backups.List().empty());
}

TEST_F(PlannerBackupsTest, PlannersOfTheSameNameHaveTheirOwnFolders) {
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("other")));
    const QString other = dir_.filePath(QStringLiteral("other/My Planner.zmt"));
    EXPECT_NE(PlannerBackups(root_, planner_).Folder(), PlannerBackups(root_, other).Folder());
    // Two spellings of one path must lead to one folder, or the same planner would have two sets
    // of backups, each rotated on its own.
    EXPECT_EQ(PlannerBackups(root_, planner_).Folder(),
              PlannerBackups(root_, dir_.filePath(QStringLiteral("other/../My Planner.zmt"))).Folder());
}

TEST_F(PlannerBackupsTest, NoBackupOfAPlannerNotYetOnDiskAndStrayFilesAreNotListed) {
    PlannerBackups backups(root_, planner_);
    EXPECT_FALSE(backups.KeepCurrent(10));
    ASSERT_TRUE(QDir().mkpath(backups.Folder()));
    // It has the planner extension but no planner name and date, so the extension alone does not
    // make a file a backup.
    QFile stray(backups.Folder() + QStringLiteral("/notes.zmt"));
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    stray.close();
    EXPECT_TRUE(backups.List().empty());
}

// The Backups folder names the user's planners: it is theirs alone, and a link planted for it or for a
// backup's predictable name sends no copy of a planner, nor a mode change, anywhere else.
TEST_F(PlannerBackupsTest, BackupsStayInPrivateFoldersWhateverLinksArePlanted) {
    const QString outside = dir_.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkdir(outside));
    Save("first", Day(1));
    {
        // The link stands where the root belongs and points to a folder that exists, so a plain
        // check for a folder would accept it.
        ASSERT_TRUE(QFile::link(outside, root_));
        PlannerBackups backups(root_, planner_);
        EXPECT_FALSE(backups.KeepCurrent(10)) << "Backups is a link";
        // Hidden entries count too, so a temporary file left behind would also fail this.
        EXPECT_TRUE(QDir(outside).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot));
        // This removes the link itself, not the folder it points to.
        ASSERT_TRUE(QFile::remove(root_));
    }
    PlannerBackups backups(root_, planner_);
    ASSERT_TRUE(QDir().mkpath(backups.Folder()));
    // Both folders start as 0705, open to others; the checks at the end expect the backup to have
    // tightened them to 0700.
    for (const QString& folder : {root_, backups.Folder()})
        ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));
    const QString predicted = backups.Folder() + QStringLiteral("/My Planner 2026-03-01 09-30-15.zmt");
    // The link's target does not exist, so a write that followed the link would create planted.zmt
    // in the outside folder, where the next check would find it.
    ASSERT_TRUE(QFile::link(outside + QStringLiteral("/planted.zmt"), predicted));
    ASSERT_TRUE(backups.KeepCurrent(10));
    EXPECT_TRUE(QDir(outside).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot))
        << "the backup went through the planted link";
    EXPECT_FALSE(QFileInfo(predicted).isSymLink());
    EXPECT_EQ(PlannerFile::ReadContents(predicted), QByteArray("first"));
    for (const QString& folder : {root_, backups.Folder()}) {
        struct stat info;
        // lstat looks at the entry itself, so a link in place of the folder could not pass with
        // its target's mode.
        ASSERT_EQ(::lstat(QFile::encodeName(folder).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0700u) << folder.toStdString();
    }
}

} // namespace
