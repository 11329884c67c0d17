// One month on the fixed-metric surface: its size, the days of a month and their columns, the drawing
// with today and the marked days, the day under a point at the edges of its box, the three mouse
// handlers, and the strip of months centred on the current month.
#include "binder/calendar_strip.h"
#include "binder/month_element.h"
#include "datetime/clock.h"
#include "datetime/names.h"
#include "element_fake_view.h"
#include "resources/commands.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// On the recording surface the day fonts are 11 high and 5 wide a character, the title font 14 high:
// columns of 5 + 5 + 2, rows of 11 and a title band of 14 + 5.
constexpr int kColumn = 12;
constexpr int kRow = 11;
constexpr int kTitle = 19;

// The day comes first, then the month: Day(10, 2, 1996) is 10 February 1996.
TimeValue Day(int day, int month, int year) {
    return MakeTime(day, month, year);
}

// Serves as both the drawing view and the calendar's host, and records the host calls without
// acting on them. Opened dates and posted commands pile up in order, while picked holds just the
// latest date.
class CalendarView : public FakeView, public CalendarHost {
public:
    void OpenDiaryFromCalendar(TimeValue date) override { opened.push_back(date); }
    void SetLastPickedCalendarDate(TimeValue date) override { picked = date; }
    void PostCalendarCommand(int id) override { posted.push_back(id); }
    std::vector<TimeValue> opened;
    TimeValue picked = kNoDate;
    std::vector<int> posted;
};

class MonthTest : public ::testing::Test {
protected:
    // July 1996 begins on a Monday, so its days stand in plain columns.
    void Place(TimeValue month, const std::vector<bool>& marks = {}) {
        element_.SetMonth(month, marks);
        // The rectangle is exactly one measured month: 7 columns of 12 plus 5 make 89 across, and
        // 19 plus 7 rows of 11 make 96 down. The expected coordinates in the tests count from its
        // corner at 100,50.
        element_.SetRect(Rect(100, 50, 189, 146));
        element_.Layout(view_.context, DrawFlag::Full);
    }
    void Draw(DrawFlag flag, bool printer = false) {
        // A fresh surface drops the calls of the previous drawing, so a test that draws twice sees
        // the second result alone. It is a member so that the calls can still be read after
        // Detach.
        surface_ = RecordingSurface(printer);
        view_.context.Attach(&surface_);
        element_.Draw(view_.context, flag);
        view_.context.Detach();
    }
    // The texts drawn, by text, in drawing order.
    std::multimap<QString, RecordingSurface::TextCall> Texts() const {
        // A multimap keeps a text that was drawn twice as two entries, which is what lets count()
        // prove that a day is drawn once.
        std::multimap<QString, RecordingSurface::TextCall> texts;
        for (const auto& call : surface_.texts)
            texts.emplace(call.text, call);
        return texts;
    }

    // Declared first, so the clock already stands at 17 July 1996 when the view and the element
    // are built, and it outlives them both.
    ScopedTestClock clock_{MakeTime(17, 7, 1996, 9, 30)};
    CalendarView view_;
    RecordingSurface surface_;
    MonthElement element_;
};

TEST_F(MonthTest, MeasuresATitleBandAndSevenRowsOfSevenColumns) {
    // On the screen this is 12 * 7 + 5 = 89 by 19 + 11 * 7 = 96. On the printer below it is 13 * 7
    // + 5 = 96 by 19 + 12 * 7 = 103, as the title band does not grow.
    EXPECT_EQ(MonthElement::MeasureMonth(view_.context), QSize(kColumn * 7 + 5, kTitle + kRow * 7));
    RecordingSurface printer(true);
    view_.context.Attach(&printer);
    EXPECT_EQ(MonthElement::MeasureMonth(view_.context),
              QSize((kColumn + 1) * 7 + 5, kTitle + (kRow + 1) * 7))
        << "a printer adds a pixel to each column and row";
    view_.context.Detach();
}

TEST_F(MonthTest, KnowsItsDaysAndLeadingBlanksWithWeeksFromMonday) {
    // The weekday counts Sunday as 1 and Saturday as 7, while the blanks count from Monday.
    // February 1996 begins on a Thursday, so its weekday is 5 and three blanks stand before it.
    const struct {
        const char* name;
        TimeValue date;
        int days, weekday, blanks;
    } cases[] = {
        {"February of a leap year", Day(10, 2, 1996), 29, 5, 3},
        {"February of another year", Day(28, 2, 1997), 28, 7, 5},
        {"a month starting on Sunday", Day(30, 9, 1996), 30, 1, 6},
        {"a month starting on Monday", Day(1, 7, 1996), 31, 2, 0},
    };
    for (const auto& c : cases) {
        // The dates are mostly not the 1st: SetMonth takes a date within the month, and FirstDay()
        // has to bring it back to the first.
        element_.SetMonth(c.date);
        EXPECT_EQ(element_.FirstDay(), MakeTime(1, MonthOf(c.date), YearOf(c.date))) << c.name;
        EXPECT_EQ(element_.DaysInMonth(), c.days) << c.name;
        EXPECT_EQ(element_.FirstWeekday(), c.weekday) << c.name;
        EXPECT_EQ(element_.LeadingBlanks(), c.blanks) << c.name;
    }
}

TEST_F(MonthTest, DrawsInitialsFirstThenTheDaysFromTheirColumn) {
    const struct {
        const char* name;
        TimeValue month;
        int firstColumn;
    } cases[] = {{"Monday start", Day(1, 7, 1996), 0}, {"Sunday start", Day(1, 9, 1996), 6}};
    for (const auto& c : cases) {
        Place(c.month);
        Draw(DrawFlag::Full);
        // The title and seven initials make eight texts. Stopping here keeps the indexing below
        // within the list.
        ASSERT_GE(surface_.texts.size(), 8u);
        EXPECT_EQ(surface_.texts[0].text, MonthName(MonthOf(c.month))) << c.name;
        EXPECT_EQ(surface_.texts[0].y, 50) << c.name;
        for (int i = 0; i < 7; ++i) {
            const auto& initial = surface_.texts[size_t(i + 1)];
            EXPECT_EQ(initial.text.size(), 1) << c.name;
            EXPECT_EQ(initial.y, 50 + kTitle) << c.name;
            // Texts are right-aligned in their column: the column's right end less one character
            // of 5. The first initial stands at 100 + 12 - 5 = 107, the last at 179.
            EXPECT_EQ(initial.x, 100 + (i + 1) * kColumn - 5) << c.name << " initial " << i;
        }
        EXPECT_EQ(surface_.texts[1].text, QStringLiteral("M")) << c.name;
        const auto one = Texts().find(QStringLiteral("1"))->second;
        // Day 1 is aligned like the initial above it: x is 107 when the month begins on a Monday
        // and 100 + 7 * 12 - 5 = 179 when it begins on a Sunday. Its y is 50 + 19 + 11 + 1 = 81,
        // one pixel below the end of the weekday row.
        EXPECT_EQ(one.x, 100 + (c.firstColumn + 1) * kColumn - 5) << c.name;
        EXPECT_EQ(one.y, 50 + kTitle + kRow + 1) << c.name;
    }
}

// The first column is the locale's first day of the week: Sunday in the United States, Monday in Europe.
TEST_F(MonthTest, WeeksBeginOnTheLocaleFirstDay) {
    struct Case {
        QLocale locale;
        const char16_t* firstInitial;
        int julyBlanks, septemberBlanks; // July 1996 begins on a Monday, September on a Sunday
    } cases[] = {
        {QLocale(QLocale::English, QLocale::UnitedStates), u"S", 1, 0},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), u"M", 0, 6},
        {QLocale(QLocale::German, QLocale::Germany), u"M", 0, 6},
        {QLocale(QLocale::French, QLocale::France), u"l", 0, 6},
        {QLocale(QLocale::Spanish, QLocale::Spain), u"l", 0, 6},
    };
    for (const Case& c : cases) {
        // The locale holds until the end of this round, so it must be in place before the month is
        // placed and drawn and before FirstWeekday() is asked.
        ScopedDateNames names(c.locale);
        const std::string name = c.locale.name().toStdString();
        for (const auto& [month, blanks] :
             {std::pair(Day(1, 7, 1996), c.julyBlanks), std::pair(Day(1, 9, 1996), c.septemberBlanks)}) {
            Place(month);
            EXPECT_EQ(element_.LeadingBlanks(), blanks) << name;
            Draw(DrawFlag::Full);
            ASSERT_GE(surface_.texts.size(), 8u);
            EXPECT_EQ(surface_.texts[1].text, QStringView(c.firstInitial)) << name;
            // Each day is drawn in the box DayAt finds it in, and a week ends before the first weekday.
            for (int day = 1; day <= element_.DaysInMonth(); ++day) {
                const auto drawn = Texts().find(QString::number(day))->second;
                // A point two pixels inside the drawn digits must lead back to the same day. This
                // ties the drawing and the hit test together, so a change to the columns of one
                // alone fails here.
                EXPECT_EQ(element_.DayAt(drawn.x + 2, drawn.y + 2), PlusDays(month, day - 1)) << name << day;
                // With Sunday first, July 1996 has one blank, so the 6th falls in column (1 + 6 -
                // 1) % 7 = 6, the last one, and the 7th starts the next week in column 0.
                const int column = (blanks + day - 1) % 7;
                // This is the free FirstWeekday(), not the element's method of the same name. The
                // remainder runs from 0 to 6, whereas the element's numbers run from 1 to 7, so
                // the two must not be mixed.
                EXPECT_EQ(WeekdayOf(PlusDays(month, day - 1)), (FirstWeekday() + column) % 7) << name << day;
            }
        }
    }
}

// A day with events is drawn once, bold, with a line under it: a mark that shows without its colour.
TEST_F(MonthTest, TodayIsRedAndDaysWithEventsAreUnderlinedExceptOnThePrinter) {
    // The marks are indexed from 0, so day d is at d - 1.
    std::vector<bool> marks(31, false);
    marks[2] = true;  // the 3rd
    marks[16] = true; // today, the 17th, has events too
    Place(Day(1, 7, 1996), marks);
    Draw(DrawFlag::Full);
    auto texts = Texts();
    ASSERT_EQ(texts.count(QStringLiteral("17")), 1u) << "drawn once, not struck twice";
    const auto today = texts.find(QStringLiteral("17"))->second;
    EXPECT_EQ(today.colour, QColor(255, 0, 0));
    // The 17th is a Wednesday in the third week.
    EXPECT_EQ(today.x, 100 + 3 * kColumn - 10);
    // Two digits are 10 wide, so the 17th in the third column starts at 100 + 36 - 10 = 126. Its
    // row is two below the first: 81 + 22 = 103.
    EXPECT_EQ(today.y, 50 + kTitle + kRow + 1 + 2 * kRow);
    ASSERT_EQ(texts.count(QStringLiteral("3")), 1u);
    const auto third = texts.find(QStringLiteral("3"))->second;
    EXPECT_EQ(third.colour, QColor(0, 0, 0));
    EXPECT_EQ(texts.count(QStringLiteral("4")), 1u);
    // A line under the digits of each day with events, inside its row; none under the others.
    const QStringList lines = surface_.CallsStartingWith(QStringLiteral("FillRect"));
    ASSERT_EQ(lines.size(), 2) << lines.join(u'\n').toStdString();
    // The line lies one pixel below the ascent of font 5. The check that follows keeps it within
    // the row of 11, so that it cannot run into the day beneath.
    const int underline = view_.context.FontAscent(5) + 1;
    ASSERT_LT(underline, kRow);
    // The expected line is one pixel high and as wide as the digits, 5 for one and 10 for two. It
    // is black under today as well, although today's digits are red.
    const auto line = [&](const RecordingSurface::TextCall& call, int width) {
        return QStringLiteral("FillRect %1,%2,%3,%4 solid #000000")
            .arg(call.x)
            .arg(call.y + underline)
            .arg(call.x + width)
            .arg(call.y + underline + 1);
    };
    EXPECT_TRUE(lines.contains(line(third, 5))) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines.contains(line(today, 10))) << lines.join(u'\n').toStdString();

    Draw(DrawFlag::Print, true);
    texts = Texts();
    EXPECT_EQ(texts.count(QStringLiteral("17")), 1u);
    EXPECT_EQ(texts.find(QStringLiteral("17"))->second.colour, QColor(0, 0, 0)) << "no red today on paper";
    ASSERT_EQ(texts.count(QStringLiteral("3")), 1u);
    EXPECT_EQ(texts.find(QStringLiteral("3"))->second.fontHeight, 11);
    // The 3rd and the 4th are neighbours with one digit each, so their positions differ by exactly
    // one column if the bold font is aligned by the same width.
    EXPECT_EQ(texts.find(QStringLiteral("3"))->second.x, texts.find(QStringLiteral("4"))->second.x - kColumn)
        << "the bold number is right-aligned like the others";
    EXPECT_TRUE(surface_.CallsStartingWith(QStringLiteral("FillRect")).isEmpty()) << "bold alone on paper";
}

TEST_F(MonthTest, TodayFollowsTheClockAtEachDrawing) {
    Place(Day(1, 7, 1996));
    // The clock passes midnight after the month has been placed, and no layout follows. The red
    // day can move to the 18th only if today is read while drawing.
    clock_.Set(MakeTime(18, 7, 1996, 0, 0, 1));
    Draw(DrawFlag::Full);
    const auto texts = Texts();
    EXPECT_EQ(texts.find(QStringLiteral("17"))->second.colour, QColor(0, 0, 0));
    EXPECT_EQ(texts.find(QStringLiteral("18"))->second.colour, QColor(255, 0, 0));
}

TEST_F(MonthTest, AnImmediateRedrawPaintsTitleAndDaysButLeavesTheWeekdayRow) {
    Place(Day(1, 7, 1996));
    Draw(DrawFlag::Immediate);
    const QStringList rectangles = surface_.CallsStartingWith(QStringLiteral("Rectangle"));
    // Two rectangles are cleared, the title band from 50 to 69 and the days from 80 to 146. The
    // gap between them is the weekday row, 50 + 19 = 69 to 69 + 11 = 80, whose initials stay as
    // they were.
    ASSERT_EQ(rectangles.size(), 2);
    EXPECT_TRUE(rectangles[0].startsWith(QStringLiteral("Rectangle 100,50,189,69 pen solid #ffffff")))
        << rectangles[0].toStdString();
    EXPECT_TRUE(rectangles[1].startsWith(QStringLiteral("Rectangle 100,80,189,146 pen solid #ffffff")))
        << rectangles[1].toStdString();
    for (const auto& call : surface_.texts)
        EXPECT_NE(call.y, 50 + kTitle)
            << "nothing is written on the weekday row: " << call.text.toStdString();
    EXPECT_EQ(Texts().find(QStringLiteral("1"))->second.y, 50 + kTitle + kRow + 1);
}

TEST_F(MonthTest, FindsTheDayOnTheEdgesOfItsBox) {
    // September 1996: the 1st is a Sunday in the last column, the 2nd opens the next row.
    Place(Day(1, 9, 1996));
    // The first row of days starts at 81, and the Sunday column at 100 + 72 = 172.
    const int firstRow = 50 + kTitle + kRow + 1;
    const int sundayX = 100 + 6 * kColumn;
    // A box reaches from one pixel left of its column to one column width past its start, so
    // Sunday's covers 171 to 184. Boxes are 14 wide but stand 12 apart, so neighbours share two
    // pixels: 112 lies in the boxes of the 2nd and the 3rd and goes to the 2nd, while 113 is the
    // 3rd's alone.
    const struct {
        const char* name;
        int x, y;
        TimeValue day;
    } cases[] = {
        {"left edge of the box is one pixel left of the column", sundayX - 1, firstRow, Day(1, 9, 1996)},
        {"right edge, one past the column, is outside", sundayX + kColumn + 1, firstRow, kNoDate},
        {"last pixel inside the right edge", sundayX + kColumn, firstRow, Day(1, 9, 1996)},
        {"top edge of the row", sundayX, firstRow, Day(1, 9, 1996)},
        {"bottom edge is the next row", 100, firstRow + kRow, Day(2, 9, 1996)},
        {"overlap of two boxes belongs to the first", 100 + kColumn, firstRow + kRow, Day(2, 9, 1996)},
        {"just past it, the next day", 100 + kColumn + 1, firstRow + kRow, Day(3, 9, 1996)},
        {"blank before day 1", 110, firstRow, kNoDate},
        {"weekday row", sundayX, firstRow - 1, kNoDate},
        {"title", 140, 55, kNoDate},
        {"after the last day", sundayX, firstRow + 5 * kRow, kNoDate},
        {"the 30th, last Monday", 100, firstRow + 5 * kRow, Day(30, 9, 1996)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(element_.DayAt(c.x, c.y), c.day) << c.name;
}

TEST_F(MonthTest, MouseLeadsIntoTheDiary) {
    Place(Day(1, 7, 1996));
    const int y = 50 + kTitle + kRow + 1 + 2 * kRow; // the week of the 15th
    // The point lies three pixels into the third column, at 127. The 15th is a Monday, so two
    // columns on is the 17th.
    MouseEvent onThe17th = view_.Mouse(100 + 2 * kColumn + 3, y);
    MouseEvent onTitle = view_.Mouse(140, 55);

    // The handler returns no element, unlike the default one, which returns the element itself.
    EXPECT_EQ(element_.OnLButtonDown(onThe17th), nullptr);
    EXPECT_EQ(view_.opened, std::vector<TimeValue>{Day(17, 7, 1996)});
    element_.OnLButtonDown(onTitle);
    EXPECT_EQ(view_.opened.size(), 1u) << "a click outside every day does nothing";

    // The posted command carries no date, so the day travels separately as the picked date. Both
    // have to arrive.
    element_.OnLButtonDblClk(onThe17th);
    EXPECT_EQ(view_.picked, Day(17, 7, 1996));
    EXPECT_EQ(view_.posted, std::vector<int>{Cmd::CalendarInsertDiaryEvent});

    // The double click has already left the 17th here. Without the reset, the right-button check
    // would pass even if the handler picked nothing.
    view_.picked = kNoDate;
    EXPECT_EQ(element_.OnRButtonDown(onThe17th), nullptr);
    EXPECT_EQ(view_.picked, Day(17, 7, 1996));
    element_.OnRButtonDown(onTitle);
    // The left button does nothing outside the days, but the right button still picks a date,
    // which is today and not kNoDate.
    EXPECT_EQ(view_.picked, Today()) << "outside every day, today";
}

// ---- the strip ----

TEST(CalendarStrip, CentresOnTheCurrentMonthWithOneMoreAfterThanBefore) {
    ScopedTestClock clock(MakeTime(17, 7, 1996));
    CalendarView view;
    const int h = kTitle + kRow * 7;
    // Only whole months are placed: a room of 4.5 heights takes four. They begin (n - 1) / 2
    // months before July, so four start in June and end in September, and a single one is July
    // itself.
    const struct {
        int height;
        std::vector<int> months;
    } cases[] = {
        {h * 4 + h / 2, {6, 7, 8, 9}},
        {h * 3, {6, 7, 8}},
        {h, {7}},
        {h - 1, {}},
    };
    for (const auto& c : cases) {
        CalendarStrip strip;
        // The arrows take 10 pixels above the months and 10 below.
        strip.SetRect(Rect(900, 4, 1000, 4 + 10 + c.height + 10));
        strip.Layout(view.context, DrawFlag::Full);
        std::vector<int> months;
        for (int i = 0; i < strip.MonthCount(); ++i)
            months.push_back(strip.MonthAt(i)->Month());
        EXPECT_EQ(months, c.months) << c.height;
        // With no room for a month the strip is empty, and there is no month 0 to ask.
        if (strip.MonthCount() > 0) {
            // Centred across the strip, stacked in the middle of the room between the arrows.
            const int top = 4 + 10 + (c.height - strip.MonthCount() * h) / 2;
            // The strip's middle is 950 and half of 89 truncates to 44, so a month runs from 906
            // to 995. For a room of 432 four months leave 48 over, which puts the top at 14 + 24 =
            // 38.
            EXPECT_EQ(strip.MonthAt(0)->GetRect(), Rect(950 - 44, top, 950 - 44 + 89, top + h));
            EXPECT_EQ(strip.MonthAt(0)->ContextMenuId(), 224);
            EXPECT_EQ(strip.MonthAt(0)->DefaultCommand(), Cmd::CalendarInsertDiaryEvent);
            EXPECT_EQ(strip.MonthAt(0)->GetHelpId(), 65782);
        }
    }
}

TEST(CalendarStrip, RightClickBesideTheMonthsPicksToday) {
    ScopedTestClock clock(MakeTime(17, 7, 1996));
    CalendarView view;
    CalendarStrip strip;
    // The strip has neither a rectangle nor a layout here, and its handler still has to pick
    // today.
    MouseEvent event = view.Mouse(1, 1);
    EXPECT_EQ(strip.OnRButtonDown(event), nullptr);
    EXPECT_EQ(view.picked, Day(17, 7, 1996));
}

} // namespace
