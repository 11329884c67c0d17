// Clicks on a day of a Calendar page in the real view: a click turns to the Diary at that day, and a double
// click opens a new event on that day, although its first click has already turned the pages.
#include "binder/item_sheets.h"
#include "binder/month_element.h"
#include "binder/tessarine_view.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "sections/calendar/calendar_page.h"
#include "sections/calendar/calendar_pair.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_section.h"
#include "sections/section_factory.h"
#include "support/scoped_hook.h"

#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Sends mouse and key events to a real view and checks which section and day it lands on. SetUp
// installs the Diary position maker and an event sheet that only records its date, then turns to
// the Calendar. PointOn() finds a day's place by asking the months shown, so the tests hold no
// pixel positions. The clock stands at 5 September 1996, which is the day the key tests count
// from.
class CalendarClicksTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::WriteInt(Settings::kAnimatePages, 0);
        // Set before a click can turn to the Diary, as the tests then read the Diary's date from
        // the pair's selection.
        view_.SetDiaryPositionMaker(MakeDiaryPosition);
        view_.Sheets().event = [this](const ItemSheetRequest& request) {
            sheetDates_.push_back(request.date);
        };
        view_.resize(1000, 700);
        view_.OnInitialUpdate();
        view_.SwitchToSection(SectionId::Calendar);
    }

    // A point inside the box of `date` on the Calendar pages.
    QPoint PointOn(TimeValue date) {
        // This cast gives null in another section and the result is used unchecked, so PointOn()
        // may be called only while the Calendar is shown.
        auto* pair = dynamic_cast<CalendarPagePair*>(view_.Pair());
        for (PairSide side : {PairSide::Left, PairSide::Right}) {
            CalendarPage* page = pair->CalendarPageAt(side);
            for (int i = 0; i < page->MonthCount(); ++i) {
                const MonthElement* month = page->MonthAt(i);
                const Rect r = month->GetRect();
                // The scan goes row by row from the top left, so the first hit is the top left
                // pixel of the day's box, and 2 is added each way to get off its edge. The right
                // and bottom edges are not part of the rectangle.
                for (int y = r.top; y < r.bottom; ++y)
                    for (int x = r.left; x < r.right; ++x)
                        if (month->DayAt(x, y) == date)
                            return QPoint(x + 2, y + 2);
            }
        }
        // ADD_FAILURE does not stop the test: the caller goes on with the null point (0, 0), and
        // the test is still reported as failed.
        ADD_FAILURE() << "no box for the date";
        return {};
    }

    // Declared before the document and the view, so that both are built under the test date and
    // not the real one.
    ScopedTestClock clock_{MakeTime(5, 9, 1996, 10, 0)};
    CTessarineDoc doc_{false, MakeSectionFactory()};
    CTessarineView view_{&doc_, nullptr};
    std::vector<TimeValue> sheetDates_;
};

TEST_F(CalendarClicksTest, AClickTurnsToTheDiaryAtTheDay) {
    QTest::mouseClick(&view_, Qt::LeftButton, Qt::NoModifier, PointOn(MakeTime(17, 9, 1996)));
    ASSERT_EQ(view_.CurrentSection(), SectionId::Diary);
    EXPECT_EQ(view_.Pair()->Selection().Date(), MakeTime(17, 9, 1996));
}

TEST_F(CalendarClicksTest, ADoubleClickOnThe17thOpensANewEventOnThe17th) {
    // A double click comes as press, release, press, double click, release.
    const QPoint at = PointOn(MakeTime(17, 9, 1996));
    // The point was worked out once, before the first press. That first click turns to the Diary,
    // where PointOn() would find no Calendar pair.
    QTest::mousePress(&view_, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&view_, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mousePress(&view_, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseDClick(&view_, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(&view_, Qt::LeftButton, Qt::NoModifier, at);
    QCoreApplication::processEvents(); // the command is posted
    // Comparing the whole list checks the count as well as the day: one sheet for the 17th, not
    // two, and not one for today, the 5th.
    EXPECT_EQ(sheetDates_, std::vector<TimeValue>{MakeTime(17, 9, 1996)});
    EXPECT_EQ(view_.CurrentSection(), SectionId::Diary);
    EXPECT_EQ(view_.LastPickedCalendarDate(), MakeTime(17, 9, 1996));
}

TEST_F(CalendarClicksTest, TheKeysMoveTheFramedDayAndEnterOpensTheDiaryThere) {
    // The number of months in a pair depends on the size of the view, so the Page Up and Page Down
    // cases are worked out from it instead of fixed dates.
    const int perPair = dynamic_cast<CalendarPagePair*>(view_.Pair())->MonthsPerPair();
    ASSERT_GT(perPair, 0);
    const TimeValue today = MakeTime(5, 9, 1996);
    // Left and Right move by a day, Up and Down by a week, Page Up and Page Down by a whole pair.
    // From the 5th, Right, Right, Down gives 5 + 1 + 1 + 7 = 14 September, and Up gives 29 August.
    // The case with no keys opens today.
    const struct {
        std::vector<Qt::Key> keys;
        TimeValue opened;
    } cases[] = {
        {{}, today},
        {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down}, MakeTime(14, 9, 1996)},
        {{Qt::Key_Up}, MakeTime(29, 8, 1996)},
        {{Qt::Key_PageDown}, AddMonths(today, perPair)},
        {{Qt::Key_PageUp, Qt::Key_Left}, PlusDays(AddMonths(today, -perPair), -1)},
        {{Qt::Key_PageDown, Qt::Key_PageDown}, AddMonths(today, 2 * perPair)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.keys.size()));
        view_.SwitchToSection(SectionId::Calendar);
        // Puts the frame back on today, so that a case does not start from the day the one before
        // it opened.
        dynamic_cast<CalendarPagePair*>(view_.Pair())->OnCommand(Cmd::ThisMonth);
        for (Qt::Key key : c.keys)
            QTest::keyClick(&view_, key);
        QTest::keyClick(&view_, Qt::Key_Return);
        ASSERT_EQ(view_.CurrentSection(), SectionId::Diary);
        EXPECT_EQ(view_.Pair()->Selection().Date(), c.opened);
    }
}

TEST_F(CalendarClicksTest, TheFramedDayStopsAtTheDiarysLastDay) {
    // The clock is moved before This Month, which takes the framed day from it.
    clock_.Set(MakeTime(30, 12, 2030, 10, 0));
    view_.SwitchToSection(SectionId::Calendar);
    dynamic_cast<CalendarPagePair*>(view_.Pair())->OnCommand(Cmd::ThisMonth);
    // The first Right reaches 31 December 2030. The second Right, the week down and the page down
    // would all pass it, and must leave the frame there.
    for (Qt::Key key : {Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_PageDown})
        QTest::keyClick(&view_, key);
    QTest::keyClick(&view_, Qt::Key_Return);
    EXPECT_EQ(view_.Pair()->Selection().Date(), MakeTime(31, 12, 2030));
}

} // namespace
