#pragma once
// A rectangle given by its four edges, as the binder's layout arithmetic uses them: right and bottom lie
// just outside the area (a fill covers left..right-1 and top..bottom-1), and width = right - left.
#include <QPoint>
#include <QRect>

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    constexpr Rect() = default;
    constexpr Rect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}

    constexpr int width() const { return right - left; }
    constexpr int height() const { return bottom - top; }
    constexpr bool isEmpty() const { return right <= left || bottom <= top; }
    // True when (x, y) lies inside; points on the right or bottom edge are outside.
    constexpr bool contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    constexpr bool contains(QPoint p) const { return contains(p.x(), p.y()); }
    constexpr Rect translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr QPoint topLeft() const { return {left, top}; }

    // The same area as a QRect (whose right() is inclusive).
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
    static Rect fromQRect(const QRect& r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
