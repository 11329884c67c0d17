#pragma once
// The sweep drawn while pages turn: a vertical line that crosses the page pair, accelerating, from the right
// edge leftwards when turning forwards and from the left edge rightwards when turning back. Each line is
// drawn with not-xor-pen, shown, left up for a moment and drawn again, which erases it.
#include "platform/gui/rect.h"

#include <functional>
#include <vector>

class DrawSurface;

namespace PageTurn {

// The x of each line in drawing order. The first step is width / 40 + 5 and each is 5 longer than the last.
std::vector<int> SweepPositions(const Rect& area, bool forwards);

// Shows the line at once; when `wait` is set it then waits a moment and returns false if the sweep must stop
// (whatever it was drawn for has gone away).
using ShowLine = std::function<bool(const Rect& line, bool wait)>;

// Draws the sweep over `area`. Returns false when `show` stopped it; the line last drawn is erased first.
bool Sweep(DrawSurface& surface, const Rect& area, bool forwards, const ShowLine& show);

// A wait of about one millisecond that keeps the window painting and timers running; user input waits
// until it is over, so nothing the user does can reach the pair in the middle of a turn.
void WaitTick();

} // namespace PageTurn
