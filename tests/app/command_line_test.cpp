// The command-line modes run as the user runs them: the built program in a process of its own, with its
// own settings folder. They show no window, wait for no one, report errors on standard error with a
// non-zero exit, and leave the user's settings file as it was.
#include "app/empty_planner.h"
#include "app/program_run.h"
#include "data/diary_event.h"
#include "data/planner_file.h"
#include "data/tessarine_doc.h"
#include "support/immutable_folder.h"
#include "support/test_fifo.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// True when `text` holds a control character other than the line break: one a terminal would obey.
bool HoldsControl(const QString& text) {
    for (const QChar c : text)
        if (c != u'\n' && (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F)))
            return true;
    return false;
}

class CommandLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        ASSERT_TRUE(QDir().mkpath(SettingsFile().section(u'/', 0, -2)));
    }

    QString SettingsFile() const { return ProgramSettingsFile(QDir(dir_.path())); }

    QString MakePlanner(const QString& name) const { return WriteEmptyPlanner(dir_.filePath(name)); }

    // Replaces any earlier content and returns the path, so that a call can stand where a path is
    // wanted. The file is closed when the function returns, before a program is started on it.
    static QString WriteFile(const QString& path, const QByteArray& bytes) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }

    // A calendar of one event, as a calendar program writes it.
    QString WriteOneEventCalendar() const {
        return WriteFile(dir_.filePath("one.ics"),
                         "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Hand//Test//EN\r\n"
                         "BEGIN:VEVENT\r\nUID:1@test\r\nDTSTAMP:20270104T090000Z\r\n"
                         "DTSTART:20270104T090000Z\r\nSUMMARY:Lunch\r\nEND:VEVENT\r\n"
                         "END:VCALENDAR\r\n");
    }

    // A missing file and an empty one both give an empty array, so tests that care about the
    // difference ask QFile::exists.
    static QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    using Result = ProgramResult;
    Result Run(const QStringList& arguments, int seconds = 60) const {
        return RunProgram(QDir(dir_.path()), arguments, seconds);
    }

    QTemporaryDir dir_;
};

TEST_F(CommandLineTest, ARenderOfAFileThatCannotBeOpenedReportsItAndExits) {
    const QString damaged =
        WriteFile(dir_.filePath("damaged.zmt"), "not the bytes of a planner at all, only some text");
    const QString picture = dir_.filePath("out.png");
    const struct {
        QString file;
        QString message;
    } cases[] = {
        {dir_.filePath("missing.zmt"), "Cannot find this file."},
        {damaged, "Unexpected file format."},
        {dir_.path(), "is a folder, not a file."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const Result result = Run({"--render", picture, c.file}, 30);
        EXPECT_TRUE(result.finished) << "the render waited";
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(result.err.contains(c.message)) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(picture));
    }
}

TEST_F(CommandLineTest, CommandsThatOnlyShowSomethingLeaveTheSettingsFileAsItWas) {
    const QString last = MakePlanner("Last.zmt");
    const QString other = MakePlanner("Other.zmt");
    const QString picture = dir_.filePath("out.png");
    const QByteArray settings = "[Settings]\nLastUsedFile=" + last.toUtf8() + "\n";
    const QStringList runs[] = {
        {"--render", picture},
        {"--render", picture, other},
        {"--render", picture, "--section", "Tasks", other},
        {"--agenda", other},
        {"--agenda", last, "--days", "30"},
        {"--next", other},
    };
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        WriteFile(SettingsFile(), settings);
        const Result result = Run(arguments);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(ReadFile(SettingsFile()), settings);
        // Nor is a settings file made where there was none.
        QFile::remove(SettingsFile());
        EXPECT_EQ(Run(arguments).exitCode, 0);
        EXPECT_FALSE(QFile::exists(SettingsFile()));
    }
}

TEST_F(CommandLineTest, AnAgendaOfANamedPipeIsRefusedAtOnce) {
    const TestFifo fifo(dir_.filePath("pipe.zmt"));
    ASSERT_TRUE(fifo.IsValid());
    Result result;
    EXPECT_TRUE(fifo.ReturnsAtOnce([&] { result = Run({"--agenda", fifo.Path()}); }));
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("it is a device, a pipe or a socket")) << result.err.toStdString();
}

// Names and properties taken from files reach the terminal only as visible escapes, on standard output
// and standard error alike.
TEST_F(CommandLineTest, ControlCharactersFromFilesAndNamesAreEscaped) {
    const QString calendar =
        WriteFile(dir_.filePath("blink.ics"), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Hand//Test//EN\r\n"
                                              "BEGIN:VEVENT\r\nUID:1@test\r\nDTSTAMP:20270104T090000Z\r\n"
                                              "DTSTART:20270104T090000Z\r\nSUMMARY:Lunch\r\n"
                                              "X-\x1b[5mBLINK:1\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    const QString odd = dir_.filePath(QStringLiteral("odd\x1b]0;owned\x07name"));
    const QString picture = dir_.filePath("out.png");
    const QString reminded = dir_.filePath("Reminded.zmt");
    {
        CTessarineDoc doc;
        DiaryEventFields f;
        f.description = QStringLiteral("Dentist \x1b[5m");
        f.date = MakeTime(4, 1, 2027);
        const Interval before = Interval::FromUnit(kUnitMinute, 0);
        doc.Diary().Insert(
            std::make_unique<CDiaryEvent>(f, std::make_unique<CReminder>(before, QString(), f.date)));
        doc.SaveAs(reminded);
        doc.Close();
    }
    const struct {
        QStringList arguments;
        bool fails;
        const char* shows; // in the stream that carries the result
    } cases[] = {
        {{"--import", calendar, MakePlanner("Import.zmt")}, false, "X-\\x1B[5mBLINK properties: 1"},
        {{"--import", odd + ".ics", MakePlanner("Other.zmt")}, true, "odd\\x1B]0;owned\\x07name.ics"},
        {{"--agenda", odd + ".zmt"}, true, "odd\\x1B]0;owned\\x07name.zmt"},
        {{"--next", odd + ".zmt"}, true, "odd\\x1B]0;owned\\x07name.zmt"},
        {{"--next", reminded}, false, "2027-01-04 00:00 Monday 4 January 2027 Dentist \\x1B[5m"},
        {{"--render", picture, odd + ".zmt"}, true, "odd\\x1B]0;owned\\x07name.zmt"},
        {{"--print-pdf", dir_.filePath("out.pdf"), odd + ".zmt"}, true, "odd\\x1B]0;owned\\x07name.zmt"},
        {{"--render", picture, "--section", "\x1b[2J"}, true, "\\x1B[2J"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = Run(c.arguments);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode != 0, c.fails) << result.err.toStdString();
        EXPECT_TRUE((c.fails ? result.err : result.out).contains(QLatin1String(c.shows)))
            << result.out.toStdString() << result.err.toStdString();
        EXPECT_FALSE(HoldsControl(result.out)) << result.out.toStdString();
        EXPECT_FALSE(HoldsControl(result.err)) << result.err.toStdString();
    }
}

// An import that cannot save its planner (read-only, in a folder closed to writing, open in a window) says
// it cannot write it, not that it cannot read it.
TEST_F(CommandLineTest, AnImportThatCannotSaveSaysItCannotWrite) {
    const QString calendar = WriteOneEventCalendar();
    const QString readOnly = MakePlanner("ReadOnly.zmt");
    ASSERT_TRUE(QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    const QString closed = dir_.filePath("closed");
    ASSERT_TRUE(QDir().mkpath(closed));
    const QString inClosed = MakePlanner("closed/Kept.zmt");
    const bool immutable = SetImmutable(closed, true);
    const QString open = MakePlanner("Open.zmt");
    PlannerFile window;
    window.Open(open);
    const struct {
        QString planner;
        bool needsClosedFolder;
    } cases[] = {{readOnly, false}, {inClosed, true}, {closed + "/New.zmt", true}, {open, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.planner.toStdString());
        if (c.needsClosedFolder && (!immutable || CanCreateIn(closed)))
            continue; // this machine cannot close a folder to its user
        const QByteArray before = ReadFile(c.planner);
        const Result result = Run({"--import", calendar, c.planner});
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 1);
        EXPECT_TRUE(result.err.contains("Unable to write to " + c.planner)) << result.err.toStdString();
        EXPECT_FALSE(result.err.contains("Unable to read")) << result.err.toStdString();
        EXPECT_EQ(ReadFile(c.planner), before);
    }
    if (immutable)
        SetImmutable(closed, false);
}

// A planner on a disk with no room left: the import says the disk is full, and the file stays as it was.
// A small file system of its own (a tmpfs in a private mount namespace) is filled up before the run.
TEST_F(CommandLineTest, AnImportOntoAFullDiskSaysTheDiskIsFull) {
    if (RunCommand(QDir(dir_.path()), {"unshare", "-rm", "true"}, 30).exitCode != 0)
        GTEST_SKIP() << "this machine gives no private mount namespace";
    const QString calendar = WriteOneEventCalendar();
    const QString planner = MakePlanner("Kept.zmt");
    const QString full = dir_.filePath("full");
    ASSERT_TRUE(QDir().mkpath(full));
    const QString script =
        QStringLiteral("mount -t tmpfs -o size=64k tessarine \"$1\" && cp \"$2\" \"$1/P.zmt\" || exit 99\n"
                       "dd if=/dev/zero of=\"$1/fill\" bs=1k 2>/dev/null\n"
                       "\"$3\" --import \"$4\" \"$1/P.zmt\"; rc=$?\n"
                       "cmp -s \"$2\" \"$1/P.zmt\" || echo 'the planner changed' >&2\n"
                       "exit $rc\n");
    const Result result = RunCommand(
        QDir(dir_.path()),
        {"unshare", "-rm", "sh", "-c", script, "sh", full, planner, ProgramBinary(), calendar}, 60);
    ASSERT_TRUE(result.finished);
    ASSERT_NE(result.exitCode, 99) << result.err.toStdString();
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains("Destination disk drive is full.")) << result.err.toStdString();
    EXPECT_FALSE(result.err.contains("the planner changed")) << result.err.toStdString();
}

// Showing and printing only read: a planner open in a window (holding its lock) is read all the same,
// and the window keeps its lock.
TEST_F(CommandLineTest, ReadingModesReadAPlannerThatIsOpenElsewhere) {
    const QString planner = MakePlanner("Open.zmt");
    PlannerFile window;
    window.Open(planner);
    ASSERT_FALSE(window.IsReadOnly());
    const QStringList runs[] = {
        {"--render", dir_.filePath("out.png"), planner},
        {"--print-pdf", dir_.filePath("out.pdf"), "--section", "Calendar", planner},
        {"--agenda", planner},
        {"--next", planner},
    };
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Result result = Run(arguments);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
    }
    PlannerFile second;
    EXPECT_THROW(second.Open(planner), FileError) << "the window's lock was kept";
}

// The agenda shows what the diary shows: the holidays and themes the planner names, among its events;
// --no-themes leaves them out.
TEST_F(CommandLineTest, TheAgendaListsHolidaysUnlessToldNotTo) {
    const QString planner = dir_.filePath("Holidays.zmt");
    {
        CTessarineDoc doc;
        doc.HolidayNames() = QStringList{"United Kingdom"};
        DiaryEventFields f;
        f.description = "Visit Gran";
        f.date = MakeTime(25, 12, 2027);
        doc.Diary().Insert(std::make_unique<CDiaryEvent>(f, nullptr));
        doc.SaveAs(planner);
    }
    const struct {
        QStringList extra;
        bool holidays;
    } cases[] = {{{}, true}, {{"--no-themes"}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.extra.join(' ').toStdString());
        const Result result =
            Run(QStringList{"--agenda", planner, "--from", "2027-12-25", "--days", "1"} + c.extra);
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(result.out.contains("Visit Gran")) << result.out.toStdString();
        EXPECT_EQ(result.out.contains("Christmas"), c.holidays) << result.out.toStdString();
    }
    EXPECT_TRUE(Run({"--help"}).out.contains("--no-themes"));
}

// One parser reads every mode: what a mode does not take is refused with exit code 2 before anything is
// opened, shown or written, whichever mode it is given to.
TEST_F(CommandLineTest, ArgumentsAModeDoesNotTakeAreRefused) {
    const QString planner = MakePlanner("Planner.zmt");
    const QString picture = dir_.filePath("out.png");
    const struct {
        QStringList arguments;
        const char* says;
    } cases[] = {
        {{"--render"}, "--render needs a value"},
        {{"--agenda", planner, "--from"}, "--from needs a value"},
        {{"--render", picture, "--days", "3", planner}, "unexpected argument \"--days\""},
        {{"--agenda", planner, "--section", "Tasks"}, "unexpected argument \"--section\""},
        {{"--agenda", planner, "extra"}, "unexpected argument \"extra\""},
        {{"--import", dir_.filePath("a.ics"), planner, "third"}, "unexpected argument \"third\""},
        {{"--render", picture, "--agenda", planner}, "unexpected argument \"--agenda\""},
        // Options that only a headless mode reads do not open the window either.
        {{"--bogus", planner}, "unexpected argument \"--bogus\""},
        {{"--size", "800x600", planner}, "unexpected argument \"--size\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Result result = Run(c.arguments, 30);
        ASSERT_TRUE(result.finished) << "the arguments were taken for a file to open";
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_TRUE(result.err.contains(QLatin1String(c.says))) << result.err.toStdString();
        EXPECT_FALSE(QFile::exists(picture));
        EXPECT_FALSE(QFile::exists(SettingsFile()));
    }
}

// The toolkit's own options are the toolkit's, and "--" ends the options, so a file may be named like one.
TEST_F(CommandLineTest, ToolkitOptionsAndFilesNamedLikeOptionsReachTheirOwners) {
    const QString dashed = MakePlanner("-dashed.zmt");
    const QString picture = dir_.filePath("out.png");
    const QStringList runs[] = {
        {"-platform", "offscreen", "--render", picture, dashed},
        {"--render", picture, "--", "-dashed.zmt"},
    };
    for (const QStringList& arguments : runs) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QFile::remove(picture);
        // Run in the file's folder, so that its name alone finds it.
        const Result result = RunProgram(QDir(dir_.path()), arguments, 60, dir_.path());
        ASSERT_TRUE(result.finished);
        EXPECT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_TRUE(QFile::exists(picture));
    }
}

} // namespace
