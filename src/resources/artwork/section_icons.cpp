// Each picture is drawn in a 32 x 32 design space on a transparent canvas at the screen's scale.
#include "resources/artwork/section_icons.h"

#include "resources/artwork/artwork_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kInk(40, 40, 48);
const QColor kEdge(90, 90, 96);

void Sheet(QPainter& p, QRectF r, qreal radius = 1.5) {
    ArtworkPaint::Sheet(p, r, radius, QPen(kEdge, 1), QColor(228, 228, 222));
}

void Lines(QPainter& p, qreal left, qreal right, qreal top, qreal step, int count, QColor colour,
           qreal width = 1) {
    ArtworkPaint::Lines(p, left, right, top, step, count, QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
}

// A wall calendar: a red band with two rings and a grid of days, one of them circled.
void Calendar(QPainter& p) {
    // The sheet's outline runs on half units, so its stroke of one unit covers whole ones: the
    // left edge at 3.5 fills 3 to 4. The band can therefore run from 4 to 28 and fill the frame
    // without covering the outline.
    Sheet(p, QRectF(3.5, 5.5, 25, 23));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(196, 40, 36));
    p.drawRect(QRectF(4, 6, 24, 6));
    for (qreal x : {10.0, 22.0}) {
        p.setPen(QPen(QColor(70, 72, 80), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, 3), QPointF(x, 8.5));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(110, 110, 120));
    // Columns start at 6.5, 10.7, 14.9, 19.1 and 23.3, rows at 14.5, 17.9, 21.3 and 24.7. The last
    // cell ends at (25.5, 26.5), still inside the page.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(6.5 + col * 4.2, 14.5 + row * 3.4, 2.2, 1.8));
    p.setPen(QPen(QColor(30, 100, 200), 1.2));
    p.setBrush(Qt::NoBrush);
    // Rings the day in the second row and third column, whose corner is at (14.9, 17.9). The
    // position is written out by hand, so it must move with the grid's steps.
    p.drawEllipse(QRectF(14.2, 17.3, 5, 4.2));
}

// An open diary: two pages with ruled lines and a ribbon marker.
void Diary(QPainter& p) {
    QLinearGradient cover(QPointF(0, 4), QPointF(32, 28));
    cover.setColorAt(0, QColor(40, 80, 150));
    cover.setColorAt(1, QColor(20, 44, 96));
    p.setPen(QPen(QColor(16, 30, 70), 1));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(1.5, 5.5, 29, 22), 2, 2);
    // The pages meet at x = 16 (3.5 + 12.5) and leave two units of the cover showing at either
    // side.
    Sheet(p, QRectF(3.5, 4.5, 12.5, 21), 0.8);
    Sheet(p, QRectF(16, 4.5, 12.5, 21), 0.8);
    p.setPen(QPen(QColor(196, 40, 36), 1.2));
    p.drawLine(QPointF(5.5, 8), QPointF(13.5, 8));
    p.drawLine(QPointF(18, 8), QPointF(26.5, 8));
    Lines(p, 5.5, 13.5, 11, 3, 5, QColor(120, 150, 200));
    Lines(p, 18, 26.5, 11, 3, 5, QColor(120, 150, 200));
    // Drawn last so that it lies over the right page and its lines. It runs past the cover's lower
    // edge at 27.5, and the point at 28.5 cuts the notch between its two tails at 30.
    QPainterPath ribbon(QPointF(22, 4.5));
    ribbon.lineTo(22, 30);
    ribbon.lineTo(23.5, 28.5);
    ribbon.lineTo(25, 30);
    ribbon.lineTo(25, 4.5);
    ribbon.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 170, 40));
    p.drawPath(ribbon);
}

// A clipboard of ticked and open tasks.
void Tasks(QPainter& p) {
    p.setPen(QPen(QColor(90, 56, 24), 1));
    p.setBrush(QColor(176, 124, 64));
    p.drawRoundedRect(QRectF(4.5, 3.5, 23, 27), 2, 2);
    Sheet(p, QRectF(7, 7, 18, 21), 0.8);
    p.setPen(QPen(QColor(60, 60, 66), 1));
    p.setBrush(QColor(200, 200, 208));
    p.drawRoundedRect(QRectF(11.5, 1.5, 9, 5), 1.2, 1.2);
    for (int i = 0; i < 4; ++i) {
        // The centre line of a row: 11, 15.3, 19.6 and 23.9. The box, tick and text line are all
        // placed from it, so they move together.
        const qreal y = 11 + i * 4.3;
        p.setPen(QPen(kEdge, 1));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(9, y - 1.5, 3, 3));
        if (i < 2) {
            p.setPen(QPen(QColor(210, 20, 20), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath tick(QPointF(9, y - 0.3));
            tick.lineTo(10.4, y + 1.2);
            tick.lineTo(13, y - 2.6);
            // Without this the box's white brush would fill the open tick as if it were a closed
            // triangle.
            p.setBrush(Qt::NoBrush);
            p.drawPath(tick);
        }
        Lines(p, 14.5, 22.5, y, 0, 1, kInk);
    }
}

// A card file card: a person's outline beside address lines, the card standing in its tray.
void Addresses(QPainter& p) {
    p.setPen(QPen(QColor(130, 116, 30), 1));
    p.setBrush(QColor(255, 238, 120));
    p.drawRoundedRect(QRectF(1.5, 5.5, 29, 19), 2, 2);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 110));
    p.drawEllipse(QRectF(6, 9, 6, 6));
    QPainterPath body(QPointF(4.5, 21.5));
    // With the ends at 21.5 and both control points at 15.5, the curve peaks at y = 17, two units
    // below the head. Closing it gives the flat base.
    body.cubicTo(QPointF(4.5, 15.5), QPointF(13.5, 15.5), QPointF(13.5, 21.5));
    body.closeSubpath();
    p.drawPath(body);
    Lines(p, 16, 27, 11, 3.5, 3, kInk);
    p.setPen(QPen(QColor(80, 80, 86), 1));
    p.setBrush(QColor(150, 150, 156));
    p.drawRoundedRect(QRectF(8.5, 25, 15, 4), 1, 1);
}

// A stack of reference sheets with a picture on the top one.
void Supplements(QPainter& p) {
    // Painted from back to front, each sheet three units left of and two below the one before, so
    // that the last is the whole one.
    Sheet(p, QRectF(9.5, 2.5, 19, 24));
    Sheet(p, QRectF(6.5, 4.5, 19, 24));
    Sheet(p, QRectF(3.5, 6.5, 19, 24));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 210));
    p.drawRect(QRectF(6, 9, 14, 8));
    p.setBrush(QColor(60, 140, 70));
    QPolygonF hill;
    hill << QPointF(6, 17) << QPointF(11, 12) << QPointF(14, 15) << QPointF(16.5, 12.5) << QPointF(20, 17);
    p.drawPolygon(hill);
    p.setBrush(QColor(250, 220, 80));
    p.drawEllipse(QRectF(15.5, 9.8, 3, 3));
    Lines(p, 6, 20, 20.5, 3, 3, QColor(110, 110, 118));
}

} // namespace

QImage SectionIcon32(SectionId section, qreal devicePixelRatio) {
    QImage canvas = ArtworkPaint::MakeCanvas(QSize(kSectionIconSize, kSectionIconSize), devicePixelRatio);
    QPainter p(&canvas);
    p.setRenderHint(QPainter::Antialiasing);
    // There is no default, so a new section needs a case here or its canvas stays without a
    // picture.
    switch (section) {
    case SectionId::Calendar:
        Calendar(p);
        break;
    case SectionId::Diary:
        Diary(p);
        break;
    case SectionId::Tasks:
        Tasks(p);
        break;
    case SectionId::Addresses:
        Addresses(p);
        break;
    case SectionId::Supplements:
        Supplements(p);
        break;
    }
    // The painter must let go of the canvas before it is returned; otherwise it would still be
    // active on the image while the result is formed.
    p.end();
    return canvas;
}
