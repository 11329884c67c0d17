// The Diary on paper: the range its print settings name, the page each style prints on, and pages filled
// one after another from a moving position, with no day or event left out or printed twice.
#include "datetime/date_format.h"
#include "datetime/names.h"
#include "diary_fixture.h"
#include "resources/strings.h"
#include "sections/diary/daily_list_page.h"
#include "sections/print_kit.h"

#include <QSet>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

using namespace diarytest;

namespace {

// The result goes into the FromDate setting, which Range turns back into a date, so the form has
// to survive the round trip. The case that starts on 1 December 2030 depends on the year coming
// back whole.
QString DateText(TimeValue date) {
    return FormatDate(date, kDateFormDayMonthShortYear); // as the range panel writes it
}

// One printed day: its date and the descriptions of its lines, top to bottom.
struct PrintedDay {
    // A day box without events gives a PrintedDay whose lines are empty, so a bare date still
    // counts in a comparison.
    TimeValue date;
    QStringList lines;
    // The defaulted comparison takes the date and then the lines in order, so events printed in
    // the wrong sequence fail a test just as a missing one does.
    bool operator==(const PrintedDay&) const = default;
};

// GoogleTest finds this operator by argument-dependent lookup and uses it to show a failed
// comparison as readable days. It has to stay in the same namespace as PrintedDay.
std::ostream& operator<<(std::ostream& out, const PrintedDay& day) {
    return out << FormatDate(day.date, kDateFormAbbreviated).toStdString() << ": "
               << day.lines.join(QStringLiteral(", ")).toStdString();
}

// Tests set print_.settings and then either ask print_.Range() for the bounds alone or print
// through print_.Print(), which calls back once for each filled page.
class DiaryPrintTest : public DiaryTest {
protected:
    // Every page of the range, each as the days its boxes show.
    std::vector<std::vector<PrintedDay>> PrintPages(const ItemSelection* selection = nullptr) {
        // Dates and descriptions are copied out inside the callback, so the result doesn't depend
        // on how long a page, its boxes or the events behind its lines live.
        std::vector<std::vector<PrintedDay>> pages;
        print_.Print(
            [&](BinderPage& page, const PagePosition&) {
                // The cast is unchecked. It holds because the diary section makes a DiaryPage for
                // the print styles, which EachStyleHasItsPage confirms with dynamic_cast.
                auto& diary = static_cast<DiaryPage&>(page);
                std::vector<PrintedDay> days;
                const Rect content = diary.GetContentRect();
                for (int i = 0; i < diary.ChildCount(); ++i) {
                    DayBox* box = diary.Box(i);
                    // Each box must lie inside the content rectangle from top to bottom and start
                    // at its left edge. These are EXPECTs, so a misplaced box is reported and the
                    // page is still collected.
                    EXPECT_GE(box->Top(), content.top);
                    EXPECT_LE(box->Bottom(), content.bottom) << "a day runs into the footer";
                    EXPECT_EQ(box->Left(), content.left);
                    PrintedDay day{box->Date(), {}};
                    for (int j = 0; j < box->ChildCount(); ++j)
                        day.lines << box->LineAt(j)->Event()->Description();
                    days.push_back(day);
                }
                // A page without boxes is kept as an empty vector, which lets a caller notice a
                // blank sheet.
                pages.push_back(days);
            },
            selection);
        return pages;
    }
    // The days of all pages one after another, a day continued over a page break joined up again.
    static std::vector<PrintedDay> Joined(const std::vector<std::vector<PrintedDay>>& pages) {
        std::vector<PrintedDay> days;
        for (const auto& page : pages)
            for (const PrintedDay& day : page) {
                // Only neighbours with the same date are merged. Pages {17: a, b} and {17: c; 19:
                // d} become {17: a, b, c} and {19: d}. A line printed again after the break stays
                // in the list twice, so a comparison with the expected days catches it.
                if (!days.empty() && days.back().date == day.date)
                    days.back().lines << day.lines;
                else
                    days.push_back(day);
            }
        return days;
    }

    // The base class part, and section_ with it, is constructed before this member, so the
    // reference handed over here is already valid.
    printkit::SectionPrinting print_{section_};
};

// Each case gives settings, an optional start date and an optional selected day, and states the
// bounds Range must find and whether there is anything to print between them.
TEST_F(DiaryPrintTest, TheRangeFollowsTheSettings) {
    // These two entries decide the result for the daily list cases. The week from 21 September
    // holds neither, and the week from 1 October holds just the theme entry, which counts only
    // while themes are printed.
    AddEvent(QStringLiteral("Dentist"), Day(20, 9, 1996), MakeSpan(0, 10, 0));
    AddEvent(QStringLiteral("Harvest festival"), Day(3, 10, 1996), kNoTime, kNoTime, true);
    struct Case {
        const char* name;
        std::vector<std::pair<QStringView, int>> values; // key, stored number
        QString from;                                    // "FromDate"; none when null
        // kNoDate makes the loop pass a null selection to Range.
        TimeValue selected;
        bool found;
        // The end is exclusive: one week from 18 September ends on the 25th, and one selected day,
        // the 20th, ends on the 21st.
        TimeValue first, end;
    } cases[] = {
        {"nothing stored: a week from today", {}, {}, kNoDate, true, Day(18, 9, 1996), Day(25, 9, 1996)},
        {"seven day moves Thursday back to Monday",
         {{Settings::kPrintStyle.key, 3},
          {Settings::kDiaryForAmount.key, 2},
          {Settings::kDiaryForType.key, 1}},
         DateText(Day(19, 9, 1996)),
         kNoDate,
         true,
         Day(16, 9, 1996),
         Day(30, 9, 1996)},
        {"five day the same",
         {{Settings::kPrintStyle.key, 2},
          {Settings::kDiaryForAmount.key, 2},
          {Settings::kDiaryForType.key, 1}},
         DateText(Day(19, 9, 1996)),
         kNoDate,
         true,
         Day(16, 9, 1996),
         Day(30, 9, 1996)},
        {"one day keeps its day",
         {{Settings::kPrintStyle.key, 1},
          {Settings::kDiaryForAmount.key, 2},
          {Settings::kDiaryForType.key, 1}},
         DateText(Day(19, 9, 1996)),
         kNoDate,
         true,
         Day(19, 9, 1996),
         Day(3, 10, 1996)},
        {"days",
         {{Settings::kPrintStyle.key, 1},
          {Settings::kDiaryForAmount.key, 3},
          {Settings::kDiaryForType.key, 0}},
         DateText(Day(19, 9, 1996)),
         kNoDate,
         true,
         Day(19, 9, 1996),
         Day(22, 9, 1996)},
        {"months, the day cut to the month",
         {{Settings::kPrintStyle.key, 1},
          {Settings::kDiaryForAmount.key, 1},
          {Settings::kDiaryForType.key, 2}},
         DateText(Day(31, 1, 1996)),
         kNoDate,
         true,
         Day(31, 1, 1996),
         Day(29, 2, 1996)},
        {"a style above 3 is seven day",
         {{Settings::kPrintStyle.key, 9}},
         DateText(Day(19, 9, 1996)),
         kNoDate,
         true,
         Day(16, 9, 1996),
         Day(23, 9, 1996)},
        {"a negative style is the daily list, empty without events",
         {{Settings::kPrintStyle.key, -4}},
         DateText(Day(21, 9, 1996)),
         kNoDate,
         false,
         Day(21, 9, 1996),
         Day(28, 9, 1996)},
        {"a daily list of a theme entry alone",
         {},
         DateText(Day(1, 10, 1996)),
         kNoDate,
         true,
         Day(1, 10, 1996),
         Day(8, 10, 1996)},
        {"... is empty without themes",
         {{Settings::kPrintDiaryThemes.key, 0}},
         DateText(Day(1, 10, 1996)),
         kNoDate,
         false,
         Day(1, 10, 1996),
         Day(8, 10, 1996)},
        {"a page style prints days without events",
         {{Settings::kPrintStyle.key, 3}, {Settings::kPrintDiaryThemes.key, 0}},
         DateText(Day(1, 10, 1996)),
         kNoDate,
         true,
         Day(30, 9, 1996),
         Day(7, 10, 1996)},
        {"the selected day, all of it, whatever the style",
         {{Settings::kPrintSelection.key, 1},
          {Settings::kPrintStyle.key, 3},
          {Settings::kDiaryForAmount.key, 5}},
         DateText(Day(1, 10, 1996)),
         Day(20, 9, 1996),
         true,
         Day(20, 9, 1996),
         Day(21, 9, 1996)},
        {"a selected day without events",
         {{Settings::kPrintSelection.key, 1}},
         {},
         Day(19, 9, 1996),
         false,
         Day(19, 9, 1996),
         Day(20, 9, 1996)},
        {"a date that names no day is today",
         {{Settings::kPrintStyle.key, 1}},
         QStringLiteral("no date here"),
         kNoDate,
         true,
         Day(18, 9, 1996),
         Day(25, 9, 1996)},
        {"the range stops at the diary's end",
         {{Settings::kPrintStyle.key, 1},
          {Settings::kDiaryForAmount.key, 3},
          {Settings::kDiaryForType.key, 2}},
         DateText(Day(1, 12, 2030)),
         kNoDate,
         true,
         Day(1, 12, 2030),
         Day(1, 1, 2031)},
        {"an unknown unit counts weeks",
         {{Settings::kPrintStyle.key, 1},
          {Settings::kDiaryForAmount.key, 2},
          {Settings::kDiaryForType.key, 7}},
         DateText(Day(19, 9, 1996)),
         kNoDate,
         true,
         Day(19, 9, 1996),
         Day(3, 10, 1996)},
        {"a count of 0 is empty",
         {{Settings::kPrintStyle.key, 1}, {Settings::kDiaryForAmount.key, 0}},
         DateText(Day(19, 9, 1996)),
         kNoDate,
         false,
         Day(19, 9, 1996),
         Day(19, 9, 1996)},
    };
    for (const Case& c : cases) {
        // Without this, a key set by one case would carry over into the next, and "nothing stored"
        // would no longer describe an empty store.
        print_.Clear();
        for (const auto& [value, number] : c.values)
            print_.settings->Set(value, number);
        // A null string leaves the key out altogether, which differs from storing text that names
        // no date. Both end up at today, 18 September, but by separate cases.
        if (!c.from.isNull())
            print_.settings->Set(Settings::kFromDate, c.from);
        // The selection carries a day and no event, since the range is taken from the day alone.
        const DiarySelection selection(nullptr, c.selected);
        EXPECT_EQ(print_.Range(c.selected == kNoDate ? nullptr : &selection), c.found) << c.name;
        // The bounds are checked even when Range returned false, so it must set them for an empty
        // range too. A count of 0 from 19 September gives the 19th as both first and end.
        EXPECT_EQ(DateOfPosition(*print_.job->first), c.first) << c.name;
        EXPECT_EQ(DateOfPosition(*print_.job->end), c.end) << c.name;
    }
    // With the selection asked for but no selection passed, Range has no day to fall back on and
    // must report nothing to print.
    print_.Clear();
    print_.settings->Set(Settings::kPrintSelection, 1);
    EXPECT_FALSE(print_.Range()) << "the selected day, with no day selected";
}

// Seven-day pages begin where the locale begins its weeks; five-day pages are Monday to Friday anywhere.
TEST_F(DiaryPrintTest, SevenDayPagesBeginOnTheLocaleFirstDay) {
    struct Case {
        QLocale locale;
        int style;
        // Every case starts from Thursday 19 September. The seven-day page goes back to Sunday the
        // 15th where weeks begin on Sunday, and to Monday the 16th in France.
        TimeValue first;
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), 3, Day(15, 9, 1996)},
        {QLocale(QLocale::English, QLocale::UnitedStates), 2, Day(16, 9, 1996)},
        {QLocale(QLocale::French, QLocale::France), 3, Day(16, 9, 1996)},
    };
    for (const Case& c : cases) {
        // The names have to be in place before the date is written and stay until Range has read
        // it, so that both use the same locale. The scope ends with each pass of the loop.
        ScopedDateNames names(c.locale);
        print_.Clear();
        print_.settings->Set(Settings::kPrintStyle.key, c.style);
        print_.settings->Set(Settings::kFromDate, DateText(Day(19, 9, 1996)));
        EXPECT_TRUE(print_.Range());
        EXPECT_EQ(DateOfPosition(*print_.job->first), c.first) << c.locale.name().toStdString() << c.style;
        // No amount or unit is stored, so the range is the default single week, counted from the
        // moved start and not from the 19th.
        EXPECT_EQ(DateOfPosition(*print_.job->end), PlusDays(c.first, 7)) << c.locale.name().toStdString();
    }
}

TEST_F(DiaryPrintTest, EachStyleHasItsPage) {
    struct Case {
        // Style 6 stands for a style above 3, which gives seven days. The last case asks for a
        // selection with style 3 and must still get the daily list, because a selection overrides
        // the style.
        int selection, style, themes;
        int days; // 0: the daily list
    } cases[] = {{0, 0, 1, 0}, {0, 1, 1, 1}, {0, 2, 0, 5}, {0, 3, 1, 7}, {0, 6, 1, 7}, {1, 3, 0, 0}};
    for (const Case& c : cases) {
        print_.settings->Set(Settings::kPrintSelection, c.selection);
        print_.settings->Set(Settings::kPrintStyle, c.style);
        print_.settings->Set(Settings::kPrintDiaryThemes, c.themes);
        // The page is made straight from the settings, without a call to Range or Print, so this
        // checks the choice of page apart from any filling.
        const auto page = section_.CreatePrintPage(print_.settings->key, print_.printer.context,
                                                   printkit::kFullPage, DrawFlag::Immediate);
        auto* diary = dynamic_cast<DiaryPage*>(page.get());
        ASSERT_TRUE(diary) << c.style;
        // Both signs of a daily list must agree: the concrete type of the page and a day count of
        // 0.
        EXPECT_EQ(dynamic_cast<DailyListPage*>(diary) != nullptr, c.days == 0) << c.style;
        EXPECT_EQ(diary->Days(), c.days) << c.style;
        EXPECT_EQ(diary->PrintsThemes(), c.themes != 0) << c.style;
        EXPECT_EQ(diary->GetRect(), printkit::kFullPage) << "Full page";
        EXPECT_FALSE(diary->HasBorder());
    }
}

TEST_F(DiaryPrintTest, PagesOfDaysFollowOneAnotherToTheEndOfTheRange) {
    // An event every day of the fortnight from Monday 16 September; theme entries on a Saturday and a
    // Tuesday.
    for (int i = 0; i < 14; ++i)
        AddEvent(QStringLiteral("Day %1").arg(16 + i), Day(16 + i, 9, 1996), MakeSpan(0, 9, 0));
    // Counted from the 16th as index 0, the Saturday fair is index 5 and the Tuesday feast index
    // 8, the two numbers the expected list uses below.
    AddEvent(QStringLiteral("Fair"), Day(21, 9, 1996), kNoTime, kNoTime, true);
    AddEvent(QStringLiteral("Feast"), Day(24, 9, 1996), kNoTime, kNoTime, true);
    // Two weeks from the 16th end on the 30th, so this event sits exactly on the exclusive end and
    // must not print.
    AddEvent(QStringLiteral("After the range"), Day(30, 9, 1996), MakeSpan(0, 9, 0));
    struct Case {
        int style, themes;
        // For a five-day page the two differ: it shows Monday to Friday but moves on 7 days, so
        // the second page starts on the 23rd and not on the 21st.
        int pages, step, shown; // days a page moves on, and shows
    } cases[] = {{1, 1, 14, 1, 1}, {1, 0, 14, 1, 1}, {2, 1, 2, 7, 5},
                 {2, 0, 2, 7, 5},  {3, 1, 2, 7, 7},  {3, 0, 2, 7, 7}};
    // There is no Clear between cases. Each pass writes the same five keys, so nothing from the
    // case before remains in effect.
    for (const Case& c : cases) {
        print_.settings->Set(Settings::kPrintStyle, c.style);
        print_.settings->Set(Settings::kPrintDiaryThemes, c.themes);
        print_.settings->Set(Settings::kFromDate, DateText(Day(16, 9, 1996)));
        print_.settings->Set(Settings::kDiaryForAmount, 2);
        print_.settings->Set(Settings::kDiaryForType, 1);
        std::vector<PrintedDay> expected;
        for (int i = 0; i < 14; ++i) {
            const TimeValue day = Day(16 + i, 9, 1996);
            // This skips indexes 5, 6, 12 and 13, which are 21, 22, 28 and 29 September. The
            // Saturday fair goes with them, so a five-day print with themes expects only the
            // feast.
            if (c.shown == 5 && i % 7 >= 5)
                continue; // a five-day page has no weekend
            PrintedDay printed{day, {}};
            // A theme entry has no time and is expected above the nine o'clock event of its day.
            if (c.themes && (i == 5 || i == 8))
                printed.lines << QString::fromLatin1(i == 5 ? "Fair" : "Feast");
            printed.lines << QStringLiteral("Day %1").arg(16 + i);
            expected.push_back(printed);
        }
        std::vector<PrintedDay> printed;
        int page = 0;
        print_.Print([&](BinderPage& binderPage, const PagePosition& from) {
            auto& diary = static_cast<DiaryPage&>(binderPage);
            // The position handed to the callback is the one the page was filled from. With a step
            // of 7, page 0 starts on the 16th and page 1 on the 23rd.
            EXPECT_EQ(DateOfPosition(from), Day(16 + page * c.step, 9, 1996)) << c.style;
            EXPECT_EQ(diary.FirstDate(), DateOfPosition(from));
            // ASSERT leaves only this lambda, not the test. The page is then not counted, so the
            // page total below fails as well.
            ASSERT_EQ(diary.Days(), c.shown);
            for (int i = 0; i < diary.Days(); ++i) {
                PrintedDay day{diary.Box(i)->Date(), {}};
                for (int j = 0; j < diary.Box(i)->ChildCount(); ++j)
                    day.lines << diary.Box(i)->LineAt(j)->Event()->Description();
                printed.push_back(day);
            }
            ++page;
        });
        EXPECT_EQ(page, c.pages) << "style " << c.style;
        EXPECT_EQ(printed, expected) << "style " << c.style << " themes " << c.themes;
        // The position must finish on the end of the range even for five-day pages, whose last
        // printed day is Friday the 27th.
        EXPECT_EQ(DateOfPosition(*print_.job->current), Day(30, 9, 1996)) << "style " << c.style;
    }
}

TEST_F(DiaryPrintTest, APageOfDaysLeavesTheDaysPastTheRangeEmpty) {
    AddEvent(QStringLiteral("Tuesday"), Day(17, 9, 1996), MakeSpan(0, 9, 0));
    AddEvent(QStringLiteral("Friday"), Day(20, 9, 1996), MakeSpan(0, 9, 0));
    print_.settings->Set(Settings::kPrintStyle, 3);
    print_.settings->Set(Settings::kFromDate, DateText(Day(16, 9, 1996)));
    // Three days from Monday the 16th cover the 16th to the 18th, ending before the 19th.
    // Tuesday's event is inside the range and Friday's is not, though both days are on the same
    // page.
    print_.settings->Set(Settings::kDiaryForAmount, 3);
    print_.settings->Set(Settings::kDiaryForType, 0);
    const auto pages = PrintPages();
    ASSERT_EQ(pages.size(), 1u);
    ASSERT_EQ(pages[0].size(), 7u) << "the page shows its whole week";
    // Box 0 is Monday, so index 1 is Tuesday the 17th and index 4 Friday the 20th.
    EXPECT_EQ(pages[0][1].lines, QStringList{QStringLiteral("Tuesday")});
    EXPECT_TRUE(pages[0][4].lines.isEmpty()) << "Friday lies past the three days";
}

TEST_F(DiaryPrintTest, ADailyListContinuesLongDaysOnTheNextPageWithoutGapsOrRepeats) {
    // A day of 70 events in store order unlike their times, on a small planner page that holds about 30
    // lines; a few quieter days around it, a theme entry, and a week with nothing.
    std::vector<int> minutes(70);
    // The times run in steps of ten minutes from 420 (7:00) to 1110 (18:30). No two are equal, so
    // there is just one right order.
    for (int i = 0; i < 70; ++i)
        minutes[size_t(i)] = 7 * 60 + i * 10;
    // The fixed seed gives the same shuffle on every run with a given standard library, which
    // keeps a failure repeatable.
    std::shuffle(minutes.begin(), minutes.end(), std::mt19937(1996));
    // The minute count is padded to four digits and doubles as the name. The value 430 becomes
    // "Busy 0430" at 7:10, so a failure shows directly which line is out of place.
    for (int m : minutes)
        AddEvent(QStringLiteral("Busy %1").arg(m, 4, 10, QLatin1Char('0')), Day(17, 9, 1996),
                 MakeSpan(0, m / 60, m % 60));
    // Added after all the timed events but expected first, because events without a time come at
    // the top of their day.
    AddEvent(QStringLiteral("Untimed"), Day(17, 9, 1996));
    AddEvent(QStringLiteral("Lunch"), Day(19, 9, 1996), MakeSpan(0, 12, 0));
    AddEvent(QStringLiteral("Fair"), Day(21, 9, 1996), kNoTime, kNoTime, true);
    AddEvent(QStringLiteral("Late"), Day(8, 10, 1996), MakeSpan(0, 18, 0));
    // Four weeks from 16 September end on 14 October, so this event falls on the exclusive end.
    AddEvent(QStringLiteral("After the range"), Day(14, 10, 1996), MakeSpan(0, 9, 0));

    for (const int themes : {1, 0}) {
        print_.settings->Set(Settings::kPageFormat, 2); // Filofax Pocket
        print_.settings->Set(Settings::kPrintDiaryThemes, themes);
        print_.settings->Set(Settings::kFromDate, DateText(Day(16, 9, 1996)));
        print_.settings->Set(Settings::kDiaryForAmount, 4);
        print_.settings->Set(Settings::kDiaryForType, 1);
        // Days without an entry, such as the 16th and 18th, are left out here because a daily list
        // prints only days that have something to show.
        std::vector<PrintedDay> expected{{Day(17, 9, 1996), {QStringLiteral("Untimed")}},
                                         {Day(19, 9, 1996), {QStringLiteral("Lunch")}}};
        for (int i = 0; i < 70; ++i)
            expected[0].lines << QStringLiteral("Busy %1").arg(7 * 60 + i * 10, 4, 10, QLatin1Char('0'));
        // The fair has to go in between 19 September and 8 October, since the comparison depends
        // on the order of days.
        if (themes)
            expected.push_back({Day(21, 9, 1996), {QStringLiteral("Fair")}});
        expected.push_back({Day(8, 10, 1996), {QStringLiteral("Late")}});

        const auto pages = PrintPages();
        // This has to be an ASSERT because pages[1] is read below.
        ASSERT_GE(pages.size(), 3u) << "the busy day fills more than two pages";
        // The empty stretch between 21 September and 8 October must be passed over without
        // producing a sheet of its own.
        for (size_t i = 0; i < pages.size(); ++i)
            EXPECT_FALSE(pages[i].empty()) << "page " << i << " is blank";
        EXPECT_EQ(pages[1].front().date, Day(17, 9, 1996)) << "the busy day goes on at the top";
        EXPECT_EQ(Joined(pages), expected) << "themes " << themes;
        // Compare looks at the date and then at the lines printed, so 0 means that the position
        // reached the end with no part of a day left over.
        EXPECT_EQ(print_.job->current->Compare(*print_.job->end), 0);
    }
}

TEST_F(DiaryPrintTest, AnEventTallerThanThePageIsCutAndPrintingGoesOn) {
    // The 120 rows become one description with line breaks, hence a single event that is far
    // taller than a pocket page.
    QStringList rows;
    for (int i = 0; i < 120; ++i)
        rows << QStringLiteral("row %1").arg(i);
    AddEvent(QStringLiteral("Tall ") + rows.join(QStringLiteral("\r\n")), Day(17, 9, 1996),
             MakeSpan(0, 9, 0));
    AddEvent(QStringLiteral("Next"), Day(17, 9, 1996), MakeSpan(0, 10, 0));
    print_.settings->Set(Settings::kPageFormat, 2);
    print_.settings->Set(Settings::kFromDate, DateText(Day(16, 9, 1996)));
    const auto pages = PrintPages();
    // The tall event must count as printed once it has been cut. If the position stayed on it
    // because it did not fit, each following page would start with it again.
    ASSERT_EQ(pages.size(), 2u);
    ASSERT_EQ(pages[0].size(), 1u);
    // One entry is expected and not 120, as the list holds one description per event however many
    // rows it takes.
    EXPECT_EQ(pages[0][0].lines.size(), 1);
    EXPECT_EQ(pages[1], (std::vector<PrintedDay>{{Day(17, 9, 1996), {QStringLiteral("Next")}}}));
}

TEST_F(DiaryPrintTest, TheSelectedDayPrintsAloneOnADailyList) {
    // The neighbours are placed close to the edges of the selected day, at 23:30 the evening
    // before and at midnight after it. A range that is off at either end would let one of them in.
    AddEvent(QStringLiteral("Before"), Day(19, 9, 1996), MakeSpan(0, 23, 30));
    AddEvent(QStringLiteral("Evening"), Day(20, 9, 1996), MakeSpan(0, 20, 0));
    AddEvent(QStringLiteral("Morning"), Day(20, 9, 1996), MakeSpan(0, 8, 0));
    AddEvent(QStringLiteral("After"), Day(21, 9, 1996), MakeSpan(0, 0, 0));
    print_.settings->Set(Settings::kPrintSelection, 1);
    // Style 2 would normally give a page from Monday to Friday. The selection has to win, and the
    // result be a daily list with the one day.
    print_.settings->Set(Settings::kPrintStyle, 2);
    const DiarySelection selection(nullptr, Day(20, 9, 1996));
    const auto pages = PrintPages(&selection);
    EXPECT_EQ(pages, (std::vector<std::vector<PrintedDay>>{
                         {{Day(20, 9, 1996), {QStringLiteral("Morning"), QStringLiteral("Evening")}}}}));
}

TEST_F(DiaryPrintTest, APrintedPageDrawsInBlackWithItsHeaderFooterAndRules) {
    AddEvent(QStringLiteral("Meeting"), Day(17, 9, 1996), MakeSpan(0, 9, 0));
    AddEvent(QStringLiteral("Fair"), Day(17, 9, 1996), kNoTime, kNoTime, true);
    AddEvent(QStringLiteral("Lunch"), Day(19, 9, 1996), MakeSpan(0, 12, 0));
    print_.settings->Set(Settings::kPageFormat, 1); // Standard Filofax, with its cutting line
    print_.settings->Set(Settings::kFromDate, DateText(Day(16, 9, 1996)));
    QStringList texts;
    bool grey = false;
    print_.Print([&](BinderPage& page, const PagePosition&) {
        EXPECT_TRUE(page.HasBorder());
        EXPECT_EQ(page.GetHeaderText(), QStringLiteral("September 1996"));
        // The surface still holds the calls that drew this page when the callback runs, so the
        // texts and their colours are gathered here before they are cleared.
        for (const auto& call : print_.printer.surface.texts) {
            texts << call.text;
            grey = grey || call.colour == QColor(128, 128, 128);
        }
        EXPECT_EQ(print_.printer.surface.CallsStartingWith(QStringLiteral("Polyline")).size(), 1)
            << "one dotted rule, between the two days";
        // Clearing lets the count of rules apply to each page by itself and keeps texts from being
        // gathered twice.
        print_.printer.surface.Clear();
    });
    EXPECT_TRUE(texts.contains(LoadString(StringId::PrintFooter)));
    EXPECT_TRUE(texts.contains(QStringLiteral("September 1996")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Fair")));
    // The flag covers every text drawn on any page, so one grey entry is enough to fail.
    EXPECT_FALSE(grey) << "theme entries print black";
}

} // namespace

namespace {

TEST(DiaryPositionOrder, ComesByDateThenByTheLinesPrinted) {
    const struct {
        TimeValue a;
        int aLines;
        TimeValue b;
        int bLines;
        // Compare is held to exactly -1, 0 or 1, not just to the sign.
        int order;
    } cases[] = {
        {Day(17, 9, 1996), 0, Day(18, 9, 1996), 0, -1},
        {Day(17, 9, 1996), 30, Day(18, 9, 1996), 0, -1},
        {Day(17, 9, 1996), 30, Day(17, 9, 1996), 12, 1},
        {Day(17, 9, 1996), 12, Day(17, 9, 1996), 12, 0},
    };
    // The date decides first: the 17th with 30 lines printed still comes before the 18th with
    // none. The lines count only between equal dates, where 30 comes after 12.
    for (const auto& c : cases) {
        DiaryPosition a(c.a, c.aLines);
        EXPECT_EQ(a.Compare(DiaryPosition(c.b, c.bLines)), c.order);
        DiaryPosition copy;
        copy.Assign(a);
        EXPECT_EQ(copy.Compare(a), 0) << "a copy keeps the lines printed";
        // The date set is the one the copy already has, and the count still drops to 0. Code that
        // wants to go on within a day must therefore not set its date again.
        copy.SetDate(c.a);
        EXPECT_EQ(copy.PrintedLines(), 0) << "a new day has none printed";
    }
}

TEST_F(DiaryPrintTest, ADailyListGathersAgainWhenThePageDoesNotGoOnOrTheDiaryChanged) {
    // Forty events from 8:00 to 8:39 are more than a pocket page holds, so the first fill has to
    // stop within the 17th.
    for (int i = 0; i < 40; ++i)
        AddEvent(QStringLiteral("Busy %1").arg(i, 2, 10, QLatin1Char('0')), Day(17, 9, 1996),
                 MakeSpan(0, 8, i));
    // The diary owns the event. This pointer is kept only to take it out later and is not valid
    // after that.
    CDiaryEvent* gone = AddEvent(QStringLiteral("Gone"), Day(18, 9, 1996), MakeSpan(0, 9, 0));
    print_.settings->Set(Settings::kPageFormat, 2);
    print_.settings->Set(Settings::kFromDate, DateText(Day(16, 9, 1996)));
    // Range has to run first, because it sets the end position that the fills below are given.
    ASSERT_TRUE(print_.Range());
    auto page = section_.CreatePrintPage(print_.settings->key, print_.printer.context, printkit::kFullPage,
                                         DrawFlag::Immediate);
    auto& list = static_cast<DailyListPage&>(*page);
    // The lambda holds the page by reference, so each call reads what the latest fill left on it.
    const auto linesOn = [&list] {
        QStringList lines;
        for (int i = 0; i < list.ChildCount(); ++i)
            for (int j = 0; j < list.Box(i)->ChildCount(); ++j)
                lines << list.Box(i)->LineAt(j)->Event()->Description();
        return lines;
    };
    DiaryPosition position(Day(16, 9, 1996));
    // FillForPrint moves the position on as it fills. It starts on the empty 16th and stops on the
    // 17th with some lines printed, ready for the next call.
    list.FillForPrint(print_.printer.context, position, *print_.job->end);
    ASSERT_EQ(position.Date(), Day(17, 9, 1996)) << "the busy day goes on over the page";

    // The event the next page would show is deleted before it is filled.
    doc_.Diary().Take(gone).reset();
    // This goes on from where the first fill stopped, but Gone has been destroyed in between. Any
    // list of events kept from that fill would hold a dangling pointer, so the page must gather
    // afresh.
    list.FillForPrint(print_.printer.context, position, *print_.job->end);
    EXPECT_FALSE(linesOn().contains(QStringLiteral("Gone")));

    // Filled again from the start, the page shows what the diary holds now.
    AddEvent(QStringLiteral("New"), Day(16, 9, 1996), MakeSpan(0, 7, 0));
    // New lies on the 16th, before the place the old position has reached, so only a fill from a
    // fresh position can show it.
    DiaryPosition start(Day(16, 9, 1996));
    list.FillForPrint(print_.printer.context, start, *print_.job->end);
    EXPECT_TRUE(linesOn().contains(QStringLiteral("New")));
}

} // namespace
