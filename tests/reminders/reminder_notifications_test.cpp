#include "alarm_test_support.h"
#include "binder/undo_history.h"
#include "datetime/clock.h"
#include "platform/gui/desktop_notifications.h"
#include "platform/setting_entries.h"
#include "reminders/reminder_notifications.h"
#include "support/session_bus.h"

#include <gtest/gtest.h>

namespace {

const TimeValue k1017 = MakeTime(3, 6, 1996, 10, 17);
const QString kActions = QStringLiteral("snooze;Snooze 5 minute(s);dismiss;Dismiss;open;Open;default;Open");

// A real bus with the tests' notification service on it, and the planner's side of the notifications.
class ReminderNotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bus_.IsUp()) << "dbus-daemon did not start";
        ASSERT_TRUE(bus_.StartNotificationServer());
        notes_.SetDocument(&doc_, &history_);
        notes_.SetOpenHandler([this] { ++opened_; });
    }
    // The id of the `n`th notification (from 0), once it has come.
    quint32 IdOf(int n) {
        EXPECT_TRUE(bus_.WaitForNotifications(n + 1));
        return bus_.Notifications().value(n).section(u'|', 0, 0).toUInt();
    }
    // Clicks `key` on the `n`th notification and waits until `changed` holds.
    bool Click(int n, const QString& key, const std::function<bool()>& changed) {
        const quint32 id = IdOf(n);
        // The planner learns the id from the service's reply: let it arrive first.
        QTest::qWait(50);
        bus_.Invoke(id, key);
        return QTest::qWaitFor(changed, 5000);
    }

    ScopedTestClock clock_{k1017};
    SoundRecorder sound_;
    SessionBus bus_;
    CTessarineDoc doc_;
    UndoHistory history_{&doc_, {}};
    ReminderNotifications notes_{std::make_unique<DesktopNotifications>(bus_.Bus())};
    int opened_ = 0;
};

TEST_F(ReminderNotificationsTest, ADueReminderIsNotifiedOnceWithItsTextTimeAndActions) {
    AddEvent(doc_, QStringLiteral("Dentist"), k1017, 0, QStringLiteral("Chime"));
    AddEvent(doc_, QStringLiteral("later"), k1017 + 3600, 0);
    EXPECT_TRUE(notes_.Notify(k1017, false));
    EXPECT_TRUE(notes_.Notify(k1017 + 2, false)); // the next check sends nothing new
    ASSERT_TRUE(bus_.WaitForNotifications(1));
    QTest::qWait(100);
    const QStringList calls = bus_.Notifications();
    ASSERT_EQ(calls.size(), 1);
    const QStringList fields = calls[0].split(u'|');
    ASSERT_EQ(fields.size(), 5);
    EXPECT_EQ(fields[1], QStringLiteral("Reminder..."));
    // The time's marker follows the locale.
    EXPECT_TRUE(fields[2].startsWith(QStringLiteral("Monday 3 June 1996\n10:17 - 11:17")))
        << qPrintable(fields[2]);
    EXPECT_TRUE(fields[2].endsWith(QStringLiteral(" Dentist"))) << qPrintable(fields[2]);
    EXPECT_EQ(fields[3], kActions);
    EXPECT_EQ(fields[4], QStringLiteral("0")); // it stays until answered
    EXPECT_EQ(sound_.played.size(), 1);        // the sound plays as with the alarm window
    EXPECT_FALSE(doc_.IsModified());
}

// Each answer changes the reminder as the alarm window's button would, marks the document modified and
// can be undone; Open only brings the window back.
TEST_F(ReminderNotificationsTest, EachActionAnswersItsReminder) {
    const struct {
        const char* key;
        bool repeating;
        TimeValue dueAfter;
        int opened;
    } cases[] = {
        {"snooze", false, k1017 + 5 * 60, 0},
        {"dismiss", false, kNoDate, 0},
        {"dismiss", true, k1017 + 7 * 86400, 0}, // a weekly event: the next occurrence
        {"open", false, k1017, 1},
        {"default", false, k1017, 1},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key) + (c.repeating ? " repeating" : ""));
        doc_.DeleteContents();
        doc_.SetModifiedFlag(false);
        opened_ = 0;
        ReminderNotifications notes(std::make_unique<DesktopNotifications>(bus_.Bus()));
        notes.SetDocument(&doc_, &history_);
        notes.SetOpenHandler([this] { ++opened_; });
        CReminder* reminder = c.repeating ? AddSeries(doc_, QStringLiteral("Weekly"), k1017,
                                                      Interval::FromUnit(kUnitWeek, 1), 0)
                                          : AddEvent(doc_, QStringLiteral("Dentist"), k1017, 0);
        ASSERT_TRUE(notes.Notify(k1017, false));
        const bool answered =
            Click(n++, QString::fromLatin1(c.key), [&] { return reminder->Due() != k1017 || opened_ > 0; });
        ASSERT_TRUE(answered);
        EXPECT_EQ(reminder->Due(), c.dueAfter);
        EXPECT_EQ(doc_.Reminders().Contains(reminder), c.dueAfter != kNoDate);
        EXPECT_EQ(opened_, c.opened);
        EXPECT_EQ(doc_.IsModified(), c.opened == 0);
        if (c.opened == 0) {
            ASSERT_TRUE(history_.CanUndo());
            history_.Undo();
            EXPECT_EQ(reminder->Due(), k1017);
            EXPECT_TRUE(doc_.Reminders().Contains(reminder));
        }
    }
}

// The done-when of the feature: Snooze on the notification brings the reminder back after the delay used
// last, as a new notification.
TEST_F(ReminderNotificationsTest, ASnoozedReminderIsNotifiedAgainAfterTheLastSnoozeDelay) {
    Settings::WriteInt(Settings::kDefaultSnoozeCount, 2);
    Settings::WriteInt(Settings::kDefaultSnoozeUnit, 1); // hours
    struct Restore {
        ~Restore() {
            Settings::Remove(Settings::kDefaultSnoozeCount);
            Settings::Remove(Settings::kDefaultSnoozeUnit);
        }
    } restore;
    CReminder* reminder = AddEvent(doc_, QStringLiteral("Dentist"), k1017, 0);
    ASSERT_TRUE(notes_.Notify(k1017, false));
    ASSERT_TRUE(bus_.WaitForNotifications(1));
    EXPECT_TRUE(bus_.Notifications().value(0).contains(QStringLiteral("snooze;Snooze 2 hour(s);")));
    ASSERT_TRUE(Click(0, QStringLiteral("snooze"), [&] { return reminder->Due() != k1017; }));
    EXPECT_EQ(reminder->Due(), k1017 + 2 * 3600);
    notes_.Notify(k1017 + 3600, false);
    clock_.Set(k1017 + 2 * 3600);
    notes_.Notify(k1017 + 2 * 3600, false);
    ASSERT_TRUE(bus_.WaitForNotifications(2));
    EXPECT_TRUE(bus_.Notifications()[1].contains(QStringLiteral("Dentist")));
}

TEST_F(ReminderNotificationsTest, RemindersMissedWhileAwayShareOneNotification) {
    std::vector<CReminder*> reminders;
    for (int i = 0; i < 7; ++i)
        reminders.push_back(AddEvent(doc_, QStringLiteral("event %1").arg(i), k1017 - 3600 + i * 60, 0));
    ASSERT_TRUE(notes_.Notify(k1017, true));
    ASSERT_TRUE(bus_.WaitForNotifications(1));
    QTest::qWait(100);
    ASSERT_EQ(bus_.Notifications().size(), 1);
    const QStringList fields = bus_.Notifications()[0].split(u'|');
    EXPECT_EQ(fields[1], QStringLiteral("7 reminders while you were away"));
    const QStringList lines = fields[2].split(u'\n');
    ASSERT_EQ(lines.size(), 6);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Monday 3 June 1996: 9:17 - 10:17")))
        << qPrintable(lines[0]);
    EXPECT_TRUE(lines[4].endsWith(QStringLiteral(" event 4"))) << qPrintable(lines[4]);
    EXPECT_EQ(lines[5], QStringLiteral("and 2 more"));
    ASSERT_TRUE(Click(0, QStringLiteral("snooze"), [&] { return !reminders.back()->IsDue(k1017); }));
    for (CReminder* reminder : reminders)
        EXPECT_EQ(reminder->Due(), k1017 + 5 * 60);
    EXPECT_EQ(history_.Count(), 1); // one step undoes them all
}

// A reminder answered elsewhere (the tray's Snooze All, or its event deleted) is left alone by a late
// click on its notification.
TEST_F(ReminderNotificationsTest, ALateAnswerLeavesAMovedReminderAlone) {
    CReminder* reminder = AddEvent(doc_, QStringLiteral("Dentist"), k1017, 0);
    CReminder* deleted = AddEvent(doc_, QStringLiteral("Cancelled"), k1017, 0);
    ASSERT_TRUE(notes_.Notify(k1017, false));
    ASSERT_TRUE(bus_.WaitForNotifications(2));
    QTest::qWait(100);
    doc_.Diary().Remove(deleted->Event());
    ASSERT_FALSE(doc_.Reminders().Contains(deleted));
    bus_.Invoke(IdOf(1), QStringLiteral("dismiss"));
    QTest::qWait(200);
    EXPECT_FALSE(doc_.IsModified());
    ASSERT_TRUE(notes_.SnoozeAll(k1017));
    EXPECT_EQ(reminder->Due(), k1017 + 5 * 60);
    clock_.Set(k1017 + 60);
    bus_.Invoke(IdOf(0), QStringLiteral("snooze"));
    QTest::qWait(200);
    EXPECT_EQ(reminder->Due(), k1017 + 5 * 60);
    EXPECT_EQ(history_.Count(), 1);
}

TEST_F(ReminderNotificationsTest, WithoutAServiceNothingIsSent) {
    SessionBus empty; // a bus on which no notification service runs
    ASSERT_TRUE(empty.IsUp());
    ReminderNotifications notes(std::make_unique<DesktopNotifications>(empty.Bus()));
    notes.SetDocument(&doc_, nullptr);
    AddEvent(doc_, QStringLiteral("Dentist"), k1017, 0);
    EXPECT_FALSE(notes.Available());
    EXPECT_FALSE(notes.Notify(k1017, false));
    EXPECT_TRUE(sound_.played.isEmpty());
}

// The user's text is plain text: a service that reads markup gets it escaped, one that does not gets it
// as typed.
TEST(DesktopNotifications, TheBodyIsEscapedOnlyForAServiceThatReadsMarkup) {
    for (const bool markup : {false, true}) {
        SessionBus bus;
        ASSERT_TRUE(bus.IsUp());
        ASSERT_TRUE(bus.StartNotificationServer(markup));
        DesktopNotifications service(bus.Bus());
        ASSERT_TRUE(
            service.Show(QStringLiteral("Reminder..."), QStringLiteral("<b>Tom</b> & Jerry"), {}, {}));
        ASSERT_TRUE(bus.WaitForNotifications(1));
        EXPECT_EQ(bus.Notifications()[0].section(u'|', 2, 2),
                  markup ? QStringLiteral("&lt;b&gt;Tom&lt;/b&gt; &amp; Jerry")
                         : QStringLiteral("<b>Tom</b> & Jerry"));
        EXPECT_EQ(bus.Notifications()[0].section(u'|', 4, 4), QStringLiteral("-1")); // no buttons: it expires
    }
}

} // namespace
