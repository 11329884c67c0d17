// Small pictures that sit on the paper: the turned-up page corners, the checkboxes on screen and on paper,
// and the scroll arrows of a box with more lines than fit.
#include "resources/artwork/artwork_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace ArtworkPaint {
namespace {

// The check glyph on a 7 x 7 grid, drawn as whole cells so it stays crisp at integral scales.
constexpr const char* kCheck[7] = {
    "......X", ".....XX", "X...XXX", "XX.XXX.", "XXXXX..", ".XXX...", "..X....",
};

void CheckGlyph(QPainter& p, QPointF origin, qreal cell, QColor colour) {
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 7; ++col)
            if (kCheck[row][col] == 'X')
                p.fillRect(QRectF(origin.x() + col * cell, origin.y() + row * cell, cell, cell), colour);
}

} // namespace

void PageCorner(QPainter& p, QSize size, bool rightPage) {
    const qreal w = size.width();
    const qreal h = size.height();
    const qreal fold = w * 0.7;
    // Drawn for the bottom-right corner of a right page; a left page mirrors it.
    if (!rightPage) {
        p.translate(w, 0);
        p.scale(-1, 1);
    }
    p.fillRect(QRectF(0, 0, w, h), Qt::white);
    // The page beneath shows where the corner is turned up; the flap shades it near the fold.
    QPainterPath under;
    under.moveTo(w - fold, h);
    under.lineTo(w, h - fold);
    under.lineTo(w, h);
    under.closeSubpath();
    QLinearGradient shade(QPointF(w - fold / 2, h - fold / 2), QPointF(w, h));
    shade.setColorAt(0, QColor(150, 150, 150));
    shade.setColorAt(0.45, QColor(226, 226, 226));
    shade.setColorAt(1, QColor(246, 246, 246));
    p.fillPath(under, shade);
    // The page edges: the sheet's own outline runs along the right column and the bottom row.
    p.fillRect(QRectF(w - 1, 0, 1, h), Qt::black);
    p.fillRect(QRectF(0, h - 1, w, 1), Qt::black);
    // The flap, curling slightly, its tip towards the page's middle.
    QPainterPath flap;
    flap.moveTo(w - fold, h - 0.5);
    flap.quadTo(w - fold - 0.5, h - fold * 0.55, w - fold + 0.5, h - fold + 0.5);
    flap.quadTo(w - fold * 0.55, h - fold - 0.5, w - 0.5, h - fold);
    flap.closeSubpath();
    QLinearGradient sheen(QPointF(w - fold / 2, h - fold / 2), QPointF(w - fold, h - fold));
    sheen.setColorAt(0, QColor(200, 200, 200));
    sheen.setColorAt(1, QColor(252, 252, 252));
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0, 0, 0), 0.9));
    p.setBrush(sheen);
    p.drawPath(flap);
}

void ScreenCheckbox(QPainter& p, QSize size, bool checked) {
    const qreal w = size.width();
    const qreal h = size.height();
    // A sunken box: shadow and dark rims top-left, light rims bottom-right.
    p.fillRect(QRectF(0, 0, w, h), Qt::white);
    p.fillRect(QRectF(0, 0, w - 1, 1), QColor(128, 128, 128));
    p.fillRect(QRectF(0, 0, 1, h - 1), QColor(128, 128, 128));
    p.fillRect(QRectF(1, 1, w - 3, 1), QColor(0, 0, 0));
    p.fillRect(QRectF(1, 1, 1, h - 3), QColor(0, 0, 0));
    p.fillRect(QRectF(1, h - 2, w - 2, 1), QColor(192, 192, 192));
    p.fillRect(QRectF(w - 2, 1, 1, h - 2), QColor(192, 192, 192));
    if (checked)
        CheckGlyph(p, {2, 2}, (w - 4) / 7, Qt::black);
}

void PrintCheckbox(QPainter& p, QSize size, bool checked) {
    const qreal w = size.width();
    const qreal h = size.height();
    // Paper has no bevels: a plain outlined square.
    p.fillRect(QRectF(0, 0, w, h), Qt::white);
    p.fillRect(QRectF(0, 0, w, 1), Qt::black);
    p.fillRect(QRectF(0, h - 1, w, 1), Qt::black);
    p.fillRect(QRectF(0, 0, 1, h), Qt::black);
    p.fillRect(QRectF(w - 1, 0, 1, h), Qt::black);
    if (checked)
        CheckGlyph(p, {2, 2}, (w - 4) / 7, Qt::black);
}

void ScrollArrow(QPainter& p, QSize size, bool up, bool atLimit) {
    const qreal w = size.width();
    const qreal h = size.height();
    // Both forms cover the same triangle, so one mask serves them.
    QPainterPath arrow;
    if (up) {
        arrow.moveTo(w / 2, 1.5);
        arrow.lineTo(w - 1, h - 2);
        arrow.lineTo(1, h - 2);
    } else {
        arrow.moveTo(1, 2);
        arrow.lineTo(w - 1, 2);
        arrow.lineTo(w / 2, h - 1.5);
    }
    arrow.closeSubpath();
    p.setRenderHint(QPainter::Antialiasing);
    if (atLimit) {
        p.setPen(QPen(QColor(150, 150, 150), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(QColor(222, 222, 222));
    } else {
        QLinearGradient g(QPointF(0, 0), QPointF(w, h));
        g.setColorAt(0, QColor(70, 80, 110));
        g.setColorAt(1, QColor(10, 14, 30));
        p.setPen(QPen(QColor(0, 0, 0), 0.9, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(g);
    }
    p.drawPath(arrow);
}

} // namespace ArtworkPaint
