/*
 * Checks the measured size, the turned name bitmaps, the text colour and the outline of a section
 * tab. One screen context, with its fonts, is made on first use and shared by the measuring
 * checks. Prepare comes before lengths and bitmaps are read, because it measures the name with
 * those fonts, whereas the outline is checked after Place alone.
 */
#include "binder/draw_context.h"
#include "binder/section_tab.h"

#include <gtest/gtest.h>

namespace {

DrawContext& ScreenContext() {
    static DrawContext context;
    static bool made = false;
    if (!made) {
        context.CreateFonts(DrawContext::ScreenFontTable(), 100);
        made = true;
    }
    return context;
}

TEST(SectionTab, MeasuresFromItsNameAndTurnsTheNameBothWays) {
    SectionTab tab(SectionId::Tasks, QStringLiteral("Tasks"), QColor(224, 0, 0), 65790);
    tab.Prepare(ScreenContext(), 1.0);
    EXPECT_GT(tab.TabLength(), 0);
    EXPECT_EQ(tab.MeasuredLength(), tab.TabLength() + 6);
    EXPECT_EQ(tab.MeasuredThickness(), ScreenContext().FontHeight(19) + 3);
    // Turned a quarter turn: as tall as the name is wide.
    EXPECT_EQ(tab.LeftBitmap().height(), tab.RightBitmap().height());
    EXPECT_EQ(tab.LeftBitmap().width(), ScreenContext().FontHeight(19));
    EXPECT_EQ(tab.TextColour(), QColor(Qt::white)) << "red is darker than 128";
    SectionTab yellow(SectionId::Addresses, QStringLiteral("Addresses"), QColor(255, 255, 0), 65793);
    EXPECT_EQ(yellow.TextColour(), QColor(Qt::black));
}

TEST(SectionTab, OutlineLeavesTheAttachedEdgeOpenOnEitherSide) {
    SectionTab tab(SectionId::Diary, QStringLiteral("Diary"), QColor(0, 0, 200), 65787);
    tab.Place(10, 100, 25, 160, false);
    // The outline starts and ends on the attached edge, x 25 on the left side and x 500 on the
    // right. The free edge reaches x 10 in one case and 514, one pixel inside 515, in the other.
    EXPECT_EQ(tab.Outline(), QPolygon({QPoint(25, 100), QPoint(12, 103), QPoint(10, 107), QPoint(10, 153),
                                       QPoint(12, 157), QPoint(25, 160), QPoint(25, 100)}));
    tab.Place(500, 100, 515, 160, true);
    EXPECT_EQ(tab.Outline(), QPolygon({QPoint(500, 100), QPoint(512, 103), QPoint(514, 107), QPoint(514, 153),
                                       QPoint(512, 157), QPoint(500, 160), QPoint(500, 100)}));
}

} // namespace
