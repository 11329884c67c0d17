/*
 * Drives the alarm dialog with simulated keys and clicks over the reminder queue of a real
 * document, with the clock set by hand and sounds and message boxes recorded. A test typically
 * adds events, calls Open(), which builds a cursor over the queue and a dialog over that cursor,
 * then acts on the dialog and checks both the window and the queue. Clock, stored settings and
 * events have to be in place before the dialog opens, as it shows the first due reminder and the
 * stored snooze delay from the start. Settings outlive a single test, so the fixtures clear what
 * they depend on.
 */
#include "alarm_test_support.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "reminders/reminder_alarm_dialog.h"
#include "reminders/reminder_cursor.h"
#include "reminders/snooze_count_box.h"
#include "resources/strings.h"
#include "support/scoped_hook.h"
#include "support/translation_marks.h"

#include <QComboBox>
#include <QFile>
#include <QFontMetrics>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Where the test clock stands unless a test moves it. Time values count seconds, so k1017 + 3600
// is 11:17 and an event added here with a 10 minute reminder is due at 10:07.
const TimeValue k1017 = MakeTime(3, 6, 1996, 10, 17);

class AlarmDialogTest : public ::testing::Test {
protected:
    // The alarm takes keys at once here; the guard has its own test.
    ScopedHook<SetAlarmKeyGuardForTesting> keyGuard_{0};
    // Without this, a delay saved by an earlier test would show up in the next dialog, and the
    // checks on default or unsaved settings would depend on test order.
    void SetUp() override {
        Settings::Remove(Settings::kDefaultSnoozeCount);
        Settings::Remove(Settings::kDefaultSnoozeUnit);
    }
    // A shown (not modal) dialog over the document's queue.
    CReminderAlarmDialog& Open() {
        cursor_ = std::make_unique<ReminderCursor>(doc_.Reminders());
        dialog_ = std::make_unique<CReminderAlarmDialog>(*cursor_);
        dialog_->show();
        return *dialog_;
    }
    // Types as a user would instead of calling a setter, so that counts the box should not yield,
    // such as 0, 100 or nothing at all, can reach the dialog's own check. An empty string leaves
    // the box empty.
    void SetCount(const QString& typed) {
        SnoozeCountBox* box = dialog_->CountBox();
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, typed);
    }
    // The unit is a position in the list: the cases below use 0 for minutes, 1 for hours, 2 for
    // days and 4 for months.
    void Snooze(const QString& count, int unitIndex) {
        SetCount(count);
        dialog_->UnitList()->setCurrentIndex(unitIndex);
        QTest::mouseClick(dialog_->SnoozeButton(), Qt::LeftButton);
    }

    ScopedTestClock clock_{k1017};
    SoundRecorder sound_;
    MessageRecorder messages_;
    CTessarineDoc doc_;
    // Members are destroyed in reverse order, so the dialog goes before the cursor it was built
    // on, and the cursor before the document holding the queue. Keep these three in this order.
    std::unique_ptr<ReminderCursor> cursor_;
    std::unique_ptr<CReminderAlarmDialog> dialog_;
};

// The window's own texts come through the translation; the event's text is shown as written.
TEST_F(AlarmDialogTest, ItsOwnTextsAreTranslated) {
    // Installed before the dialog is built, so that texts set during construction pass through it
    // too. The event's description is the one exception passed to the check.
    const MarkingTranslator marks;
    AddEvent(doc_, "first", k1017, 10);
    ExpectAllMarked(&Open(), {QStringLiteral("first")});
}

// The reminders fall due at 10:07, 10:12 and 10:17, which is also the order they are shown in. The
// fourth is due at 11:17 and must not count as a further step, so the third already offers OK.
TEST_F(AlarmDialogTest, ThreeDueRemindersStepWithNextNextOk) {
    CReminder* a = AddEvent(doc_, "first", k1017, 10);
    CReminder* b = AddEvent(doc_, "second", k1017, 5);
    CReminder* c = AddEvent(doc_, "third", k1017, 0);
    AddEvent(doc_, "later", k1017 + 3600, 0);
    CReminderAlarmDialog& d = Open();
    const QStringList expected{"first", "second", "third"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(d.Details().endsWith(expected[i])) << d.Details().toStdString();
        EXPECT_EQ(d.DateLine(), QStringLiteral("Monday 3 June 1996"));
        EXPECT_EQ(d.NextButton()->text(), i < 2 ? QStringLiteral("&Next") : QStringLiteral("&OK"));
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(d.NextButton(), Qt::LeftButton);
    }
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Accepted);
    for (CReminder* r : {a, b, c}) {
        EXPECT_EQ(r->Due(), kNoDate);
        EXPECT_FALSE(doc_.Reminders().Contains(r));
    }
    EXPECT_EQ(doc_.Reminders().size(), 1); // the later one stays queued
    EXPECT_TRUE(messages_.requests.empty());
    // SetUp removed both settings and nothing was typed, so 5 and unit 0 are the dialog's
    // defaults, saved by OK even though nothing was snoozed.
    EXPECT_EQ(Settings::ReadInt(Settings::kDefaultSnoozeCount, -1), 5);
    EXPECT_EQ(Settings::ReadInt(Settings::kDefaultSnoozeUnit, -1), 0);
}

// The question counts due reminders only: four are queued, but "later" is due at 10:27, so the
// text says 3. No must leave all four queued; Yes clears the three and keeps the fourth.
TEST_F(AlarmDialogTest, DismissingThreeDueAsksWithTheCountAndClearsAllOnYes) {
    std::vector<CReminder*> due{AddEvent(doc_, "a", k1017, 3), AddEvent(doc_, "b", k1017, 2),
                                AddEvent(doc_, "c", k1017, 1)};
    CReminder* later = AddEvent(doc_, "later", k1017 + 600, 0);
    CReminderAlarmDialog& d = Open();

    messages_.Answer(QMessageBox::No);
    QTest::keyClick(&d, Qt::Key_Escape);
    ASSERT_EQ(messages_.requests.size(), 1u);
    EXPECT_EQ(messages_.requests[0].text,
              QStringLiteral("There are 3 reminder(s) remaining.\nAre you sure you want to ignore them?"));
    EXPECT_EQ(messages_.requests[0].icon, QMessageBox::Question);
    EXPECT_EQ(messages_.requests[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(doc_.Reminders().size(), 4);

    messages_.Answer(QMessageBox::Yes);
    d.close(); // the window's Close goes the same way
    EXPECT_EQ(messages_.requests.size(), 2u);
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(d.result(), QDialog::Rejected);
    for (CReminder* r : due)
        EXPECT_EQ(r->Due(), kNoDate);
    ASSERT_EQ(doc_.Reminders().size(), 1);
    EXPECT_EQ(doc_.Reminders().Head(), later);
    // Unlike OK, dismissing does not save the snooze delay.
    EXPECT_FALSE(Settings::Contains(Settings::kDefaultSnoozeCount));
}

TEST_F(AlarmDialogTest, DismissingOneDueAsksNothing) {
    CReminder* r = AddEvent(doc_, "a", k1017, 0);
    QTest::keyClick(&Open(), Qt::Key_Escape);
    EXPECT_TRUE(messages_.requests.empty());
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(r->Due(), kNoDate);
    EXPECT_TRUE(doc_.Reminders().empty());
}

// One snooze: the time on the clock, what is typed and selected, and the due time that must
// result.
struct SnoozeCase {
    const char* name;
    TimeValue now;
    const char* count;
    int unitIndex;
    TimeValue expected;
};

TEST_F(AlarmDialogTest, SnoozeMovesTheReminderAndKeepsTheSettings) {
    // Hours and minutes are added to the time of day, 10:17 plus 99 minutes giving 11:56, while
    // days and months are expected as a bare date without the 10:17. A month from 31 January ends
    // on 29 February, the last day of that month in the leap year 1996.
    const SnoozeCase cases[] = {
        {"1 hour at 10:17", k1017, "1", 1, MakeTime(3, 6, 1996, 11, 17)},
        {"2 days at 10:17 on the 3rd", k1017, "2", 2, MakeTime(5, 6, 1996)},
        {"1 month on 31 January", MakeTime(31, 1, 1996, 10, 17), "1", 4, MakeTime(29, 2, 1996)},
        {"99 minutes", k1017, "99", 0, k1017 + 99 * 60},
    };
    for (const SnoozeCase& c : cases) {
        SCOPED_TRACE(c.name);
        clock_.Set(c.now);
        // A fresh document for each case keeps the reminders snoozed in earlier cases out of this
        // queue.
        CTessarineDoc local;
        CReminder* r = AddEvent(local, "a", c.now, 0);
        // Due one minute after the first, and so sooner than the shortest snooze here. It must
        // therefore move to the head of the queue, and as it is not yet due the dialog has nothing
        // more to show and closes.
        CReminder* next = AddEvent(local, "b", c.now + 60, 0);
        ReminderCursor cur(local.Reminders());
        CReminderAlarmDialog d(cur);
        d.show();
        dialog_.reset();
        SnoozeCountBox* box = d.CountBox();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, c.count);
        d.UnitList()->setCurrentIndex(c.unitIndex);
        QTest::mouseClick(d.SnoozeButton(), Qt::LeftButton);
        EXPECT_EQ(r->Due(), c.expected);
        EXPECT_TRUE(local.Reminders().Contains(r));
        EXPECT_EQ(local.Reminders().Head(), next);
        EXPECT_FALSE(d.isVisible());
        EXPECT_EQ(Settings::ReadInt(Settings::kDefaultSnoozeCount, -1), QString(c.count).toInt());
        EXPECT_EQ(Settings::ReadInt(Settings::kDefaultSnoozeUnit, -1), c.unitIndex);
    }
    EXPECT_TRUE(messages_.requests.empty());
}

// Both sides of the range and an empty box are refused with one message each. The reminder stays
// due and on view, so the next round can start from the same open dialog.
TEST_F(AlarmDialogTest, SnoozeCountOutsideRangeIsRefusedWithNothingChanged) {
    CReminder* r = AddEvent(doc_, "a", k1017, 0);
    CReminderAlarmDialog& d = Open();
    for (const QString& typed : {QStringLiteral("0"), QStringLiteral("100"), QString()}) {
        SCOPED_TRACE(typed.toStdString());
        messages_.requests.clear();
        Snooze(typed, 1);
        ASSERT_EQ(messages_.requests.size(), 1u);
        EXPECT_EQ(messages_.requests[0].text,
                  QStringLiteral("Incorrect snooze delay. Type a number between 1 and 99."));
        EXPECT_EQ(r->Due(), k1017);
        EXPECT_EQ(doc_.Reminders().Head(), r);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(d.Details().endsWith(QStringLiteral("a")));
    }
}

TEST_F(AlarmDialogTest, ArrowsKeepTheCountWithinOneToNinetyNine) {
    AddEvent(doc_, "a", k1017, 0);
    Open();
    SetCount(QStringLiteral("99"));
    QTest::keyClick(dialog_->CountBox(), Qt::Key_Up);
    EXPECT_EQ(dialog_->CountBox()->TypedCount(), 99);
    SetCount(QStringLiteral("1"));
    QTest::keyClick(dialog_->CountBox(), Qt::Key_Down);
    EXPECT_EQ(dialog_->CountBox()->TypedCount(), 1);
    // The step from 1 to 2 shows that the arrows do work, so the two checks above see a limit and
    // not a dead key.
    QTest::keyClick(dialog_->CountBox(), Qt::Key_Up);
    EXPECT_EQ(dialog_->CountBox()->TypedCount(), 2);
}

TEST_F(AlarmDialogTest, NextOnARepeatingReminderMovesItToTheNextOccurrence) {
    // Daily at 09:00 from 3 June, reminded 15 minutes before; the alarm runs at 08:50.
    clock_.Set(MakeTime(3, 6, 1996, 8, 50));
    CReminder* r =
        AddSeries(doc_, "Stand-up", MakeTime(3, 6, 1996, 9, 0), Interval::FromUnit(kUnitDay, 1), 15);
    CReminderAlarmDialog& d = Open();
    EXPECT_EQ(d.NextButton()->text(), QStringLiteral("&OK"));
    QTest::mouseClick(d.NextButton(), Qt::LeftButton);
    // The next occurrence is 09:00 on 4 June, less 15 minutes. That is later than the clock, so
    // the reminder is queued again but the dialog closes.
    EXPECT_EQ(r->Due(), MakeTime(4, 6, 1996, 8, 45));
    EXPECT_EQ(doc_.Reminders().Head(), r);
    EXPECT_FALSE(d.isVisible());
}

TEST_F(AlarmDialogTest, EscOnARepeatingReminderClearsItForGood) {
    clock_.Set(MakeTime(3, 6, 1996, 8, 50));
    CReminder* r =
        AddSeries(doc_, "Stand-up", MakeTime(3, 6, 1996, 9, 0), Interval::FromUnit(kUnitDay, 1), 15);
    QTest::keyClick(&Open(), Qt::Key_Escape);
    EXPECT_EQ(r->Due(), kNoDate);
    EXPECT_TRUE(doc_.Reminders().empty());
    // A week on, a series that had merely moved to its next occurrence would be due again.
    clock_.Set(MakeTime(10, 6, 1996, 8, 50));
    EXPECT_EQ(doc_.DueReminder(Now()), nullptr);
}

// Reminders due at the same second keep the order of insertion in the queue.
TEST_F(AlarmDialogTest, EqualDueTimesShowTheFirstInsertedFirst) {
    AddEvent(doc_, "inserted first", k1017, 0);
    AddEvent(doc_, "inserted second", k1017, 0);
    CReminderAlarmDialog& d = Open();
    EXPECT_TRUE(d.Details().endsWith(QStringLiteral("inserted first")));
    QTest::mouseClick(d.NextButton(), Qt::LeftButton);
    EXPECT_TRUE(d.Details().endsWith(QStringLiteral("inserted second")));
}

TEST_F(AlarmDialogTest, StoredSnoozeSettingsAreClampedOrLeftUnselected) {
    // Counts are pulled to the nearest limit, 150 to 99 and -3 to 1, while a unit outside the list
    // leaves nothing selected. The last case has to stay one without a unit: the snooze after the
    // loop uses its 12 and expects 10:29.
    struct Case {
        int count, unit, shownCount, shownUnit;
    } cases[] = {{150, 2, 99, 2}, {-3, 4, 1, 4}, {7, 9, 7, -1}, {12, -1, 12, -1}};
    AddEvent(doc_, "a", k1017, 0);
    for (const Case& c : cases) {
        Settings::WriteInt(Settings::kDefaultSnoozeCount, c.count);
        Settings::WriteInt(Settings::kDefaultSnoozeUnit, c.unit);
        Open();
        EXPECT_EQ(dialog_->CountBox()->TypedCount(), c.shownCount);
        EXPECT_EQ(dialog_->UnitList()->currentIndex(), c.shownUnit);
    }
    // With no unit selected a snooze counts minutes.
    CReminder* r = doc_.Reminders().Head();
    QTest::mouseClick(dialog_->SnoozeButton(), Qt::LeftButton);
    EXPECT_EQ(r->Due(), k1017 + 12 * 60);
}

// In a QDialog, Enter in a field normally presses the default button, which here would clear a
// reminder the user may not have read.
TEST_F(AlarmDialogTest, EnterDoesNotCloseTheAlarm) {
    CReminder* r = AddEvent(doc_, "a", k1017, 0);
    Open();
    dialog_->CountBox()->setFocus();
    QTest::keyClick(dialog_->CountBox(), Qt::Key_Return);
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(r->Due(), k1017);
    dialog_->UnitList()->setFocus();
    QTest::keyClick(dialog_->UnitList(), Qt::Key_Enter);
    EXPECT_TRUE(dialog_->isVisible());
    // On a button, Enter presses it.
    dialog_->NextButton()->setFocus();
    QTest::keyClick(dialog_->NextButton(), Qt::Key_Return);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(r->Due(), kNoDate);
}

TEST_F(AlarmDialogTest, KeysOfTheFirstMomentsOnViewAreIgnored) {
    // Overrides the fixture's guard of 0, so the keys sent right after opening fall within the
    // guarded time.
    ScopedHook<SetAlarmKeyGuardForTesting> guard{60 * 1000};
    CReminder* reminder = AddEvent(doc_, "Dentist", k1017, 0);
    CReminderAlarmDialog& d = Open();
    const int count = d.CountBox()->value();
    // What the user typed on into the sheet or the Find box: Space and Enter on the focused OK, Esc, a
    // mnemonic and digits.
    QTest::keyClick(d.NextButton(), Qt::Key_Space);
    QTest::keyClick(d.NextButton(), Qt::Key_Return);
    QTest::keyClick(&d, Qt::Key_Escape);
    QTest::keyClick(&d, Qt::Key_S, Qt::AltModifier);
    QTest::keyClicks(d.CountBox(), QStringLiteral("42"));
    EXPECT_TRUE(d.isVisible());
    // 0 is also the value of QDialog::Rejected, so this alone would not reveal a dismissal; the
    // visible window and the still due reminder do.
    EXPECT_EQ(d.result(), 0);
    EXPECT_EQ(cursor_->Current(), reminder);
    EXPECT_TRUE(reminder->IsDue(k1017));
    EXPECT_EQ(d.CountBox()->value(), count);
    // A click is no slip of the keyboard.
    QTest::mouseClick(d.NextButton(), Qt::LeftButton);
    EXPECT_FALSE(d.isVisible());
}

// OK clears the reminder first and checks the count on closing. With a count of 0 the window
// therefore stays open with nothing due left, and a second click must not take the next queued
// reminder, due at 11:17, for the current one.
TEST_F(AlarmDialogTest, ARefusedCloseNeverTouchesAReminderThatIsNotDue) {
    CReminder* r = AddEvent(doc_, "due", k1017, 0);
    CReminder* later = AddEvent(doc_, "later", k1017 + 3600, 0);
    Open();
    SetCount(QStringLiteral("0"));
    QTest::mouseClick(dialog_->NextButton(), Qt::LeftButton);
    EXPECT_EQ(r->Due(), kNoDate);
    ASSERT_EQ(messages_.requests.size(), 1u);
    EXPECT_EQ(messages_.requests[0].text, QStringLiteral("Please enter an integer between 1 and 99."));
    EXPECT_TRUE(dialog_->isVisible());
    QTest::mouseClick(dialog_->NextButton(), Qt::LeftButton); // still 0: refused again
    EXPECT_EQ(later->Due(), k1017 + 3600);
    SetCount(QStringLiteral("5"));
    QTest::mouseClick(dialog_->NextButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(later->Due(), k1017 + 3600);
    EXPECT_EQ(doc_.Reminders().Head(), later);
}

class AlarmSoundTest : public AlarmDialogTest {
protected:
    void SetUp() override {
        AlarmDialogTest::SetUp();
        ASSERT_TRUE(folder_.isValid());
        Settings::WriteString(Settings::kSoundsPath, folder_.path());
        QFile chime(folder_.filePath(QStringLiteral("Chime.wav")));
        ASSERT_TRUE(chime.open(QIODevice::WriteOnly));
        // The recording player notes only the path, so the file has to exist but need not hold a
        // playable sound.
        chime.write("RIFF");
    }
    void TearDown() override { Settings::Remove(Settings::kSoundsPath); }
    QTemporaryDir folder_;
};

// Due at 10:14, 10:15 and 10:16, in that order. A sound is named without folder or extension; no
// name means silence, and a name without a file means a beep.
TEST_F(AlarmSoundTest, EachShownReminderPlaysItsSoundOrBeeps) {
    AddEvent(doc_, "chime", k1017, 3, QStringLiteral("Chime"));
    AddEvent(doc_, "silent", k1017, 2);
    AddEvent(doc_, "missing", k1017, 1, QStringLiteral("No Such Sound"));
    CReminderAlarmDialog& d = Open();
    EXPECT_EQ(sound_.played, QStringList{folder_.filePath(QStringLiteral("Chime.wav"))});
    EXPECT_EQ(sound_.beeps, 0);
    QTest::mouseClick(d.NextButton(), Qt::LeftButton);
    EXPECT_EQ(sound_.played.size(), 1);
    EXPECT_EQ(sound_.beeps, 0);
    QTest::mouseClick(d.NextButton(), Qt::LeftButton);
    EXPECT_EQ(sound_.played.size(), 1);
    EXPECT_EQ(sound_.beeps, 1);
}

TEST_F(AlarmSoundTest, NoOutputDeviceBeeps) {
    // Takes the place of the fixture's recorder. Chime.wav exists, so the beep can only come from
    // the missing device.
    SoundRecorder silent(false);
    AddEvent(doc_, "chime", k1017, 0, QStringLiteral("Chime"));
    Open();
    EXPECT_TRUE(silent.played.isEmpty());
    EXPECT_EQ(silent.beeps, 1);
}

TEST_F(AlarmDialogTest, PaintsWithoutTrouble) {
    AddEvent(doc_, "A rather long description that has to wrap over several lines of the panel", k1017, 0);
    Open();
    const QPixmap shot = dialog_->grab();
    EXPECT_FALSE(shot.isNull());
    // The pale panel is painted.
    const QImage image = shot.toImage();
    const QPoint inside(image.width() / 8, image.height() / 2);
    EXPECT_EQ(image.pixelColor(inside * shot.devicePixelRatio()).rgb(), QColor(225, 255, 255).rgb());
}

TEST_F(AlarmDialogTest, TheHeadingIsNoSmallerThanTheTextUnderIt) {
    // Opened on an empty queue: the fonts must be available without a reminder to show.
    CReminderAlarmDialog& dialog = Open();
    const QFontMetrics heading(dialog.HeadingFont());
    const QFontMetrics body(dialog.BodyFont());
    // Capital height is compared as well as line height, because a font with taller lines can
    // still have smaller letters.
    EXPECT_GE(heading.capHeight(), body.capHeight());
    EXPECT_GE(heading.height(), body.height());
    EXPECT_TRUE(dialog.HeadingFont().bold());
}

} // namespace
