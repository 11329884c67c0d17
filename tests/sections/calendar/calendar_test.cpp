// The Calendar section on the fixed-metric surface: the grid a page's shape gets, the months' places, the
// blocks of months a pair shows and turns by, This Month, Show/Hide Events with a holiday-only day, the
// header, the right click, and a page too small for a month.
#include "binder/month_element.h"
#include "resources/commands.h"
#include "sections/calendar/calendar_page.h"
#include "sections/calendar/calendar_pair.h"
#include "sections/calendar/calendar_section.h"
#include "sections/diary/diary_fixture.h"

#include <gtest/gtest.h>

namespace {

using diarytest::Day;

// On the recording surface a month is 89 x 96; a column of months needs 91.
constexpr QSize kMonth(89, 96);

class Host : public diarytest::Host, public CalendarHost {
public:
    void OpenDiaryFromCalendar(TimeValue date) override { opened = date; }
    void SetLastPickedCalendarDate(TimeValue date) override { picked = date; }
    void PostCalendarCommand(int) override {}
    TimeValue opened = kNoDate;
    TimeValue picked = kNoDate;
};

TEST(MonthGrid, TakesTheLargestCountInTheShapeNearestThePages) {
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
    for (const auto& c : cases) {
        // A little room to spare, never a whole month more.
        const MonthGrid grid = ChooseMonthGrid(c.columnsFit * 91 + 90, c.rowsFit * 96 + 95, kMonth);
        EXPECT_EQ(grid.columns, c.columns) << c.name;
        EXPECT_EQ(grid.rows, c.rows) << c.name;
    }
}

class CalendarTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::writeInt(QStringLiteral("Settings"), QStringLiteral("AnimatePages"), 0);
        Settings::writeInt(QStringLiteral("Settings"), QStringLiteral("CalendarShowEvents"), 0);
    }
    void TearDown() override { pair.reset(); }

    // A pair whose pages have content areas of 250 x 350: six months each, two across and three down.
    CalendarPagePair& Make(TimeValue date, Rect rect = Rect(0, 0, 568, 395)) {
        pair = std::make_unique<CalendarPagePair>(MakePageContext(&doc, &host, section), date);
        pair->SetRect(rect);
        Paint();
        return *pair;
    }
    void Paint() {
        surface.Clear();
        host.context.Attach(&surface);
        pair->Update(host.context, DrawFlag::Full);
        host.context.Detach();
    }
    std::vector<int> Months(int side) const {
        std::vector<int> months;
        const CalendarPage* page = pair->CalendarPageAt(side);
        for (int i = 0; i < page->MonthCount(); ++i)
            months.push_back(page->MonthAt(i)->Year() * 100 + page->MonthAt(i)->Month());
        return months;
    }
    MonthElement* MonthOn(int year, int month) const {
        for (int side : {PairSide::Left, PairSide::Right}) {
            const CalendarPage* page = pair->CalendarPageAt(side);
            for (int i = 0; i < page->MonthCount(); ++i)
                if (page->MonthAt(i)->Year() == year && page->MonthAt(i)->Month() == month)
                    return page->MonthAt(i);
        }
        return nullptr;
    }

    ScopedTestClock clock{MakeTime(18, 6, 1996, 10, 0)};
    CTessarineDoc doc;
    CalendarSection section{doc, SectionId::Calendar};
    Host host;
    RecordingSurface surface;
    std::unique_ptr<CalendarPagePair> pair;
};

TEST_F(CalendarTest, APagePlacesItsMonthsWithEvenGapsAndKeepsThemWhileTheCountStays) {
    // Content 500 x 500: room for 5 x 5 months, which shows 12 in 4 columns and 3 rows.
    CalendarPage page(QColor(0, 255, 255), false, &doc.Diary(), false);
    page.SetRect(Rect(0, 0, 528, 542));
    host.context.Attach(&surface);
    page.Layout(host.context, DrawFlag::Full);
    ASSERT_EQ(page.MonthCount(), 12);
    // Gaps: across (500 - 4 x 91) / 5 + 2 = 29, down (500 - 3 x 96) / 4 = 53.
    EXPECT_EQ(page.MonthAt(0)->GetRect(), Rect(36, 78, 125, 174));
    EXPECT_EQ(page.MonthAt(5)->GetRect(), Rect(154, 227, 243, 323));
    EXPECT_EQ(page.MonthAt(11)->GetRect(), Rect(390, 376, 479, 472));
    EXPECT_EQ(page.MonthAt(0)->ContextMenuId(), 233);
    EXPECT_EQ(page.MonthAt(0)->DefaultCommand(), Cmd::CalendarInsertDiaryEvent);
    EXPECT_EQ(page.MonthAt(0)->GetHelpId(), 65798);
    EXPECT_EQ(page.GetHelpId(), 65798);

    MonthElement* first = page.MonthAt(0);
    page.SetRect(Rect(0, 0, 530, 542));
    page.Layout(host.context, DrawFlag::Full);
    EXPECT_EQ(page.MonthAt(0), first) << "the same count keeps the same months";
    page.SetRect(Rect(0, 0, 300, 542));
    page.Layout(host.context, DrawFlag::Full);
    EXPECT_EQ(page.MonthCount(), 6) << "2 columns fit: 6 in 2 x 3";
    host.context.Detach();
}

TEST_F(CalendarTest, ThisMonthShowsTheYearOfTwelveMonthsAndPagesTurnByYears) {
    Make(Day(3, 3, 1990));
    EXPECT_EQ(pair->MonthsPerPair(), 12);
    EXPECT_EQ(Months(PairSide::Left), (std::vector<int>{199001, 199002, 199003, 199004, 199005, 199006}));
    ASSERT_TRUE(pair->OnCommand(Cmd::ThisMonth));
    EXPECT_EQ(Months(PairSide::Left), (std::vector<int>{199601, 199602, 199603, 199604, 199605, 199606}));
    EXPECT_EQ(Months(PairSide::Right), (std::vector<int>{199607, 199608, 199609, 199610, 199611, 199612}));
    EXPECT_EQ(pair->LeftPage()->GetHeaderText(), QStringLiteral("January - June 1996"));
    EXPECT_EQ(pair->RightPage()->GetHeaderText(), QStringLiteral("July - December 1996"));
    EXPECT_FALSE(pair->TurnPage(TurnDirection::Forwards));
    EXPECT_EQ(pair->FirstMonth(), Day(1, 1, 1997));
    EXPECT_EQ(Months(PairSide::Right).back(), 199712);
    pair->TurnPage(TurnDirection::Back);
    pair->TurnPage(TurnDirection::Back);
    EXPECT_EQ(pair->FirstMonth(), Day(1, 1, 1995));
}

TEST_F(CalendarTest, ABlockFollowsTheMonthsPerPairWhenThePagesChangeShape) {
    Make(Day(18, 9, 1996));
    EXPECT_EQ(pair->FirstMonth(), Day(1, 1, 1996));
    // One month a page: a block is two months.
    pair->SetRect(Rect(0, 0, 320, 200));
    Paint();
    EXPECT_EQ(pair->MonthsPerPair(), 2);
    EXPECT_EQ(pair->FirstMonth(), Day(1, 1, 1996));
    pair->GoTo(CalendarPosition(Day(18, 9, 1996)));
    EXPECT_EQ(pair->FirstMonth(), Day(1, 9, 1996));
    EXPECT_EQ(Months(PairSide::Right), std::vector<int>{199610});
    pair->TurnPage(TurnDirection::Forwards);
    EXPECT_EQ(pair->FirstMonth(), Day(1, 11, 1996));
}

TEST_F(CalendarTest, ShowEventsMarksADayThatHasOnlyAHoliday) {
    DiaryEventFields fields;
    fields.description = QStringLiteral("Christmas Day");
    fields.date = Day(25, 12, 1996);
    auto holiday = std::make_unique<CDiaryEvent>(fields, nullptr);
    holiday->SetTransient(true);
    doc.Diary().Insert(std::move(holiday));

    Make(Day(1, 12, 1996));
    MonthElement* december = MonthOn(1996, 12);
    ASSERT_TRUE(december);
    EXPECT_FALSE(december->IsMarked(25)) << "events are not shown by default";
    CommandState show, hide;
    ASSERT_TRUE(pair->OnUpdateCommand(Cmd::ShowEvents, show));
    ASSERT_TRUE(pair->OnUpdateCommand(Cmd::HideEvents, hide));
    EXPECT_FALSE(show.removed);
    EXPECT_TRUE(hide.removed);

    ASSERT_TRUE(pair->OnCommand(Cmd::ShowEvents));
    december = MonthOn(1996, 12);
    EXPECT_TRUE(december->IsMarked(25));
    EXPECT_FALSE(december->IsMarked(24));
    ASSERT_TRUE(pair->OnUpdateCommand(Cmd::ShowEvents, show));
    EXPECT_TRUE(show.removed);
    CommandState both;
    pair->OnUpdateCommand(Cmd::ShowHideEvents, both);
    EXPECT_TRUE(both.checked);

    pair.reset();
    EXPECT_EQ(Settings::readInt(QStringLiteral("Settings"), QStringLiteral("CalendarShowEvents"), -1), 1)
        << "the choice is kept for the next pair";
    Make(Day(1, 12, 1996));
    EXPECT_TRUE(MonthOn(1996, 12)->IsMarked(25));
    pair->OnCommand(Cmd::HideEvents);
    EXPECT_FALSE(MonthOn(1996, 12)->IsMarked(25));
}

TEST_F(CalendarTest, ARightClickOnAPageOrBesideThePagesPicksToday) {
    Make(Day(1, 1, 1996));
    MouseEvent event;
    event.view = &host;
    EXPECT_EQ(pair->LeftPage()->OnRButtonDown(event), nullptr);
    EXPECT_EQ(host.picked, Day(18, 6, 1996));
    host.picked = kNoDate;
    EXPECT_EQ(pair->OnRButtonDown(event), nullptr);
    EXPECT_EQ(host.picked, Day(18, 6, 1996));
    EXPECT_EQ(pair->GetRibbonId(), 218);
    EXPECT_EQ(pair->GetHelpId(), 65782);
}

TEST_F(CalendarTest, APageTooSmallForAMonthShowsNoneAndStillTurns) {
    Make(Day(1, 1, 1996), Rect(0, 0, 150, 120));
    EXPECT_EQ(pair->CalendarPageAt(PairSide::Left)->MonthCount(), 0);
    EXPECT_EQ(pair->MonthsPerPair(), 0);
    EXPECT_TRUE(pair->LeftPage()->GetHeaderText().isEmpty());
    pair->TurnPage(TurnDirection::Forwards);
    Paint();
    EXPECT_TRUE(
        surface.CallsStartingWith(QStringLiteral("TextOut")).filter(QStringLiteral("January")).isEmpty());
}

} // namespace
