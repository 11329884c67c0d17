/*
 * Turns the main window's placement into a byte record and back, and chooses where the window
 * opens. At start the stored bytes go through Decode and Plausible; a record that fails either one
 * gives way to DefaultPlacement, worked out from the screen size. PlacementToStore builds the
 * record for the next run and Encode turns it into bytes. Encode and Decode share one field order,
 * so a change in one must be matched in the other.
 */
#include "app/frame_placement.h"

#include <QtEndian>

#include <array>

QByteArray FramePlacement::Encode() const {
    const std::array<qint32, 11> values{length,          flags,           showCommand,     minPosition.x(),
                                        minPosition.y(), maxPosition.x(), maxPosition.y(), normal.left,
                                        normal.top,      normal.right,    normal.bottom};
    // Value i starts at byte 4 * i, so normal.left, value 7, fills bytes 28 to 31.
    QByteArray bytes(kSize, '\0');
    for (size_t i = 0; i < values.size(); ++i)
        qToLittleEndian<qint32>(values[i], bytes.data() + 4 * i);
    return bytes;
}

std::optional<FramePlacement> FramePlacement::Decode(const QByteArray& bytes) {
    // `at` reads without a bounds check, so a record of another size is refused first.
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

StartPlacement DefaultPlacement(int startShow, QSize screen) {
    StartPlacement start;
    start.showCommand = startShow;
    const QSize size = kDefaultFrameSize;
    // Centres the frame only when it is smaller than the screen both ways: 800 x 600 on 1024 x 768
    // gives left 112, top 84, right 912, bottom 684.
    if (size.width() < screen.width() && size.height() < screen.height()) {
        const int left = (screen.width() - size.width()) / 2;
        const int top = (screen.height() - size.height()) / 2;
        start.normal = Rect(left, top, left + size.width(), top + size.height());
    } else {
        if (startShow == ShowCommand::Normal)
            start.showCommand = ShowCommand::Maximized;
        start.normal = Rect(0, 0, kMinimumFrameSize.width(), kMinimumFrameSize.height());
    }
    return start;
}

// A record whose rectangle could not hold a window is treated as absent, so a damaged setting cannot
// open an unusable window.
bool Plausible(const FramePlacement& p) {
    constexpr int kLimit = 1 << 20;
    const Rect& r = p.normal;
    return r.width() > 0 && r.height() > 0 && r.left > -kLimit && r.top > -kLimit && r.right < kLimit &&
           r.bottom < kLimit;
}

} // namespace

StartPlacement ChooseStartPlacement(const QByteArray& stored, int startShow, QSize screen) {
    const std::optional<FramePlacement> record = FramePlacement::Decode(stored);
    if (!record || !Plausible(*record))
        return DefaultPlacement(startShow, screen);
    StartPlacement start;
    start.normal = record->normal;
    start.showCommand = startShow;
    // A start request other than Normal outranks the stored show command.
    if (startShow == ShowCommand::Normal)
        start.showCommand = record->showCommand;
    // Only normal and maximised windows are opened; anything else (restore, hidden, minimised) opens normal.
    if (start.showCommand != ShowCommand::Maximized)
        start.showCommand = ShowCommand::Normal;
    return start;
}

FramePlacement PlacementToStore(int showCommand, const Rect& normal) {
    FramePlacement p;
    p.flags = 0;
    // Restore is not Maximized, so ChooseStartPlacement opens such a record as a normal window.
    p.showCommand = showCommand == ShowCommand::Minimized ? ShowCommand::Restore : showCommand;
    p.normal = normal;
    return p;
}
