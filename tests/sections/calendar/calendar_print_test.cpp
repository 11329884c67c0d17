// The Calendar on paper: the months its print settings name, and pages of months filled one after another
// up to the end of the range, the days with diary entries marked (theme entries only when asked) and
// today not red.
#include "binder/month_element.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "datetime/names.h"
#include "sections/calendar/calendar_print_page.h"
#include "sections/calendar/calendar_section.h"
#include "sections/diary/diary_fixture.h"
#include "sections/print_kit.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using diarytest::Day;

// Prints the Calendar section to a recording printer and checks the range of months, the pages and
// the marks on the days. Each test stores print settings and then calls either Range(), which
// works out the job's first and end positions, or Print(), which hands each page to a callback.
// The callback reads the page's months and the texts recorded for it, then clears the surface for
// the next page.
class CalendarPrintTest : public ::testing::Test {
protected:
    // The transient flag is what makes an entry a theme entry here; without it the entry counts as
    // the user's own.
    void AddEvent(const QString& text, TimeValue date, bool transient = false) {
        DiaryEventFields fields;
        fields.description = text;
        fields.date = date;
        auto event = std::make_unique<CDiaryEvent>(fields, nullptr);
        event->SetTransient(transient);
        doc_.Diary().Insert(std::move(event));
    }
    // Reads the job through pointers that are not checked, so Range() must have run first. End()
    // is the first month after the range: twelve months from 1 September 1996 end at 1 September
    // 1997.
    TimeValue First() const { return CalendarPosition::Of(*print_.job->first).value; }
    TimeValue End() const { return CalendarPosition::Of(*print_.job->end).value; }

    // The order matters: the section refers to the document and the printing to the section, so
    // each must be built after the one it uses.
    ScopedTestClock clock_{MakeTime(18, 9, 1996, 10, 0)};
    CTessarineDoc doc_;
    CalendarSection section_{doc_, SectionId::Calendar};
    printkit::SectionPrinting print_{section_};
};

TEST_F(CalendarPrintTest, TheRangeRunsWholeMonthsFromTheFromDatesMonth) {
    // The start goes back to the 1st of its month, so 17 March 97 with three months runs from 1
    // March to 1 June. With no unit stored the count is in years: five from 1 July 2030 would end
    // in 2035 and is cut at 1 January 2031, whereas five months would end at 1 December 2030. A
    // count of 0 or less leaves first and end equal, and Range() returns false.
    struct Case {
        const char* name;
        std::vector<std::pair<QStringView, int>> values; // key, stored number
        QString from;
        bool found;
        TimeValue first, end;
    } cases[] = {
        {"nothing stored: a year from this month", {}, {}, true, Day(1, 9, 1996), Day(1, 9, 1997)},
        {"months with no count: twelve",
         {{Settings::kCalendarForType.key, 0}},
         {},
         true,
         Day(1, 9, 1996),
         Day(1, 9, 1997)},
        {"three months from the middle of one",
         {{Settings::kCalendarForType.key, 0}, {Settings::kCalendarForAmount.key, 3}},
         QStringLiteral("17 March 97"),
         true,
         Day(1, 3, 1997),
         Day(1, 6, 1997)},
        {"two years",
         {{Settings::kCalendarForType.key, 1}, {Settings::kCalendarForAmount.key, 2}},
         QStringLiteral("1 January 96"),
         true,
         Day(1, 1, 1996),
         Day(1, 1, 1998)},
        {"an unknown unit counts years",
         {{Settings::kCalendarForType.key, 4}, {Settings::kCalendarForAmount.key, 1}},
         QStringLiteral("5 May 95"),
         true,
         Day(1, 5, 1995),
         Day(1, 5, 1996)},
        {"the last year of the planner prints whole",
         {},
         QStringLiteral("1 January 2030"),
         true,
         Day(1, 1, 2030),
         Day(1, 1, 2031)},
        {"and no further",
         {{Settings::kCalendarForAmount.key, 5}},
         QStringLiteral("1 July 2030"),
         true,
         Day(1, 7, 2030),
         Day(1, 1, 2031)},
        {"a date that names no day is this month",
         {{Settings::kCalendarForType.key, 0}, {Settings::kCalendarForAmount.key, 1}},
         QStringLiteral("whenever"),
         true,
         Day(1, 9, 1996),
         Day(1, 10, 1996)},
        {"a count of 0 is empty",
         {{Settings::kCalendarForType.key, 0}, {Settings::kCalendarForAmount.key, 0}},
         {},
         false,
         Day(1, 9, 1996),
         Day(1, 9, 1996)},
        {"a negative count is empty",
         {{Settings::kCalendarForAmount.key, -3}},
         {},
         false,
         Day(1, 9, 1996),
         Day(1, 9, 1996)},
    };
    for (const auto& c : cases) {
        // Many cases depend on a setting not being there, so what the case before stored must go
        // first.
        print_.Clear();
        for (const auto& [value, number] : c.values)
            print_.settings->Set(value, number);
        // A null string means that no date is stored at all. That differs from "whenever", which
        // is stored but names no day, though both lead to the current month.
        if (!c.from.isNull())
            print_.settings->Set(Settings::kFromDate, c.from);
        // Range() has to be called before First() and End(), which read the positions of the job.
        EXPECT_EQ(print_.Range(), c.found) << c.name;
        EXPECT_EQ(First(), c.first) << c.name;
        EXPECT_EQ(End(), c.end) << c.name;
    }
}

TEST_F(CalendarPrintTest, PagesOfMonthsStopAtTheEndOfTheRange) {
    // The Full page holds 12 months; Standard Filofax 6 (two across, three down).
    struct Case {
        int format, months;
        std::vector<int> printed; // months printed on each page
    } cases[] = {{0, 18, {12, 6}},   {0, 12, {12}},  {0, 1, {1}},
                 {1, 18, {6, 6, 6}}, {1, 7, {6, 1}}, {1, 36, {6, 6, 6, 6, 6, 6}}};
    // Each page is full except perhaps the last: 18 months at 12 a page give 12 and 6, and 7 at 6
    // a page give 6 and 1. An exact fit, such as 12 on one page or 36 on six, must not bring an
    // empty page after it.
    for (const auto& c : cases) {
        print_.settings->Set(Settings::kPageFormat, c.format);
        print_.settings->Set(Settings::kFromDate, QStringLiteral("1 January 96"));
        print_.settings->Set(Settings::kCalendarForType, 0);
        print_.settings->Set(Settings::kCalendarForAmount, c.months);
        std::vector<int> printed;
        TimeValue next = Day(1, 1, 1996);
        // The callback runs once a page is drawn. "next" holds the month the page should start
        // with and moves on by the months printed, so a gap or an overlap shows at the following
        // page.
        print_.Print([&](BinderPage& binderPage, const PagePosition& from) {
            // This cast is not checked at run time; it relies on the Calendar's print pages being
            // of this type.
            auto& page = static_cast<CalendarPrintPage&>(binderPage);
            EXPECT_EQ(CalendarPosition::Of(from).value, next) << "no month left out or printed twice";
            EXPECT_EQ(page.FirstMonth(), next);
            printed.push_back(page.PrintedMonths());
            QStringList names;
            for (const auto& call : print_.printer.surface.texts)
                names << call.text;
            // Goes over every place on the page, also those past the end of the range. When only 6
            // months are printed, the names at places 0 to 5 must be among the texts and later
            // ones must not. A page has at most twelve months in a row, so no name stands for two
            // places.
            for (int i = 0; i < page.MonthCount(); ++i) {
                const MonthElement* month = page.MonthAt(i);
                EXPECT_EQ(month->FirstDay(), MonthAfter(next, i));
                EXPECT_EQ(names.contains(MonthName(month->Month())), i < page.PrintedMonths())
                    << "only the months in the range print";
            }
            next = MonthAfter(next, page.PrintedMonths());
            // Without this the names of one page would still be found while the next is checked.
            print_.printer.surface.Clear();
        });
        EXPECT_EQ(printed, c.printed) << "format " << c.format << ", " << c.months << " months";
        // After the last page the job stands at the end of the range: 18 months from 1 January
        // 1996 is 1 July 1997.
        EXPECT_EQ(CalendarPosition::Of(*print_.job->current).value, MonthAfter(Day(1, 1, 1996), c.months));
    }
}

TEST_F(CalendarPrintTest, ThePageNamesItsPrintedMonthsAndMarksDaysWithEntries) {
    AddEvent(QStringLiteral("Dentist"), Day(20, 9, 1996));
    AddEvent(QStringLiteral("Harvest festival"), Day(29, 9, 1996), true);
    // The same two entries are printed with themes on and then off. The 20th is marked both times,
    // the 29th only with themes.
    for (const int themes : {1, 0}) {
        print_.settings->Set(Settings::kPrintDiaryThemes, themes);
        print_.settings->Set(Settings::kFromDate, QStringLiteral("1 July 96"));
        print_.settings->Set(Settings::kCalendarForType, 0);
        print_.settings->Set(Settings::kCalendarForAmount, 3);
        // The checks are inside the callback, so without this count the test would pass if no page
        // were printed.
        int pages = 0;
        print_.Print([&](BinderPage& binderPage, const PagePosition&) {
            auto& page = static_cast<CalendarPrintPage&>(binderPage);
            ++pages;
            EXPECT_EQ(page.GetHeaderText(), QStringLiteral("July - September 1996"));
            // The range starts in July, so place 2 is September. It holds both entries and also
            // today, the 18th, which is what gives the two checks for today something to catch.
            const MonthElement* september = page.MonthAt(2);
            EXPECT_TRUE(september->IsMarked(20));
            EXPECT_EQ(september->IsMarked(29), themes != 0) << "a theme entry marks its day only when asked";
            EXPECT_FALSE(september->IsMarked(18)) << "today is not marked on paper";
            for (const auto& call : print_.printer.surface.texts)
                EXPECT_NE(call.colour, QColor(255, 0, 0)) << call.text.toStdString() << ": no red today";
            print_.printer.surface.Clear();
        });
        EXPECT_EQ(pages, 1);
    }
}

} // namespace
