#include "alarm_test_support.h"
#include "datetime/clock.h"
#include "platform/gui/desktop_notifications.h"
#include "reminders/desktop_notification.h"
#include "reminders/reminder_alarm_dialog.h"
#include "reminders/reminder_check.h"
#include "reminders/reminder_notifications.h"
#include "support/scoped_hook.h"
#include "support/session_bus.h"

#include <QMainWindow>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const TimeValue k1017 = MakeTime(3, 6, 1996, 10, 17);

TEST(AwayWatch, TheFirstCheckAJumpOfTheClockAndAWakeAreAway) {
    AwayWatch watch;
    const struct {
        qint64 after; // seconds after the check before
        bool woke;
        bool away;
    } checks[] = {
        {0, false, true},                        // the first check of a run
        {2, false, false},                       // the timer's two seconds
        {30, false, false}, {3600, false, true}, // the machine slept
        {2, true, true},                         // the login manager said it woke
        {2, false, false},
    };
    TimeValue now = k1017;
    for (const auto& c : checks) {
        now += c.after;
        if (c.woke)
            watch.Woke();
        EXPECT_EQ(watch.Away(now), c.away) << "after " << c.after << (c.woke ? " woken" : "");
    }
}

// The main window's check, with the window open, closed to the background, and closed on a desktop without
// notifications.
class ReminderCheckerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus_.IsUp());
        window_.show();
    }
    ReminderChecker Checker(const SessionBus& bus) {
        return ReminderChecker(
            std::make_unique<ReminderNotifications>(std::make_unique<DesktopNotifications>(bus.Bus())));
    }

    ScopedTestClock clock_{k1017};
    SoundRecorder sound_;
    MessageRecorder messages_;
    SessionBus bus_;
    CTessarineDoc doc_;
    QMainWindow window_;
    QStringList windowNotices_;
    ScopedHook<SetDesktopNotifierForTesting> notifier_{
        [this](const QString& summary, const QString&) { windowNotices_ << summary; }};
    int alarms_ = 0;
    // Each alarm steps through its reminders with Next.
    ScopedHook<SetAlarmDialogHookForTesting> alarmHook_{[this](CReminderAlarmDialog& dialog) {
        ++alarms_;
        QTimer::singleShot(0, &dialog, [&dialog] {
            for (int i = 0; i < 10 && dialog.isVisible(); ++i)
                dialog.NextButton()->click();
        });
    }};
};

TEST_F(ReminderCheckerTest, AClosedWindowNotifiesTheDesktopInsteadOfRaisingTheAlarm) {
    ASSERT_TRUE(bus_.StartNotificationServer());
    ReminderChecker checker = Checker(bus_);
    AddEvent(doc_, QStringLiteral("Dentist"), k1017, 0);
    window_.hide();
    EXPECT_TRUE(checker.Check(doc_, &window_, k1017, nullptr));
    EXPECT_TRUE(checker.Check(doc_, &window_, k1017 + 2, nullptr));
    ASSERT_TRUE(bus_.WaitForNotifications(1));
    EXPECT_EQ(alarms_, 0);
    EXPECT_FALSE(window_.isVisible());
    EXPECT_FALSE(doc_.IsModified()); // nothing changed until the user answers
    // Back in the open window, the reminder still due gets the alarm window.
    window_.show();
    EXPECT_TRUE(checker.Check(doc_, &window_, k1017 + 4, nullptr));
    EXPECT_EQ(alarms_, 1);
    EXPECT_TRUE(doc_.Reminders().empty());
    EXPECT_EQ(bus_.Notifications().size(), 1);
}

TEST_F(ReminderCheckerTest, WithoutANotificationServiceAClosedWindowGetsTheAlarm) {
    ReminderChecker checker = Checker(bus_); // no service on the bus
    AddEvent(doc_, QStringLiteral("Dentist"), k1017, 0);
    window_.hide();
    EXPECT_TRUE(checker.Check(doc_, &window_, k1017, nullptr));
    EXPECT_EQ(alarms_, 1);
    EXPECT_TRUE(doc_.Reminders().empty());
}

// The clock moves on by hours between two checks, as over a night asleep: the reminders due meanwhile are
// shown once, together.
TEST_F(ReminderCheckerTest, RemindersMissedWhileAsleepAreShownOnceTogether) {
    ASSERT_TRUE(bus_.StartNotificationServer());
    const struct { bool open; } cases[] = {{false}, {true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.open ? "window open" : "window closed");
        doc_.DeleteContents();
        ReminderChecker checker = Checker(bus_);
        const int before = bus_.Notifications().size();
        alarms_ = 0;
        windowNotices_.clear();
        window_.setVisible(c.open);
        const TimeValue evening = k1017 - 12 * 3600;
        EXPECT_FALSE(checker.Check(doc_, &window_, evening, nullptr)); // nothing due yet
        for (int i = 0; i < 3; ++i)
            AddEvent(doc_, QStringLiteral("event %1").arg(i), k1017 - 3600 + i * 600, 0);
        EXPECT_FALSE(checker.Check(doc_, &window_, evening + 2, nullptr));
        clock_.Set(k1017);
        EXPECT_TRUE(checker.Check(doc_, &window_, k1017, nullptr));
        if (c.open) {
            EXPECT_EQ(alarms_, 1); // one alarm steps through the three
            EXPECT_TRUE(doc_.Reminders().empty());
            EXPECT_EQ(windowNotices_, QStringList{QStringLiteral("3 reminders while you were away")});
        } else {
            EXPECT_TRUE(checker.Check(doc_, &window_, k1017 + 2, nullptr));
            ASSERT_TRUE(bus_.WaitForNotifications(before + 1));
            QTest::qWait(100);
            const QStringList calls = bus_.Notifications();
            ASSERT_EQ(calls.size(), before + 1);
            EXPECT_EQ(calls.last().section(u'|', 1, 1), QStringLiteral("3 reminders while you were away"));
            EXPECT_EQ(alarms_, 0);
        }
    }
}

} // namespace
