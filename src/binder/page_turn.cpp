/*
 * Animates a line across an area: the x values are fixed beforehand, then each line is drawn,
 * handed to the caller's function and erased. Sweep puts the surface's pen and raster mode back
 * whether it finishes or is stopped.
 */
#include "binder/page_turn.h"

#include "platform/gui/draw_surface.h"

#include <QEventLoop>
#include <QTimer>

namespace PageTurn {

std::vector<int> SweepPositions(const Rect& area, bool forwards) {
    std::vector<int> positions;
    // The step grows before it is used, so it is positive even for widths under 40. Width 400,
    // forwards from x = 400: 10 becomes 15, then 20, then 25, giving 400, 385, 365, 340.
    int step = area.Width() / 40;
    if (forwards) {
        for (int x = area.right; x > area.left; x -= step) {
            step += 5;
            positions.push_back(x);
        }
    } else {
        for (int x = area.left; x < area.right; x += step) {
            step += 5;
            positions.push_back(x);
        }
    }
    return positions;
}

bool Sweep(DrawSurface& surface, const Rect& area, bool forwards, const ShowLine& show) {
    const SurfacePen pen = surface.SelectPen(SurfacePen{PenStyle::Solid, QColor(0, 0, 0)});
    const RasterOp rop = surface.SetRasterOp(RasterOp::NotXorPen);
    bool finished = true;
    for (const int x : SweepPositions(area, forwards)) {
        const QPolygon line({QPoint(x, area.top), QPoint(x, area.bottom)});
        const Rect shown(x, area.top, x + 1, area.bottom);
        surface.DrawPolyline(line);
        const bool goOn = show(shown, true);
        // Not-xor-pen: the second line restores what the first covered.
        surface.DrawPolyline(line);
        if (!goOn) {
            finished = false;
            break;
        }
        // The erased strip is shown too, without waiting, so the line leaves the screen.
        show(shown, false);
    }
    surface.SetRasterOp(rop);
    surface.SelectPen(pen);
    return finished;
}

void WaitTick() {
    QEventLoop loop;
    QTimer::singleShot(1, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace PageTurn
