// The QPainter surface on an image: exact pixels for fills, outlines and lines (the last point of a line is
// left out), the raster operations (not-xor lines and XOR/AND transfers undo themselves as they should),
// halftone bands, clipping and the window origin, text placement and measuring, and what a printer does
// instead of combining pixels.
#include "platform/gui/font_faces.h"
#include "platform/gui/painter_surface.h"

#include <QPdfWriter>

#include <QTemporaryDir>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kBlack = 0xFF000000;
constexpr QRgb kRed = 0xFFFF0000;

// Forces the alpha to full, so comparisons look at the colour alone.
QRgb At(const QImage& image, int x, int y) {
    return image.pixel(x, y) | 0xFF000000;
}

class PainterSurfaceTest : public ::testing::Test {
protected:
    PainterSurfaceTest() { surface_ = std::make_unique<MemorySurface>(QSize(40, 30)); }
    // Takes the picture before destroying the surface, so nothing can be drawn after this call. A
    // test that wants an image halfway uses Image() on the surface.
    QImage Finish() {
        QImage image = surface_->Image();
        surface_.reset();
        return image;
    }
    std::unique_ptr<MemorySurface> surface_;
};

TEST_F(PainterSurfaceTest, FillRectLeavesRightAndBottomEdgesOut) {
    // Covers columns 2 to 5 and rows 3 to 4; column 6 and row 5 are the first ones outside.
    surface_->FillRect(Rect(2, 3, 6, 5), SurfaceBrush::Solid(Qt::red));
    const QImage image = Finish();
    EXPECT_EQ(At(image, 2, 3), kRed);
    EXPECT_EQ(At(image, 5, 4), kRed);
    EXPECT_EQ(At(image, 6, 4), kWhite);
    EXPECT_EQ(At(image, 5, 5), kWhite);
    EXPECT_EQ(At(image, 1, 3), kWhite);
}

TEST_F(PainterSurfaceTest, RectangleOutlinesInsideTheEdgesAndFillsWithTheBrush) {
    surface_->SelectPen(SurfacePen{PenStyle::Solid, Qt::black, 1});
    surface_->SelectBrush(SurfaceBrush::Solid(Qt::red));
    // The outline takes the outermost pixels of the rectangle, columns 2 and 9 and rows 2 and 7,
    // and the brush fills 3 to 8 by 3 to 6 within them.
    surface_->DrawRectangle(Rect(2, 2, 10, 8));
    const QImage image = Finish();
    struct Case {
        int x, y;
        QRgb colour;
    } const cases[] = {{2, 2, kBlack}, {9, 2, kBlack}, {9, 7, kBlack}, {2, 7, kBlack}, {10, 5, kWhite},
                       {5, 8, kWhite}, {3, 3, kRed},   {8, 6, kRed},   {5, 2, kBlack}};
    for (const Case& c : cases)
        EXPECT_EQ(At(image, c.x, c.y), c.colour) << c.x << "," << c.y;
}

TEST_F(PainterSurfaceTest, PolylineLeavesOutItsLastPoint) {
    surface_->SelectPen(SurfacePen{PenStyle::Solid, Qt::black, 1});
    // The first line covers columns 2 to 9 and leaves out its end at 10. The second starts there
    // and goes down to row 11, so the corner is still painted.
    surface_->DrawPolyline(QPolygon({QPoint(2, 5), QPoint(10, 5), QPoint(10, 12)}));
    const QImage image = Finish();
    EXPECT_EQ(At(image, 2, 5), kBlack);
    EXPECT_EQ(At(image, 9, 5), kBlack);
    EXPECT_EQ(At(image, 10, 5), kBlack) << "the corner is drawn by the second line";
    EXPECT_EQ(At(image, 10, 11), kBlack);
    EXPECT_EQ(At(image, 10, 12), kWhite) << "the final point is left out";
    EXPECT_EQ(At(image, 1, 5), kWhite);
}

TEST_F(PainterSurfaceTest, NullPenDrawsNoLine) {
    surface_->SelectPen(SurfacePen{PenStyle::Null, Qt::black, 1});
    surface_->DrawPolyline(QPolygon({QPoint(2, 5), QPoint(10, 5)}));
    const QImage image = Finish();
    EXPECT_EQ(At(image, 5, 5), kWhite);
}

TEST_F(PainterSurfaceTest, DottedPenAlternatesPixels) {
    surface_->SelectPen(SurfacePen{PenStyle::Dot, Qt::black, 1});
    surface_->DrawPolyline(QPolygon({QPoint(0, 5), QPoint(20, 5)}));
    const QImage image = Finish();
    int black = 0;
    for (int x = 0; x < 20; ++x)
        black += At(image, x, 5) == kBlack;
    // Of the 20 pixels about half are black. The bounds leave room for where the pattern begins,
    // and the check on 4 and 5 rules out a solid run there.
    EXPECT_GE(black, 8);
    EXPECT_LE(black, 12);
    EXPECT_NE(At(image, 4, 5), At(image, 5, 5));
}

TEST_F(PainterSurfaceTest, XorLineTwiceRestoresThePixels) {
    // The fill ends above row 15, so one line crosses both the colour and untouched white.
    surface_->FillRect(Rect(0, 0, 40, 15), SurfaceBrush::Solid(QColor(10, 200, 30)));
    surface_->SelectPen(SurfacePen{PenStyle::Solid, Qt::black, 1});
    surface_->DrawXorLine(QPoint(5, 0), QPoint(5, 30));
    const QImage once = surface_->Image();
    EXPECT_NE(At(once, 5, 3), At(once, 6, 3)) << "the line shows over the fill";
    EXPECT_NE(At(once, 5, 20), kWhite) << "and over white";
    surface_->DrawXorLine(QPoint(5, 0), QPoint(5, 30));
    const QImage twice = Finish();
    EXPECT_EQ(At(twice, 5, 3), 0xFF0AC81E);
    EXPECT_EQ(At(twice, 5, 20), kWhite);
}

TEST_F(PainterSurfaceTest, MaskedTransferShowsImageWhereMaskIsBlack) {
    surface_->FillRect(Rect(0, 0, 40, 30), SurfaceBrush::Solid(QColor(0, 0, 255)));
    QImage image(4, 1, QImage::Format_RGB32);
    QImage mask(4, 1, QImage::Format_RGB32);
    // Pixel 0 and 1 are the picture (red, under black mask); 2 and 3 are outside (black image, white mask).
    image.setPixel(0, 0, kRed);
    image.setPixel(1, 0, kRed);
    image.setPixel(2, 0, kBlack);
    image.setPixel(3, 0, kBlack);
    mask.setPixel(0, 0, kBlack);
    mask.setPixel(1, 0, kBlack);
    mask.setPixel(2, 0, kWhite);
    mask.setPixel(3, 0, kWhite);
    // On the blue backing 0000FF the first transfer gives FF00FF for the red pixels, the black
    // mask clears that to 0, and the last transfer leaves FF0000. Outside the picture, xor with
    // black and AND with white change nothing, so blue stays. The order matters: the mask has to
    // come between the two transfers.
    surface_->BitBlt(10, 10, image, BlitOp::Invert);
    surface_->BitBlt(10, 10, mask, BlitOp::And);
    surface_->BitBlt(10, 10, image, BlitOp::Invert);
    const QImage result = Finish();
    EXPECT_EQ(At(result, 10, 10), kRed);
    EXPECT_EQ(At(result, 11, 10), kRed);
    EXPECT_EQ(At(result, 12, 10), 0xFF0000FF);
    EXPECT_EQ(At(result, 13, 10), 0xFF0000FF);
    // Read without At(), which would hide a wrong alpha. Xor on whole pixels would turn two alphas
    // of 255 into 0.
    EXPECT_EQ(qAlpha(result.pixel(12, 10)), 255) << "combining keeps the backing opaque";
}

TEST_F(PainterSurfaceTest, BitBltCopiesAPartAtLogicalSize) {
    QImage bitmap(6, 4, QImage::Format_RGB32);
    bitmap.fill(kBlack);
    bitmap.setPixel(3, 2, kRed);
    // Source pixel (3, 2) lands on (20, 20) and (4, 3) on (21, 21). Only two by two pixels are
    // copied, so (22, 20) keeps the white.
    surface_->BitBlt(20, 20, bitmap, BlitOp::Copy, QRect(3, 2, 2, 2));
    const QImage result = Finish();
    EXPECT_EQ(At(result, 20, 20), kRed);
    EXPECT_EQ(At(result, 21, 21), kBlack);
    EXPECT_EQ(At(result, 22, 20), kWhite);
    EXPECT_EQ(At(result, 19, 20), kWhite);
}

TEST_F(PainterSurfaceTest, HalftoneBandUsesTextAndBackColours) {
    surface_->SetTextColour(Qt::red);
    surface_->SelectBrush(SurfaceBrush::Halftone());
    // The band is one row high. Five of its ten pixels take the text colour, and rows 4 and 6 show
    // that it does not spill over.
    surface_->PatternFill(Rect(0, 5, 10, 6));
    const QImage result = Finish();
    int red = 0, white = 0;
    for (int x = 0; x < 10; ++x) {
        red += At(result, x, 5) == kRed;
        white += At(result, x, 5) == kWhite;
    }
    EXPECT_EQ(red, 5);
    EXPECT_EQ(white, 5);
    EXPECT_EQ(At(result, 3, 4), kWhite);
    EXPECT_EQ(At(result, 3, 6), kWhite);
}

TEST_F(PainterSurfaceTest, ClipStaysPutWhenTheOriginMoves) {
    // The clip is device columns and rows 10 to 19. If it moved with the origin it would cover
    // rows 5 to 14 and (19, 19) would stay white.
    surface_->SetClip(QRegion(10, 10, 10, 10));
    EXPECT_EQ(surface_->SetWindowOrigin(QPoint(0, 5)), QPoint(0, 0));
    // Logical (10, 12) is drawn at device (10, 7), above the clip; logical (10, 20) at (10, 15), inside.
    surface_->FillRect(Rect(0, 0, 40, 40), SurfaceBrush::Solid(Qt::red));
    // Both are reset so that the last fill lands at the device corner: with the origin still at
    // (0, 5) it would lie above the image.
    surface_->SetClip(std::nullopt);
    surface_->SetWindowOrigin(QPoint(0, 0));
    surface_->FillRect(Rect(0, 0, 2, 2), SurfaceBrush::Solid(Qt::black));
    const QImage result = Finish();
    EXPECT_EQ(At(result, 12, 12), kRed);
    EXPECT_EQ(At(result, 19, 19), kRed);
    EXPECT_EQ(At(result, 9, 12), kWhite);
    EXPECT_EQ(At(result, 12, 20), kWhite);
    EXPECT_EQ(At(result, 0, 0), kBlack) << "removing the clip draws everywhere again";
}

TEST_F(PainterSurfaceTest, OriginShiftsDrawing) {
    surface_->SetWindowOrigin(QPoint(5, 10));
    surface_->FillRect(Rect(10, 15, 11, 16), SurfaceBrush::Solid(Qt::red));
    const QImage result = Finish();
    EXPECT_EQ(At(result, 5, 5), kRed);
    EXPECT_EQ(At(result, 10, 15), kWhite);
}

// On a screen of a higher pixel ratio an outline and a line stay one device pixel thick, in the first
// device pixel of the logical one they stand on, and the outline's inside reaches up to it.
TEST(PainterSurfaceRatio, OutlinesAndLinesStayOneDevicePixel) {
    for (const qreal ratio : {1.25, 1.5, 2.0}) {
        MemorySurface surface(QSize(40, 30), ratio);
        surface.SelectPen(SurfacePen{PenStyle::Solid, Qt::black});
        surface.SelectBrush(SurfaceBrush::Solid(Qt::red));
        surface.DrawRectangle(Rect(4, 4, 20, 16));
        surface.DrawPolyline(QPolygon({QPoint(4, 24), QPoint(20, 24)}));
        const QImage image = surface.Image();
        // The middle of the rectangle, (4 + 20) / 2 and (4 + 16) / 2, scaled to device pixels, is
        // far from the corners, so each probe crosses one edge only.
        const int middleX = int(12 * ratio), middleY = int(10 * ratio);
        struct Edge {
            const char* name;
            // A black pixel on either side of the rule would mean a line two pixels thick.
            QPoint outside, rule, inside; // device pixels
        };
        // The first device pixel whose centre is at or past the logical edge. At ratio 1.25 the
        // left edge is ceil(5 - 0.5) = 5.
        const int left = int(std::ceil(4 * ratio - 0.5)), top = left;
        // Right and bottom are exclusive edges, so the outline stands on the pixel before: at 1.25
        // that is 25 - 1 = 24 and 20 - 1 = 19.
        const int right = int(std::ceil(20 * ratio - 0.5)) - 1, bottom = int(std::ceil(16 * ratio - 0.5)) - 1;
        const int line = int(std::ceil(24 * ratio - 0.5));
        for (const Edge& edge :
             {Edge{"left", {left - 1, middleY}, {left, middleY}, {left + 1, middleY}},
              Edge{"right", {right + 1, middleY}, {right, middleY}, {right - 1, middleY}},
              Edge{"top", {middleX, top - 1}, {middleX, top}, {middleX, top + 1}},
              Edge{"bottom", {middleX, bottom + 1}, {middleX, bottom}, {middleX, bottom - 1}},
              Edge{"line", {middleX, line - 1}, {middleX, line}, {middleX, line + 1}}}) {
            EXPECT_EQ(At(image, edge.rule.x(), edge.rule.y()), kBlack) << ratio << ' ' << edge.name;
            EXPECT_EQ(At(image, edge.outside.x(), edge.outside.y()), kWhite) << ratio << ' ' << edge.name;
            // The line has no brush fill beside it, so both of its neighbours are white.
            EXPECT_EQ(At(image, edge.inside.x(), edge.inside.y()),
                      std::string(edge.name) == "line" ? kWhite : kRed)
                << ratio << ' ' << edge.name;
        }
    }
}

TEST(PainterSurfaceText, MeasuringAndFitting) {
    MemorySurface surface(QSize(200, 40));
    auto font = CreateSurfaceFont(LogicalFont{-12, 400, false, "Arial"});
    surface.SelectFont(font.get());
    const SurfaceFontMetrics metrics = surface.TextMetrics();
    EXPECT_EQ(metrics.height, metrics.ascent + metrics.descent);
    EXPECT_GE(metrics.height, 12);
    const QString text = QStringLiteral("Planner pages");
    const int width = surface.TextExtent(text).width();
    EXPECT_EQ(surface.TextExtent(text).height(), metrics.height);
    // FitCount gives the number of leading characters that fit. The exact width holds all 13, one
    // pixel less loses the last.
    EXPECT_EQ(surface.FitCount(text, width), text.size());
    EXPECT_EQ(surface.FitCount(text, width - 1), text.size() - 1);
    EXPECT_EQ(surface.FitCount(text, 0), 0);
    EXPECT_EQ(surface.FitCount(text, -5), 0);
    const int p = surface.CharWidth(U'P');
    EXPECT_EQ(surface.FitCount(text, p), 1);
    EXPECT_EQ(surface.FitCount(text, p - 1), 0);
}

TEST(PainterSurfaceText, TextIsWrittenBelowItsTopAndOpaqueModeFillsTheCell) {
    MemorySurface surface(QSize(100, 40));
    auto font = CreateSurfaceFont(LogicalFont{-16, 700, false, "Arial"});
    surface.SelectFont(font.get());
    surface.FillRect(Rect(0, 0, 100, 40), SurfaceBrush::Solid(Qt::blue));
    surface.SetBackMode(BackMode::Transparent);
    surface.SetTextColour(Qt::black);
    surface.TextOut(5, 10, QStringLiteral("MMMM"));
    const int height = surface.TextMetrics().height;
    surface.SetBackMode(BackMode::Opaque);
    surface.SetBackColour(Qt::white);
    surface.TextOut(60, 10, QStringLiteral("."));
    const QImage image = surface.Image();
    int darkTop = 40, darkBottom = -1;
    // The backing has full blue and the text none, so a low blue value marks a text pixel. The
    // columns stop before the second text at 60.
    for (int y = 0; y < 40; ++y)
        for (int x = 5; x < 50; ++x)
            if (qBlue(image.pixel(x, y)) < 100) {
                darkTop = std::min(darkTop, y);
                darkBottom = std::max(darkBottom, y);
            }
    EXPECT_GE(darkTop, 10) << "nothing is drawn above the text's top";
    EXPECT_LT(darkBottom, 10 + height);
    // A full stop has no ink at the top of its cell, so white there comes from the background
    // fill. Column 59 lies just left of the cell.
    EXPECT_EQ(image.pixel(61, 10) | 0xFF000000, kWhite) << "the opaque background fills the cell";
    EXPECT_EQ(image.pixel(59, 10) | 0xFF000000, 0xFF0000FF);
}

TEST(PainterSurfacePrinter, CombiningOperationsDrawPlainly) {
    // Declared before the writer, so the folder is removed after the writer is done with its file.
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath("out.pdf"));
    PainterSurface printer(&writer, true);
    EXPECT_TRUE(printer.IsPrinter());
    EXPECT_TRUE(printer.IsActive());
    QImage bitmap(2, 2, QImage::Format_RGB32);
    bitmap.fill(kRed);
    // None of these may fail on a device without raster operations.
    printer.BitBlt(0, 0, bitmap, BlitOp::Invert);
    printer.BitBlt(0, 0, bitmap, BlitOp::And);
    printer.DrawXorLine(QPoint(0, 0), QPoint(10, 10));
    printer.StretchBlt(Rect(0, 0, 20, 20), bitmap);
}

TEST(PainterSurfaceMemory, MemorySurfacesKeepTheScaleAndBitmapProvider) {
    MemorySurface surface(QSize(10, 10), 2.0);
    EXPECT_EQ(surface.Image().size(), QSize(20, 20));
    // Start values the provider would not leave behind, so the checks show it was called.
    int asked = -1;
    qreal ratio = 0;
    surface.SetBitmapProvider([&](int id, qreal r) {
        asked = id;
        ratio = r;
        return QImage(4, 4, QImage::Format_RGB32);
    });
    // The provider was set on the parent; the new surface passes it the number and its inherited
    // ratio of 2.
    auto memory = surface.CreateMemorySurface(QSize(5, 5));
    EXPECT_FALSE(memory->LoadBitmap(148).isNull());
    EXPECT_EQ(asked, 148);
    EXPECT_EQ(ratio, 2.0);
    EXPECT_FALSE(memory->IsPrinter());
}

} // namespace
