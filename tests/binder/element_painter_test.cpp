// Elements drawn through the QPainter surface onto an image, with the planner's real artwork and fonts:
// checks the pixels that matter (where things land and what they leave alone), not whole pictures.
#include "binder/checkbox_element.h"
#include "binder/container_element.h"
#include "binder/draw_context.h"
#include "binder/scroll_arrows.h"
#include "platform/gui/painter_surface.h"
#include "resources/artwork/artwork.h"

#include <gtest/gtest.h>

namespace {

// Draws elements into a 120 by 80 memory image filled with one known colour, then reads single
// pixels back. A pixel that still has this colour was left alone, which is how the tests detect
// drawing outside the intended area. Each test draws through the attached context, calls Finish
// once to get the image, and only then compares it with the artwork or with computed colours.
constexpr QRgb kBackground = 0xFF3080C0;

class ElementPainterTest : public ::testing::Test {
protected:
    void SetUp() override {
        CheckboxElement::ReleaseSharedBitmaps();
        context_.CreateFonts(DrawContext::ScreenFontTable(), 100);
        surface_ = std::make_unique<MemorySurface>(QSize(120, 80));
        surface_->FillRect(Rect(0, 0, 120, 80), SurfaceBrush::Solid(QColor::fromRgb(kBackground)));
        context_.Attach(surface_.get());
    }
    void TearDown() override { CheckboxElement::ReleaseSharedBitmaps(); }
    // Ends the drawing: the context lets go of the surface, the image is taken out, and then the
    // surface is destroyed. Nothing can be drawn after this call.
    QImage Finish() {
        context_.Detach();
        QImage image = surface_->Image();
        surface_.reset();
        return image;
    }
    // Alpha is forced to opaque, so comparisons depend on the colour alone.
    static QRgb At(const QImage& image, int x, int y) { return image.pixel(x, y) | 0xFF000000; }

    DrawContext context_;
    std::unique_ptr<MemorySurface> surface_;
};

TEST_F(ElementPainterTest, CheckboxCopiesItsBitmapAtItsCorner) {
    const QImage checked = Artwork(176);
    ASSERT_FALSE(checked.isNull());
    CheckboxElement box(true);
    box.MoveToInclusive(30, 20);
    box.Draw(context_, DrawFlag::Full);
    const QImage image = Finish();
    for (int y = 0; y < 11; ++y)
        for (int x = 0; x < 11; ++x)
            ASSERT_EQ(At(image, 30 + x, 20 + y), checked.pixel(x, y) | 0xFF000000) << x << "," << y;
    // The box covers x 30 to 40, so 29 and 41 are the first columns outside it.
    EXPECT_EQ(At(image, 29, 20), kBackground);
    EXPECT_EQ(At(image, 41, 25), kBackground);
}

TEST_F(ElementPainterTest, ScrollArrowsDrawMaskedOverTheBackground) {
    const QImage mask = Artwork(ArtworkId::ArrowUpMask);
    const QImage image276 = Artwork(ArtworkId::ArrowUp);
    ASSERT_FALSE(mask.isNull());
    ScrollArrows arrows;
    arrows.SetRect(Rect(50, 10, 61, 70));
    arrows.SetEnabled(true);
    arrows.SetMaximum(3);
    arrows.SetPosition(1);
    arrows.Update(context_, DrawFlag::Full);
    const QImage image = Finish();
    int shown = 0, kept = 0;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x) {
            // White mask pixels must keep the page and black ones must show the arrow; other mask
            // values are not checked.
            const QRgb m = mask.pixel(x, y) | 0xFF000000;
            if (m == 0xFFFFFFFF) {
                EXPECT_EQ(At(image, 50 + x, 10 + y), kBackground)
                    << "white mask keeps the page at " << x << "," << y;
                ++kept;
            } else if (m == 0xFF000000) {
                EXPECT_EQ(At(image, 50 + x, 10 + y), image276.pixel(x, y) | 0xFF000000) << x << "," << y;
                ++shown;
            }
        }
    // Both counts must be above zero, or the loop could pass without having tested one of the two
    // kinds of pixel.
    EXPECT_GT(shown, 0);
    EXPECT_GT(kept, 0);
    EXPECT_EQ(At(image, 55, 40), kBackground) << "nothing between the strips";
}

TEST_F(ElementPainterTest, ClippedTextStaysInsideItsRectangle) {
    context_.SelectFont(0);
    // Without an opaque cell behind the letters, the changed pixels counted below come from the
    // glyphs.
    surface_->SetBackMode(BackMode::Transparent);
    surface_->SetTextColour(Qt::white);
    const QString text = QStringLiteral("A description far too long for this narrow box");
    ASSERT_TRUE(context_.DrawClippedText(text, -1, Rect(10, 30, 70, 50), TextAlignment::Left));
    const QImage image = Finish();
    int inside = 0;
    // The scan covers the full image width, so text spilling over on the left or right is caught,
    // and starts two rows above the rectangle and ends two below.
    for (int y = 28; y < 52; ++y)
        for (int x = 0; x < 120; ++x)
            if (At(image, x, y) != kBackground) {
                EXPECT_GE(x, 10);
                EXPECT_LT(x, 70) << "the cut text ends at or before the right edge";
                ++inside;
            }
    // A minimum number of changed pixels keeps a blank image from passing.
    EXPECT_GT(inside, 20);
}

TEST_F(ElementPainterTest, DottedLineAlternatesColourAndBackground) {
    // The back colour fills the gaps between the dots, so they come out white and not in the page
    // colour.
    surface_->SetBackColour(Qt::white);
    context_.DrawDottedLine(Rect(10, 60, 30, 60), Qt::black);
    const QImage image = Finish();
    // A pixel takes the line colour where x + y is even: x 10 gives 70 and black, x 11 gives 71
    // and white. The rectangle has no height, yet row 60 is drawn.
    for (int x = 10; x < 30; ++x)
        EXPECT_EQ(At(image, x, 60), ((x + 60) % 2 == 0) ? 0xFF000000 : 0xFFFFFFFF) << x;
    // The right edge is exclusive, and the band is one row high.
    EXPECT_EQ(At(image, 30, 60), kBackground);
    EXPECT_EQ(At(image, 15, 61), kBackground);
}

} // namespace
