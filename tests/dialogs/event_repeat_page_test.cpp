/*
 * Drives the Repeat page inside a real CDiaryEventDialog and checks its preview dates, its rules
 * for the until date and the event that OK builds. Most tests fill in Details, move to the Repeat
 * page, choose a count, unit and until date, and then either leave the page or accept the dialog.
 * The two ways out check different things: leaving compares until with the start, while accepting
 * also looks at the end of the first occurrence. The last saved interval outlives the dialog and
 * is offered to the next new event.
 */
#include "dialogs/event_repeat_page.h"

#include "dialogs/event_sheet_fixture.h"

#include "binder/command_router_messages.h"
#include "data/archive.h"
#include "data/archive_classes.h"
#include "data/repeating_event.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/fields/date_field.h"
#include "datetime/fields/time_field.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/event_details_page.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Positions in the page's unit list, counted from 0, and not Interval unit codes; checks on
// intervals use the kUnit constants instead.
enum RepeatUnit : int { kDays = 0, kWeeks = 1, kMonths = 2, kYears = 3 };

// Today is 10 January 2021, before every event the tests make, so that no reminder question comes up.
class EventRepeatPageTest : public EventSheetFixture {
protected:
    // Types the Details page and moves to the Repeat page, which saves the details.
    static void EnterDetails(CDiaryEventDialog& dialog, const QString& text, TimeSpan start = kNoTime,
                             TimeSpan end = kNoTime) {
        EventSheetFixture::EnterDetails(dialog, kRepeatTab, text, start, end);
    }
    // As the user chooses it: the click, the spin and the list each refresh the preview.
    static void ChooseRepeat(CEventRepeatPage* page, int count, int unit, TimeValue until) {
        page->RepeatOnButton()->click();
        page->CountField()->setValue(count);
        page->UnitList()->setCurrentIndex(unit);
        // QComboBox sends activated only for a user's choice, so it is emitted by hand here, as
        // FocusLeft is for the until field below.
        emit page->UnitList()->activated(unit);
        page->UntilField()->SetValue(until);
        emit page->UntilField()->FocusLeft();
    }
    static QStringList Preview(const CEventRepeatPage* page) {
        QStringList lines{page->DetailsLine()->text()};
        for (int i = 0; i < 4; ++i)
            lines.append(page->DatesLine(i)->text());
        return lines;
    }

    ScopedTestClock clock_{MakeTime(10, 1, 2021, 9, 0)};
};

struct PreviewCase {
    const char* name;
    TimeValue start;
    TimeSpan startTime;
    TimeSpan endTime;
    bool repeating;
    int count;
    int unit;
    TimeValue until;
    QStringList expected; // "Details:", then the four "Dates:" lines
};

// A shorter month gives its last day, and each date is counted from the start and not from the
// line before: 31 January, 28 February, then 31 March again. Likewise 29 February 2024 gives 28
// February in the next three years. The until day itself counts: every 2 days from the 1st until
// the 5th gives the 1st, 3rd and 5th, and the 7th lies past the end, so the fourth line is empty.
TEST_F(EventRepeatPageTest, PreviewListsTheStartAndTheNextOccurrences) {
    const PreviewCase cases[] = {
        // The 31st rolls into the next month where the month is shorter.
        {"monthly from the 31st",
         MakeTime(31, 1, 2021),
         kNoTime,
         kNoTime,
         true,
         1,
         kMonths,
         kNoDate,
         {"Rent", "Sunday 31 January 2021", "Sunday 28 February 2021", "Wednesday 31 March 2021",
          "Friday 30 April 2021"}},
        {"timed weekly",
         MakeTime(1, 2, 2021),
         MakeSpan(0, 9, 0),
         MakeSpan(0, 10, 0),
         true,
         1,
         kWeeks,
         kNoDate,
         {"9:00 - 10:00 AM Rent", "Monday 1 February 2021", "Monday 8 February 2021",
          "Monday 15 February 2021", "Monday 22 February 2021"}},
        // The lines stop at the last occurrence.
        {"every 2 days until Friday",
         MakeTime(1, 2, 2021),
         kNoTime,
         kNoTime,
         true,
         2,
         kDays,
         MakeTime(5, 2, 2021),
         {"Rent", "Monday 1 February 2021", "Wednesday 3 February 2021", "Friday 5 February 2021", ""}},
        {"yearly from a leap day",
         MakeTime(29, 2, 2024),
         MakeSpan(0, 14, 0),
         kNoTime,
         true,
         1,
         kYears,
         kNoDate,
         {"2:00 PM Rent", "Thursday 29 February 2024", "Friday 28 February 2025", "Saturday 28 February 2026",
          "Sunday 28 February 2027"}},
        {"until the start day",
         MakeTime(1, 2, 2021),
         kNoTime,
         kNoTime,
         true,
         1,
         kDays,
         MakeTime(1, 2, 2021),
         {"Rent", "Monday 1 February 2021", "", "", ""}},
        {"not repeating",
         MakeTime(1, 2, 2021),
         kNoTime,
         kNoTime,
         false,
         1,
         kDays,
         kNoDate,
         {"Rent", "Monday 1 February 2021", "", "", ""}},
    };
    for (const PreviewCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto dialog = Open(c.start);
        EnterDetails(*dialog, "Rent", c.startTime, c.endTime);
        CEventRepeatPage* page = dialog->RepeatPage();
        ChooseRepeat(page, c.count, c.unit, c.until);
        if (!c.repeating)
            page->RepeatOffButton()->click();
        EXPECT_EQ(Preview(page), c.expected);

        // Every refresh starts again from the event's start, however often it runs.
        for (int i = 0; i < 3; ++i) {
            // setValue emits nothing when the value stays the same, so going to count + 1 and back
            // forces two changes. A preview that stepped on from its last date would drift here.
            page->CountField()->setValue(c.count + 1);
            page->CountField()->setValue(c.count);
            (c.repeating ? page->RepeatOnButton() : page->RepeatOffButton())->click();
            ASSERT_TRUE(dialog->SetActivePage(kDetailsTab));
            ASSERT_TRUE(dialog->SetActivePage(kRepeatTab));
        }
        EXPECT_EQ(Preview(page), c.expected);
    }
    EXPECT_TRUE(messages_.isEmpty());
}

TEST_F(EventRepeatPageTest, PreviewFollowsTheCountBeforeItIsSaved) {
    auto dialog = Open(MakeTime(1, 2, 2021));
    EnterDetails(*dialog, "Swim");
    CEventRepeatPage* page = dialog->RepeatPage();
    ChooseRepeat(page, 1, kDays, kNoDate);
    // The Up key takes the count from 1 to 2, so the second date is 1 February plus 2 days, the
    // 3rd; with weeks it is plus 14 days, the 15th. The page is not left in between, so the
    // preview has to read the controls themselves.
    QTest::keyClick(page->CountField(), Qt::Key_Up);
    EXPECT_EQ(page->DatesLine(1)->text(), "Wednesday 3 February 2021");
    page->UnitList()->setCurrentIndex(kWeeks);
    emit page->UnitList()->activated(kWeeks);
    EXPECT_EQ(page->DatesLine(1)->text(), "Monday 15 February 2021");
}

struct UntilCase {
    const char* name;
    bool repeating;
    TimeValue until;
    bool accepted;
};

// The until date is checked on leaving the page, and only while the event repeats; the start day
// itself is accepted. With repeating off, 30 January passes and RepeatChoice still returns it with
// the interval, so Repeats has to be asked whether the rule applies.
TEST_F(EventRepeatPageTest, UntilBeforeTheStartIsRefused) {
    const TimeValue start = MakeTime(31, 1, 2021);
    const UntilCase cases[] = {
        {"on the start day", true, start, true},
        {"no until date", true, kNoDate, true},
        {"a day before the start", true, MakeTime(30, 1, 2021), false},
        {"a day before, not repeating", false, MakeTime(30, 1, 2021), true},
    };
    for (const UntilCase& c : cases) {
        SCOPED_TRACE(c.name);
        messages_.clear();
        auto dialog = Open(start);
        EnterDetails(*dialog, "Rent");
        CEventRepeatPage* page = dialog->RepeatPage();
        ChooseRepeat(page, 1, kMonths, c.until);
        if (!c.repeating)
            page->RepeatOffButton()->click();
        EXPECT_EQ(dialog->SetActivePage(kDetailsTab), c.accepted);
        if (c.accepted) {
            EXPECT_TRUE(messages_.isEmpty());
            EXPECT_EQ(page->Repeats(), c.repeating);
            const RepeatRule choice = page->RepeatChoice();
            EXPECT_EQ(choice.until, c.until);
            EXPECT_EQ(choice.interval, Interval::FromUnit(kUnitMonth, 1));
        } else {
            EXPECT_EQ(dialog->ActiveIndex(), kRepeatTab);
            EXPECT_EQ(messages_, QStringList{"The repeat until date occurs before the event start date.\n"
                                             "Type a date that is after 31 January 21."});
        }
    }
}

struct BuiltUntilCase {
    const char* name;
    TimeSpan start;
    TimeSpan end;
    TimeValue until;
    bool repeating; // what OK builds
};

// When until leaves room for the first occurrence alone, OK builds an event that does not repeat:
// 27 February falls before the next date, the 28th, while an until on the 28th still gives a
// series. Each built event is then stored and read back, and both must agree on whether they
// repeat and on which days they occur.
TEST_F(EventRepeatPageTest, OkBuildsWhatASavedFileGivesBack) {
    // Monthly from Sunday 31 January 2021: the next occurrence is on 28 February.
    const TimeValue start = MakeTime(31, 1, 2021);
    const BuiltUntilCase cases[] = {
        {"until the start day", kNoTime, kNoTime, start, false},
        {"until the start day, timed", MakeSpan(0, 10, 0), MakeSpan(0, 11, 0), start, false},
        {"until the day before the next occurrence", kNoTime, kNoTime, MakeTime(27, 2, 2021), false},
        {"until the next occurrence", MakeSpan(0, 10, 0), kNoTime, MakeTime(28, 2, 2021), true},
        {"no until", kNoTime, kNoTime, kNoDate, true},
    };
    for (const BuiltUntilCase& c : cases) {
        SCOPED_TRACE(c.name);
        applied_.clear();
        auto dialog = Open(start);
        EnterDetails(*dialog, "Rent", c.start, c.end);
        ChooseRepeat(dialog->RepeatPage(), 1, kMonths, c.until);
        dialog->accept();
        ASSERT_EQ(applied_.size(), 1u);
        const auto& built = dynamic_cast<const CDiaryEvent&>(*applied_.front().item);
        EXPECT_EQ(built.IsRepeating(), c.repeating);

        CArchive out = CArchive::ForStoring();
        out.WriteObject(&built);
        CArchive in = CArchive::ForLoading(out.TakeBytes());
        // The loading archive has to know the planner classes before it reads an object of one, so
        // registration comes before ReadObjectOf.
        RegisterPlannerClasses(in);
        const std::unique_ptr<CDiaryEvent> read = in.ReadObjectOf<CDiaryEvent>();
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->IsRepeating(), c.repeating);
        // Each window runs from one midnight to the next. The three days are the start and the
        // next two monthly dates, where an until lost or changed in the file would show.
        for (const TimeValue day : {start, MakeTime(28, 2, 2021), MakeTime(31, 3, 2021)})
            EXPECT_EQ(read->OccursBetween(day, AddDays(day, 1)), built.OccursBetween(day, AddDays(day, 1)))
                << FormatDate(day, kDateFormLong).toStdString();
    }
}

// The first occurrence ends at 0:00 on the 4th and until must be later than that, so the 4th
// itself is still refused and the 5th is the first date taken. The message names the 4th for the
// same reason.
TEST_F(EventRepeatPageTest, AnUntilWithinALongFirstOccurrenceIsRefusedOnOk) {
    // Daily from Monday 1 to Wednesday 3 February 2021, which ends at midnight into the 4th: occurrences
    // overlap, and a file keeps only an until after the first one's end.
    const struct {
        TimeValue until;
        bool refused;
    } cases[] = {{MakeTime(2, 2, 2021), true},
                 {MakeTime(3, 2, 2021), true},
                 {MakeTime(4, 2, 2021), true},
                 {MakeTime(5, 2, 2021), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(FormatDate(c.until, kDateFormLong).toStdString());
        messages_.clear();
        applied_.clear();
        auto dialog = Open(MakeTime(1, 2, 2021));
        // Set before EnterDetails, which moves on to the Repeat page and so saves the Details
        // fields.
        dialog->Details()->EndDateField()->SetValue(MakeTime(3, 2, 2021));
        EnterDetails(*dialog, "Conference");
        ChooseRepeat(dialog->RepeatPage(), 1, kDays, c.until);
        // Leaving the page succeeds in all four cases, since none of the dates is before the
        // start. Only accept finds the overlap, and it then brings the Repeat page back from
        // Details.
        ASSERT_TRUE(dialog->SetActivePage(kDetailsTab));
        dialog->accept();
        if (c.refused) {
            EXPECT_TRUE(applied_.empty());
            EXPECT_EQ(dialog->ActiveIndex(), kRepeatTab);
            EXPECT_EQ(messages_,
                      QStringList{"The repeat until date falls within the event's first occurrence.\n"
                                  "Type a date that is after 4 February 21."});
            // focusWidget returns the child that last took the focus even when the window is not
            // active, so this holds without a window on screen.
            EXPECT_EQ(dialog->focusWidget(), dialog->RepeatPage()->UntilField());
        } else {
            ASSERT_EQ(applied_.size(), 1u);
            const auto* series = dynamic_cast<const CRepeatingEvent*>(applied_.front().item.get());
            ASSERT_NE(series, nullptr);
            EXPECT_EQ(series->RepeatUntil(), c.until);
        }
    }
}

// An until of 15 February is valid against a start on the 1st, so the Repeat page can be left.
// Moving the start to the 20th then makes it too early while that page is not active, so accept
// has to check it again, apply nothing and return to the until field.
TEST_F(EventRepeatPageTest, AStartMovedPastTheUntilOnDetailsIsRefusedOnOk) {
    auto dialog = Open(MakeTime(1, 2, 2021));
    EnterDetails(*dialog, "Swim");
    CEventRepeatPage* page = dialog->RepeatPage();
    ChooseRepeat(page, 1, kWeeks, MakeTime(15, 2, 2021));
    ASSERT_TRUE(dialog->SetActivePage(kDetailsTab));
    dialog->Details()->StartDateField()->SetValue(MakeTime(20, 2, 2021));
    dialog->accept();
    EXPECT_TRUE(applied_.empty());
    EXPECT_EQ(dialog->ActiveIndex(), kRepeatTab);
    EXPECT_EQ(messages_, QStringList{"The repeat until date occurs before the event start date.\n"
                                     "Type a date that is after 20 February 21."});
    EXPECT_EQ(dialog->focusWidget(), page->UntilField());
}

TEST_F(EventRepeatPageTest, TheLastSavedIntervalIsWhereTheNextEventStarts) {
    // Asked of the class, not of a page, because the interval is shared between dialogs. One year
    // is the value before any page has saved another, and the first dialog below starts from it.
    EXPECT_EQ(CEventRepeatPage::RememberedInterval(), Interval::FromUnit(kUnitYear, 1));
    {
        auto dialog = Open(MakeTime(1, 2, 2021));
        EnterDetails(*dialog, "Swim");
        CEventRepeatPage* page = dialog->RepeatPage();
        EXPECT_EQ(page->CountField()->value(), 1);
        EXPECT_EQ(page->UnitList()->currentText(), "year(s)");
        // Saved even though the event does not repeat in the end.
        ChooseRepeat(page, 2, kWeeks, kNoDate);
        page->RepeatOffButton()->click();
        ASSERT_TRUE(dialog->SetActivePage(kDetailsTab));
    }
    EXPECT_EQ(CEventRepeatPage::RememberedInterval(), Interval::FromUnit(kUnitWeek, 2));

    // An event that repeats shows its own interval, and a new item after it the remembered one.
    const CRepeatingEvent edited({.description = "Choir", .date = MakeTime(3, 2, 2021)},
                                 Interval::FromUnit(kUnitDay, 3), kNoDate, nullptr);
    auto dialog = Open(MakeTime(3, 2, 2021), &edited);
    ASSERT_TRUE(dialog->SetActivePage(kRepeatTab));
    CEventRepeatPage* page = dialog->RepeatPage();
    EXPECT_TRUE(page->RepeatOnButton()->isChecked());
    EXPECT_EQ(page->CountField()->value(), 3);
    EXPECT_EQ(page->UnitList()->currentText(), "day(s)");
    // Drops the edited event's 3 days: repeating goes off, until is cleared and the count and unit
    // return to the remembered 2 weeks. Showing an event's own interval therefore does not replace
    // the remembered one.
    page->ResetForNewItem();
    EXPECT_TRUE(page->RepeatOffButton()->isChecked());
    EXPECT_EQ(page->CountField()->value(), 2);
    EXPECT_EQ(page->UnitList()->currentText(), "week(s)");
    EXPECT_EQ(page->UntilField()->GetValue(), kNoDate);
}

TEST_F(EventRepeatPageTest, IntervalAndUntilAreUsableOnlyWhileRepeating) {
    auto dialog = Open(MakeTime(1, 2, 2021));
    EnterDetails(*dialog, "Swim");
    CEventRepeatPage* page = dialog->RepeatPage();
    const auto usable = [page] {
        return std::vector<bool>{page->CountField()->isEnabled(), page->UnitList()->isEnabled(),
                                 page->UntilField()->isEnabled()};
    };
    EXPECT_TRUE(page->RepeatOffButton()->isChecked());
    EXPECT_EQ(page->FirstFieldId(), CEventRepeatPage::kRepeatOffId);
    EXPECT_EQ(usable(), std::vector<bool>(3, false));
    page->RepeatOnButton()->click();
    EXPECT_EQ(usable(), std::vector<bool>(3, true));
    page->RepeatOffButton()->click();
    EXPECT_EQ(usable(), std::vector<bool>(3, false));
}

// Opening in this mode turns repeating on for an event that did not repeat, without a click, and
// makes the On button the first field. The second preview date is a year after 3 February 2021,
// the interval a new choice starts from when none has been saved.
TEST_F(EventRepeatPageTest, MakeRepeatingOpensWithRepeatEveryReady) {
    const CDiaryEvent edited({.description = "Choir", .date = MakeTime(3, 2, 2021)}, nullptr);
    auto dialog = Open(MakeTime(3, 2, 2021), &edited, SheetMode::MakeRepeating);
    CEventRepeatPage* page = dialog->RepeatPage();
    EXPECT_EQ(dialog->ActiveIndex(), kRepeatTab);
    EXPECT_TRUE(page->RepeatOnButton()->isChecked());
    EXPECT_TRUE(page->CountField()->isEnabled());
    EXPECT_EQ(page->FirstFieldId(), CEventRepeatPage::kRepeatOnId);
    EXPECT_EQ(page->DetailsLine()->text(), "Choir");
    EXPECT_EQ(page->DatesLine(1)->text(), "Thursday 3 February 2022");
}

TEST_F(EventRepeatPageTest, EmptyCountIsRefused) {
    // A number outside the range never stays in the field: the spin box puts the last value back when the
    // focus leaves it. An empty field does stay.
    auto dialog = Open(MakeTime(1, 2, 2021));
    EnterDetails(*dialog, "Swim");
    CEventRepeatPage* page = dialog->RepeatPage();
    page->RepeatOnButton()->click();
    // Here the lowest count is 1, as a repeat every 0 units would never move on. The empty text
    // keeps the page from being left, and the message names the range.
    page->CountField()->clear();
    EXPECT_FALSE(dialog->SetActivePage(kDetailsTab));
    EXPECT_EQ(dialog->ActiveIndex(), kRepeatTab);
    EXPECT_EQ(messages_, QStringList{"Please enter an integer between 1 and 99."});
}

} // namespace
