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

    constexpr int Width() const { return right - left; }
    constexpr int Height() const { return bottom - top; }
    constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
    // True when (x, y) lies inside; points on the right or bottom edge are outside.
    constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    constexpr bool Contains(QPoint p) const { return Contains(p.x(), p.y()); }
    constexpr Rect Translated(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
    constexpr QPoint TopLeft() const { return {left, top}; }

    // The same area as a QRect (whose right() is inclusive).
    QRect ToQRect() const { return QRect(left, top, right - left, bottom - top); }
    static Rect FromQRect(const QRect& r) {
        return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};
