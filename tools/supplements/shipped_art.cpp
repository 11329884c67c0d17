/*
 * Draws small square pictures in code and hands them out by name. GroupIcon and HeadingPicture
 * each search their own table for a drawing function, and Draw runs it on a newly filled image.
 * The drawing functions place their shapes on a grid of 16 units and scale it to the side they are
 * given, so the ruler and the suitcase serve both as icons and as larger heading pictures. A name
 * that is not in the table gives a null image, which the caller has to allow for.
 */
#include "supplements/shipped_art.h"

#include <QPainter>
#include <QPainterPath>

namespace shipped_supplements {

namespace {

constexpr int kIconSide = 16;
constexpr int kPictureSide = 48;

QImage Blank(int side, const QColor& background) {
    // A new QImage has undefined pixels, so the fill must come before any drawing. The format has
    // an alpha channel, which the transparent icon background needs.
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(background);
    return image;
}

// A ruler with its marks: measures and conversions.
void DrawRuler(QPainter& p, int side) {
    // One grid unit in pixels: 1.0 for a side of 16 and 3.0 for 48. Dividing by 16.0 rather than
    // 16 keeps fractions for other sides.
    const qreal s = side / 16.0;
    p.setPen(QPen(QColor(90, 60, 20), s));
    p.setBrush(QColor(240, 200, 90));
    p.drawRect(QRectF(1 * s, 5 * s, 14 * s, 6 * s));
    // Seven marks at 2.5, 4.5 and so on to 14.5, inside the ruler's edges at 1 and 15. Even ones
    // reach down to 8.5, odd ones to 7.
    for (int i = 0; i < 7; ++i)
        p.drawLine(QPointF((2.5 + 2 * i) * s, 5 * s), QPointF((2.5 + 2 * i) * s, (i % 2 ? 7 : 8.5) * s));
}

// A calendar leaf with a red band.
void DrawCalendarLeaf(QPainter& p, int side) {
    const qreal s = side / 16.0;
    p.setPen(QPen(Qt::black, s * 0.8));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(2 * s, 2.5 * s, 12 * s, 12 * s));
    p.setBrush(QColor(200, 30, 30));
    // Painted after the white leaf because it covers the leaf's top, from 2.5 to 6.
    p.drawRect(QRectF(2 * s, 2.5 * s, 12 * s, 3.5 * s));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 60, 60));
    // The last column ends at 3.3 + 3 × 2.8 + 1.5 = 13.2 and the last row at 7.3 + 2 × 2.3 + 1.3 =
    // 13.2, inside the leaf's edges at 14 and 14.5.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 4; ++col)
            p.drawRect(QRectF((3.3 + col * 2.8) * s, (7.3 + row * 2.3) * s, 1.5 * s, 1.3 * s));
    }
}

// A suitcase with a handle.
void DrawSuitcase(QPainter& p, int side) {
    const qreal s = side / 16.0;
    p.setPen(QPen(QColor(60, 30, 10), s));
    p.setBrush(Qt::NoBrush);
    // The handle comes first so that the case, whose top is at 4.5, hides its lower edge at 5.
    p.drawRect(QRectF(6 * s, 2 * s, 4 * s, 3 * s));
    p.setBrush(QColor(150, 80, 30));
    p.drawRoundedRect(QRectF(1.5 * s, 4.5 * s, 13 * s, 9.5 * s), 1.5 * s, 1.5 * s);
    p.setPen(QPen(QColor(230, 200, 120), s));
    p.drawLine(QPointF(5 * s, 5 * s), QPointF(5 * s, 13.5 * s));
    p.drawLine(QPointF(11 * s, 5 * s), QPointF(11 * s, 13.5 * s));
}

// A house with a door and a window.
void DrawHouse(QPainter& p, int side) {
    const qreal s = side / 16.0;
    p.setPen(QPen(QColor(60, 30, 20), s * 0.8));
    p.setBrush(QColor(180, 40, 30));
    p.drawPolygon(QPolygonF({QPointF(1 * s, 8 * s), QPointF(8 * s, 1.5 * s), QPointF(15 * s, 8 * s)}));
    p.setBrush(QColor(245, 230, 190));
    p.drawRect(QRectF(3 * s, 8 * s, 10 * s, 6.5 * s));
    p.setBrush(QColor(90, 60, 30));
    p.drawRect(QRectF(6.5 * s, 10 * s, 3 * s, 4.5 * s));
    p.setBrush(QColor(120, 180, 230));
    p.drawRect(QRectF(10.5 * s, 9.5 * s, 2 * s, 2 * s));
}

// An egg with a painted zigzag band.
void DrawEgg(QPainter& p, int side) {
    const qreal s = side / 16.0;
    // Three curves that start and end at the top point, so the outline is closed; their control
    // points mirror each other about x = 8.
    QPainterPath egg;
    egg.moveTo(8 * s, 1 * s);
    egg.cubicTo(12.5 * s, 1 * s, 14 * s, 9 * s, 13 * s, 11 * s);
    egg.cubicTo(12 * s, 14.5 * s, 4 * s, 14.5 * s, 3 * s, 11 * s);
    egg.cubicTo(2 * s, 9 * s, 3.5 * s, 1 * s, 8 * s, 1 * s);
    p.setPen(QPen(QColor(120, 60, 120), s * 0.6));
    p.setBrush(QColor(250, 220, 120));
    p.drawPath(egg);
    p.setPen(QPen(QColor(40, 120, 60), s * 0.9));
    QPolygonF zigzag;
    // Nine points from x = 3.2 to 12.8. Even ones are low, so the band begins and ends low.
    for (int i = 0; i <= 8; ++i)
        zigzag << QPointF((3.2 + i * 1.2) * s, (i % 2 ? 7.5 : 9) * s);
    p.drawPolyline(zigzag);
}

// A cooking pot with steam.
void DrawPot(QPainter& p, int side) {
    const qreal s = side / 16.0;
    p.setPen(QPen(QColor(40, 40, 40), s * 0.8));
    p.setBrush(QColor(90, 110, 140));
    p.drawRoundedRect(QRectF(2.5 * s, 7 * s, 11 * s, 7 * s), 1.5 * s, 1.5 * s);
    p.drawRect(QRectF(1 * s, 7.5 * s, 1.5 * s, 1.2 * s));
    p.drawRect(QRectF(13.5 * s, 7.5 * s, 1.5 * s, 1.2 * s));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(150, 150, 150), s * 0.7));
    // Three wisps at x = 5, 8 and 11, each bending left and then right as it rises.
    for (int i = 0; i < 3; ++i) {
        const qreal x = (5 + i * 3) * s;
        QPainterPath steam;
        steam.moveTo(x, 6 * s);
        steam.cubicTo(x - s, 4.5 * s, x + s, 3.5 * s, x, 1.5 * s);
        p.drawPath(steam);
    }
}

using Drawer = void (*)(QPainter&, int);

QImage Draw(Drawer drawer, int side, const QColor& background) {
    QImage image = Blank(side, background);
    QPainter painter(&image);
    // Off at 16 pixels, so an icon's pixels are either fully painted or left transparent; on at
    // 48, where edges blend into the background.
    painter.setRenderHint(QPainter::Antialiasing, side > kIconSide);
    drawer(painter, side);
    return image;
}

} // namespace

QImage GroupIcon(const QString& group) {
    struct Entry {
        const char* group;
        Drawer drawer;
    };
    static const Entry entries[] = {{"Reference", DrawRuler},
                                    {"Calendar", DrawCalendarLeaf},
                                    {"Travel", DrawSuitcase},
                                    {"Home", DrawHouse}};
    for (const Entry& e : entries) {
        if (group == QLatin1String(e.group))
            return Draw(e.drawer, kIconSide, Qt::transparent);
    }
    // WriteAll does not test for this null image: QImageWriter refuses it and IconBytes throws.
    return {};
}

QImage HeadingPicture(const QString& title) {
    struct Entry {
        const char* title;
        Drawer drawer;
    };
    // Titles are compared whole and by case, so "Conversions" does not also match "Cooking
    // Conversions".
    static const Entry entries[] = {{"Conversions", DrawRuler},
                                    {"Easter Dates", DrawEgg},
                                    {"Packing List", DrawSuitcase},
                                    {"Cooking Conversions", DrawPot}};
    for (const Entry& e : entries) {
        if (title == QLatin1String(e.title))
            return Draw(e.drawer, kPictureSide, Qt::white); // a bitmap has no transparency: the page's white
    }
    return {};
}

} // namespace shipped_supplements
