// The planner in a real system tray: its own X display with a standalone tray host on it, the built program
// running there as a user runs it, and the icon's menu used with the mouse and keyboard.
#include "app/program_run.h"
#include "app/tray_icon.h"
#include "support/session_bus.h"
#include "support/tray_display.h"

#include <QDeadlineTimer>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

const QString kProgram = QStringLiteral("tessarine");

// Polls `done` until it holds or `ms` have passed.
template <typename Done> bool WaitFor(Done done, int ms = 20000) {
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(50);
    }
    return true;
}

// The menu as a user reads it, "-" for a separator, a submenu's title followed by ">".
QStringList MenuLayout(const QMenu& menu) {
    QStringList layout;
    for (const QAction* action : menu.actions()) {
        QString item = action->isSeparator() ? QStringLiteral("-") : action->text();
        if (action->menu())
            item += QStringLiteral(" >");
        if (action->isCheckable())
            item += QStringLiteral(" [ ]");
        layout << item;
    }
    return layout;
}

TEST(TrayMenu, OffersWhatTheUserNeedsWithTheWindowClosed) {
    TrayIcon tray({}, QIcon());
    EXPECT_EQ(MenuLayout(tray.Menu()),
              (QStringList{"&Open Tessarine", "&New Event", "Today's &Agenda >", "&Snooze All", "-",
                           "Start with the &Desktop [ ]", "-", "&Quit"}));
}

class TrayHostTest : public ::testing::Test {
protected:
    explicit TrayHostTest(bool withTray = true) : display_(withTray) {}
    void SetUp() override {
        if (!display_.Failure().isEmpty())
            GTEST_SKIP() << display_.Failure().toStdString();
        for (const char* tool : {"trayer", "xdotool"})
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                GTEST_SKIP() << tool << " is not installed (scripts/setup.sh installs it)";
        ASSERT_TRUE(bus_.IsUp());
        ASSERT_TRUE(home_.isValid());
    }
    void TearDown() override {
        if (planner_.state() != QProcess::NotRunning) {
            planner_.kill();
            planner_.waitForFinished();
        }
    }

    // Starts the program on the display with its settings under the test's home; the private session bus
    // offers no other kind of tray, so the icon goes to the X tray host.
    void Start(const QMap<QString, int>& settings, const QStringList& arguments = {}) {
        QDir home(home_.path());
        QSettings file(ProgramSettingsFile(home), QSettings::IniFormat);
        for (auto it = settings.begin(); it != settings.end(); ++it)
            file.setValue(it.key(), it.value());
        file.sync();
        QProcessEnvironment env = ProgramEnvironment(home);
        env.insert("DISPLAY", display_.Name());
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("DBUS_SESSION_BUS_ADDRESS", bus_.Address());
        planner_.setProcessEnvironment(env);
        planner_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        planner_.setProcessChannelMode(QProcess::ForwardedChannels);
        planner_.start(ProgramBinary(), arguments);
        ASSERT_TRUE(planner_.waitForStarted());
    }
    // The planner's main window while it is on screen, else 0.
    unsigned long MainWindow() const {
        for (const QString& window : display_.ShownWindows(kProgram))
            if (window.section(u'|', 1).startsWith(QStringLiteral("Zemrik Tessarine - ")))
                return window.section(u'|', 0, 0).toULong();
        return 0;
    }
    // Clicks the docked icon with `button` until `done` holds. A click may be lost while the program is
    // still starting: each is tried again after a while.
    template <typename Done> bool ClickIconUntil(unsigned long icon, const QString& button, Done done) const {
        const QDeadlineTimer deadline(20000);
        while (!deadline.hasExpired()) {
            display_.XDoTool(QStringList{"mousemove"} + display_.Centre(icon).split(u' ') +
                             QStringList{"click", button});
            if (WaitFor(done, 2000))
                return true;
        }
        return false;
    }
    // Right-clicks the icon until a new window, its menu, is on screen.
    bool OpenMenu(unsigned long icon) const {
        const qsizetype before = display_.ShownWindows(kProgram).size();
        return ClickIconUntil(icon, "3", [&] { return display_.ShownWindows(kProgram).size() > before; });
    }
    bool Key(const QString& key) const { return display_.XDoTool({"key", key}); }

    TrayDisplay display_;
    SessionBus bus_;
    QTemporaryDir home_;
    QProcess planner_;
};

// A display whose tray host starts only when the test says.
class LateTrayHostTest : public TrayHostTest {
protected:
    LateTrayHostTest() : TrayHostTest(false) {}
};

TEST_F(TrayHostTest, TheIconDocksAndItsMenuBringsTheClosedWindowBack) {
    Start({{"Settings/KeepRunningInTray", 1}, {"Fortune Cookies/StartUp", 1}});
    EXPECT_TRUE(display_.TrayOwned()) << "Qt finds a system tray where the selection has an owner";
    unsigned long icon = 0;
    ASSERT_TRUE(WaitFor([&] { return (icon = display_.DockedWindow(kProgram)) != 0; })) << "no icon docked";
    ASSERT_TRUE(WaitFor([&] { return MainWindow() != 0; }));

    // Closing the window leaves the planner running, its icon in the tray.
    display_.Close(MainWindow());
    ASSERT_TRUE(WaitFor([&] { return MainWindow() == 0; }));
    EXPECT_EQ(planner_.state(), QProcess::Running);
    EXPECT_EQ(display_.DockedWindow(kProgram), icon);

    // Today's Agenda opens its submenu beside the menu.
    ASSERT_TRUE(OpenMenu(icon));
    const int menuOpen = display_.ShownWindows(kProgram).size();
    ASSERT_TRUE(Key("a"));
    EXPECT_TRUE(WaitFor([&] { return display_.ShownWindows(kProgram).size() > menuOpen; }));
    ASSERT_TRUE(Key("Escape") && Key("Escape"));
    ASSERT_TRUE(WaitFor([&] { return display_.ShownWindows(kProgram).size() < menuOpen; }));

    // Start with the Desktop writes the autostart entry, which starts the planner in the background;
    // chosen again, it removes it.
    const QDir autostart(QDir(home_.path()).filePath("config/autostart"));
    const auto entries = [&] { return autostart.entryList({"*.desktop"}, QDir::Files); };
    ASSERT_TRUE(OpenMenu(icon));
    ASSERT_TRUE(Key("d"));
    ASSERT_TRUE(WaitFor([&] { return entries().size() == 1; }));
    QFile entry(autostart.filePath(entries().value(0)));
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(entry.readAll())
                    .split(u'\n')
                    .contains("Exec=" + ProgramBinary() + " --background"));
    ASSERT_TRUE(OpenMenu(icon));
    ASSERT_TRUE(Key("d"));
    EXPECT_TRUE(WaitFor([&] { return entries().isEmpty(); }));

    // Open brings the window back.
    ASSERT_TRUE(OpenMenu(icon));
    ASSERT_TRUE(Key("o"));
    EXPECT_TRUE(WaitFor([&] { return MainWindow() != 0; })) << "Open did not bring the window back";

    // A click on the icon brings the window back too.
    display_.Close(MainWindow());
    ASSERT_TRUE(WaitFor([&] { return MainWindow() == 0; }));
    EXPECT_TRUE(ClickIconUntil(icon, "1", [&] { return MainWindow() != 0; }))
        << "a click on the icon did not bring the window back";

    // New Event brings the window back with a new event to fill in; Escape leaves it unmade.
    display_.Close(MainWindow());
    ASSERT_TRUE(WaitFor([&] { return MainWindow() == 0; }));
    ASSERT_TRUE(OpenMenu(icon));
    ASSERT_TRUE(Key("n"));
    const auto eventDialog = [&] {
        return display_.ShownWindows(kProgram).filter(QStringLiteral("|Diary Event Properties")).size() == 1;
    };
    EXPECT_TRUE(WaitFor([&] { return MainWindow() != 0 && eventDialog(); }))
        << display_.ShownWindows(kProgram).join(u',').toStdString();
    ASSERT_TRUE(Key("Escape"));
    ASSERT_TRUE(WaitFor([&] { return !eventDialog(); }));

    // Quit ends the planner, and its icon goes.
    ASSERT_TRUE(OpenMenu(icon));
    ASSERT_TRUE(Key("q"));
    ASSERT_TRUE(planner_.waitForFinished(20000));
    EXPECT_EQ(planner_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(planner_.exitCode(), 0);
    EXPECT_EQ(display_.DockedWindow(kProgram), 0UL);
}

// At log-in the autostart entry may start the planner before the desktop's tray is up: its icon docks
// when the tray comes, and Open brings the window.
TEST_F(LateTrayHostTest, StartedBeforeTheTrayTheIconDocksWhenItComes) {
    Start({{"Settings/KeepRunningInTray", 1}}, {"--background"});
    const QDir runtime(ProgramRuntimeFolder(QDir(home_.path())));
    ASSERT_TRUE(WaitFor([&] { return !runtime.entryList(QDir::System | QDir::Files).isEmpty(); }))
        << "the planner did not start listening";
    ASSERT_FALSE(display_.TrayOwned());
    ASSERT_TRUE(display_.StartTray()) << display_.Failure().toStdString();
    unsigned long icon = 0;
    ASSERT_TRUE(WaitFor([&] { return (icon = display_.DockedWindow(kProgram)) != 0; })) << "no icon docked";
    EXPECT_EQ(MainWindow(), 0UL);
    ASSERT_TRUE(OpenMenu(icon));
    ASSERT_TRUE(Key("o"));
    EXPECT_TRUE(WaitFor([&] { return MainWindow() != 0; })) << "Open did not bring the window";
}

} // namespace
