/*
 * Draws a one-pixel bevel along the rectangle's outermost pixels and fills what it encloses; the
 * light lines own the bottom-left and top-right corners, where the dark ones stop short.
 */
#include "platform/gui/sunken_panel.h"

#include <QPainter>

void DrawSunkenPanel(QPainter& painter, const QRect& r, const QPalette& palette, const QColor& fill) {
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
    painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter.fillRect(r.adjusted(1, 1, -1, -1), fill);
}
