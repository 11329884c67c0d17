/*
 * Checks where the program finds each kind of its data and which files it may read. A path
 * recorded in the settings wins; without one, the program folder or the shared folder is chosen by
 * which of them holds data, and the resulting path is recorded. Most tests pass in a scratch
 * program folder, so the answers do not depend on the real install. The settings file is shared
 * between tests and is removed before and after each, because a recorded path would decide the
 * answers of the next one.
 */
#include "platform/data_paths.h"

#include "platform/setting_entries.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// One kind of data: its number, the name appended to the chosen data folder, and the settings
// entry that records the full path.
struct KindCase {
    int kind;
    const char* suffix;
    Settings::TextEntry<Settings::Group> entry;
};

const KindCase kKinds[] = {
    {DataKind::Supplements, "Supplements", Settings::kSupplementsPath},
    {DataKind::FortuneCookies, "Fortune Cookies.txt", Settings::kFortuneCookiesPath},
    {DataKind::DiaryThemes, "Diary Themes", Settings::kDiaryThemePath},
    {DataKind::NationalHolidays, "National Holidays", Settings::kNationalHolidaysPath},
    {DataKind::Sounds, "Sounds", Settings::kSoundsPath},
};

// A scratch install: <root>/bin is the program folder, <root>/share/tessarine the shared data folder.
class DataPathsTest : public ::testing::Test {
protected:
    // Both folders start out empty, so neither counts as holding data until a test puts something
    // there.
    void SetUp() override {
        ASSERT_TRUE(root_.isValid());
        QFile::remove(Settings::FileName());
        ASSERT_TRUE(QDir(root_.path()).mkpath("bin"));
        ASSERT_TRUE(QDir(root_.path()).mkpath("share/tessarine"));
    }
    void TearDown() override { QFile::remove(Settings::FileName()); }

    QString Bin() const { return root_.path() + "/bin"; }
    QString Shared() const { return root_.path() + "/share/tessarine"; }
    static void MakeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }
    static void MakeFile(const QString& path) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# cookie\n");
    }
    // Looks at each entry in the table, so a record made under the wrong kind is noticed too.
    static bool AnyKindRecorded() {
        for (const KindCase& k : kKinds) {
            if (Settings::Contains(k.entry))
                return true;
        }
        return false;
    }

    QTemporaryDir root_;
};

TEST_F(DataPathsTest, FirstUseRecordsProgramFolderPlusSuffixForEveryKind) {
    // One entry is enough to make the program folder the data folder. The other kinds are still
    // recorded there, such as bin/Fortune Cookies.txt, although nothing of that name exists.
    MakeFolder(Bin() + "/Sounds");
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.suffix);
        // Checked anew for each kind: resolving the kinds before it must not have recorded this
        // one.
        ASSERT_FALSE(Settings::Contains(k.entry));
        const QString expected = Bin() + "/" + k.suffix;
        EXPECT_EQ(ResolveDataPathFrom(Bin(), k.kind), expected);
        EXPECT_EQ(Settings::ReadString(k.entry), expected);
        // The second use reads what the first one recorded.
        EXPECT_EQ(ResolveDataPathFrom(Bin(), k.kind), expected);
    }
}

TEST_F(DataPathsTest, DataFolderIsChosenByWhereTheContentIs) {
    struct Case {
        const char* name;
        bool inProgram; // a data entry beside the program
        bool inShared;  // a data entry in ../share/tessarine
        bool expectShared;
    };
    const Case cases[] = {
        {"nothing anywhere", false, false, false},
        {"only shared", false, true, true},
        {"only beside the program", true, false, false},
        {"both", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both folders are made afresh, or the entries of an earlier case would still count as
        // data.
        QDir(Bin()).removeRecursively();
        QDir(Shared()).removeRecursively();
        MakeFolder(Bin());
        MakeFolder(Shared());
        if (c.inProgram)
            MakeFolder(Bin() + "/National Holidays");
        if (c.inShared)
            MakeFile(Shared() + "/Fortune Cookies.txt");
        EXPECT_EQ(DataFolderFor(Bin()), c.expectShared ? Shared() : Bin());
        // A trailing slash on the program folder must change neither the choice nor the form of
        // the result.
        EXPECT_EQ(DataFolderFor(Bin() + "/"), c.expectShared ? Shared() : Bin());
    }
}

TEST_F(DataPathsTest, SharedFolderServesEveryKindWhenTheProgramFolderHasNoData) {
    // Supplements alone settles the choice for every kind: Sounds resolves to
    // share/tessarine/Sounds, though no such folder was made.
    MakeFolder(Shared() + "/Supplements");
    for (const KindCase& k : kKinds)
        EXPECT_EQ(ResolveDataPathFrom(Bin(), k.kind), Shared() + "/" + k.suffix) << k.suffix;
}

TEST_F(DataPathsTest, UserChosenSoundsFolderIsKeptAndLeftInTheSettings) {
    // The program folder has sounds of its own, and the recorded path must still win over them.
    MakeFolder(Bin() + "/Sounds");
    // The relative path comes back as it is, not joined to the program folder. For "/srv/wav/" the
    // answer is "/srv/wav", while the settings keep the slash the user wrote.
    for (const QString& chosen : {QString("/opt/chimes"), QString("relative/noises"), QString("/srv/wav/")}) {
        SCOPED_TRACE(chosen.toStdString());
        Settings::WriteString(Settings::kSoundsPath, chosen);
        QString expected = chosen;
        if (expected.endsWith('/'))
            expected.chop(1);
        EXPECT_EQ(ResolveDataPathFrom(Bin(), DataKind::Sounds), expected);
        EXPECT_EQ(Settings::ReadString(Settings::kSoundsPath), chosen);
        // The other kinds are not disturbed by it.
        EXPECT_FALSE(Settings::Contains(Settings::kDiaryThemePath));
    }
}

TEST_F(DataPathsTest, OtherKindsGiveTheDataFolderAndWriteNothing) {
    MakeFolder(Shared() + "/Sounds");
    // Numbers that belong to no kind have neither a suffix nor a settings entry, so the answer is
    // the bare data folder and nothing may be recorded.
    for (int kind : {-1, 5, 99}) {
        EXPECT_EQ(ResolveDataPathFrom(Bin(), kind), Shared()) << kind;
        EXPECT_FALSE(AnyKindRecorded()) << kind;
    }
}

TEST_F(DataPathsTest, RunningProgramUsesItsOwnFolder) {
    const QString viaProgram = ResolveDataPath(DataKind::Sounds);
    // The first call may have recorded its path. Without this the second call could simply read
    // that record back, and the comparison would prove nothing.
    QFile::remove(Settings::FileName());
    EXPECT_EQ(viaProgram, ResolveDataPathFrom(QCoreApplication::applicationDirPath(), DataKind::Sounds));
    EXPECT_TRUE(viaProgram.endsWith("/Sounds"));
}

TEST_F(DataPathsTest, FileIsReadableOnlyForExistingRegularFilesThatNoOtherCopyHolds) {
    const QString file = root_.path() + "/planner.zmt";
    const QString empty = root_.path() + "/empty.zmt";
    const QString held = root_.path() + "/held.zmt";
    const QString shared = root_.path() + "/shared.zmt";
    const QString fifo = root_.path() + "/fifo.zmt";
    MakeFile(file);
    MakeFile(held);
    MakeFile(shared);
    // Opening a pipe for reading waits until someone opens it for writing, so a check that simply
    // opened the path would hang here.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Another copy of the program holds one file for writing and another only for reading; a lock taken
    // through a descriptor of its own stands for that copy.
    const int heldFd = ::open(QFile::encodeName(held).constData(), O_RDWR | O_CLOEXEC);
    const int sharedFd = ::open(QFile::encodeName(shared).constData(), O_RDONLY | O_CLOEXEC);
    // The exclusive lock shuts out every other lock, while the shared one below still admits other
    // readers. LOCK_NB makes a conflict fail at once instead of stopping the test. Both
    // descriptors stay open through the loop, since closing them would drop the locks.
    ASSERT_EQ(::flock(heldFd, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::flock(sharedFd, LOCK_SH | LOCK_NB), 0);
    {
        // Opened and closed without writing: a file of no bytes still counts as readable.
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(file, root_.path() + "/link.zmt"));
    // The target is never created, so this link leads nowhere, while the one above leads to a
    // regular file and is judged by it.
    ASSERT_TRUE(QFile::link(root_.path() + "/gone.zmt", root_.path() + "/dangling.zmt"));

    struct Case {
        QString path;
        bool readable;
    };
    const Case cases[] = {
        {file, true},
        {empty, true},
        {root_.path() + "/link.zmt", true},
        {root_.path(), false},                   // a folder
        {root_.path() + "/missing.zmt", false},  // nothing there
        {root_.path() + "/dangling.zmt", false}, // a link to nothing
        {QString(), false},
        {held, false},  // the open would be refused
        {shared, true}, // the open would read it
        {fifo, false},  // and asking must not wait for a writer
        {"/dev/zero", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FileIsReadable(c.path), c.readable) << c.path.toStdString();
    ::close(heldFd);
    ::close(sharedFd);
}

} // namespace
