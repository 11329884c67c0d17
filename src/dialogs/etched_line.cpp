#include "dialogs/etched_line.h"

#include <QPainter>
#include <QPalette>

#include <utility>

EtchedLine::EtchedLine(int style, QWidget* parent) : QWidget(parent), style_(style) {
    if (IsVertical())
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize EtchedLine::sizeHint() const {
    return IsVertical() ? QSize(2, 16) : QSize(16, 2);
}

void EtchedLine::paintEvent(QPaintEvent*) {
    // Sunken: shadow above (or left of) the highlight; raised swaps them.
    QColor first = palette().color(QPalette::Dark);
    QColor second = palette().color(QPalette::Light);
    if (IsRaised())
        std::swap(first, second);

    // Client rectangle with exclusive right and bottom edges.
    const int left = 0;
    const int top = 0;
    const int right = width();
    const int bottom = height();

    QPainter painter(this);
    if (IsVertical()) {
        const int x = left + (right - left) / 2;
        painter.fillRect(QRect(QPoint(x, top), QPoint(x, bottom - 2)), first);
        painter.fillRect(QRect(QPoint(x + 1, top + 1), QPoint(x + 1, bottom - 1)), second);
    } else {
        const int y = top + (bottom - top) / 2;
        painter.fillRect(QRect(QPoint(left, y), QPoint(right - 2, y)), first);
        painter.fillRect(QRect(QPoint(left + 1, y + 1), QPoint(right - 1, y + 1)), second);
    }
}
