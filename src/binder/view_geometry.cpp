/*
 * Works out, from plain numbers and without drawing, where the binder's parts go and how long its
 * tabs are. The rectangles are all derived from the cover's, which depends on the strip at its
 * right. Tab names are shrunk to a shared percentage, and tab lengths are spread or overlapped to
 * suit the room.
 */
#include "binder/view_geometry.h"

#include <algorithm>

ViewGeometry ComputeViewGeometry(int width, int height, std::optional<int> calendarWidth) {
    ViewGeometry g;
    g.strip = calendarWidth ? *calendarWidth + kCalendarGap : kBareStrip;
    // An even cover width keeps the clasps centred.
    if ((width - g.strip - kCoverLeft) & 1)
        ++g.strip;
    g.cover = Rect(kCoverLeft, kCoverTop, width - g.strip, height - kCoverBottom);
    const Rect& c = g.cover;
    // The binder reaches one pixel past the opening on the right and stops one short of its bottom.
    g.binder = Rect(c.left + kOpeningSide, c.top + kTabsTop, c.right - kOpeningSide + 1,
                    c.bottom - kOpeningBottom - 1);
    g.pair =
        Rect(c.left + kOpeningSide, c.top + kOpeningTop, c.right - kOpeningSide, c.bottom - kOpeningBottom);
    g.calendar = Rect(c.right + 9, kCoverTop, width, height);
    return g;
}

std::vector<int> FitTabNames(const std::vector<int>& nameWidths, int padding, int available) {
    const int n = int(nameWidths.size());
    qint64 names = 0;
    for (int width : nameWidths)
        names += width;
    // Neighbours share kTabOverlap pixels, so each tab adds its name and padding less one overlap,
    // plus one overlap for the whole run.
    const qint64 room = qint64(available) - kTabOverlap - qint64(n) * (padding - kTabOverlap);
    if (names <= room || names == 0)
        return nameWidths;
    // Names of 400 in a room of 300 give 75 percent, and a width of 50 becomes 37. The lower bound
    // wins over fitting, so the names may still exceed the room.
    const qint64 percent = std::max<qint64>(kNarrowestTabName, room * 100 / names);
    std::vector<int> fitted;
    for (int width : nameWidths)
        fitted.push_back(int(width * percent / 100));
    return fitted;
}

TabRun LayOutTabs(const std::vector<int>& measured, const std::vector<int>& own, int available) {
    TabRun run;
    const int n = int(measured.size());
    if (n == 0)
        return run;
    const int longest = *std::max_element(measured.begin(), measured.end());
    int sum = kTabOverlap;
    for (int length : measured)
        sum += length - kTabOverlap;
    const bool uniform = (longest - kTabOverlap) * n + kTabOverlap <= available;
    int spare = 0;
    if (!uniform) {
        spare = available - sum;
        // Ten pixels too many over five tabs gives -10 / -4 = 2, plus 1: four joins save 12. The
        // extra one makes up for truncation.
        if (spare < 0 && n > 1)
            run.overlap = spare / (1 - n) + kTabOverlap + 1;
    }
    const int denominator = (1 - n) * run.overlap + n * longest - sum;
    for (int i = 0; i < n; ++i) {
        int length = longest;
        if (!uniform) {
            length = own[size_t(i)];
            // Spare room is shared by how far each tab falls short of the longest: shortfalls of
            // 10 and 30 with 20 to spare gain 5 and 15.
            if (spare > 0 && denominator != 0)
                length += (longest - length) * spare / denominator;
        }
        run.lengths.push_back(length);
    }
    return run;
}
