// The planner with its window closed: the first close asks whether to keep running, the reminders then
// come as desktop notifications on a real (private) session bus, and a later start brings the window back.
#include "app/autostart_entry.h"
#include "app/main_frame.h"
#include "app/open_requests.h"
#include "app/tessarine_app.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/gui/desktop_notifications.h"
#include "platform/setting_entries.h"
#include "reminders/alarm_test_support.h"
#include "reminders/reminder_alarm_dialog.h"
#include "reminders/reminder_check.h"
#include "resources/commands.h"
#include "support/message_recorder.h"
#include "support/scoped_hook.h"
#include "support/session_bus.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <future>

namespace {

const TimeValue k1017 = MakeTime(3, 6, 1996, 10, 17);

class BackgroundTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Remove(Settings::kKeepRunningInTray);
        Settings::Remove(Settings::kLastUsedFile);
        ASSERT_TRUE(bus_.IsUp());
    }
    void TearDown() override { Settings::Remove(Settings::kKeepRunningInTray); }
    // The planner as the program runs it, its notifications on the test's bus.
    std::unique_ptr<CTessarineApp> Start() {
        auto app = std::make_unique<CTessarineApp>();
        app->SetBackgroundRunning(std::make_unique<DesktopNotifications>(bus_.Bus()));
        EXPECT_TRUE(app->InitInstance({}, QSize(1024, 768)));
        app->ShowMainWindow();
        return app;
    }

    ScopedTestClock clock_{k1017};
    SoundRecorder sound_;
    MessageRecorder messages_{QMessageBox::Yes};
    SessionBus bus_;
    int alarms_ = 0;
    ScopedHook<SetAlarmDialogHookForTesting> alarmHook_{[this](CReminderAlarmDialog& dialog) {
        ++alarms_;
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.done(QDialog::Rejected); });
    }};
};

// The setting as stored before the close, the answer to the question, and what the close does. Where the
// desktop shows no tray (as here, off screen), the first close that keeps running says how to get the
// window back.
TEST_F(BackgroundTest, TheFirstCloseAsksOnceAndTheAnswerIsKept) {
    const struct {
        int stored; // -1: absent
        QMessageBox::StandardButton answer;
        bool hidden;
        int kept;
        QStringList messages;
    } cases[] = {
        {-1,
         QMessageBox::Yes,
         true,
         1,
         {QStringLiteral("Keep Tessarine running when its window is closed, so that reminders still ring?"),
          QStringLiteral("Tessarine keeps running, so that reminders still ring. To get its window back, "
                         "start Tessarine again.")}},
        {-1,
         QMessageBox::No,
         false,
         0,
         {QStringLiteral("Keep Tessarine running when its window is closed, so that reminders still ring?")}},
        {1,
         QMessageBox::No,
         true,
         1,
         {QStringLiteral("Tessarine keeps running, so that reminders still ring. To get its window back, "
                         "start Tessarine again.")}},
        {0, QMessageBox::Yes, false, 0, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stored " << c.stored << ", answered " << c.answer);
        if (c.stored >= 0)
            Settings::WriteInt(Settings::kKeepRunningInTray, c.stored);
        else
            Settings::Remove(Settings::kKeepRunningInTray);
        messages_.requests.clear();
        messages_.Answer(c.answer);
        std::unique_ptr<CTessarineApp> app = Start();
        EXPECT_EQ(app->Frame()->close(), !c.hidden);
        EXPECT_EQ(app->Frame()->isHidden(), true);
        EXPECT_EQ(Settings::ReadInt(Settings::kKeepRunningInTray, -1), c.kept);
        EXPECT_EQ(messages_.Texts(), c.messages);
        if (c.hidden) {
            // A second close asks nothing more; Quit closes for good.
            app->ShowFromBackground();
            EXPECT_FALSE(app->Frame()->isHidden());
            messages_.requests.clear();
            EXPECT_FALSE(app->Frame()->close());
            EXPECT_TRUE(messages_.Texts().isEmpty());
            app->Quit();
            EXPECT_TRUE(app->Frame()->isHidden());
            app->ShowFromBackground();
            EXPECT_TRUE(app->Frame()->close()) << "after Quit the window closes";
            // File > Exit ends the planner too.
            std::unique_ptr<CTessarineApp> again = Start();
            int ended = 0;
            again->Frame()->SetAfterClose([&] { ++ended; });
            again->Frame()->Router().Execute(Cmd::Exit);
            EXPECT_EQ(ended, 1);
            EXPECT_TRUE(again->Frame()->isHidden());
        }
    }
}

// With the window closed, the reminder comes as a notification at its time; Snooze on it brings it back
// after the delay used last, as a new notification.
TEST_F(BackgroundTest, AReminderRingsAsANotificationAndSnoozeBringsItBack) {
    ASSERT_TRUE(bus_.StartNotificationServer());
    Settings::WriteInt(Settings::kKeepRunningInTray, 1);
    std::unique_ptr<CTessarineApp> app = Start();
    app->Frame()->OnTimer(); // the first check of the run finds nothing due
    ASSERT_FALSE(app->Frame()->close());
    clock_.Set(k1017 - 60);
    CReminder* reminder = AddEvent(*app->Document(), QStringLiteral("Dentist"), k1017, 0);
    app->Frame()->OnTimer();
    QTest::qWait(100);
    EXPECT_TRUE(bus_.Notifications().isEmpty());
    clock_.Set(k1017);
    app->Frame()->OnTimer();
    ASSERT_TRUE(bus_.WaitForNotifications(1));
    EXPECT_EQ(alarms_, 0);
    EXPECT_TRUE(app->Frame()->isHidden());
    const quint32 id = bus_.Notifications()[0].section(u'|', 0, 0).toUInt();
    QTest::qWait(50);
    bus_.Invoke(id, QStringLiteral("snooze"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return reminder->Due() != k1017; }, 5000));
    EXPECT_EQ(reminder->Due(), k1017 + 5 * 60);
    EXPECT_TRUE(app->Document()->IsModified());
    clock_.Set(k1017 + 5 * 60);
    app->Frame()->OnTimer();
    ASSERT_TRUE(bus_.WaitForNotifications(2));
    EXPECT_TRUE(bus_.Notifications()[1].contains(QStringLiteral("Dentist")));
    // Open brings the window back.
    const quint32 second = bus_.Notifications()[1].section(u'|', 0, 0).toUInt();
    QTest::qWait(50);
    bus_.Invoke(second, QStringLiteral("open"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->Frame()->isVisible(); }, 5000));
    app->Document()->SetModifiedFlag(false);
}

// Reminders that fell due while the planner was not running are shown once when it starts, together.
TEST_F(BackgroundTest, RemindersMissedWhileNotRunningAreShownOnceAtStart) {
    ASSERT_TRUE(bus_.StartNotificationServer());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Missed.zmt"));
    {
        CTessarineDoc doc;
        doc.OnNewDocument();
        for (int i = 0; i < 3; ++i)
            AddEvent(doc, QStringLiteral("event %1").arg(i), k1017 - 7200 + i * 1800, 0);
        doc.SaveAs(path);
        doc.Close();
    }
    auto app = std::make_unique<CTessarineApp>();
    app->SetBackgroundRunning(std::make_unique<DesktopNotifications>(bus_.Bus()));
    ASSERT_TRUE(app->InitInstance({path}, QSize(1024, 768))); // started in the background: no window
    for (int run = 0; run < 3; ++run)
        app->Frame()->OnTimer();
    ASSERT_TRUE(bus_.WaitForNotifications(1));
    QTest::qWait(100);
    ASSERT_EQ(bus_.Notifications().size(), 1);
    EXPECT_EQ(bus_.Notifications()[0].section(u'|', 1, 1), QStringLiteral("3 reminders while you were away"));
    EXPECT_EQ(alarms_, 0);
}

TEST_F(BackgroundTest, ALaterStartWithoutAFileBringsTheWindowBack) {
    Settings::WriteInt(Settings::kKeepRunningInTray, 1);
    std::unique_ptr<CTessarineApp> app = Start();
    ASSERT_FALSE(app->Frame()->close());
    ASSERT_TRUE(app->Frame()->isHidden());
    const QString socket =
        QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
            .filePath(QStringLiteral("tessarine-show-%1").arg(QCoreApplication::applicationPid()));
    OpenRequestListener listener([&](const QString& path) { app->OnOpenRequest(path); });
    ASSERT_TRUE(listener.Listen(socket));
    EXPECT_TRUE(CopyListensAt(socket));
    // The later start waits for the answer on its own; this copy answers from its event loop.
    auto sent = std::async(std::launch::async, [&] { return SendOpenRequest(socket, QString()); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return app->Frame()->isVisible(); }, 5000));
    EXPECT_TRUE(sent.get());
}

// The Exec line starts the program at its path and no other, however the path is spelt.
TEST(AutostartEntry, TheExecLineQuotesTheProgramsPath) {
    const struct {
        QString program;
        QString exec;
    } cases[] = {
        {"/usr/bin/tessarine", "Exec=/usr/bin/tessarine --background"},
        {"/opt/My Apps/tessarine", "Exec=\"/opt/My Apps/tessarine\" --background"},
        {"/home/a/$HOME/t", "Exec=\"/home/a/\\\\$HOME/t\" --background"},
        {"/home/a/100%/t", "Exec=/home/a/100%%/t --background"},
        {"/home/a/\"q\"/t", "Exec=\"/home/a/\\\\\"q\\\\\"/t\" --background"},
        {"/home/a/back\\slash", "Exec=\"/home/a/back\\\\\\\\slash\" --background"},
        {"/tmp/a;rm -rf ~", "Exec=\"/tmp/a;rm -rf ~\" --background"},
    };
    for (const auto& c : cases) {
        const QStringList lines = AutostartEntryText(c.program).split(u'\n');
        EXPECT_TRUE(lines.contains(c.exec)) << c.program.toStdString() << "\n"
                                            << AutostartEntryText(c.program).toStdString();
        EXPECT_TRUE(lines.contains(QStringLiteral("[Desktop Entry]")));
    }
}

TEST(AutostartEntry, IsWrittenOnlyWhenChosenAndRemovedWhenNot) {
    ASSERT_FALSE(StartsWithDesktop());
    ASSERT_TRUE(SetStartWithDesktop(true, QStringLiteral("/usr/bin/tessarine")));
    EXPECT_TRUE(StartsWithDesktop());
    EXPECT_TRUE(AutostartEntryPath().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME") + "/autostart/"));
    QSettings entry(AutostartEntryPath(), QSettings::IniFormat);
    EXPECT_EQ(entry.value(QStringLiteral("Desktop Entry/Exec")).toString(),
              QStringLiteral("/usr/bin/tessarine --background"));
    EXPECT_EQ(entry.value(QStringLiteral("Desktop Entry/Type")).toString(), QStringLiteral("Application"));
    ASSERT_TRUE(SetStartWithDesktop(false, {}));
    EXPECT_FALSE(StartsWithDesktop());
    EXPECT_TRUE(SetStartWithDesktop(false, {})) << "removing what is not there is no failure";
}

} // namespace
