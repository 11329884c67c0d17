// The section icons, the supplement and group icons and the program's own icon, each drawn in a 16 x 16
// design space that the caller scales to the size asked for.
#include "resources/artwork/artwork_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ArtworkPaint {
namespace {

// Paints small vector pictures by layering filled and stroked shapes from back to front, so the
// order of the draw calls decides what covers what. The icon painters work in 16 x 16 units and
// rely on the caller's scale, while the alarm clock scales the painter itself from a 32 x 32
// space. Sheet, FoldedLeaf and Lines are shared building blocks, with Paper and Rules fixing their
// usual colours and widths. Pen and brush stay set on the painter from one step to the next, and
// render hints are left to the caller.
const QColor kInk(40, 40, 48);

void Paper(QPainter& p, QRectF r, qreal radius = 1) {
    Sheet(p, r, radius, QPen(QColor(90, 90, 90), 0.8), QColor(226, 226, 222));
}

void Rules(QPainter& p, qreal left, qreal right, qreal top, qreal step, int count, QColor colour) {
    Lines(p, left, right, top, step, count, QPen(colour, 0.8));
}

} // namespace

// The gradient runs corner to corner of `r` itself, so the shading spans the sheet wherever it
// sits. The edge pen and the gradient brush stay set on return.
void Sheet(QPainter& p, QRectF r, qreal radius, const QPen& edge, QColor shade) {
    QLinearGradient g(r.topLeft(), r.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, shade);
    p.setPen(edge);
    p.setBrush(g);
    p.drawRoundedRect(r, radius, radius);
}

// Gives the outline only, with the corner cut off diagonally; the caller draws the flap. `fold`
// must stay below the width and height of `r` or the outline crosses itself.
QPainterPath FoldedLeaf(QRectF r, qreal fold) {
    QPainterPath leaf;
    leaf.moveTo(r.topLeft());
    leaf.lineTo(r.right() - fold, r.top());
    leaf.lineTo(r.right(), r.top() + fold);
    leaf.lineTo(r.bottomRight());
    leaf.lineTo(r.bottomLeft());
    leaf.closeSubpath();
    return leaf;
}

// Line i lies at top + i * step, so the last is at top + (count - 1) * step. A count of 0 draws
// nothing but still changes the pen.
void Lines(QPainter& p, qreal left, qreal right, qreal top, qreal step, int count, const QPen& pen) {
    p.setPen(pen);
    for (int i = 0; i < count; ++i)
        p.drawLine(QPointF(left, top + i * step), QPointF(right, top + i * step));
}

void ApplicationIcon(QPainter& p) {
    // A closed leather binder with its rings showing at the spine.
    QLinearGradient leather(QPointF(0, 0), QPointF(16, 16));
    leather.setColorAt(0, QColor(150, 60, 48));
    leather.setColorAt(1, QColor(70, 22, 18));
    p.setPen(QPen(QColor(40, 10, 8), 0.8));
    p.setBrush(leather);
    p.drawRoundedRect(QRectF(2.5, 1.5, 12, 13.5), 1.5, 1.5);
    p.fillRect(QRectF(13.2, 2.5, 1.2, 11.5), QColor(245, 242, 230)); // page edges
    p.setPen(QPen(QColor(214, 172, 72), 0.9));
    p.drawLine(QPointF(5, 1.8), QPointF(5, 14.7));
    // Each ring is a wide dark stroke with a thin light one 0.3 higher as its glint. They start at
    // x = 1, left of the cover's edge at 2.5, so they seem to wrap round the spine.
    for (qreal y : {4.0, 8.25, 12.5}) {
        p.setPen(QPen(QColor(60, 64, 72), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1, y), QPointF(4.2, y));
        p.setPen(QPen(QColor(230, 232, 238), 0.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(1.2, y - 0.3), QPointF(4, y - 0.3));
    }
}

void TasksIcon(QPainter& p) {
    // A clipboard with ticked items.
    p.setPen(QPen(QColor(80, 50, 20), 0.8));
    p.setBrush(QColor(176, 124, 64));
    p.drawRoundedRect(QRectF(2, 1.5, 12, 14), 1.2, 1.2);
    Paper(p, QRectF(3.5, 3.5, 9, 11), 0.5);
    p.setPen(QPen(QColor(60, 60, 66), 0.8));
    p.setBrush(QColor(200, 200, 206));
    // The clip comes after the paper because it reaches down to y = 3.6, just over the sheet's top
    // edge at 3.5.
    p.drawRoundedRect(QRectF(5.5, 0.8, 5, 2.8), 0.8, 0.8);
    for (int i = 0; i < 3; ++i) {
        const qreal y = 6 + i * 3;
        p.setPen(QPen(QColor(224, 0, 0), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick(QPointF(4.5, y));
        tick.lineTo(5.4, y + 1);
        tick.lineTo(6.9, y - 1);
        // drawPath fills even an open path, so without this the tick would be filled with the
        // clip's grey.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
        p.setPen(QPen(kInk, 0.8));
        p.drawLine(QPointF(7.8, y), QPointF(11.5, y));
    }
}

void AddressesIcon(QPainter& p) {
    // A card file card with a person's outline and address lines.
    p.setPen(QPen(QColor(120, 110, 20), 0.8));
    p.setBrush(QColor(255, 240, 110));
    p.drawRoundedRect(QRectF(0.5, 3, 15, 11), 1.2, 1.2);
    p.fillRect(QRectF(5, 13.5, 6, 1.8), QColor(150, 150, 150)); // the card file's slot
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 70, 110));
    p.drawEllipse(QPointF(4.5, 7), 1.6, 1.6);
    QPainterPath body;
    body.moveTo(1.8, 12.2);
    // The curve reaches only halfway to its control point: the shoulders peak at y = 10, clear of
    // the head, which ends at 8.6.
    body.quadTo(4.5, 7.8, 7.2, 12.2);
    body.closeSubpath();
    p.drawPath(body);
    Rules(p, 8.5, 14, 6.5, 2, 3, kInk);
}

void DiaryIcon(QPainter& p) {
    // A bound diary in the section's blue with a ribbon marker.
    QLinearGradient cover(QPointF(0, 0), QPointF(16, 16));
    cover.setColorAt(0, QColor(70, 90, 230));
    cover.setColorAt(1, QColor(0, 0, 140));
    p.fillRect(QRectF(4, 2, 10.5, 13), QColor(245, 242, 230));
    p.setPen(QPen(QColor(0, 0, 80), 0.8));
    p.setBrush(cover);
    p.drawRoundedRect(QRectF(2, 1, 11, 13.5), 1, 1);
    p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
    // The cover's brush is still set. Its gradient is fixed in picture coordinates, so the fill
    // matches the cover around it and just the pale outline shows.
    p.drawRect(QRectF(5, 4, 6, 3));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(210, 30, 30));
    QPainterPath ribbon;
    ribbon.moveTo(9.5, 13);
    ribbon.lineTo(11, 13);
    ribbon.lineTo(11, 16);
    ribbon.lineTo(10.25, 15.2);
    ribbon.lineTo(9.5, 16);
    ribbon.closeSubpath();
    p.drawPath(ribbon);
}

void CalendarIcon(QPainter& p) {
    // A month sheet with a coloured heading and a grid of days, today circled.
    Paper(p, QRectF(1, 2, 14, 13), 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 170, 190));
    // The inset of 0.4 is half the sheet's 0.8 pen, which keeps the heading off the outline.
    p.drawRect(QRectF(1.4, 2.4, 13.2, 3.2));
    p.setBrush(QColor(70, 70, 80));
    for (qreal x : {4.5, 11.5})
        p.drawRoundedRect(QRectF(x - 0.7, 0.6, 1.4, 3.2), 0.6, 0.6);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawRect(QRectF(2.6 + col * 2.4, 7 + row * 2.5, 1.3, 1.2));
    p.setPen(QPen(QColor(220, 0, 0), 0.8));
    // Without a fill the ring leaves the day squares beneath it visible.
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(8.45, 9.6), 1.5, 1.3);
}

void SupplementIcon(QPainter& p) {
    // A printed leaf with a folded corner and a green heading.
    const QPainterPath leaf = FoldedLeaf(QRectF(2.5, 1, 11, 14), 3.5);
    QLinearGradient g(QPointF(2, 1), QPointF(14, 15));
    g.setColorAt(0, Qt::white);
    g.setColorAt(1, QColor(226, 226, 222));
    p.setPen(QPen(QColor(90, 90, 90), 0.8));
    p.setBrush(g);
    p.drawPath(leaf);
    // The corners repeat FoldedLeaf's result: right edge 13.5 less fold 3.5 gives x = 10, and top
    // 1 plus 3.5 gives y = 4.5. The path stays open so that the fill closes the triangle but the
    // diagonal isn't stroked a second time.
    QPainterPath dog;
    dog.moveTo(10, 1);
    dog.lineTo(10, 4.5);
    dog.lineTo(13.5, 4.5);
    p.setBrush(QColor(200, 200, 196));
    p.drawPath(dog);
    p.fillRect(QRectF(4, 3, 5, 1.6), QColor(0, 144, 0));
    Rules(p, 4, 12, 6.8, 2, 4, QColor(110, 110, 120));
}

void GroupIcon(QPainter& p) {
    // A manila folder.
    QPainterPath back;
    back.moveTo(1, 3);
    back.lineTo(6, 3);
    back.lineTo(7.5, 4.5);
    back.lineTo(15, 4.5);
    back.lineTo(15, 14);
    back.lineTo(1, 14);
    back.closeSubpath();
    p.setPen(QPen(QColor(130, 96, 20), 0.8));
    p.setBrush(QColor(214, 170, 70));
    p.drawPath(back);
    QLinearGradient front(QPointF(0, 6), QPointF(0, 14));
    front.setColorAt(0, QColor(255, 226, 130));
    front.setColorAt(1, QColor(232, 186, 80));
    p.setBrush(front);
    // Starting at y = 6.5 leaves the back and its tab showing above the front.
    p.drawRect(QRectF(1, 6.5, 14, 7.5));
}

// The scale stays on the painter after the call, and a size that isn't square stretches the clock.
void AlarmClock(QPainter& p, QSize size) {
    p.scale(size.width() / 32.0, size.height() / 32.0);
    const QColor red(200, 28, 28);
    const QColor darkRed(110, 10, 10);
    // Legs and bells behind the body.
    p.setPen(QPen(darkRed, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(10, 26), QPointF(7, 30.5));
    p.drawLine(QPointF(22, 26), QPointF(25, 30.5));
    QLinearGradient bell(QPointF(0, 1), QPointF(0, 10));
    bell.setColorAt(0, QColor(255, 120, 110));
    bell.setColorAt(1, darkRed);
    p.setPen(QPen(darkRed, 0.8));
    p.setBrush(bell);
    // Angles are in sixteenths of a degree, counter-clockwise from three o'clock. This half runs
    // from 30 to 210 degrees and the other from -30 to 150, so the bells mirror each other and
    // lean outwards.
    p.drawChord(QRectF(1.5, 1.5, 11, 11), 30 * 16, 180 * 16);
    p.drawChord(QRectF(19.5, 1.5, 11, 11), -30 * 16, 180 * 16);
    p.setPen(QPen(QColor(70, 70, 70), 1.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 3), QPointF(16, 7));
    p.setBrush(QColor(90, 90, 90));
    p.drawEllipse(QPointF(16, 2.6), 1.6, 1.2);
    // The body and the face.
    QRadialGradient body(QPointF(12, 13), 15);
    body.setColorAt(0, QColor(255, 110, 100));
    body.setColorAt(0.7, red);
    body.setColorAt(1, darkRed);
    p.setPen(QPen(darkRed, 0.8));
    p.setBrush(body);
    p.drawEllipse(QPointF(16, 17.5), 11.5, 11.5);
    p.setPen(QPen(QColor(120, 120, 120), 0.6));
    p.setBrush(QColor(255, 253, 240));
    p.drawEllipse(QPointF(16, 17.5), 8.8, 8.8);
    p.setPen(QPen(QColor(40, 40, 40), 1.0, Qt::SolidLine, Qt::RoundCap));
    for (int hour = 0; hour < 12; ++hour) {
        // Saving and restoring keeps the rotations from adding up, so each mark turns from twelve
        // o'clock. Hours 0, 3, 6 and 9 get marks 1.8 long, the others 1.0.
        p.save();
        p.translate(16, 17.5);
        p.rotate(hour * 30);
        p.drawLine(QPointF(0, -7.6), QPointF(0, hour % 3 == 0 ? -5.8 : -6.6));
        p.restore();
    }
    p.setPen(QPen(QColor(20, 20, 20), 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(16, 17.5), QPointF(12.2, 14.6)); // hour hand at ten
    p.drawLine(QPointF(16, 17.5), QPointF(21.6, 13.2)); // minute hand at ten past
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 20, 20));
    // Drawn last, the hub covers the joint of the two hands.
    p.drawEllipse(QPointF(16, 17.5), 1.1, 1.1);
}

} // namespace ArtworkPaint
