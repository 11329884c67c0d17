// Events on the pages: gathering, order within a day, theme lines, overflowing days.
#include "diary_fixture.h"

#include "datetime/date_format.h"
#include "datetime/names.h"
#include "sections/diary/diary_events.h"

#include <QLocale>

#include <algorithm>
#include <utility>
#include <vector>

using namespace diarytest;

TEST_F(DiaryTest, UntimedEventsComeFirstThenByTimeWithEqualTimesInStoreOrder) {
    const TimeValue day = Day(18, 9, 1996);
    // Stored out of time order on purpose. The two events at ten differ in store order alone,
    // which must decide between them.
    AddEvent(QStringLiteral("B ten"), day, MakeSpan(0, 10, 0));
    AddEvent(QStringLiteral("A untimed"), day);
    AddEvent(QStringLiteral("C nine"), day, MakeSpan(0, 9, 0));
    AddEvent(QStringLiteral("D ten too"), day, MakeSpan(0, 10, 0));
    AddEvent(QStringLiteral("E afternoon"), day, MakeSpan(0, 14, 30), MakeSpan(0, 15, 0));
    Make(day, 3);
    EXPECT_EQ(LinesOf(day),
              (QStringList{QStringLiteral("A untimed"), QStringLiteral("C nine"), QStringLiteral("B ten"),
                           QStringLiteral("D ten too"), QStringLiteral("E afternoon")}));
    // Stored timed lines hang under the time column.
    DayBox* box = BoxFor(day);
    // Measured with the same drawing context as the page, so the two widths can be compared
    // exactly.
    const int column = DiaryPage::MeasureTimeColumn(host_.context, false);
    EXPECT_EQ(box->TimeColumn(), column);
    EXPECT_EQ(box->LineAt(1)->TabStop(), column);
    EXPECT_TRUE(box->LineAt(1)->TabMode());
    EXPECT_EQ(box->LineAt(4)->TabStop(), column) << "a time range hangs its wrapped lines too";
    EXPECT_EQ(box->LineAt(0)->TabStop(), 0) << "an untimed event wraps from the left edge";
    EXPECT_EQ(box->LineAt(0)->SortKey(), 0);
    // The sort key of a timed event is its start in minutes after midnight, here 870. The end of
    // the range plays no part.
    EXPECT_EQ(box->LineAt(4)->SortKey(), 14 * 60 + 30);
}

// Compares the measured column with a full search over the 1440 minutes of a day. A measurement
// that tried a single sample time would fail for at least some of these faces, since the widest
// time depends on the widths of the digits and markers.
TEST_F(DiaryTest, TheTimeColumnHoldsEveryTimeOfTheDayAndABlank) {
    // Faces in which the morning marker, or a digit, is wider than the others.
    struct Case {
        const char* name;
        QLocale locale;
        std::vector<std::pair<char32_t, int>> widths;
    } cases[] = {
        {"a wide A", QLocale(QLocale::English, QLocale::UnitedStates), {{U'A', 14}, {U'P', 8}}},
        {"a wide a", QLocale(QLocale::English, QLocale::UnitedKingdom), {{U'a', 12}, {U'p', 6}}},
        {"wide digits", QLocale(QLocale::English, QLocale::UnitedStates), {{U'0', 4}, {U'4', 11}, {U'8', 9}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Times are formatted by the locale in force, so it has to be set before anything is
        // measured; it lasts for this one case.
        ScopedDateNames names(c.locale);
        RecordingSurface measuring;
        // Gives all characters the same width first, then changes a few. The reverse order would
        // wipe out the special widths.
        measuring.SetAllCharWidths(6);
        for (const auto& [ch, width] : c.widths)
            measuring.SetCharWidth(ch, width);
        DrawContext context;
        context.CreateFonts(DrawContext::ScreenFontTable(), 100);
        context.Attach(&measuring);
        int widest = 0;
        // The time is passed in seconds, hence the factor of 60. The blank is part of the measured
        // text because the column includes the gap after the time.
        for (int minute = 0; minute < 24 * 60; ++minute)
            widest = std::max(widest, measuring.TextExtent(FormatTimeOfDay(minute * 60) + u' ').width());
        EXPECT_EQ(DiaryPage::MeasureTimeColumn(context, false), widest);
        // The second form is wider by exactly one more blank, which is 6 in these faces, as no
        // case changes the width of a blank.
        EXPECT_EQ(DiaryPage::MeasureTimeColumn(context, true),
                  widest + measuring.TextExtent(QStringLiteral(" ")).width());
        // The surface is local to this pass of the loop, so the context lets go of it before both
        // are destroyed.
        context.Detach();
    }
}

TEST_F(DiaryTest, ThemeEventsAreGreyWithTheirOwnMenuAndNoHangingColumn) {
    const TimeValue day = Day(19, 9, 1996);
    // Has a time, so it is sorted among the others: at 20:00 it comes after the dentist at 9:00
    // although it was stored first.
    AddEvent(QStringLiteral("Harvest moon"), day, MakeSpan(0, 20, 0), kNoTime, true);
    AddEvent(QStringLiteral("Dentist"), day, MakeSpan(0, 9, 0));
    Make(day, 3);
    DayBox* box = BoxFor(day);
    ASSERT_EQ(box->ChildCount(), 2);
    EventLine* theme = box->LineAt(1);
    EventLine* own = box->LineAt(0);
    EXPECT_TRUE(theme->IsTransient());
    // Zero in spite of its time. A timed event of the user's own would hang under the time column.
    EXPECT_EQ(theme->TabStop(), 0);
    // The menu, the default command and the help topic all differ from those of the user's own
    // event checked below.
    EXPECT_EQ(theme->ContextMenuId(), 238);
    EXPECT_EQ(theme->DefaultCommand(), 32888);
    EXPECT_EQ(theme->GetHelpId(), 65809);
    EXPECT_EQ(own->ContextMenuId(), 216);
    EXPECT_EQ(own->DefaultCommand(), 32775);
    EXPECT_EQ(own->GetHelpId(), 65789);
    // Stays false when the text was never drawn, so a missing line fails the test as well as a
    // wrong colour.
    bool grey = false;
    for (const auto& text : surface_.texts)
        if (text.text.contains(QStringLiteral("Harvest")))
            grey = text.colour == QColor(128, 128, 128);
    EXPECT_TRUE(grey);
}

TEST_F(DiaryTest, RepeatingEventsAreGatheredOnceAndShownOnEveryDayTheyOccur) {
    // Begins two weeks before the shown week, so it must be found by its occurrences and not by
    // its start date. The two single events lie outside the week on either side.
    AddRepeating(QStringLiteral("Standup"), Day(2, 9, 1996), Interval::FromUnit(3, 1));
    AddEvent(QStringLiteral("Long ago"), Day(3, 3, 1990));
    AddEvent(QStringLiteral("Later"), Day(3, 3, 2000));
    Make(Day(18, 9, 1996), 3);
    int standups = 0;
    for (CDiaryEvent* event : pair_->ShownEvents())
        standups += event->Description() == QStringLiteral("Standup");
    // Seven days show the event but the list holds it once; each day works out for itself whether
    // the event occurs there.
    EXPECT_EQ(standups, 1);
    EXPECT_EQ(pair_->ShownEvents().size(), 1u);
    for (int d = 16; d <= 22; ++d)
        EXPECT_EQ(LinesOf(Day(d, 9, 1996)), QStringList{QStringLiteral("Standup")}) << d;
}

TEST_F(DiaryTest, AMonthlyEventFromThe31stShowsOnTheLastDayOfShortMonths) {
    // Neither February nor April has a 31st, so the event falls back to the 28th in 1997 and to
    // the 30th. It must not be skipped or run over into the next month.
    AddRepeating(QStringLiteral("Rent due"), Day(31, 1, 1997), Interval::FromUnit(kUnitMonth, 1));
    const struct {
        TimeValue page, due, after;
    } weeks[] = {{Day(26, 2, 1997), Day(28, 2, 1997), Day(3, 3, 1997)},
                 {Day(30, 4, 1997), Day(30, 4, 1997), Day(1, 5, 1997)}};
    for (const auto& week : weeks) {
        Make(week.page, 3);
        EXPECT_EQ(LinesOf(week.due), QStringList{QStringLiteral("Rent due")});
        EXPECT_TRUE(LinesOf(week.after).isEmpty());
    }
}

// The range covers the week from 16 September. The three events are stored in mixed date order,
// with one before the range and one after it, and the one inside must still be the only result.
TEST_F(DiaryTest, GatheringStopsAtTheFirstEventEndingBeforeTheRange) {
    AddEvent(QStringLiteral("in"), Day(18, 9, 1996));
    AddEvent(QStringLiteral("before"), Day(1, 9, 1996));
    AddEvent(QStringLiteral("after"), Day(1, 10, 1996));
    const auto all = GatherEvents(doc_.Diary(), Day(16, 9, 1996), Day(23, 9, 1996));
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->Description(), QStringLiteral("in"));
    // Lies inside the range, so the last argument alone decides: false leaves theme events out and
    // gives 1, true takes them in and gives 2.
    AddEvent(QStringLiteral("holiday"), Day(17, 9, 1996), kNoTime, kNoTime, true);
    EXPECT_EQ(GatherEvents(doc_.Diary(), Day(16, 9, 1996), Day(23, 9, 1996), false).size(), 1u);
    EXPECT_EQ(GatherEvents(doc_.Diary(), Day(16, 9, 1996), Day(23, 9, 1996), true).size(), 2u);
}

TEST_F(DiaryTest, ADayWithMoreEventsThanFitScrollsWithArrows) {
    const TimeValue day = Day(18, 9, 1996);
    Make(day, 4);
    DayBox* box = BoxFor(day);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->Arrows().IsEnabled());
    // Measured on the empty day, so the number of events added below follows from the fonts and
    // the page size instead of being fixed.
    const int rows = box->VisibleRows();
    ASSERT_GT(rows, 0);
    for (int i = 0; i < rows + 3; ++i)
        AddEvent(QStringLiteral("Event %1").arg(i), day, MakeSpan(0, 8, i));
    pair_->SetLayout(32841); // refill and lay out again
    Paint();
    // Looked up again, because the pair was filled and laid out anew and the earlier pointer may
    // no longer belong to it.
    box = BoxFor(day);
    // Lines that do not fit are still kept as children; they are reached by scrolling.
    EXPECT_EQ(box->ChildCount(), rows + 3);
    EXPECT_TRUE(box->Arrows().IsEnabled());
    // The arrows take room at the right, so the lines have to be laid out narrower by that much or
    // they would run beneath them.
    EXPECT_EQ(box->ExtraRightMargin(), ScrollingLineList::kArrowWidth);
    EXPECT_GT(box->ScrollMaximum(), 0);
    EXPECT_LT(box->VisibleRows(), box->ChildCount());
    // Its neighbour with one event has none.
    AddEvent(QStringLiteral("Lone"), Day(19, 9, 1996));
    pair_->SetLayout(32841);
    Paint();
    EXPECT_FALSE(BoxFor(Day(19, 9, 1996))->Arrows().IsEnabled());
}

TEST_F(DiaryTest, ClickingSelectsAnEventOrADay) {
    const TimeValue day = Day(18, 9, 1996);
    CDiaryEvent* event = AddEvent(QStringLiteral("Lunch"), day, MakeSpan(0, 12, 0));
    Make(day, 3);
    DayBox* box = BoxFor(day);
    EventLine* line = box->LineAt(0);
    MouseEvent click;
    click.view = &host_;
    click.pair = pair_.get();
    // Two units inside the corner, so that the point surely falls on the line and not on its edge.
    click.x = line->Left() + 2;
    click.y = line->Top() + 2;
    Element* hit = pair_->HitTest(click.x, click.y);
    ASSERT_EQ(hit, line);
    EXPECT_EQ(hit->OnLButtonDown(click), nullptr);
    EXPECT_EQ(pair_->CurrentSelection().Event(), event);
    EXPECT_EQ(pair_->CurrentSelection().Date(), day);
    EXPECT_TRUE(box->LineAt(0)->IsHighlighted());
    // A click on an empty part of another day selects that day alone.
    DayBox* other = BoxFor(Day(19, 9, 1996));
    click.x = other->Left() + 5;
    // This day has no events, so a point just above its bottom edge meets the box itself and no
    // line.
    click.y = other->Bottom() - 3;
    Element* empty = pair_->HitTest(click.x, click.y);
    ASSERT_EQ(empty, other);
    empty->OnLButtonDown(click);
    EXPECT_EQ(pair_->CurrentSelection().Event(), nullptr);
    EXPECT_EQ(pair_->CurrentSelection().Date(), Day(19, 9, 1996));
    // Selecting another day must also take the highlight off the event selected before.
    EXPECT_FALSE(box->LineAt(0)->IsHighlighted());
    EXPECT_TRUE(other->IsSelectedDate());
}

TEST_F(DiaryTest, DaysPastTheDiarysEndAreGreyEmptyAndCannotBeSelected) {
    // A daily series runs on past the end; the last week ends on Sunday 4 January 2031.
    AddRepeating(QStringLiteral("Walk"), Day(1, 12, 2030), Interval::FromUnit(kUnitDay, 1));
    Make(Day(31, 12, 2030), 3);
    DayBox* last = BoxFor(Day(31, 12, 2030));
    DayBox* beyond = BoxFor(Day(1, 1, 2031));
    ASSERT_NE(last, nullptr);
    ASSERT_NE(beyond, nullptr);
    // 31 December 2030 is the last day of the diary, and the same week runs on into January, so
    // both kinds of day are on the pages at once.
    EXPECT_FALSE(last->IsOutsideDiary());
    EXPECT_TRUE(beyond->IsOutsideDiary());
    EXPECT_EQ(LinesOf(Day(31, 12, 2030)), QStringList{QStringLiteral("Walk")});
    // The series has no end date and would occur on this day too, so the day is empty because of
    // the diary's limit.
    EXPECT_TRUE(LinesOf(Day(1, 1, 2031)).isEmpty());
    bool grey = false;
    for (const auto& text : surface_.texts)
        if (text.text.trimmed() == QStringLiteral("1"))
            grey = grey || text.colour == QColor(128, 128, 128);
    EXPECT_TRUE(grey) << "the day past the end is drawn grey";

    // Picks a day other than the one clicked, so that a click without effect can be told from one
    // that moved the selection.
    pair_->Select(DiarySelection(nullptr, Day(30, 12, 2030)));
    MouseEvent click;
    click.view = &host_;
    click.pair = pair_.get();
    click.x = beyond->Left() + 5;
    click.y = beyond->Bottom() - 3;
    pair_->HitTest(click.x, click.y)->OnLButtonDown(click);
    EXPECT_EQ(pair_->CurrentSelection().Date(), Day(30, 12, 2030));
    // The keys stop at the last day too.
    KeyEvent down;
    down.key = Qt::Key_Down;
    down.pair = pair_.get();
    pair_->Select(DiarySelection(nullptr, Day(31, 12, 2030)));
    pair_->OnKeyDown(down);
    // Down would normally turn to the following day; at the diary's last day the selection stays
    // where it is.
    EXPECT_EQ(pair_->CurrentSelection().Date(), Day(31, 12, 2030));
}
