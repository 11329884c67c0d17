/*
 * Checks NextZoom from a table: a percent between two steps goes to the neighbour in the direction
 * asked, so 120 gives 125 or 110, and one outside the range lands on its nearer end, 50 or 300,
 * either way.
 */
#include "binder/view_zoom.h"

#include <gtest/gtest.h>

namespace {

using ViewZoom::ZoomStep;

TEST(ViewZoom, StepsInAndOutFromAnyPercentAndStopsAtEitherEnd) {
    struct Row {
        int from;
        ZoomStep step;
        int to;
    };
    const Row rows[] = {
        {100, ZoomStep::In, 110},  {100, ZoomStep::Out, 90},  {120, ZoomStep::In, 125},
        {120, ZoomStep::Out, 110}, {300, ZoomStep::In, 300},  {50, ZoomStep::Out, 50},
        {999, ZoomStep::In, 300},  {999, ZoomStep::Out, 300}, {10, ZoomStep::Out, 50},
        {10, ZoomStep::In, 50},
    };
    for (const Row& row : rows)
        EXPECT_EQ(ViewZoom::NextZoom(row.from, row.step), row.to)
            << row.from << (row.step == ZoomStep::In ? " in" : " out");
}

} // namespace
