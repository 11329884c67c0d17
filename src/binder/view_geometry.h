#pragma once
// The planner view's arithmetic, apart from the widget so that it can be checked on its own: where the
// cover, the binder, the page pair and the calendar strip go in a window, and how the section tabs share
// the binder's edge.
#include "platform/gui/rect.h"

#include <optional>
#include <vector>

// The cover's distance from the window's left, top and bottom edges (the calendar strip is on the right).
inline constexpr int kCoverLeft = 4;
inline constexpr int kCoverTop = 4;
inline constexpr int kCoverBottom = 10;
// The cover's opening, inside the cover's edges: the pages fill it.
inline constexpr int kOpeningSide = 22;
inline constexpr int kOpeningTop = 7;
inline constexpr int kOpeningBottom = 6;
// The tabs start below the opening's bevelled top corners.
inline constexpr int kTabsTop = 11;
// The strip right of the cover without the calendar, and the calendar's gap from the cover.
inline constexpr int kBareStrip = 10;
inline constexpr int kCalendarGap = 12;
// Tabs that fit overlap by this much.
inline constexpr int kTabOverlap = 5;

struct ViewGeometry {
    int strip = 0; // the window's width right of the cover
    Rect cover;    // the cover's outline
    Rect binder;   // the tabs stand on its left and right edges
    Rect pair;
    Rect calendar;
};

// The layout of a `width` x `height` window, with the calendar of that width shown or none.
ViewGeometry ComputeViewGeometry(int width, int height, std::optional<int> calendarWidth);

struct TabRun {
    int overlap = kTabOverlap;
    std::vector<int> lengths;
};

// Lengths along the binder's edge for tabs measured `measured` long (their own tab lengths `own`) in
// `available` pixels: all the longest length when that fits; otherwise each its own length, grown toward
// the longest by the room there is, or overlapping more when there is none.
TabRun LayOutTabs(const std::vector<int>& measured, const std::vector<int>& own, int available);

// The narrowest a tab's name is drawn, in percent of its width.
inline constexpr int kNarrowestTabName = 60;
// The widths to draw the tabs' names in, for names `nameWidths` wide on tabs `padding` longer than their
// names, so that the tabs stand in `available` pixels with the usual overlap: the names as they are when
// they fit, else each narrowed by the same share, to no less than kNarrowestTabName percent.
std::vector<int> FitTabNames(const std::vector<int>& nameWidths, int padding, int available);
