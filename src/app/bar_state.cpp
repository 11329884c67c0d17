/*
 * Carries the places of the toolbars and the visibility of the status bar between a main window
 * and a short byte record. Capture reads the window and Encode writes the bytes; Decode checks
 * them and Apply rebuilds the layout. A bar's number is its index in the toolbars array, so
 * Capture and Apply must be given the same order.
 */
#include "app/bar_state.h"

#include <QMainWindow>
#include <QStatusBar>
#include <QToolBar>

#include <algorithm>

namespace {

constexpr char kVersion = 1;
constexpr int kNewRow = 0x1;
constexpr int kShown = 0x2;

bool IsEdge(int edge) {
    return edge == Qt::LeftToolBarArea || edge == Qt::RightToolBarArea || edge == Qt::TopToolBarArea ||
           edge == Qt::BottomToolBarArea;
}

} // namespace

QByteArray BarState::Encode() const {
    QByteArray bytes;
    bytes.reserve(kSize);
    bytes.append(kVersion);
    for (const BarPlacement& placement : bars) {
        bytes.append(char(placement.bar));
        bytes.append(char(placement.edge));
        bytes.append(char((placement.newRow ? kNewRow : 0) | (placement.shown ? kShown : 0)));
    }
    bytes.append(char(statusBarShown ? 1 : 0));
    return bytes;
}

std::optional<BarState> BarState::Decode(const QByteArray& bytes) {
    if (bytes.size() != kSize || bytes[0] != kVersion)
        return std::nullopt;
    BarState state;
    std::array<bool, kBars> seen{};
    for (int i = 0; i < kBars; ++i) {
        // Read as unsigned: where char is signed, a byte of 200 would turn negative and pass the
        // upper bound test before indexing seen.
        const int bar = static_cast<unsigned char>(bytes[1 + 3 * i]);
        const int edge = static_cast<unsigned char>(bytes[2 + 3 * i]);
        const int flags = static_cast<unsigned char>(bytes[3 + 3 * i]);
        // With kBars entries, no number too large and none repeated, each bar occurs exactly once,
        // so Apply puts back every bar it removes. Flags of 3 mean a new row and shown; 4 is
        // refused.
        if (bar >= kBars || seen[bar] || !IsEdge(edge) || (flags & ~(kNewRow | kShown)))
            return std::nullopt;
        seen[bar] = true;
        state.bars[i] = {bar, edge, (flags & kNewRow) != 0, (flags & kShown) != 0};
    }
    const int status = static_cast<unsigned char>(bytes[kSize - 1]);
    if (status > 1)
        return std::nullopt;
    state.statusBarShown = status == 1;
    return state;
}

BarState BarState::Capture(const QMainWindow& window, const std::array<QToolBar*, kBars>& toolbars) {
    BarState state;
    for (int i = 0; i < kBars; ++i) {
        QToolBar* toolbar = toolbars[i];
        // A floating bar has no edge of its own: it comes back on the top edge.
        const int edge =
            IsEdge(window.toolBarArea(toolbar)) ? int(window.toolBarArea(toolbar)) : int(Qt::TopToolBarArea);
        // isHidden() tells the bar's own state, so a bar is not saved as hidden just because its
        // window is not on screen.
        state.bars[i] = {i, edge, window.toolBarBreak(toolbar), !toolbar->isHidden()};
    }
    // Along an edge the bars stand by their rows, then from the start of each row.
    auto place = [&](const BarPlacement& p) {
        const QPoint at = toolbars[p.bar]->pos();
        const bool across = p.edge == Qt::TopToolBarArea || p.edge == Qt::BottomToolBarArea;
        // Top bars at (300, 0) and (0, 30) compare as (0, 300) and (30, 0), so the upper row comes
        // first.
        return std::tuple(p.edge, across ? at.y() : at.x(), across ? at.x() : at.y());
    };
    std::stable_sort(state.bars.begin(), state.bars.end(),
                     [&](const BarPlacement& a, const BarPlacement& b) { return place(a) < place(b); });
    state.statusBarShown = !window.statusBar()->isHidden();
    return state;
}

// All bars leave the window first, so that adding them in the saved order alone decides their
// places. The row break must go in before its bar, and setVisible() must follow because
// removeToolBar() hides the bar.
void BarState::Apply(QMainWindow& window, const std::array<QToolBar*, kBars>& toolbars) const {
    for (QToolBar* toolbar : toolbars)
        window.removeToolBar(toolbar);
    for (const BarPlacement& placement : bars) {
        QToolBar* toolbar = toolbars[placement.bar];
        const auto edge = Qt::ToolBarArea(placement.edge);
        if (placement.newRow)
            window.addToolBarBreak(edge);
        window.addToolBar(edge, toolbar);
        toolbar->setVisible(placement.shown);
    }
    window.statusBar()->setVisible(statusBarShown);
}
