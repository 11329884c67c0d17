// The drawn toolbar pictures that stand in when the icon theme has none.
#include "resources/artwork/toolbar_icons.h"
#include "resources/commands.h"

#include <QImage>

#include <algorithm>
#include <gtest/gtest.h>
#include <utility>

namespace {

// The first and last columns holding any ink.
std::pair<int, int> InkColumns(const QImage& image) {
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 64) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
    return {first, last};
}

QImage Drawn(int id) {
    return DrawnToolbarIcon(id).pixmap(QSize(16, 16), 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(DrawnToolbarIcons, UndoAndRedoAreArrowsTurningOppositeWays) {
    const QImage undo = Drawn(Cmd::Undo);
    const QImage redo = Drawn(Cmd::Redo);
    ASSERT_EQ(undo.size(), QSize(16, 16));
    EXPECT_NE(undo, redo);
    // The arrow head reaches out to the left for Undo, to the right for Redo: one mirrors the other.
    const auto [undoFirst, undoLast] = InkColumns(undo);
    const auto [redoFirst, redoLast] = InkColumns(redo);
    EXPECT_LE(undoFirst, 2);
    EXPECT_EQ(undoFirst, 15 - redoLast);
    EXPECT_EQ(undoLast, 15 - redoFirst);
    // Not the lettered stand-in of a command without a picture of its own.
    EXPECT_NE(undo, Drawn(Cmd::HelpIndex));
}

} // namespace
