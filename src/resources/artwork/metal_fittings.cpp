// The binder's metal: chrome rings in the gutter, brass corner fittings and the clasps on the spine. Light
// falls from the top left, so gradients stay in picture coordinates even where a shape is mirrored.
#include "resources/artwork/artwork_paint.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace ArtworkPaint {
namespace {

const QColor kBrassEdge(92, 62, 14);

QLinearGradient Brass(QPointF from, QPointF to) {
    QLinearGradient g(from, to);
    g.setColorAt(0.0, QColor(255, 240, 170));
    g.setColorAt(0.3, QColor(226, 184, 84));
    g.setColorAt(0.65, QColor(178, 132, 42));
    g.setColorAt(1.0, QColor(120, 84, 22));
    return g;
}

void Rivet(QPainter& p, QPointF centre, qreal radius) {
    QRadialGradient g(centre - QPointF(radius * 0.35, radius * 0.35), radius * 1.3);
    g.setColorAt(0.0, QColor(255, 250, 220));
    g.setColorAt(0.5, QColor(200, 160, 70));
    g.setColorAt(1.0, QColor(100, 70, 18));
    p.setPen(QPen(kBrassEdge, 0.5));
    p.setBrush(g);
    p.drawEllipse(centre, radius, radius);
}

// A tube stroked as a chrome cylinder: dark rim, body, light band, glint.
void ChromeTube(QPainter& p, const QPainterPath& path, qreal width) {
    p.setBrush(Qt::NoBrush);
    auto stroke = [&](QColor colour, qreal w, QPointF offset) {
        p.setPen(QPen(colour, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path.translated(offset));
    };
    stroke(QColor(48, 52, 60), width, {0, 0});
    stroke(QColor(140, 146, 158), width * 0.72, {0, 0.1});
    stroke(QColor(214, 218, 226), width * 0.4, {-0.15, -0.3});
    stroke(QColor(255, 255, 255), width * 0.16, {-0.2, -0.45});
}

} // namespace

void Ring(QPainter& p, QSize size) {
    const qreal w = size.width();
    const qreal h = size.height();
    const QPointF left(6, h - 5);
    const QPointF right(w - 6, h - 5);
    // The punched holes in the paper that the ring passes through.
    for (QPointF hole : {left, right}) {
        QRadialGradient g(hole + QPointF(0.6, 0.6), 3);
        g.setColorAt(0.0, QColor(30, 30, 30));
        g.setColorAt(1.0, QColor(95, 95, 95));
        p.setPen(QPen(QColor(70, 70, 70), 0.6));
        p.setBrush(g);
        p.drawEllipse(hole, 2.8, 2.4);
    }
    QPainterPath arch(left);
    arch.cubicTo(QPointF(left.x() + 2, 1.2), QPointF(right.x() - 2, 1.2), right);
    // Its shadow on the paper, below and to the right.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 0, 150), 3.0, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(arch.translated(1.2, 2.2));
    ChromeTube(p, arch, 4.0);
}

void CornerFitting(QPainter& p, QSize size, bool right, bool bottom) {
    const qreal w = size.width();
    const qreal h = size.height();
    // Drawn as the top-left corner, then mirrored into place.
    QPainterPath shape;
    shape.moveTo(0, 3.5);
    shape.quadTo(0, 0, 3.5, 0);
    shape.lineTo(w, 0);
    shape.lineTo(w, 1.5);
    shape.quadTo(w * 0.36, w * 0.36, 1.5, h);
    shape.lineTo(0, h);
    shape.closeSubpath();
    QTransform mirror;
    mirror.translate(right ? w : 0, bottom ? h : 0);
    mirror.scale(right ? -1 : 1, bottom ? -1 : 1);
    const QPainterPath placed = mirror.map(shape);

    p.setPen(QPen(kBrassEdge, 0.8));
    p.setBrush(Brass({0, 0}, {w, h}));
    p.drawPath(placed);
    // A raised rim along the curved inner edge.
    QPainterPath rim;
    rim.moveTo(w - 1.2, 2.2);
    rim.quadTo(w * 0.4, w * 0.4, 2.2, h - 1.2);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 236, 160, 200), 0.9));
    p.drawPath(mirror.map(rim));
    Rivet(p, mirror.map(QPointF(4.6, 4.6)), 1.8);
}

void ClaspBottom(QPainter& p, QSize size) {
    const qreal w = size.width();
    const qreal h = size.height();
    // A brass plate across the spine with a tongue that hangs over the cover's edge.
    QPainterPath tongue;
    tongue.addRoundedRect(QRectF(w * 0.5 - 5.5, h * 0.35, 11, h * 0.65 - 0.5), 4, 4);
    p.setPen(QPen(kBrassEdge, 0.8));
    p.setBrush(Brass({0, h * 0.3}, {w * 0.3, h}));
    p.drawPath(tongue);
    QPainterPath plate;
    plate.addRoundedRect(QRectF(0.5, 0.5, w - 1, h * 0.55), 2.5, 2.5);
    p.setBrush(Brass({0, 0}, {w * 0.4, h * 0.9}));
    p.drawPath(plate);
    Rivet(p, {3.5, h * 0.28 + 0.5}, 1.5);
    Rivet(p, {w - 3.5, h * 0.28 + 0.5}, 1.5);
    // The press stud.
    Rivet(p, {w * 0.5, h * 0.62}, 2.6);
}

void ClaspTop(QPainter& p, QSize size) {
    const qreal w = size.width();
    const qreal h = size.height();
    // The hinge plate at the head of the spine, its rounded end towards the cover's edge.
    QPainterPath plate;
    plate.addRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3.5, 3.5);
    p.setPen(QPen(kBrassEdge, 0.8));
    p.setBrush(Brass({0, 0}, {w * 0.35, h}));
    p.drawPath(plate);
    p.setPen(QPen(QColor(255, 240, 170, 220), 0.7));
    p.drawLine(QPointF(3, 1.4), QPointF(w - 3, 1.4));
    p.setPen(QPen(kBrassEdge, 0.7));
    p.drawLine(QPointF(3, h * 0.5), QPointF(w - 3, h * 0.5));
    Rivet(p, {3.8, 3.6}, 1.5);
    Rivet(p, {w - 3.8, 3.6}, 1.5);
}

} // namespace ArtworkPaint
