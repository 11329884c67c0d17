#pragma once
// The main window's placement between runs: a 44-byte record of eleven little-endian 32-bit integers
// (length, flags, show command, minimised x and y, maximised x and y, normal left, top, right, bottom), and
// the rules that turn a stored record, or its absence, into the placement of a new window.
#include "platform/gui/rect.h"

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QSize>

#include <optional>

namespace ShowCommand {
inline constexpr int Hide = 0;
inline constexpr int Normal = 1;
inline constexpr int Minimized = 2;
inline constexpr int Maximized = 3;
inline constexpr int Restore = 9;
} // namespace ShowCommand

struct FramePlacement {
    static constexpr int kSize = 44;
    int length = kSize;
    int flags = 0;
    int showCommand = ShowCommand::Normal;
    QPoint minPosition{-1, -1};
    QPoint maxPosition{-1, -1};
    Rect normal;

    QByteArray Encode() const;
    // A record of exactly 44 bytes, else none.
    static std::optional<FramePlacement> Decode(const QByteArray& bytes);
};

inline constexpr QSize kMinimumFrameSize{584, 410};
inline constexpr QSize kDefaultFrameSize{800, 600};

// Where and how a new main window opens.
struct StartPlacement {
    int showCommand = ShowCommand::Normal; // Normal or Maximized (a stored restore opens normal)
    Rect normal;
};

// The placement for a window started with `startShow` (the show command the program was started with), from
// the stored record `stored` (empty when there is none). `screens` are the areas of the screens free for
// windows, the primary one first: a first window is centred on it, and a stored window is moved and, where
// larger, shrunk to lie on the screen it overlaps most (the primary when it overlaps none).
StartPlacement ChooseStartPlacement(const QByteArray& stored, int startShow, const QList<QRect>& screens);
// The same for a single screen of `screen` size at the origin.
StartPlacement ChooseStartPlacement(const QByteArray& stored, int startShow, QSize screen);

// The record to store for a window in state `showCommand` with normal rectangle `normal`: a minimised window
// is stored as restored, and the flags are cleared.
FramePlacement PlacementToStore(int showCommand, const Rect& normal);

// Where a window of `size` goes over the window `over`: centred on it, then moved to lie inside `screen`
// (its top-left corner kept on the screen when it is larger than the screen).
QRect CentredOver(QSize size, const QRect& over, const QRect& screen);
