// The diary event sheet driven as a user drives it: typing, leaving fields, switching tabs, OK, Cancel,
// "Add Another", Esc and Enter; and what it hands to its owner.
#include "dialogs/diary_event_dialog.h"

#include "binder/command_router_messages.h"
#include "data/repeating_event.h"
#include "datetime/clock.h"
#include "datetime/fields/date_field.h"
#include "datetime/fields/time_field.h"
#include "datetime/names.h"
#include "dialogs/event_details_page.h"
#include "dialogs/event_reminder_page.h"
#include "dialogs/event_repeat_page.h"
#include "dialogs/event_sheet_fixture.h"
#include "dialogs/help.h"
#include "support/scoped_hook.h"
#include "support/typing.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Stands outside the unnamed namespace because GoogleTest looks PrintTo up by the argument's type,
// and QString lives in the global one. Being inline lets several test files of one program hold
// the same definition.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// The cast is to a reference, so an applied item of another type throws std::bad_cast and fails
// the test instead of being misread. The result refers into the recorded item and is gone once
// applied_ is cleared.
const CDiaryEvent& EventOf(const AppliedItem& applied) {
    return dynamic_cast<const CDiaryEvent&>(*applied.item);
}

// Tuesday 18 June 2002, 14:00: the sheet opens on Friday 5 July 2002.
class DiaryEventDialogTest : public EventSheetFixture {
protected:
    // Takes the sheet down while the test clock, the date names and the base fixture's records
    // still exist, whatever order the members are declared in.
    ~DiaryEventDialogTest() override { dialog_.reset(); }

    // Shows the sheet as the active window, its first field focused.
    CDiaryEventDialog& Show(const CDiaryEvent* event = nullptr, SheetMode mode = SheetMode::Plain) {
        // May be called again within a test, as the case loops do: the new sheet is opened first
        // and the assignment then destroys the old one. References taken from an earlier Show,
        // including those from Details(), dangle after that.
        dialog_ = Open(opening_, event, mode);
        dialog_->activateWindow();
        // Without an active window no field has the keyboard focus, and the focus checks in the
        // tests would fail. EXPECT is used because the ASSERT macros can't be used in a function
        // that returns a value.
        EXPECT_TRUE(QTest::qWaitForWindowActive(dialog_.get()));
        QApplication::processEvents(); // the page focuses its first field once shown
        return *dialog_;
    }

    // Needs Show to have run first; dialog_ is null until then.
    CEventDetailsPage& Details() { return *dialog_->Details(); }

    // Typing alone doesn't bring the date and time rules into play, leaving the field does. The
    // description serves as the place to go because it takes no part in those rules.
    void TypeAndLeave(QWidget* field, const QString& text) {
        TypeInto(field, text);
        FocusField(Details().DescriptionField());
    }
    // Gives the texts in the order start date, start time, end date, end time, which the tables
    // below rely on. A field with no value reads "-", not an empty text.
    QStringList FieldTexts() {
        return {Details().StartDateField()->text(), Details().StartTimeField()->text(),
                Details().EndDateField()->text(), Details().EndTimeField()->text()};
    }

    // An event on 1 July from 9:00 to 10:00 with no end date. Its day differs from the 5 July the
    // sheet opens on, so a test can tell stored values from defaults. The sheet is handed a plain
    // pointer, so the test must keep the returned event alive while the sheet is open.
    std::unique_ptr<CDiaryEvent> StoredEvent(const QString& description) {
        DiaryEventFields fields;
        fields.description = description;
        fields.date = MakeTime(1, 7, 2002);
        fields.startTime = MakeSpan(0, 9, 0);
        fields.endTime = MakeSpan(0, 10, 0);
        return std::make_unique<CDiaryEvent>(fields, nullptr);
    }

    // Fixes "now", so that whether a reminder has passed doesn't depend on when the tests run.
    ScopedTestClock clock_{MakeTime(18, 6, 2002, 14, 0)};
    // Fixes the language and format of dates, so that texts such as "5 July 2002" come out the
    // same under any system locale.
    ScopedDateNames names_{QLocale(QLocale::English, QLocale::UnitedKingdom)};
    // Deliberately not the test clock's today: a new event showing 5 July proves that the date
    // came from the opening day and not from the clock.
    const TimeValue opening_ = MakeTime(5, 7, 2002);
    std::unique_ptr<CDiaryEventDialog> dialog_;
};

// The whole default description is selected, so the first key typed replaces it. Only the start
// date is filled in; both times and the end date start out empty.
TEST_F(DiaryEventDialogTest, NewEventShowsDefaultsWithTheDescriptionReadyToOvertype) {
    CDiaryEventDialog& dialog = Show();
    EXPECT_EQ(dialog.windowTitle(), "Diary Event Properties");
    ASSERT_EQ(dialog.Tabs()->count(), 3);
    EXPECT_EQ(dialog.Tabs()->tabText(0), "Details");
    EXPECT_EQ(dialog.Tabs()->tabText(1), "Reminder");
    EXPECT_EQ(dialog.Tabs()->tabText(2), "Repeat");
    EXPECT_EQ(dialog.ActiveIndex(), 0);
    EXPECT_EQ(dialog.AddAnotherButton()->text(), "Add A&nother");
    EXPECT_TRUE(dialog.OkButton()->isDefault());
    EXPECT_EQ(Details().DescriptionField()->toPlainText(), "New event");
    EXPECT_TRUE(Details().DescriptionField()->hasFocus());
    EXPECT_EQ(Details().DescriptionField()->textCursor().selectedText(), "New event");
    EXPECT_EQ(FieldTexts(), (QStringList{"5 July 2002", "-", "-", "-"}));
    // The buttons stand in a column at the right, in the order OK, Cancel, Add Another.
    EXPECT_GT(dialog.OkButton()->x(), dialog.Tabs()->geometry().right());
    EXPECT_LT(dialog.OkButton()->y(), dialog.CancelButton()->y());
    EXPECT_LT(dialog.CancelButton()->y(), dialog.AddAnotherButton()->y());
    EXPECT_EQ(dialog.OkButton()->width(), dialog.AddAnotherButton()->width());
}

// One row of the table: what the four fields hold, which of them the user leaves, and what all
// four show afterwards.
struct LeaveCase {
    const char* name;
    QStringList typed; // start date, start time, end date, end time
    int left;          // index of the field left last
    QStringList shown;
};

// The field left last wins and the other side gives way. With a start of 5 July, leaving an end
// date of 2 July pulls the start back to the 2nd; with an end of 7 July, leaving a start date of 9
// July pushes the end on to the 9th. Times are compared only when both fall on the same day, so
// 11:00 on the 5th to 10:00 on the 6th stands.
TEST_F(DiaryEventDialogTest, LeavingAFieldKeepsTheEndAfterTheStart) {
    const LeaveCase cases[] = {
        {"end time before start on the same day moves the end a day on",
         {"5 July 2002", "10:00", "5 July 2002", "9:00"},
         3,
         {"5 July 2002", "10:00", "6 July 2002", "09:00"}},
        {"end time before start without an end date gives the next day",
         {"5 July 2002", "10:00", "", "9:00"},
         3,
         {"5 July 2002", "10:00", "6 July 2002", "09:00"}},
        {"an end date before the start moves the start back to it",
         {"5 July 2002", "", "2 July 2002", ""},
         2,
         {"2 July 2002", "-", "2 July 2002", "-"}},
        {"a start date after the end moves the end along",
         {"9 July 2002", "", "7 July 2002", ""},
         0,
         {"9 July 2002", "-", "9 July 2002", "-"}},
        {"a later start time on the same day pulls the end time along",
         {"5 July 2002", "11:00", "5 July 2002", "10:00"},
         1,
         {"5 July 2002", "11:00", "5 July 2002", "11:00"}},
        {"a later start time leaves an end time on a later day alone",
         {"5 July 2002", "11:00", "6 July 2002", "10:00"},
         1,
         {"5 July 2002", "11:00", "6 July 2002", "10:00"}},
        {"an end time after the start changes nothing",
         {"5 July 2002", "10:00", "", "11:30"},
         3,
         {"5 July 2002", "10:00", "-", "11:30"}},
    };
    for (const LeaveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Show();
        // Same order as LeaveCase::typed and FieldTexts(), so c.left picks out both the field and
        // its text.
        QWidget* fields[] = {Details().StartDateField(), Details().StartTimeField(), Details().EndDateField(),
                             Details().EndTimeField()};
        // The others are set without leaving them, so that only the last field's rule applies.
        for (int i = 0; i < 4; ++i)
            if (i != c.left)
                static_cast<QLineEdit*>(fields[i])->setText(c.typed[i]);
        // Done last, once the other three hold their texts, because the rule compares the field
        // being left with them.
        TypeAndLeave(fields[c.left], c.typed[c.left]);
        EXPECT_EQ(FieldTexts(), c.shown);
    }
}

// Yes moves the end to the next day, No takes the same clock time twelve hours later, and Cancel
// keeps the text and returns to the field. For 10:00 to 9:00 the evening is 21:00, which lies
// after the start. For 22:00 to 21:00 twelve hours more would run past midnight, so No isn't
// offered.
TEST_F(DiaryEventDialogTest, AnEndTimeTypedBeforeTheStartIsAQuestion) {
    struct Case {
        const char* name;
        const char* start;
        const char* end;
        QMessageBox::StandardButton answer;
        // Whether the question has a No button, which stands for the evening.
        bool eveningOffered;
        QStringList shown; // end date, end time
        bool endFocused;
    } const cases[] = {
        {"the next day", "10:00", "9:00", QMessageBox::Yes, true, {"6 July 2002", "09:00"}, false},
        {"the evening", "10:00", "9:00", QMessageBox::No, true, {"-", "21:00"}, false},
        {"corrected", "10:00", "9:00", QMessageBox::Cancel, true, {"-", "09:00"}, true},
        {"no evening after a late start",
         "10 pm",
         "9 pm",
         QMessageBox::Yes,
         false,
         {"6 July 2002", "21:00"},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Show();
        // Emptied after Show, so that the count below covers only what this case's typing brings
        // up.
        requests_.clear();
        // Has to be set before the end time is left, since the question is answered during that
        // focus change.
        answer_ = c.answer;
        TypeAndLeave(Details().StartTimeField(), QString::fromLatin1(c.start));
        // Typed but not left, so that the question comes from the focus change below and the focus
        // can be checked right after it.
        TypeInto(Details().EndTimeField(), QString::fromLatin1(c.end));
        // Leaving by Tab; a correction takes the focus back.
        Details().DescriptionField()->setFocus(Qt::TabFocusReason);
        ASSERT_EQ(requests_.size(), 1u);
        EXPECT_TRUE(requests_[0].text.startsWith(QStringLiteral("The event ends at ")))
            << requests_[0].text.toStdString();
        EXPECT_EQ(bool(requests_[0].buttons & QMessageBox::No), c.eveningOffered);
        EXPECT_EQ((QStringList{Details().EndDateField()->text(), Details().EndTimeField()->text()}), c.shown);
        EXPECT_EQ(Details().EndTimeField()->hasFocus(), c.endFocused);
    }
}

// The end time field still has the focus when OK is pressed, so its text must be read before the
// event is built. The date is never touched and stays the opening day.
TEST_F(DiaryEventDialogTest, OkBuildsTheTypedEventAndCloses) {
    Show();
    TypeInto(Details().DescriptionField(), "Dentist");
    TypeInto(Details().StartTimeField(), "3pm");
    // A length is accepted in place of a clock time and is added to the start: 15:00 and two hours
    // give 17:00.
    TypeInto(Details().EndTimeField(), "2 hours");
    QTest::mouseClick(dialog_->OkButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    ASSERT_EQ(applied_.size(), 1u);
    // The sheet was opened without an event, so the result is an insert.
    EXPECT_FALSE(applied_[0].replacing);
    const DiaryEventFields fields = EventOf(applied_[0]).Fields();
    EXPECT_EQ(fields.description, "Dentist");
    EXPECT_EQ(fields.date, opening_);
    EXPECT_EQ(fields.startTime, MakeSpan(0, 15, 0));
    EXPECT_EQ(fields.endTime, MakeSpan(0, 17, 0)); // the end time read against the start, left by OK
    EXPECT_FALSE(EventOf(applied_[0]).IsRepeating());
    EXPECT_EQ(EventOf(applied_[0]).Reminder(), nullptr);
}

// A line break in the box becomes "\r\n" in the stored event, and the three spaces after
// "passport" are dropped.
TEST_F(DiaryEventDialogTest, DescriptionLinesAndTrailingSpaceAreStoredAsThePlannerStoresText) {
    Show();
    TypeInto(Details().DescriptionField(), "Pack");
    QTest::keyClick(Details().DescriptionField(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(dialog_->isVisible()); // Ctrl+Enter starts a line
    QTest::keyClicks(Details().DescriptionField(), "passport   ");
    QTest::keyClick(Details().DescriptionField(), Qt::Key_Return); // Enter is OK
    EXPECT_FALSE(dialog_->isVisible());
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_EQ(EventOf(applied_[0]).Description(), "Pack\r\npassport");
}

// The description here is not an empty text but spaces around a line break; white space alone
// counts as no description.
TEST_F(DiaryEventDialogTest, EmptyDescriptionIsRefusedAndNothingApplied) {
    Show();
    TypeInto(Details().DescriptionField(), "  ");
    QTest::keyClick(Details().DescriptionField(), Qt::Key_Return, Qt::ControlModifier);
    QTest::keyClick(Details().DescriptionField(), Qt::Key_Space);
    dialog_->OkButton()->click();
    EXPECT_TRUE(dialog_->isVisible());
    ASSERT_EQ(messages_.size(), 1);
    EXPECT_EQ(messages_[0], "The diary event has no description. Please type some text before continuing.");
    EXPECT_TRUE(applied_.empty());
    EXPECT_TRUE(Details().DescriptionField()->hasFocus());
    // Nor can the page be left for another tab.
    dialog_->Tabs()->setCurrentIndex(2);
    // The tab widget has already been told to switch, so both the sheet's own index and the tab on
    // show are checked: a refusal has to leave the two in step.
    EXPECT_EQ(dialog_->ActiveIndex(), 0);
    EXPECT_EQ(dialog_->Tabs()->currentIndex(), 0);
}

// Covers an emptied field, the "-" that the field itself shows for no date, and words that can't
// be read as a date. All three end in the same message.
TEST_F(DiaryEventDialogTest, AStartDateClearedOrUnreadableIsRefusedWithTheFocusOnIt) {
    for (const char* typed : {"", "-", "next blue moon"}) {
        SCOPED_TRACE(typed);
        // The messages pile up over the whole test, so each case clears them before the exact
        // comparison below.
        messages_.clear();
        Show();
        // A proper description leaves the date as the only ground for refusal.
        TypeInto(Details().DescriptionField(), "Dentist");
        TypeInto(Details().StartDateField(), typed);
        dialog_->OkButton()->click();
        EXPECT_TRUE(dialog_->isVisible());
        EXPECT_EQ(messages_, QStringList{"The diary event has no start date. Please type a date before "
                                         "continuing."});
        EXPECT_TRUE(applied_.empty());
        EXPECT_TRUE(Details().StartDateField()->hasFocus());
        EXPECT_EQ(dialog_->ActiveIndex(), kDetailsTab);
    }
}

// The key goes to the multi-line text box, not to the sheet, and must still close it. The typed
// text is dropped.
TEST_F(DiaryEventDialogTest, EscapeFromTheDescriptionCancelsWithoutApplying) {
    Show();
    TypeInto(Details().DescriptionField(), "Half typed");
    QTest::keyClick(Details().DescriptionField(), Qt::Key_Escape);
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Rejected);
    EXPECT_TRUE(applied_.empty());
}

// The sheet still closes, but its owner gets no replacement when nothing was edited.
TEST_F(DiaryEventDialogTest, OkWithoutAChangeLeavesTheStoredEventAlone) {
    const auto stored = StoredEvent("Standup");
    Show(stored.get());
    EXPECT_EQ(Details().DescriptionField()->toPlainText(), "Standup");
    EXPECT_EQ(FieldTexts(), (QStringList{"1 July 2002", "09:00", "-", "10:00"}));
    dialog_->OkButton()->click();
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_TRUE(applied_.empty());
}

// Only the description is typed over; the start time of 9:00 must carry over from the stored event
// into the new one.
TEST_F(DiaryEventDialogTest, EditingReplacesTheStoredEvent) {
    const auto stored = StoredEvent("Standup");
    Show(stored.get());
    TypeInto(Details().DescriptionField(), "Retro");
    dialog_->OkButton()->click();
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_TRUE(applied_[0].replacing);
    EXPECT_EQ(EventOf(applied_[0]).Description(), "Retro");
    EXPECT_EQ(EventOf(applied_[0]).Fields().startTime, MakeSpan(0, 9, 0));
    EXPECT_EQ(stored->Description(), "Standup"); // the sheet never changes the edited event
}

// The first press replaces the stored event, after which the sheet no longer edits anything and
// the next OK inserts. The pages go back to the defaults of a new event, so the date is the
// opening day, 5 July, and not the stored event's 1 July.
TEST_F(DiaryEventDialogTest, AddAnotherTurnsAnEditIntoInsertsAndResetsThePages) {
    const auto stored = StoredEvent("Standup");
    Show(stored.get());
    dialog_->SetActivePage(2);
    // Turned on so that the first event repeats; if the reset missed this page, the second event
    // would repeat too.
    dialog_->RepeatPage()->RepeatOnButton()->click();
    TypeInto(dialog_->RepeatPage()->CountField(), "2");
    dialog_->SetActivePage(0);
    TypeInto(Details().DescriptionField(), "Retro");
    dialog_->AddAnotherButton()->click();
    // Lets the focus and selection of the description settle before they are checked.
    QApplication::processEvents();
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_TRUE(applied_[0].replacing);
    EXPECT_TRUE(EventOf(applied_[0]).IsRepeating());
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_EQ(dialog_->EditedItem(), nullptr);
    EXPECT_EQ(dialog_->ActiveIndex(), 0);
    EXPECT_EQ(Details().DescriptionField()->toPlainText(), "New event");
    EXPECT_EQ(Details().DescriptionField()->textCursor().selectedText(), "New event");
    EXPECT_EQ(FieldTexts(), (QStringList{"5 July 2002", "-", "-", "-"}));
    TypeInto(Details().DescriptionField(), "Lunch");
    dialog_->OkButton()->click();
    ASSERT_EQ(applied_.size(), 2u);
    EXPECT_FALSE(applied_[1].replacing);
    EXPECT_EQ(EventOf(applied_[1]).Description(), "Lunch");
    EXPECT_FALSE(EventOf(applied_[1]).IsRepeating()); // the Repeat page was reset as well
}

// Coming back to a page selects the text typed there earlier, not just the default one. Events are
// processed after each switch, before the focus is checked.
TEST_F(DiaryEventDialogTest, ChoosingATabSelectsItsFirstField) {
    Show();
    TypeInto(Details().DescriptionField(), "Gym");
    dialog_->Tabs()->setCurrentIndex(2);
    QApplication::processEvents();
    EXPECT_EQ(dialog_->ActiveIndex(), 2);
    EXPECT_TRUE(dialog_->RepeatPage()->RepeatOffButton()->hasFocus());
    dialog_->Tabs()->setCurrentIndex(0);
    QApplication::processEvents();
    EXPECT_TRUE(Details().DescriptionField()->hasFocus());
    EXPECT_EQ(Details().DescriptionField()->textCursor().selectedText(), "Gym");
}

// The page is remembered outside any one sheet, so the first check needs it to be 0 when the test
// starts. Cancelling doesn't stop the tab from being remembered.
TEST_F(DiaryEventDialogTest, ExistingEventsOpenOnTheTabLastUsedNewOnesOnDetails) {
    const auto stored = StoredEvent("Standup");
    Show(stored.get());
    EXPECT_EQ(dialog_->ActiveIndex(), 0);
    dialog_->Tabs()->setCurrentIndex(1);
    dialog_->reject();
    dialog_.reset();
    EXPECT_EQ(CDiaryEventDialog::RememberedPage(), 1);
    Show(stored.get());
    EXPECT_EQ(dialog_->ActiveIndex(), 1);
    dialog_.reset();
    // A new event opens on Details even though tab 1 is still the remembered one.
    Show();
    EXPECT_EQ(dialog_->ActiveIndex(), 0);
}

// The mode switches the option on as well as choosing the tab. OK then applies an event with
// nothing typed, whereas a plain sheet left untouched applies none.
TEST_F(DiaryEventDialogTest, OpenModesTurnRepeatOrReminderOn) {
    const auto stored = StoredEvent("Standup");
    Show(stored.get(), SheetMode::MakeRepeating);
    EXPECT_EQ(dialog_->ActiveIndex(), 2);
    EXPECT_TRUE(dialog_->RepeatPage()->RepeatOnButton()->isChecked());
    EXPECT_TRUE(dialog_->RepeatPage()->RepeatOnButton()->hasFocus());
    dialog_->OkButton()->click();
    ASSERT_EQ(applied_.size(), 1u);
    EXPECT_TRUE(EventOf(applied_[0]).IsRepeating());

    Show(stored.get(), SheetMode::SetReminder);
    EXPECT_EQ(dialog_->ActiveIndex(), 1);
    EXPECT_TRUE(dialog_->ReminderPage()->ReminderOnButton()->isChecked());
    EXPECT_TRUE(dialog_->ReminderPage()->ReminderOnButton()->hasFocus());
}

// No keeps the sheet open with nothing applied; Yes inserts the event.
TEST_F(DiaryEventDialogTest, APastReminderTimeAsksBeforeInserting) {
    // An event at 9:00 today with a reminder 0 minutes ahead: its time has passed at 14:00.
    struct Case {
        QMessageBox::StandardButton answer;
        bool applied;
    };
    for (const Case& c : {Case{QMessageBox::No, false}, Case{QMessageBox::Yes, true}}) {
        SCOPED_TRACE(c.applied);
        messages_.clear();
        applied_.clear();
        // Set before OK is clicked, because the question is asked and answered inside that click.
        answer_ = c.answer;
        Show();
        TypeInto(Details().DescriptionField(), "Call");
        TypeInto(Details().StartDateField(), "18 June 2002");
        TypeInto(Details().StartTimeField(), "9:00");
        dialog_->SetActivePage(1);
        dialog_->ReminderPage()->ReminderOnButton()->click();
        TypeInto(dialog_->ReminderPage()->CountField(), "0");
        dialog_->OkButton()->click();
        ASSERT_EQ(messages_.size(), 1);
        EXPECT_EQ(messages_[0],
                  "The reminder time has already passed. Do you want to insert the event anyway?");
        EXPECT_EQ(dialog_->isVisible(), !c.applied);
        ASSERT_EQ(applied_.size(), c.applied ? 1u : 0u);
        if (c.applied) {
            ASSERT_NE(EventOf(applied_[0]).Reminder(), nullptr);
            // The event keeps its reminder, but with no due time, since 9:00 is already behind the
            // clock.
            EXPECT_EQ(EventOf(applied_[0]).Reminder()->Due(), kNoDate);
        }
    }
}

// A series that began on 4 June, built at 14:00 on 18 June: its reminder goes with the next occurrence
// whose alert is still ahead, counted as the Reminder page counts it; only a series with none left asks.
TEST_F(DiaryEventDialogTest, ASeriesRemindsOfItsNextOccurrenceInsteadOfAsking) {
    // Positions in the unit lists of the Repeat and Reminder pages, as passed to setCurrentIndex
    // below. They must follow the order of those lists.
    enum RepeatUnit : int { kDays = 0, kWeeks = 1 };
    enum ReminderUnit : int { kMinutes = 0, kAdvanceDays = 2 };
    struct Case {
        const char* name;
        const char* time;
        int repeatUnit;
        // The last day of the series; kNoDate leaves it open-ended.
        TimeValue until;
        const char* advance;
        int advanceUnit;
        bool asks;
        TimeValue due;
    };
    // The weekly series falls on 4, 11, 18 and 25 June. The alert for the 18th, at 8:30, is past
    // at 14:00, so the 25th at 8:30 is due next. Ending on the 11th leaves no alert ahead, so that
    // case asks and has no due time. In the daily case, the alert for the 20th falls at midnight
    // on the 19th.
    const Case cases[] = {
        {"weekly, open-ended", "9:00", kWeeks, kNoDate, "30", kMinutes, false, MakeTime(25, 6, 2002, 8, 30)},
        {"weekly, until the 30th", "9:00", kWeeks, MakeTime(30, 6, 2002), "30", kMinutes, false,
         MakeTime(25, 6, 2002, 8, 30)},
        {"weekly, ended on the 11th", "9:00", kWeeks, MakeTime(11, 6, 2002), "30", kMinutes, true, kNoDate},
        // Days count back from midnight, here as on the Reminder page.
        {"weekly, 1 day", "9:00", kWeeks, kNoDate, "1", kAdvanceDays, false, MakeTime(24, 6, 2002)},
        // Tomorrow's 20:00 was alerted at midnight today; the day after's alert is still ahead.
        {"daily, 1 day", "20:00", kDays, kNoDate, "1", kAdvanceDays, false, MakeTime(19, 6, 2002)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        applied_.clear();
        Show();
        TypeInto(Details().DescriptionField(), "Choir");
        TypeInto(Details().StartDateField(), "4 June 2002");
        TypeInto(Details().StartTimeField(), c.time);
        dialog_->SetActivePage(kRepeatTab);
        CEventRepeatPage* repeat = dialog_->RepeatPage();
        repeat->RepeatOnButton()->click();
        repeat->UnitList()->setCurrentIndex(c.repeatUnit);
        repeat->CountField()->setValue(1);
        repeat->UntilField()->SetValue(c.until);
        dialog_->SetActivePage(kReminderTab);
        dialog_->ReminderPage()->ReminderOnButton()->click();
        TypeInto(dialog_->ReminderPage()->CountField(), c.advance);
        dialog_->ReminderPage()->UnitList()->setCurrentIndex(c.advanceUnit);
        dialog_->OkButton()->click();
        // The asking case sets no answer of its own and relies on the fixture's letting the insert
        // go ahead, as one applied event is expected in every case.
        EXPECT_EQ(messages_.size(), c.asks ? 1 : 0);
        ASSERT_EQ(applied_.size(), 1u);
        ASSERT_TRUE(EventOf(applied_[0]).IsRepeating());
        ASSERT_NE(EventOf(applied_[0]).Reminder(), nullptr);
        EXPECT_EQ(EventOf(applied_[0]).Reminder()->Due(), c.due);
    }
}

TEST_F(DiaryEventDialogTest, ControlsExplainThemselvesOnF1AndRightClick) {
    QStringList shown;
    // Catches the help text instead of showing a popup. It is declared after the list that its
    // lambda writes to, so it is destroyed before that list.
    ScopedHook<SetHelpPopupForTesting> popup{[&](const QString& text, QPoint) { shown << text; }};
    Show();
    QTest::keyClick(Details().StartTimeField(), Qt::Key_F1);
    ASSERT_EQ(shown.size(), 1);
    // Compared with the help table and not with a literal, so rewording the help doesn't break the
    // test.
    EXPECT_EQ(shown[0], HelpTextFor(HelpId::EventStartTime));
    QPushButton* ok = dialog_->OkButton();
    // Built by hand and sent straight to the button; the local point and the global one describe
    // the same spot.
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(2, 2), ok->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(ok, &rightClick);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], HelpTextFor(HelpId::SheetOk));
}

} // namespace
