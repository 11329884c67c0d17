// The shared drawing context: the font table and its scaling, the measurement caches, clipped text at every
// boundary, dotted lines on screen and printer, brightness and contrast colours.
#include "binder/draw_context.h"
#include "support/recording_surface.h"

#include <gtest/gtest.h>

namespace {

// Exercises the drawing context against a recording surface whose character sizes are fixed, so
// positions can be worked out by hand. Fonts are created first, then a surface is attached, then a
// font is selected; measuring, clipping and line drawing build on that state. Measurements are
// cached in the context, and the tests compare the surface's measure count before and after a call
// to see whether the cache answered. Tests that need no prepared font or surface build their own
// context instead of using the fixture.
class DrawContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        context_.CreateFonts(DrawContext::ScreenFontTable(), 100);
        context_.Attach(&surface_);
        context_.SelectFont(0); // height 8: every character 4 wide, "..." 12
    }
    // Members are destroyed in reverse order, the surface before the context, so the context is
    // detached while the surface still exists.
    void TearDown() override { context_.Detach(); }

    DrawContext context_;
    RecordingSurface surface_;
};

TEST(DrawContextFonts, ScreenTableMatchesThePlannerFonts) {
    const FontTable& table = DrawContext::ScreenFontTable();
    EXPECT_EQ(table[0], (LogicalFont{-8, 400, false, "MS Sans Serif"}));
    EXPECT_EQ(table[2], (LogicalFont{-12, 400, true, "Century Schoolbook"}));
    EXPECT_EQ(table[5], (LogicalFont{-11, 1000, false, "Arial"}));
    EXPECT_EQ(table[9], (LogicalFont{24, 700, false, "MS Sans Serif"}));
    EXPECT_EQ(table[17], (LogicalFont{28, 700, true, "Century Schoolbook"}));
    EXPECT_EQ(table[20], (LogicalFont{6, 400, false, "Arial"}));
}

// Heights are scaled with the fraction dropped: font 20 is 6 high, 33% of that is 1.98, and 1 is
// stored. Negative heights also move toward zero, and 0% still yields a font object, with height
// 0.
TEST(DrawContextFonts, CreateFontsScalesHeightsTruncatingTowardZero) {
    DrawContext context;
    struct Case {
        int percent, index, height;
    } const cases[] = {
        {100, 0, -8}, {150, 0, -12}, {33, 4, -3}, {33, 20, 1}, {50, 17, 14}, {125, 3, -18}, {0, 9, 0},
    };
    for (const Case& c : cases) {
        // The same context is reused, so each call has to scale from the table and not from the
        // previous result. Compounded, font 20 would go 6, 9, 2, 0 by the fourth case instead of
        // reaching 1.
        context.CreateFonts(DrawContext::ScreenFontTable(), c.percent);
        EXPECT_EQ(context.FontScale(), c.percent);
        ASSERT_NE(context.Font(c.index), nullptr);
        EXPECT_EQ(context.Font(c.index)->logical.height, c.height) << c.percent << "% of font " << c.index;
        EXPECT_EQ(context.Font(c.index)->logical.weight, DrawContext::ScreenFontTable()[c.index].weight);
    }
    // Valid indexes run from 0 to 20; the neighbours on both sides give null.
    EXPECT_EQ(context.Font(-1), nullptr);
    EXPECT_EQ(context.Font(21), nullptr);
}

TEST_F(DrawContextTest, FontHeightIsMeasuredOnceAndRestoresTheFont) {
    // Measuring font 3 has to select it on the surface for a moment, so the font chosen in SetUp
    // is remembered to check that it comes back.
    const SurfaceFont* selected = surface_.CurrentFont();
    EXPECT_EQ(context_.LastMeasuredFont(), kNoFont);
    EXPECT_EQ(context_.FontHeight(3), 15);
    EXPECT_EQ(context_.LastMeasuredFont(), 3);
    EXPECT_EQ(surface_.CurrentFont(), selected);
    const int measured = surface_.MeasureCount();
    EXPECT_EQ(context_.FontHeight(3), 15);
    EXPECT_EQ(surface_.MeasureCount(), measured) << "the second call answers from the cache";
    EXPECT_EQ(context_.FontAscent(3), 12);
    // An index outside the table measures as 0 instead of failing.
    EXPECT_EQ(context_.FontHeight(21), 0);
    EXPECT_EQ(context_.FontHeight(-1), 0);
}

TEST_F(DrawContextTest, AttachingForgetsTheLastMeasuredFont) {
    context_.FontHeight(2);
    EXPECT_EQ(context_.LastMeasuredFont(), 2);
    RecordingSurface other;
    context_.Attach(&other);
    EXPECT_EQ(context_.LastMeasuredFont(), kNoFont);
    EXPECT_EQ(context_.FontHeight(2), 12) << "heights stay cached across surfaces";
}

TEST_F(DrawContextTest, RecreatingFontsForgetsMeasurements) {
    EXPECT_EQ(context_.FontHeight(0), 8);
    context_.Detach();
    // At 200% font 0 grows from 8 to 16; a height left in the cache would still answer 8.
    context_.CreateFonts(DrawContext::ScreenFontTable(), 200);
    context_.Attach(&surface_);
    EXPECT_EQ(context_.FontHeight(0), 16);
}

TEST_F(DrawContextTest, CharacterWidthsAreCachedForEveryCharacter) {
    // The widths are set before the first lookup, because the cache keeps whatever was measured
    // first.
    surface_.SetCharWidth(U'W', 9);
    surface_.SetCharWidth(U'\u263A', 11);
    surface_.SetCharWidth(U'\U0001F600', 13);
    const auto& widths = context_.CharWidths(0);
    // The table starts at the space character, code 32, so a character's slot is its code less 32.
    EXPECT_EQ(widths['W' - 32], 9);
    EXPECT_EQ(widths['a' - 32], 4);
    EXPECT_EQ(context_.CharWidth(0, U'W'), 9);
    EXPECT_EQ(context_.CharWidth(0, U'\u263A'), 11);
    EXPECT_EQ(context_.CharWidth(0, U'\U0001F600'), 13);
    // Widths are kept per font: the same letter is 4 wide in font 0 and 7 in font 6.
    EXPECT_EQ(context_.CharWidth(6, U'a'), 7);
    const int measured = surface_.MeasureCount();
    surface_.SetCharWidth(U'\u263A', 99); // a cached width is not measured again
    EXPECT_EQ(context_.CharWidth(0, U'\u263A'), 11);
    EXPECT_EQ(context_.CharWidth(0, U'W'), 9);
    context_.CharWidths(0);
    EXPECT_EQ(surface_.MeasureCount(), measured);
}

TEST(DrawContextMeasuring, WithoutSurfaceUsesATemporaryMemorySurface) {
    DrawContext context;
    context.CreateFonts(DrawContext::ScreenFontTable(), 100);
    int made = 0;
    // Counting the surfaces made shows that one is enough for a measurement, and the context is
    // left unattached afterwards.
    context.SetMemorySurfaceFactory([&made] {
        ++made;
        return std::make_unique<RecordingSurface>();
    });
    EXPECT_EQ(context.FontHeight(9), 24);
    EXPECT_EQ(made, 1);
    EXPECT_FALSE(context.IsAttached());
}

// One clipping case: a length of -1 takes the whole text, drawn is the expected return value, and
// calls lists the expected output in drawing order.
struct ClippedCase {
    const char* name;
    QString text;
    int length;
    Rect rect;
    TextAlignment alignment;
    bool drawn;
    QStringList calls;
};

TEST_F(DrawContextTest, ClippedTextAtEveryBoundary) {
    constexpr TextAlignment L = TextAlignment::Left, R = TextAlignment::Right;
    // Characters are 4 wide and the dots 12. In a width of 20, 8 pixels remain beside the dots, so
    // "ab" goes at 0 and the dots at 8. Right aligned in 23, the 3 spare pixels move them to 3 and
    // 11, and the dots are drawn first. A cut needs at least 12 + 4 = 16 pixels; at 15 nothing is
    // drawn and the result is false. Text that fits exactly is not cut.
    const ClippedCase cases[] = {
        {"fits exactly, left", "abcd", -1, Rect(10, 5, 26, 20), L, true, {"TextOut 10,5 abcd"}},
        {"fits exactly, right", "abcd", -1, Rect(10, 5, 26, 20), R, true, {"TextOut 10,5 abcd"}},
        {"fits with room, right flush", "ab", -1, Rect(10, 5, 26, 20), R, true, {"TextOut 18,5 ab"}},
        {"one pixel short, left",
         "abcde",
         -1,
         Rect(0, 0, 19, 9),
         L,
         true,
         {"TextOut 0,0 a", "TextOut 4,0 ..."}},
        {"room for two beside dots",
         "abcdef",
         -1,
         Rect(0, 0, 20, 9),
         L,
         true,
         {"TextOut 0,0 ab", "TextOut 8,0 ..."}},
        {"cut, right aligned",
         "abcdef",
         -1,
         Rect(0, 0, 20, 9),
         R,
         true,
         {"TextOut 8,0 ...", "TextOut 0,0 ab"}},
        {"cut, right aligned with slack",
         "abcdef",
         -1,
         Rect(0, 0, 23, 9),
         R,
         true,
         {"TextOut 11,0 ...", "TextOut 3,0 ab"}},
        {"dots plus one character",
         "abcde",
         -1,
         Rect(0, 0, 16, 9),
         L,
         true,
         {"TextOut 0,0 a", "TextOut 4,0 ..."}},
        {"narrower than dots plus one", "abcde", -1, Rect(0, 0, 15, 9), L, false, {}},
        {"narrower than dots", "abcde", -1, Rect(0, 0, 5, 9), R, false, {}},
        {"empty rectangle, empty text", "", -1, Rect(3, 3, 3, 9), L, true, {"TextOut 3,3 "}},
        {"length limit", "abcdefgh", 3, Rect(0, 0, 12, 9), L, true, {"TextOut 0,0 abc"}},
    };
    for (const ClippedCase& c : cases) {
        // The surface accumulates calls, so the previous case's output is dropped before the next
        // comparison.
        surface_.Clear();
        EXPECT_EQ(context_.DrawClippedText(c.text, c.length, c.rect, c.alignment), c.drawn) << c.name;
        EXPECT_EQ(surface_.calls, c.calls) << c.name;
    }
}

TEST_F(DrawContextTest, ClippedTextDrawsNothingWhenMeasuringFails) {
    // The text is 32 wide and the rectangle 20, so with working measurements it would be cut to
    // "ab" and dots; without them not even the dots may appear.
    surface_.SetFailMeasuring(true);
    EXPECT_FALSE(context_.DrawClippedText("abcdefgh", -1, Rect(0, 0, 20, 9), TextAlignment::Left));
    EXPECT_TRUE(surface_.CallsStartingWith("TextOut").isEmpty());
}

TEST_F(DrawContextTest, ClippedTextWithoutSurfaceDrawsNothing) {
    context_.Detach();
    EXPECT_FALSE(context_.DrawClippedText("a", -1, Rect(0, 0, 20, 9), TextAlignment::Left));
}

TEST_F(DrawContextTest, DottedLineOnScreenIsAHalftoneBandInTheColour) {
    // Blue differs from the line's own colour, so a text colour left behind by the halftone
    // drawing would show up below.
    surface_.SetTextColour(Qt::blue);
    context_.DrawDottedLine(Rect(5, 30, 60, 99), QColor(128, 128, 128));
    // Only the top row of the rectangle is used: the band runs from 30 to 31 although the bottom
    // is 99.
    EXPECT_EQ(surface_.calls, QStringList{"PatternFill 5,30,60,31 halftone #808080"});
    EXPECT_EQ(surface_.TextColour(), QColor(Qt::blue)) << "the text colour is restored";
    EXPECT_EQ(surface_.CurrentBrush().style, BrushStyle::Solid) << "the brush is restored";
}

TEST(DrawContextDrawing, DottedLineOnPrinterIsADottedPen) {
    DrawContext context;
    RecordingSurface printer(true);
    context.Attach(&printer);
    context.DrawDottedLine(Rect(5, 30, 60, 99), Qt::red);
    // The printer gets a line along the top edge, from left to right at y 30; the bottom is
    // ignored here too.
    EXPECT_EQ(printer.calls, QStringList{"Polyline 5,30 60,30 pen dot #ff0000"});
    EXPECT_EQ(printer.CurrentPen().style, PenStyle::Solid);
}

// Brightness is the plain average of red, green and blue with the fraction dropped, and black is
// the contrast colour from 128 upwards. For 255, 0, 128 the sum 383 gives 127 and white; one more
// blue makes 384, which gives 128 and black.
TEST(DrawContextColours, BrightnessAndContrast) {
    struct Case {
        QColor colour;
        int brightness;
        QColor contrast;
    } const cases[] = {
        {QColor(128, 128, 128), 128, Qt::black}, {QColor(127, 127, 127), 127, Qt::white},
        {QColor(255, 0, 128), 127, Qt::white},   {QColor(255, 0, 129), 128, Qt::black},
        {QColor(0, 0, 0), 0, Qt::white},         {QColor(255, 255, 255), 255, Qt::black},
        {QColor(255, 255, 0), 170, Qt::black},   {QColor(0, 0, 255), 85, Qt::white},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DrawContext::Brightness(c.colour), c.brightness) << c.colour.name().toStdString();
        EXPECT_EQ(DrawContext::ContrastColour(c.colour), c.contrast) << c.colour.name().toStdString();
    }
}

} // namespace
