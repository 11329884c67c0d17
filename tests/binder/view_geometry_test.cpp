// The view's arithmetic without a widget: the binder, pair and calendar rectangles a window gets, and the
// lengths and overlap of the section tabs along the binder's edge.
#include "binder/view_geometry.h"

#include <gtest/gtest.h>

namespace {

// The binder and pair keep their distance from the cover's right edge, which the strip decides.
// Without a calendar that edge is 900 - 10 = 890 and the binder ends at 869; with one it is 900 -
// 162 = 738 and the binder ends at 717, 21 short both times. At a width of 901 the extra pixel
// goes to the strip, so the rectangles do not move.
TEST(ViewGeometry, PlacesTheBinderPairAndCalendarInsideTheCover) {
    struct Case {
        const char* name;
        int width, height;
        std::optional<int> calendar;
        int strip;
        Rect binder, pair, calendarRect;
    } cases[] = {
        {"no calendar", 900, 700, std::nullopt, 10, Rect(26, 15, 869, 683), Rect(26, 11, 868, 684), {}},
        {"odd width widens the strip",
         901,
         700,
         std::nullopt,
         11,
         Rect(26, 15, 869, 683),
         Rect(26, 11, 868, 684),
         {}},
        {"calendar", 900, 700, 150, 162, Rect(26, 15, 717, 683), Rect(26, 11, 716, 684),
         Rect(747, 4, 900, 700)},
    };
    for (const Case& c : cases) {
        const ViewGeometry g = ComputeViewGeometry(c.width, c.height, c.calendar);
        EXPECT_EQ(g.strip, c.strip) << c.name;
        EXPECT_EQ(g.cover, Rect(4, 4, c.width - c.strip, c.height - 10)) << c.name;
        EXPECT_EQ(g.binder, c.binder) << c.name;
        EXPECT_EQ(g.pair, c.pair) << c.name;
        if (c.calendar) {
            EXPECT_EQ(g.calendar, c.calendarRect) << c.name;
        }
    }
}

// At 250 the own lengths, 220 in sum, grow by 30 of the 80 they lack to reach 60 each. Each gains
// three eighths of its own gap, rounded: 34 gains 9.75 and becomes 44. At 100 they stay as they
// are and the overlap rises from 5 to 38.
TEST(TabRun, TabsShareTheEdgeByTheRoomThereIs) {
    const std::vector<int> measured{40, 50, 60, 45, 55};
    const std::vector<int> own{34, 44, 54, 39, 49};
    struct Case {
        const char* name;
        int available, overlap;
        std::vector<int> lengths;
    } cases[] = {
        {"all fit at the longest length", 1000, 5, {60, 60, 60, 60, 60}},
        {"room left grows each toward the longest", 250, 5, {44, 50, 56, 47, 53}},
        {"no room makes them overlap more", 100, 38, {34, 44, 54, 39, 49}},
    };
    for (const Case& c : cases) {
        const TabRun run = LayOutTabs(measured, own, c.available);
        EXPECT_EQ(run.overlap, c.overlap) << c.name;
        EXPECT_EQ(run.lengths, c.lengths) << c.name;
    }
    EXPECT_TRUE(LayOutTabs({}, {}, 100).lengths.empty());
    EXPECT_EQ(LayOutTabs({80}, {74}, 10).lengths, std::vector<int>{74}) << "one tab cannot overlap another";
}

// Names that do not fit are narrowed by one share, down to 60 percent; names that fit keep their widths.
TEST(TabRun, NamesTooLongForTheBinderAreNarrowed) {
    const std::vector<int> names{60, 40, 40, 80, 100}; // 320, with 20 of padding each: 5 + 5 x 15 + 320 = 400
    const struct {
        const char* name;
        int available;
        std::vector<int> fitted;
    } cases[] = {
        {"room to spare", 500, names},
        {"just fits", 400, names},
        {"a quarter short", 320, {45, 30, 30, 60, 75}},
        {"far too short", 100, {36, 24, 24, 48, 60}},
    };
    for (const auto& c : cases) {
        // With 320 available, 80 go to padding and overlap, leaving 240 for names of 320, so each
        // is scaled to three quarters: 60 becomes 45.
        const std::vector<int> fitted = FitTabNames(names, 20, c.available);
        EXPECT_EQ(fitted, c.fitted) << c.name;
        int length = kTabOverlap;
        for (int width : fitted)
            length += width + 20 - kTabOverlap;
        // The narrowest run is 80 + 192 = 272 pixels. Below that, as in the case of 100, the names
        // stop at 60 percent and the run may be longer than the room.
        if (c.available >= 5 + 5 * 15 + 320 * kNarrowestTabName / 100) {
            EXPECT_LE(length, c.available) << c.name;
        }
    }
    EXPECT_TRUE(FitTabNames({}, 20, 10).empty());
}

} // namespace
