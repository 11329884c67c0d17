// Renders every picture onto one sheet, beside a small binder put together the way the view paints it, and
// writes it to the build folder to be looked at. The masked pictures go through XOR, AND, XOR exactly as a
// surface without alpha would draw them.
#include "resources/artwork/artwork.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRegion>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Device pixels per logical unit. Every picture is fetched at this ratio and the sheet is
// allocated by it; the crops at the end of the test spell it out as a factor of 2, so the two have
// to change together.
constexpr qreal kRatio = 2.0;

// Bit by bit the three passes give ((d XOR p) AND m) XOR p. Where the mask is white (all ones)
// this comes back to d, so the background shows through; where it is black (zeros) only p is left,
// so the picture covers it. Both images are drawn at the same point, since a shift of even one
// pixel would leave inverted colours behind.
void DrawMasked(QPainter& p, QPoint at, int image) {
    const QImage picture = Artwork(image, kRatio);
    const QImage mask = Artwork(ArtworkMaskOf(image), kRatio);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(at, picture);
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawImage(at, mask);
    p.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
    p.drawImage(at, picture);
    // The painter is shared, so the normal mode has to come back here, or the fills and pictures
    // that follow would be combined bitwise with what lies below.
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void DrawBinder(QPainter& p, int W, int H) {
    const QColor face(212, 208, 200);
    const QColor halfFace(106, 104, 100);
    const int K = 10;
    const int x0 = 4, y0 = 4, x1 = W - K, y1 = H - 10, mid = x0 + (x1 - x0) / 2;
    p.fillRect(0, 0, W, H, face);
    const QPolygon octagon({{x0 + 7, y0},
                            {x1 - 7, y0},
                            {x1, y0 + 7},
                            {x1, y1 - 7},
                            {x1 - 7, y1},
                            {x0 + 7, y1},
                            {x0, y1 - 7},
                            {x0, y0 + 7}});
    const QPolygon opening({{x0 + 22, y0 + 11},
                            {x0 + 26, y0 + 7},
                            {x1 - 26, y0 + 7},
                            {x1 - 22, y0 + 11},
                            {x1 - 22, y1 - 6},
                            {x0 + 22, y1 - 6},
                            {x0 + 22, y0 + 7}});
    // Without a pen only the fill is drawn. The shade goes down before the border, which then
    // covers the part of it that lies under the binder.
    p.setPen(Qt::NoPen);
    p.setBrush(halfFace);
    p.drawPolygon(QPolygon({{x1, y0 + 5},
                            {x1 + 6, y0 + 11},
                            {x1 + 6, y1 - 3},
                            {x1 + 1, y1 + 4},
                            {x1 - 3, y1 + 6},
                            {x0 + 13, y1 + 6},
                            {x0 + 5, y1},
                            {x1, y1}}));
    // The opening lies wholly inside the octagon, so XOR of the two regions leaves just the frame
    // between them. Picture 132 is the brush's texture and repeats along that frame.
    QPainterPath border;
    border.addRegion(QRegion(octagon).xored(QRegion(opening)));
    p.fillPath(border, QBrush(Artwork(132, kRatio)));
    DrawMasked(p, {x0 - 1, y0 - 1}, 139);
    DrawMasked(p, {x0 - 1, y1 - 16}, 137);
    DrawMasked(p, {x1 - 16, y0 - 1}, 210);
    DrawMasked(p, {x1 - 16, y1 - 16}, 136);
    DrawMasked(p, {mid - 14, y0 + 4}, 131);
    DrawMasked(p, {mid - 14, y1 - 6}, 141);
    // Pages of the pair (26, 11, W - K - 22, H - 16).
    const int L = 26, T = 11, R = W - K - 22, B = H - 16, half = (R - L - 8) / 2;
    // With W = 560 and H = 420, L is 26, R is 528, B is 404 and half is 247. The left page then
    // covers x 30 to 274 and the right page 280 to 524, both 390 high from y 11.
    const QRect left(L + 4, T, half - 2, B - 3 - T);
    const QRect right(R - half - 1, T, half - 2, B - 3 - T);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // An outline drawn by drawRect reaches one unit past the rectangle's width and height, so the
    // rectangle is shrunk by one to keep the line within the page.
    p.drawRect(left.adjusted(0, 0, -1, -1));
    p.drawRect(right.adjusted(0, 0, -1, -1));
    p.fillRect(QRect(left.left() + 1, T + 1, left.width() - 1, 20), QColor(128, 128, 228));
    p.fillRect(QRect(right.left() + 1, T + 1, right.width() - 1, 20), QColor(128, 128, 228));
    p.drawImage(QPoint(left.left() + 7, T + 3), ArtworkIcon(IconId::Diary, 16, kRatio));
    // QRect::right() is the last column inside the rectangle, hence the + 1 and - 1: the gap runs
    // from 275 to 279, five units wide.
    p.fillRect(QRect(left.right() + 1, T, right.left() - left.right() - 1, B - 3 - T), halfFace);
    const QImage ring = Artwork(134, kRatio);
    // A sixth of the page height, so that 1, 3 and 5 sixths are the middles of three equal parts.
    // Here S = 393 / 6 = 65, which centres the rings at y 76, 206 and 336.
    const int S = (B - T) / 6;
    for (int k : {1, 3, 5})
        DrawMasked(
            p, {L + (R - L) / 2 - ArtworkSize(134).width() / 2, T + k * S - ArtworkSize(134).height() / 2},
            134);
    // Bottom and right are the last row and column inside, so + 1 - 16 sets a 16-unit picture
    // flush with the page's lower outer corner.
    p.drawImage(QPoint(left.left(), left.bottom() + 1 - 16), Artwork(149, kRatio));
    p.drawImage(QPoint(right.right() + 1 - 16, right.bottom() + 1 - 16), Artwork(148, kRatio));
    p.drawImage(QPoint(right.left() + 30, T + 40), Artwork(176, kRatio));
    p.drawImage(QPoint(right.left() + 30, T + 56), Artwork(177, kRatio));
    DrawMasked(p, {right.right() - 20, T + 40}, 277);
    DrawMasked(p, {right.right() - 20, T + 100}, 280);
    DrawMasked(p, {left.left() + 30, T + 50}, 235);
}

TEST(ArtworkSheet, RendersContactSheet) {
    const int W = 560, H = 420, grid = 440;
    // The size is in device pixels, 1120 by 1720. Setting the ratio before the painter is opened
    // lets all drawing below use logical units.
    QImage sheet(QSize(W, H + grid) * kRatio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(kRatio);
    sheet.fill(QColor(212, 208, 200));
    QPainter p(&sheet);
    DrawBinder(p, W, H);
    // Every bitmap at three times its size, then the icons.
    int x = 4, y = H + 6, rowHeight = 0;
    for (int id : ArtworkIds()) {
        const QImage image = Artwork(id, kRatio);
        const QSize size = ArtworkSize(id) * (id == 132 ? 1 : 3);
        // A picture that would cross the right margin starts a new row, placed below the tallest
        // picture of the row just finished.
        if (x + size.width() > W - 4) {
            x = 4;
            y += rowHeight + 6;
            rowHeight = 0;
        }
        p.drawImage(QRect(QPoint(x, y), size), image);
        x += size.width() + 6;
        rowHeight = std::max(rowHeight, size.height());
    }
    x = 4;
    y += rowHeight + 14;
    // The large icon sits 8 higher so that both sizes share a centre line: 16 high from y, 32 high
    // from y - 8. The 14 added above leaves 6 clear over it.
    for (int id : ArtworkIconIds()) {
        p.drawImage(QPoint(x, y), ArtworkIcon(id, 16, kRatio));
        p.drawImage(QPoint(x + 20, y - 8), ArtworkIcon(id, 32, kRatio));
        x += 60;
    }
    // The painter is closed before the image it draws on is saved and copied from.
    p.end();
    EXPECT_TRUE(sheet.save(QStringLiteral(TESSARINE_BINARY_DIR) + "/artwork_sheet.png"));
    // A close look at the binder's top-left corner, the spine's foot and the bottom-right corner.
    QImage detail(QSize(3 * 3 * 120, 3 * 100), QImage::Format_RGB32);
    QPainter d(&detail);
    const QRect areas[] = {QRect(0, 0, 120, 100), QRect(W / 2 - 60 - 5, H - 100, 120, 100),
                           QRect(W - 120 - 4, H - 100, 120, 100)};
    // The areas are in logical units but QImage::copy counts device pixels, hence the doubling.
    // Each 240 by 200 pixel crop is stretched to 360 by 300, three times its logical size.
    for (int i = 0; i < 3; ++i)
        d.drawImage(QRect(i * 360, 0, 360, 300),
                    sheet.copy(QRect(areas[i].topLeft() * 2, areas[i].size() * 2)));
    d.end();
    EXPECT_TRUE(detail.save(QStringLiteral(TESSARINE_BINARY_DIR) + "/artwork_detail.png"));
}

} // namespace
