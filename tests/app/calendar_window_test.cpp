// The calendar strip in the real window: the View menu hides and shows it, and the pages take the room it
// leaves; in the Calendar section the View menu offers only the events command that applies.
#include "app/main_frame.h"
#include "app/tessarine_app.h"
#include "binder/binder_page.h"
#include "binder/command_router_menu.h"
#include "binder/month_element.h"
#include "binder/page_pair.h"
#include "binder/tessarine_view.h"
#include "platform/settings.h"
#include "resources/commands.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

const QString kSettings = QStringLiteral("Settings");

// The View menu as the menu bar fills it just before it opens.
QMenu* OpenViewMenu(CMainFrame& frame) {
    for (QAction* action : frame.menuBar()->actions()) {
        if (action->text() == QLatin1String("&View") && action->menu()) {
            emit action->menu()->aboutToShow();
            return action->menu();
        }
    }
    return nullptr;
}

QAction* ItemOf(QMenu& menu, int command) {
    for (QAction* action : menu.actions())
        if (CommandOfAction(action) == command)
            return action;
    return nullptr;
}

class CalendarWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Remove(kSettings, QStringLiteral("LastUsedFile"));
        Settings::Remove(kSettings, QStringLiteral("ShowCalendar"));
        Settings::Remove(kSettings, QStringLiteral("CalendarShowEvents"));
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
    EXPECT_EQ(Settings::ReadInt(kSettings, QStringLiteral("ShowCalendar"), -1), 0);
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
    ASSERT_TRUE(ItemOf(*menu, Cmd::ShowEvents));
    EXPECT_FALSE(ItemOf(*menu, Cmd::HideEvents));
    ItemOf(*menu, Cmd::ShowEvents)->trigger();
    menu = OpenViewMenu(*app.Frame());
    EXPECT_FALSE(ItemOf(*menu, Cmd::ShowEvents));
    EXPECT_TRUE(ItemOf(*menu, Cmd::HideEvents));
}

} // namespace
