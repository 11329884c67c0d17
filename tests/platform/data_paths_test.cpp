/*
 * Resolves data kinds to paths against a scratch install built in a temporary folder, and asks
 * whether files of many sorts can be read. The tests pass the scratch bin folder to the resolver,
 * so the answer depends only on what was put on disk and in the settings. A path resolved for a
 * known kind is recorded in the settings and read back by later calls, so a leftover record would
 * decide the next result. That is why the settings file is removed before and after each test.
 */
#include "platform/data_paths.h"

#include "platform/settings.h"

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

// The suffix is appended to the chosen data folder; section and entry name the setting in which
// the resolved path is recorded.
struct KindCase {
    int kind;
    const char* suffix;
    const char* section;
    const char* entry;
};

// Loops over this table stand for every kind, so a new kind needs a row here to be covered.
// Fortune Cookies is the odd one: a file instead of a folder, with a section of its own.
const KindCase kKinds[] = {
    {DataKind::Supplements, "Supplements", "Settings", "SupplementsPath"},
    {DataKind::FortuneCookies, "Fortune Cookies.txt", "Fortune Cookies", "FilePath"},
    {DataKind::DiaryThemes, "Diary Themes", "Settings", "DiaryThemePath"},
    {DataKind::NationalHolidays, "National Holidays", "Settings", "NationalHolidaysPath"},
    {DataKind::Sounds, "Sounds", "Settings", "SoundsPath"},
};

// A scratch install: <root>/bin is the program folder, <root>/share/tessarine the shared data folder.
class DataPathsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A failed assertion here keeps the test body from running, so nothing is created relative
        // to an empty path.
        ASSERT_TRUE(root.isValid());
        // Paths recorded by an earlier test or run would be returned in place of a fresh lookup.
        QFile::remove(Settings::fileName());
        ASSERT_TRUE(QDir(root.path()).mkpath("bin"));
        ASSERT_TRUE(QDir(root.path()).mkpath("share/tessarine"));
    }
    void TearDown() override { QFile::remove(Settings::fileName()); }

    QString bin() const { return root.path() + "/bin"; }
    QString shared() const { return root.path() + "/share/tessarine"; }
    // A failed ASSERT_TRUE returns from this helper only. The calling test is marked as failed but
    // runs on.
    static void MakeFolder(const QString& path) { ASSERT_TRUE(QDir().mkpath(path)); }
    static void MakeFile(const QString& path) {
        // The QFile closes as it goes out of scope, so the content is on disk when the caller goes
        // on.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# cookie\n");
    }
    static bool AnyKindRecorded() {
        for (const KindCase& k : kKinds) {
            if (Settings::contains(k.section, k.entry))
                return true;
        }
        return false;
    }

    QTemporaryDir root;
};

TEST_F(DataPathsTest, FirstUseRecordsProgramFolderPlusSuffixForEveryKind) {
    // A single data entry settles the folder for all kinds: bin/Supplements is returned although
    // it does not exist.
    MakeFolder(bin() + "/Sounds");
    for (const KindCase& k : kKinds) {
        SCOPED_TRACE(k.entry);
        // Resolving one kind must not record the next, and the first call below has to start
        // without a setting.
        ASSERT_FALSE(Settings::contains(k.section, k.entry));
        const QString expected = bin() + "/" + k.suffix;
        EXPECT_EQ(ResolveDataPathFrom(bin(), k.kind), expected);
        EXPECT_EQ(Settings::readString(k.section, k.entry), expected);
        // The second use reads what the first one recorded.
        EXPECT_EQ(ResolveDataPathFrom(bin(), k.kind), expected);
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
        // Entries of the previous row must not leak into this one. Both folders are then recreated
        // empty, so the first row tests folders that exist without data.
        QDir(bin()).removeRecursively();
        QDir(shared()).removeRecursively();
        MakeFolder(bin());
        MakeFolder(shared());
        if (c.inProgram)
            MakeFolder(bin() + "/National Holidays");
        if (c.inShared)
            MakeFile(shared() + "/Fortune Cookies.txt");
        EXPECT_EQ(DataFolderFor(bin()), c.expectShared ? shared() : bin());
        // A trailing slash on the program folder must not show up in the answer.
        EXPECT_EQ(DataFolderFor(bin() + "/"), c.expectShared ? shared() : bin());
    }
}

TEST_F(DataPathsTest, SharedFolderServesEveryKindWhenTheProgramFolderHasNoData) {
    MakeFolder(shared() + "/Supplements");
    for (const KindCase& k : kKinds)
        EXPECT_EQ(ResolveDataPathFrom(bin(), k.kind), shared() + "/" + k.suffix) << k.entry;
}

TEST_F(DataPathsTest, UserChosenSoundsFolderIsKeptAndLeftInTheSettings) {
    // The program folder has sounds too, which shows that the setting wins over a lookup on disk.
    MakeFolder(bin() + "/Sounds");
    // An absolute path, a relative one and one with a trailing slash. The last is returned as
    // "/srv/wav", while the setting keeps "/srv/wav/" as the user wrote it.
    for (const QString& chosen : {QString("/opt/chimes"), QString("relative/noises"), QString("/srv/wav/")}) {
        SCOPED_TRACE(chosen.toStdString());
        Settings::writeString("Settings", "SoundsPath", chosen);
        QString expected = chosen;
        if (expected.endsWith('/'))
            expected.chop(1);
        EXPECT_EQ(ResolveDataPathFrom(bin(), DataKind::Sounds), expected);
        EXPECT_EQ(Settings::readString("Settings", "SoundsPath"), chosen);
        // The other kinds are not disturbed by it.
        EXPECT_FALSE(Settings::contains("Settings", "DiaryThemePath"));
    }
}

TEST_F(DataPathsTest, OtherKindsGiveTheDataFolderAndWriteNothing) {
    MakeFolder(shared() + "/Sounds");
    // A number that belongs to no kind gets the bare data folder without a suffix, here the shared
    // one because only it holds an entry.
    for (int kind : {-1, 5, 99}) {
        EXPECT_EQ(ResolveDataPathFrom(bin(), kind), shared()) << kind;
        EXPECT_FALSE(AnyKindRecorded()) << kind;
    }
}

TEST_F(DataPathsTest, RunningProgramUsesItsOwnFolder) {
    const QString viaProgram = ResolveDataPath(DataKind::Sounds);
    // Without this the second call could simply echo what the first one recorded.
    QFile::remove(Settings::fileName());
    EXPECT_EQ(viaProgram, ResolveDataPathFrom(QCoreApplication::applicationDirPath(), DataKind::Sounds));
    EXPECT_TRUE(viaProgram.endsWith("/Sounds"));
}

TEST_F(DataPathsTest, FileIsReadableOnlyForExistingRegularFilesThatNoOtherCopyHolds) {
    const QString file = root.path() + "/planner.zmt";
    const QString empty = root.path() + "/empty.zmt";
    const QString held = root.path() + "/held.zmt";
    const QString shared = root.path() + "/shared.zmt";
    const QString fifo = root.path() + "/fifo.zmt";
    MakeFile(file);
    MakeFile(held);
    MakeFile(shared);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Another copy of the program holds one file for writing and another only for reading; a lock taken
    // through a descriptor of its own stands for that copy.
    const int heldFd = ::open(QFile::encodeName(held).constData(), O_RDWR | O_CLOEXEC);
    const int sharedFd = ::open(QFile::encodeName(shared).constData(), O_RDONLY | O_CLOEXEC);
    // flock ties a lock to the open file description, so these locks also clash with a later open
    // in this same process. An exclusive lock shuts out everyone else, a shared one still admits
    // other shared locks. LOCK_NB makes a clash fail at once instead of hanging the test. The
    // descriptors stay open until the loop is done, since closing them drops the locks.
    ASSERT_EQ(::flock(heldFd, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(::flock(sharedFd, LOCK_SH | LOCK_NB), 0);
    {
        // Opening for writing creates the file, and closing it unwritten leaves it at zero bytes.
        QFile f(empty);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(file, root.path() + "/link.zmt"));
    ASSERT_TRUE(QFile::link(root.path() + "/gone.zmt", root.path() + "/dangling.zmt"));

    struct Case {
        QString path;
        bool readable;
    };
    const Case cases[] = {
        {file, true},
        {empty, true},
        {root.path() + "/link.zmt", true},
        {root.path(), false},                   // a folder
        {root.path() + "/missing.zmt", false},  // nothing there
        {root.path() + "/dangling.zmt", false}, // a link to nothing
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
