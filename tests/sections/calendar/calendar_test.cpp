// The Calendar section on the fixed-metric surface: the grid a page's shape gets, the months' places, the
// blocks of months a pair shows and turns by, This Month, Show/Hide Events with a holiday-only day, the
// header, the right click, and a page too small for a month.
#include "binder/month_element.h"
#include "resources/commands.h"
#include "sections/calendar/calendar_page.h"
#include "sections/calendar/calendar_pair.h"
#include "sections/calendar/calendar_section.h"
#include "sections/diary/diary_fixture.h"
#include "support/paint_whole.h"

#include <gtest/gtest.h>

namespace {

using diarytest::Day;

// On the recording surface a month is 89 x 96; a column of months needs 91.
constexpr QSize kMonth(89, 96);

// Stands in for the view on both of its sides, as the Diary fixture's host and as the
// CalendarHost. It keeps the last date handed to each call, and kNoDate means that the call has
// not come. Posted commands are dropped, so nothing here can depend on one being carried out.
class Host : public diarytest::Host, public CalendarHost {
public:
    void OpenDiaryFromCalendar(TimeValue date) override { opened = date; }
    void SetLastPickedCalendarDate(TimeValue date) override { picked = date; }
    void PostCalendarCommand(int) override {}
    TimeValue opened = kNoDate;
    TimeValue picked = kNoDate;
};

TEST(MonthGrid, TakesTheLargestCountInTheShapeNearestThePages) {
    // Counts seen here are 12, 6, 4 and 1, never the full number that would fit: 3 x 3 has room
    // for nine but shows six. The shape follows the room, so twelve become 4 x 3 in 5 x 5 but one
    // row of twelve in 13 x 1. If either direction has no room, both counts are 0.
    const struct {
        const char* name;
        int columnsFit, rowsFit;
        int columns, rows;
    } cases[] = {
        {"5 x 5 gives 12 in 4 x 3", 5, 5, 4, 3},
        {"1 x 7 gives 6 in one column", 1, 7, 1, 6},
        {"wide and low", 13, 1, 12, 1},
        {"2 x 2", 2, 2, 2, 2},
        {"3 x 3 gives 6 in 3 x 2", 3, 3, 3, 2},
        {"one month", 1, 1, 1, 1},
        {"too narrow", 0, 4, 0, 0},
        {"too low", 4, 0, 0, 0},
    };
    // For 5 x 5 the area is 545 x 575. A sixth column would need 6 x 91 = 546 and a sixth row 6 x
    // 96 = 576, so each is one short.
    for (const auto& c : cases) {
        // A little room to spare, never a whole month more.
        const MonthGrid grid = ChooseMonthGrid(c.columnsFit * 91 + 90, c.rowsFit * 96 + 95, kMonth);
        EXPECT_EQ(grid.columns, c.columns) << c.name;
        EXPECT_EQ(grid.rows, c.rows) << c.name;
    }
}

// Builds a Calendar pair on a recording surface and reads back its months, marks, header and
// commands. A test calls Make() for a pair at a date, acts on it, and looks through Months() or
// MonthOn(). After a change of size it must call Paint() again, because the months are placed when
// the pages are laid out.
class CalendarTest : public ::testing::Test {
protected:
    // Settings outlive a single test, so both are written each time. Events start hidden, and a
    // test about marks has to change that itself.
    void SetUp() override {
        Settings::WriteInt(Settings::kAnimatePages, 0);
        Settings::WriteInt(Settings::kCalendarShowEvents, 0);
    }
    // The pair goes first, while the document, section and host it was made with still exist.
    void TearDown() override { pair_.reset(); }

    // A pair whose pages have content areas of 250 x 350: six months each, two across and three down.
    CalendarPagePair& Make(TimeValue date, Rect rect = Rect(0, 0, 568, 395)) {
        // An earlier pair is destroyed only after the new one has been built. A test that needs
        // the old one gone first must reset pair_ itself.
        pair_ = std::make_unique<CalendarPagePair>(MakePageContext(&doc_, &host_, section_), date);
        pair_->SetRect(rect);
        Paint();
        return *pair_;
    }
    void Paint() { PaintWhole(*pair_, host_.context, surface_); }
    // Year and month are joined into one number, so January 1996 is 199601 and a failed comparison
    // can be read directly.
    std::vector<int> Months(PairSide side) const {
        std::vector<int> months;
        const CalendarPage* page = pair_->CalendarPageAt(side);
        for (int i = 0; i < page->MonthCount(); ++i)
            months.push_back(page->MonthAt(i)->Year() * 100 + page->MonthAt(i)->Month());
        return months;
    }
    // Returns null when neither page shows the month. The element belongs to its page, so fetch it
    // again after a change instead of keeping the pointer.
    MonthElement* MonthOn(int year, int month) const {
        for (PairSide side : {PairSide::Left, PairSide::Right}) {
            const CalendarPage* page = pair_->CalendarPageAt(side);
            for (int i = 0; i < page->MonthCount(); ++i)
                if (page->MonthAt(i)->Year() == year && page->MonthAt(i)->Month() == month)
                    return page->MonthAt(i);
        }
        return nullptr;
    }

    // June 1996 is today for This Month and for the right click.
    ScopedTestClock clock_{MakeTime(18, 6, 1996, 10, 0)};
    CTessarineDoc doc_;
    CalendarSection section_{doc_, SectionId::Calendar};
    Host host_;
    RecordingSurface surface_;
    std::unique_ptr<CalendarPagePair> pair_;
};

TEST_F(CalendarTest, APagePlacesItsMonthsWithEvenGapsAndKeepsThemWhileTheCountStays) {
    // Content 500 x 500: room for 5 x 5 months, which shows 12 in 4 columns and 3 rows.
    CalendarPage page(QColor(0, 255, 255), PairSide::Left, &doc_.Diary(), false);
    page.SetRect(Rect(0, 0, 528, 542));
    // The layout measures with this surface, so it must be attached before Layout() is called.
    host_.context.Attach(&surface_);
    page.Layout(host_.context, DrawFlag::Full);
    ASSERT_EQ(page.MonthCount(), 12);
    // Gaps: across (500 - 4 x 91) / 5 + 2 = 29, down (500 - 3 x 96) / 4 = 53.
    EXPECT_EQ(page.MonthAt(0)->GetRect(), Rect(36, 78, 125, 174));
    // Places are filled row by row, so month 5 is in the second column of the second row. A column
    // step is 89 + 29 = 118 and a row step 96 + 53 = 149, giving left 36 + 118 = 154 and top 78 +
    // 149 = 227.
    EXPECT_EQ(page.MonthAt(5)->GetRect(), Rect(154, 227, 243, 323));
    EXPECT_EQ(page.MonthAt(11)->GetRect(), Rect(390, 376, 479, 472));
    EXPECT_EQ(page.MonthAt(0)->ContextMenuId(), 233);
    EXPECT_EQ(page.MonthAt(0)->DefaultCommand(), Cmd::CalendarInsertDiaryEvent);
    EXPECT_EQ(page.MonthAt(0)->GetHelpId(), 65798);
    EXPECT_EQ(page.GetHelpId(), 65798);

    // Kept to compare the object itself: two more pixels leave the count at 12, so the page must
    // reuse its months. The next size changes the count, and the pointer is not used after that.
    MonthElement* first = page.MonthAt(0);
    page.SetRect(Rect(0, 0, 530, 542));
    page.Layout(host_.context, DrawFlag::Full);
    EXPECT_EQ(page.MonthAt(0), first) << "the same count keeps the same months";
    // 528 wide gave a content of 500, so 300 leaves 272, one short of the 273 that three columns
    // of 91 need.
    page.SetRect(Rect(0, 0, 300, 542));
    page.Layout(host_.context, DrawFlag::Full);
    EXPECT_EQ(page.MonthCount(), 6) << "2 columns fit: 6 in 2 x 3";
    host_.context.Detach();
}

TEST_F(CalendarTest, ThisMonthShowsTheYearOfTwelveMonthsAndPagesTurnByYears) {
    // With twelve months to a pair a block is a calendar year, so 3 March 1990 shows January to
    // December of that year.
    Make(Day(3, 3, 1990));
    EXPECT_EQ(pair_->MonthsPerPair(), 12);
    EXPECT_EQ(Months(PairSide::Left), (std::vector<int>{199001, 199002, 199003, 199004, 199005, 199006}));
    ASSERT_TRUE(pair_->OnCommand(Cmd::ThisMonth));
    EXPECT_EQ(Months(PairSide::Left), (std::vector<int>{199601, 199602, 199603, 199604, 199605, 199606}));
    EXPECT_EQ(Months(PairSide::Right), (std::vector<int>{199607, 199608, 199609, 199610, 199611, 199612}));
    EXPECT_EQ(pair_->LeftPage()->GetHeaderText(), QStringLiteral("January - June 1996"));
    EXPECT_EQ(pair_->RightPage()->GetHeaderText(), QStringLiteral("July - December 1996"));
    // The result is false although the pair has moved on, so the turn is checked by the first
    // month and not by this value.
    EXPECT_FALSE(pair_->TurnPage(TurnDirection::Forwards));
    EXPECT_EQ(pair_->FirstMonth(), Day(1, 1, 1997));
    EXPECT_EQ(Months(PairSide::Right).back(), 199712);
    // Two turns back from 1997 pass 1996 and reach 1995.
    pair_->TurnPage(TurnDirection::Back);
    pair_->TurnPage(TurnDirection::Back);
    EXPECT_EQ(pair_->FirstMonth(), Day(1, 1, 1995));
}

TEST_F(CalendarTest, ABlockFollowsTheMonthsPerPairWhenThePagesChangeShape) {
    Make(Day(18, 9, 1996));
    EXPECT_EQ(pair_->FirstMonth(), Day(1, 1, 1996));
    // One month a page: a block is two months.
    pair_->SetRect(Rect(0, 0, 320, 200));
    Paint();
    // The new size makes the block two months, but the pair stays at January, where the old block
    // began, and does not return to the September it was opened with.
    EXPECT_EQ(pair_->MonthsPerPair(), 2);
    EXPECT_EQ(pair_->FirstMonth(), Day(1, 1, 1996));
    // Blocks of two are counted from January: 1-2, 3-4, 5-6, 7-8, 9-10. September therefore starts
    // one, October falls on the right page, and the next turn gives November.
    pair_->GoTo(CalendarPosition(Day(18, 9, 1996)));
    EXPECT_EQ(pair_->FirstMonth(), Day(1, 9, 1996));
    EXPECT_EQ(Months(PairSide::Right), std::vector<int>{199610});
    pair_->TurnPage(TurnDirection::Forwards);
    EXPECT_EQ(pair_->FirstMonth(), Day(1, 11, 1996));
}

// Days are marked for the user's own events, shown unless the user hid them; holiday and theme entries
// (a week number every Monday) mark nothing.
TEST_F(CalendarTest, ShowEventsMarksTheUsersOwnEventsButNoHolidays) {
    const auto insert = [this](const char* description, TimeValue date, bool transient) {
        DiaryEventFields fields;
        fields.description = QString::fromLatin1(description);
        fields.date = date;
        auto event = std::make_unique<CDiaryEvent>(fields, nullptr);
        event->SetTransient(transient);
        doc_.Diary().Insert(std::move(event));
    };
    insert("Christmas Day", Day(25, 12, 1996), true);
    insert("Week 52", Day(23, 12, 1996), true);
    insert("Carol concert", Day(20, 12, 1996), false);

    // SetUp stored 0, so the setting is removed to test what happens when the user has never
    // chosen.
    Settings::Remove(Settings::kCalendarShowEvents);
    Make(Day(1, 12, 1996));
    MonthElement* december = MonthOn(1996, 12);
    ASSERT_TRUE(december);
    EXPECT_TRUE(december->IsMarked(20)) << "events are shown by default";
    EXPECT_FALSE(december->IsMarked(25)) << "a holiday is no event of the user's";
    EXPECT_FALSE(december->IsMarked(23)) << "nor a theme's week number";
    CommandState show, hide;
    ASSERT_TRUE(pair_->OnUpdateCommand(Cmd::ShowEvents, show));
    ASSERT_TRUE(pair_->OnUpdateCommand(Cmd::HideEvents, hide));
    // Of the two commands, the one that would change nothing is removed: Show while events are
    // shown, Hide while they are hidden.
    EXPECT_TRUE(show.removed);
    EXPECT_FALSE(hide.removed);
    CommandState both;
    pair_->OnUpdateCommand(Cmd::ShowHideEvents, both);
    EXPECT_TRUE(both.checked);

    ASSERT_TRUE(pair_->OnCommand(Cmd::HideEvents));
    EXPECT_FALSE(MonthOn(1996, 12)->IsMarked(20));
    // "show" still has removed set from the call above, so the update must clear the flag and not
    // merely leave it alone.
    ASSERT_TRUE(pair_->OnUpdateCommand(Cmd::ShowEvents, show));
    EXPECT_FALSE(show.removed);

    // The old pair is destroyed before the setting is read and the next pair made, so the choice
    // can reach the new one only through the settings. The default of -1 tells a missing value
    // from a stored 0.
    pair_.reset();
    EXPECT_EQ(Settings::ReadInt(Settings::kCalendarShowEvents, -1), 0)
        << "the choice is kept for the next pair";
    Make(Day(1, 12, 1996));
    EXPECT_FALSE(MonthOn(1996, 12)->IsMarked(20));
    pair_->OnCommand(Cmd::ShowEvents);
    EXPECT_TRUE(MonthOn(1996, 12)->IsMarked(20));
    EXPECT_FALSE(MonthOn(1996, 12)->IsMarked(25));
}

TEST_F(CalendarTest, ARightClickOnAPageOrBesideThePagesPicksToday) {
    Make(Day(1, 1, 1996));
    // Only the view is filled in, so the click falls on no particular day and today is picked, not
    // the January the pages start with.
    MouseEvent event;
    event.view = &host_;
    EXPECT_EQ(pair_->LeftPage()->OnRButtonDown(event), nullptr);
    EXPECT_EQ(host_.picked, Day(18, 6, 1996));
    // Cleared so that the second check cannot pass on the date left by the first click.
    host_.picked = kNoDate;
    EXPECT_EQ(pair_->OnRButtonDown(event), nullptr);
    EXPECT_EQ(host_.picked, Day(18, 6, 1996));
    EXPECT_EQ(pair_->GetRibbonId(), 218);
    EXPECT_EQ(pair_->GetHelpId(), 65782);
}

TEST_F(CalendarTest, APageTooSmallForAMonthShowsNoneAndStillTurns) {
    Make(Day(1, 1, 1996), Rect(0, 0, 150, 120));
    EXPECT_EQ(pair_->CalendarPageAt(PairSide::Left)->MonthCount(), 0);
    EXPECT_EQ(pair_->MonthsPerPair(), 0);
    EXPECT_TRUE(pair_->LeftPage()->GetHeaderText().isEmpty());
    // The block is now zero months long, so turning must not divide by the months per pair or
    // depend on there being a first month on the page.
    pair_->TurnPage(TurnDirection::Forwards);
    Paint();
    EXPECT_TRUE(
        surface_.CallsStartingWith(QStringLiteral("TextOut")).filter(QStringLiteral("January")).isEmpty());
}

} // namespace
