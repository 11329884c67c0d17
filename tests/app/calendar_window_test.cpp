// The calendar strip in the real window: the View menu hides and shows it, and the pages take the room it
// leaves; it follows the page shown, scrolls with the wheel and its arrows, marks the days of the user's
// own events and shows whole months; in the Calendar section the View menu offers only the events command
// that applies.
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/binder_page.h"
#include "binder/calendar_strip.h"
#include "binder/command_router_menu.h"
#include "binder/item_sheets.h"
#include "binder/month_element.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "data/diary_event.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

namespace {

// The View menu as the menu bar fills it just before it opens.
QMenu* OpenViewMenu(CMainFrame& frame) {
    // Emitting the signal by hand runs the same filling code as a real opening, without a popup
    // that would wait for the mouse. The text is compared with its ampersand because an action
    // keeps the mnemonic mark in its text.
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->text() == QLatin1String("&View") && action->menu()) {
            emit action->menu()->aboutToShow();
            return action->menu();
        }
    }
    // Null means the bar has no such menu, so callers assert the result before they use it.
    return nullptr;
}

// Looks an item up by its command number. Null means the menu does not offer the command, which
// the tests also use to check that an item is absent.
QAction* ItemOf(QMenu& menu, int command) {
    for (QAction* action : menu.actions())
        if (CommandOfAction(action) == command)
            return action;
    return nullptr;
}

class CalendarWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Remove(Settings::kLastUsedFile);
        Settings::Remove(Settings::kShowCalendar);
        Settings::Remove(Settings::kCalendarShowEvents);
    }
};

TEST_F(CalendarWindowTest, TheViewMenuHidesAndShowsTheStripAndThePagesTakeItsRoom) {
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1000, 700)));
    app.Frame()->show();
    QApplication::processEvents();
    CTessarineView& view = *app.View();
    ASSERT_TRUE(view.CalendarShown()) << "shown unless the settings say otherwise";
    const int shownPair = view.PairRect().Width();
    const int shownPage = view.Pair()->LeftPage()->Width();
    view.BackingImage(); // a paint lays the strip out
    EXPECT_GT(view.Calendar()->MonthCount(), 0);

    QMenu* menu = OpenViewMenu(*app.Frame());
    ASSERT_TRUE(menu);
    QAction* calendar = ItemOf(*menu, Cmd::ShowCalendar);
    ASSERT_TRUE(calendar);
    EXPECT_TRUE(calendar->isChecked());
    calendar->trigger();

    EXPECT_FALSE(view.CalendarShown());
    EXPECT_EQ(Settings::ReadInt(Settings::kShowCalendar, -1), 0);
    const int width = MonthElement::MeasureMonth(view.SharedContext()).width();
    const int widened = view.PairRect().Width() - shownPair;
    EXPECT_GE(widened, width + 1) << "the calendar's width and its gaps, less an odd pixel";
    EXPECT_LE(widened, width + 3);
    EXPECT_GT(view.Pair()->LeftPage()->Width(), shownPage);

    menu = OpenViewMenu(*app.Frame());
    calendar = ItemOf(*menu, Cmd::ShowCalendar);
    ASSERT_TRUE(calendar);
    EXPECT_FALSE(calendar->isChecked());
    calendar->trigger();
    EXPECT_TRUE(view.CalendarShown());
    EXPECT_EQ(view.PairRect().Width(), shownPair);
    EXPECT_EQ(view.Pair()->LeftPage()->Width(), shownPage);
}

TEST_F(CalendarWindowTest, TheCalendarsViewMenuOffersOnlyTheEventsCommandThatApplies) {
    CTessarineApp app;
    ASSERT_TRUE(app.InitInstance({}, QSize(1000, 700)));
    app.View()->SwitchToSection(SectionId::Calendar);
    QMenu* menu = OpenViewMenu(*app.Frame());
    ASSERT_TRUE(menu);
    // Events are shown unless the user hid them.
    ASSERT_TRUE(ItemOf(*menu, Cmd::HideEvents));
    EXPECT_FALSE(ItemOf(*menu, Cmd::ShowEvents));
    ItemOf(*menu, Cmd::HideEvents)->trigger();
    menu = OpenViewMenu(*app.Frame());
    EXPECT_FALSE(ItemOf(*menu, Cmd::HideEvents));
    ASSERT_TRUE(ItemOf(*menu, Cmd::ShowEvents));
    ItemOf(*menu, Cmd::ShowEvents)->trigger();
    menu = OpenViewMenu(*app.Frame());
    EXPECT_TRUE(ItemOf(*menu, Cmd::HideEvents));
}

// ---- the strip's months ----

class StripWindowTest : public CalendarWindowTest {
protected:
    void SetUp() override {
        CalendarWindowTest::SetUp();
        Settings::WriteInt(Settings::kAnimatePages, 0);
        ASSERT_TRUE(app_.InitInstance({}, QSize(1280, 900)));
        app_.Frame()->resize(1280, 900);
        app_.Frame()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(app_.Frame()));
        View().BackingImage();
    }
    CTessarineView& View() { return *app_.View(); }
    CalendarStrip& Strip() { return *View().Calendar(); }
    TimeValue Middle() {
        View().BackingImage();
        return Strip().MonthAt((Strip().MonthCount() - 1) / 2)->FirstDay();
    }
    QPoint InStrip() const {
        const Rect r = app_.View()->Calendar()->GetRect();
        return QPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    }
    void Wheel(QPoint at, int delta) {
        QWheelEvent event(at, View().mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(&View(), &event);
    }
    // The month of the strip that shows `date`, or none.
    MonthElement* MonthShowing(TimeValue date) {
        View().BackingImage();
        for (int i = 0; i < Strip().MonthCount(); ++i)
            if (Strip().MonthAt(i)->Month() == MonthOf(date) && Strip().MonthAt(i)->Year() == YearOf(date))
                return Strip().MonthAt(i);
        return nullptr;
    }

    ScopedTestClock clock_{MakeTime(3, 1, 2027, 9, 0)};
    CTessarineApp app_;
};

TEST_F(StripWindowTest, FollowsThePageShownButStaysPutForAMonthItShows) {
    ASSERT_EQ(Middle(), MakeTime(1, 1, 2027));
    View().GoToDiaryDate(MakeTime(10, 9, 1996));
    EXPECT_EQ(Middle(), MakeTime(1, 9, 1996)) << "not around today";
    const TimeValue first = Strip().FirstMonth();
    // A month on show does not move the strip, so that a click on one of its days stays under the pointer.
    View().GoToDiaryDate(MakeTime(20, 10, 1996));
    EXPECT_EQ(Strip().FirstMonth(), first);
    // Tasks have no dates: the strip goes back to today.
    View().SwitchToSection(SectionId::Tasks);
    EXPECT_EQ(Middle(), MakeTime(1, 1, 2027));
}

TEST_F(StripWindowTest, TheWheelAndTheArrowsScrollAMonthAtATime) {
    const TimeValue first = Strip().FirstMonth();
    Wheel(InStrip(), -QWheelEvent::DefaultDeltasPerStep);
    EXPECT_EQ(Strip().FirstMonth(), AddMonths(first, 1)) << "turned towards the user: later";
    Wheel(InStrip(), 2 * QWheelEvent::DefaultDeltasPerStep);
    EXPECT_EQ(Strip().FirstMonth(), AddMonths(first, -1));
    Wheel(InStrip(), 60);
    EXPECT_EQ(Strip().FirstMonth(), AddMonths(first, -1)) << "half a notch waits for the other half";
    Wheel(InStrip(), 60);
    EXPECT_EQ(Strip().FirstMonth(), AddMonths(first, -2));
    const Rect pair = View().PairRect();
    Wheel(QPoint((pair.left + pair.right) / 2, (pair.top + pair.bottom) / 2),
          QWheelEvent::DefaultDeltasPerStep);
    EXPECT_EQ(Strip().FirstMonth(), AddMonths(first, -2)) << "the wheel over the pages is theirs";

    const Rect down = Strip().Arrows().DownStrip();
    QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint((down.left + down.right) / 2, down.top + 2));
    EXPECT_EQ(Strip().FirstMonth(), AddMonths(first, -1));
    const Rect up = Strip().Arrows().UpStrip();
    QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint((up.left + up.right) / 2, up.top + 2));
    QTest::mouseClick(&View(), Qt::LeftButton, {}, QPoint((up.left + up.right) / 2, up.top + 2));
    EXPECT_EQ(Strip().FirstMonth(), AddMonths(first, -3));

    // Not before the diary's first month.
    View().GoToDiaryDate(MakeTime(1, 1, 1980));
    for (int i = 0; i < 30; ++i)
        Wheel(InStrip(), QWheelEvent::DefaultDeltasPerStep);
    EXPECT_EQ(Strip().FirstMonth(), MakeTime(1, 12, 1979));
}

TEST_F(StripWindowTest, MarksTheDaysOfTheUsersOwnEventsOnly) {
    // A new planner has the holidays of the country: 1 January is New Year's Day.
    ASSERT_NE(MonthShowing(MakeTime(1, 1, 2027)), nullptr);
    EXPECT_FALSE(MonthShowing(MakeTime(1, 1, 2027))->IsMarked(1)) << "a holiday is no event of the user's";
    DiaryEventFields fields;
    fields.description = QStringLiteral("Dentist");
    fields.date = MakeTime(12, 1, 2027);
    View().SwitchToSection(SectionId::Diary);
    View().Pair()->InsertItem(std::make_unique<CDiaryEvent>(fields, nullptr), InsertMode::Add);
    EXPECT_TRUE(MonthShowing(MakeTime(1, 1, 2027))->IsMarked(12));
    EXPECT_FALSE(MonthShowing(MakeTime(1, 1, 2027))->IsMarked(13));
}

// At every size the last month keeps its bottom row, above the window's edge.
TEST_F(StripWindowTest, ShowsOnlyWholeMonths) {
    for (const QSize size : {QSize(1280, 900), QSize(1920, 1080), QSize(584, 410), QSize(1000, 700)}) {
        app_.Frame()->resize(size);
        QApplication::processEvents();
        View().BackingImage();
        ASSERT_GT(Strip().MonthCount(), 0) << size.width();
        const Rect last = Strip().MonthAt(Strip().MonthCount() - 1)->GetRect();
        EXPECT_LE(last.bottom, Strip().Arrows().DownStrip().top) << size.width() << "x" << size.height();
        EXPECT_LE(Strip().Arrows().DownStrip().bottom, View().height()) << size.width();
    }
}

// The Calendar ribbon's Insert Diary Event turns to the Diary, whose ribbon replaces the button clicked
// while it is still handling the click; the sheet it opens sees only the Diary's buttons.
TEST_F(StripWindowTest, TheRibbonButtonThatSwitchesSectionsOutlivesItsClick) {
    View().SwitchToSection(SectionId::Calendar);
    QToolBar* ribbon = app_.Frame()->RibbonBar();
    QAction* insert = app_.Frame()->ButtonAction(Cmd::CalendarInsertDiaryEvent);
    ASSERT_NE(insert, nullptr);
    QWidget* button = ribbon->widgetForAction(insert);
    ASSERT_NE(button, nullptr);
    int sheets = 0;
    QStringList buttonsDuringSheet;
    View().Sheets().event = [&](const ItemSheetRequest&) {
        ++sheets;
        for (QToolButton* shown : ribbon->findChildren<QToolButton*>())
            if (shown->defaultAction())
                buttonsDuringSheet << shown->defaultAction()->text();
    };
    QTest::mouseClick(button, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(View().CurrentSection(), SectionId::Diary);
    EXPECT_EQ(sheets, 1);
    EXPECT_FALSE(buttonsDuringSheet.contains(insert->text())) << buttonsDuringSheet.join(u',').toStdString();
}

} // namespace
