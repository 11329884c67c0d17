/*
 * Turns a stored window placement into the rectangle and show command of a new window, and a
 * window's state back into a record. On the way in, the bytes are decoded, the rectangle is
 * checked, and the result is clamped to a screen; bytes that fail either of the first two steps
 * lead to the default placement instead. On the way out, PlacementToStore fills a record and
 * Encode lays it out as bytes. Nothing here keeps state between calls.
 */
#include "platform/gui/frame_placement.h"

#include <QtEndian>

#include <algorithm>
#include <array>

QByteArray FramePlacement::Encode() const {
    // This order is the stored format: Decode reads the same values by index, so a value moved
    // here must move there too.
    const std::array<qint32, 11> values{length,          flags,           showCommand,     minPosition.x(),
                                        minPosition.y(), maxPosition.x(), maxPosition.y(), normal.left,
                                        normal.top,      normal.right,    normal.bottom};
    QByteArray bytes(kSize, '\0');
    for (size_t i = 0; i < values.size(); ++i)
        qToLittleEndian<qint32>(values[i], bytes.data() + 4 * i);
    return bytes;
}

std::optional<FramePlacement> FramePlacement::Decode(const QByteArray& bytes) {
    // The exact size keeps at(10), which reads bytes 40 to 43, inside the array; an empty array
    // fails here too.
    if (bytes.size() != kSize)
        return std::nullopt;
    auto at = [&](int i) { return qFromLittleEndian<qint32>(bytes.constData() + 4 * i); };
    FramePlacement p;
    p.length = at(0);
    p.flags = at(1);
    p.showCommand = at(2);
    p.minPosition = {at(3), at(4)};
    p.maxPosition = {at(5), at(6)};
    p.normal = Rect(at(7), at(8), at(9), at(10));
    return p;
}

namespace {

StartPlacement DefaultPlacement(int startShow, const QRect& screen) {
    StartPlacement start;
    start.showCommand = startShow;
    const QSize size = kDefaultFrameSize;
    // Strictly smaller both ways, so an 800 by 600 screen takes the other branch. On 1920 by 1080
    // at the origin, left is (1920 - 800) / 2 = 560 and top is (1080 - 600) / 2 = 240.
    if (size.width() < screen.width() && size.height() < screen.height()) {
        const int left = screen.left() + (screen.width() - size.width()) / 2;
        const int top = screen.top() + (screen.height() - size.height()) / 2;
        start.normal = Rect(left, top, left + size.width(), top + size.height());
    } else {
        if (startShow == ShowCommand::Normal)
            start.showCommand = ShowCommand::Maximized;
        start.normal = Rect(screen.left(), screen.top(), screen.left() + kMinimumFrameSize.width(),
                            screen.top() + kMinimumFrameSize.height());
    }
    return start;
}

// A record whose rectangle could not hold a window is treated as absent, so a damaged setting cannot
// open an unusable window.
bool Plausible(const FramePlacement& p) {
    constexpr int kLimit = 1 << 20;
    const Rect& r = p.normal;
    // Edges first: within the limit, width and height cannot overflow.
    return r.left > -kLimit && r.top > -kLimit && r.right < kLimit && r.bottom < kLimit && !r.IsEmpty();
}

// The screen that `r` overlaps most, the primary (first) when it overlaps none.
QRect ScreenFor(const Rect& r, const QList<QRect>& screens) {
    const QRect area = r.ToQRect();
    // With no screens this is a null rectangle, which ClampedTo takes as "leave the window where
    // it is".
    QRect best = screens.value(0);
    qint64 bestOverlap = 0;
    for (const QRect& screen : screens) {
        const QRect overlap = screen.intersected(area);
        const qint64 size = qint64(overlap.width()) * overlap.height();
        // The strict comparison keeps the earlier screen when two overlaps are equal.
        if (size > bestOverlap) {
            bestOverlap = size;
            best = screen;
        }
    }
    return best;
}

// `r` moved onto `screen`, and shrunk where it is larger.
Rect ClampedTo(const Rect& r, const QRect& screen) {
    if (screen.isEmpty())
        return r;
    // Shrinking first keeps the upper bound of each clamp at or above the lower one, as std::clamp
    // requires. On a 1920-wide screen at 0, a window from 1800 to 2600 keeps its width of 800 and
    // moves to 1120.
    const int width = std::min(r.Width(), screen.width());
    const int height = std::min(r.Height(), screen.height());
    const int left = std::clamp(r.left, screen.left(), screen.left() + screen.width() - width);
    const int top = std::clamp(r.top, screen.top(), screen.top() + screen.height() - height);
    return Rect(left, top, left + width, top + height);
}

} // namespace

StartPlacement ChooseStartPlacement(const QByteArray& stored, int startShow, const QList<QRect>& screens) {
    const std::optional<FramePlacement> record = FramePlacement::Decode(stored);
    if (!record || !Plausible(*record))
        return DefaultPlacement(startShow, screens.value(0));
    StartPlacement start;
    start.normal = ClampedTo(record->normal, ScreenFor(record->normal, screens));
    start.showCommand = startShow;
    // The stored state counts only for a normal start; another start command takes precedence over
    // it.
    if (startShow == ShowCommand::Normal)
        start.showCommand = record->showCommand;
    // Only normal and maximised windows are opened; anything else (restore, hidden, minimised) opens normal.
    if (start.showCommand != ShowCommand::Maximized)
        start.showCommand = ShowCommand::Normal;
    return start;
}

StartPlacement ChooseStartPlacement(const QByteArray& stored, int startShow, QSize screen) {
    return ChooseStartPlacement(stored, startShow, QList<QRect>{QRect(QPoint(0, 0), screen)});
}

FramePlacement PlacementToStore(int showCommand, const Rect& normal) {
    FramePlacement p;
    p.flags = 0;
    // ChooseStartPlacement opens a stored Restore as Normal, so a window closed while minimised
    // comes back visible.
    p.showCommand = showCommand == ShowCommand::Minimized ? ShowCommand::Restore : showCommand;
    p.normal = normal;
    return p;
}

QRect CentredOver(QSize size, const QRect& over, const QRect& screen) {
    // QRect::center() rounds down for even sizes, which the added point makes up for: over a width
    // of 100 at 0 the centre is 49, so a 40-wide window goes to 49 - 20 + 1 = 30, with 30 free on
    // each side.
    const QPoint topLeft = over.center() - QPoint(size.width() / 2, size.height() / 2) + QPoint(1, 1);
    const Rect placed = ClampedTo(Rect::FromQRect(QRect(topLeft, size)), screen);
    // Only the corner comes from the clamped rectangle; the size stays as asked even where
    // ClampedTo shrank it.
    return QRect(QPoint(placed.left, placed.top), size);
}
