/*
 * Runs RunReminderCheck on a document, a main window and alarm dialogs, with the clock, key guard,
 * desktop notifier and dialog hook replaced for each test. A test adds events, sets drive_ if it
 * expects an alarm, and calls the check. The hook counts the dialog and queues drive_, so the
 * clicks arrive while the check is still waiting in the modal loop. Once the check returns, the
 * test reads alarms_, notifications_, the reminder queue and the modified flag.
 */
#include "alarm_test_support.h"
#include "datetime/clock.h"
#include "reminders/desktop_notification.h"
#include "reminders/reminder_alarm_dialog.h"
#include "reminders/reminder_check.h"
#include "support/scoped_hook.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

const TimeValue k1017 = MakeTime(3, 6, 1996, 10, 17);

class ReminderCheckTest : public ::testing::Test {
protected:
    // The alarm takes keys at once here; the guard has its own test.
    ScopedHook<SetAlarmKeyGuardForTesting> keyGuard_{0};
    ScopedTestClock clock_{k1017};
    SoundRecorder sound_;
    MessageRecorder messages_;
    CTessarineDoc doc_;
    QMainWindow window_;
    int alarms_ = 0;
    QStringList notifications_;
    std::function<void(CReminderAlarmDialog&)> drive_;
    // This hook and alarmHook_ capture the fixture and stand after the members they write to.
    // Members are destroyed in reverse order, so the hooks go before alarms_, notifications_ and
    // drive_ do.
    ScopedHook<SetDesktopNotifierForTesting> notifier_{[this](const QString& summary, const QString& body) {
        notifications_.append(summary + u'|' + body);
    }};
    // Every alarm is driven by `drive` once its modal loop runs; a dialog left open is closed so that a
    // failing test cannot hang.
    ScopedHook<SetAlarmDialogHookForTesting> alarmHook_{[this](CReminderAlarmDialog& dialog) {
        ++alarms_;
        // The zero timer lets the hook return first and fires from the event loop. With the dialog
        // as its context the call is dropped if the dialog is destroyed earlier, so the captured
        // reference cannot dangle.
        QTimer::singleShot(0, &dialog, [this, &dialog] {
            if (drive_)
                drive_(dialog);
            // A test that expects no alarm leaves drive_ empty, so an unexpected dialog ends up
            // here and fails the test.
            if (dialog.isVisible()) {
                ADD_FAILURE() << "the alarm stayed open";
                dialog.done(QDialog::Rejected);
            }
        });
    }};
};

TEST_F(ReminderCheckTest, NothingDueShowsNoAlarmAndLeavesTheDocumentAlone) {
    EXPECT_FALSE(RunReminderCheck(doc_, &window_, k1017)); // empty queue
    // Due at 10:18, one minute after the 10:17 passed to the check.
    AddEvent(doc_, "later", k1017 + 60, 0);
    EXPECT_FALSE(RunReminderCheck(doc_, &window_, k1017));
    EXPECT_EQ(alarms_, 0);
    EXPECT_FALSE(doc_.IsModified());
    EXPECT_TRUE(notifications_.isEmpty());
}

TEST_F(ReminderCheckTest, ThreeDueRemindersRunInOneAlarmAndMarkTheDocumentModified) {
    for (int i = 0; i < 3; ++i)
        AddEvent(doc_, QStringLiteral("event %1").arg(i), k1017, 3 - i);
    QStringList buttons;
    drive_ = [&](CReminderAlarmDialog& d) {
        EXPECT_EQ(d.parentWidget(), &window_);
        for (int i = 0; i < 3 && d.isVisible(); ++i) {
            // The text is read before the click, because the click moves on to the next reminder
            // or closes the dialog.
            buttons << d.NextButton()->text();
            QTest::mouseClick(d.NextButton(), Qt::LeftButton);
        }
    };
    EXPECT_TRUE(RunReminderCheck(doc_, &window_, k1017));
    EXPECT_EQ(alarms_, 1);
    EXPECT_EQ(buttons, (QStringList{"&Next", "&Next", "&OK"}));
    EXPECT_TRUE(doc_.Reminders().empty());
    EXPECT_TRUE(doc_.IsModified());
    // The seam is put back: a check without the entry point shows nothing.
    AddEvent(doc_, "again", k1017, 0);
    doc_.CheckReminders(k1017);
    EXPECT_EQ(alarms_, 1);
}

TEST_F(ReminderCheckTest, DismissingStillMarksTheDocumentModified) {
    AddEvent(doc_, "a", k1017, 0);
    // Escape leaves the alarm without pressing its button, yet the reminder must still go from the
    // queue.
    drive_ = [](CReminderAlarmDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); };
    EXPECT_TRUE(RunReminderCheck(doc_, &window_, k1017));
    EXPECT_TRUE(doc_.IsModified());
    EXPECT_TRUE(doc_.Reminders().empty());
}

TEST_F(ReminderCheckTest, AMinimisedWindowIsRestoredAndTheDesktopIsNotified) {
    AddEvent(doc_, "Dentist", k1017, 0);
    window_.showMinimized();
    drive_ = [](CReminderAlarmDialog& d) { QTest::mouseClick(d.NextButton(), Qt::LeftButton); };
    EXPECT_TRUE(RunReminderCheck(doc_, &window_, k1017));
    ASSERT_EQ(notifications_.size(), 1);
    EXPECT_TRUE(notifications_[0].startsWith(QStringLiteral("Reminder...|Monday 3 June 1996\n")));
    EXPECT_TRUE(notifications_[0].endsWith(QStringLiteral("Dentist")));
    EXPECT_FALSE(window_.isMinimized());
}

TEST_F(ReminderCheckTest, AnAlarmWaitsForTheDialogTheUserIsTypingIn) {
    AddEvent(doc_, "Dentist", k1017, 0);
    window_.show();
    QDialog sheet(&window_);
    sheet.setWindowModality(Qt::ApplicationModal);
    sheet.show();
    // The checks below mean something only if the sheet really is the active modal widget.
    ASSERT_EQ(QApplication::activeModalWidget(), &sheet);
    for (int check = 0; check < 3; ++check)
        RunReminderCheck(doc_, &window_, k1017);
    EXPECT_EQ(alarms_, 0);
    ASSERT_EQ(notifications_.size(), 1) << "told once, not at every check";
    EXPECT_TRUE(notifications_[0].endsWith(QStringLiteral("Dentist")));
    EXPECT_FALSE(doc_.Reminders().empty());
    // With the sheet gone, the reminder that stayed in the queue gets its alarm at the next check.
    sheet.hide();
    drive_ = [](CReminderAlarmDialog& d) { QTest::mouseClick(d.NextButton(), Qt::LeftButton); };
    EXPECT_TRUE(RunReminderCheck(doc_, &window_, k1017));
    EXPECT_EQ(alarms_, 1);
    EXPECT_TRUE(doc_.Reminders().empty());
}

TEST_F(ReminderCheckTest, WorksWithoutAMainWindow) {
    AddEvent(doc_, "a", k1017, 0);
    drive_ = [](CReminderAlarmDialog& d) { QTest::mouseClick(d.NextButton(), Qt::LeftButton); };
    EXPECT_TRUE(RunReminderCheck(doc_, nullptr, k1017));
    EXPECT_TRUE(notifications_.isEmpty());
}

} // namespace
