// The calendar strip in the view: shown by default at the right of the cover, and moving on to the new
// month when the date changes while the program runs.
#include "binder/calendar_strip.h"
#include "binder/month_element.h"
#include "binder/tessarine_view.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"

#include <gtest/gtest.h>

namespace {

std::vector<int> StripMonths(const CTessarineView& view) {
    std::vector<int> months;
    for (int i = 0; i < view.Calendar()->MonthCount(); ++i)
        months.push_back(view.Calendar()->MonthAt(i)->Month());
    return months;
}

TEST(CalendarStripView, FollowsTheDateAcrossMidnight) {
    Settings::Remove(Settings::kShowCalendar);
    ScopedTestClock clock(MakeTime(31, 7, 1996, 23, 59));
    CTessarineView view(nullptr, nullptr);
    view.resize(1000, 700);
    view.OnInitialUpdate();
    view.BackingImage(); // lays the strip out
    ASSERT_TRUE(view.CalendarShown());
    const std::vector<int> july = StripMonths(view);
    ASSERT_GE(july.size(), 3u);
    EXPECT_EQ(july[(july.size() - 1) / 2], 7);
    // The strip is a month wide and 12 more, and one pixel wider when the cover's width would be odd.
    const int width = MonthElement::MeasureMonth(view.SharedContext()).width();
    EXPECT_GE(view.CalendarStripWidth(), width + 12);
    EXPECT_LE(view.CalendarStripWidth(), width + 13);

    view.FollowTheDate();
    EXPECT_EQ(StripMonths(view), july) << "nothing changes within the day";
    clock.Set(MakeTime(1, 8, 1996, 0, 0, 2));
    view.FollowTheDate();
    view.BackingImage();
    const std::vector<int> august = StripMonths(view);
    EXPECT_EQ(august[(august.size() - 1) / 2], 8);
}

} // namespace
