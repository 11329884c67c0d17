#pragma once
// Where the toolbars and the status bar stood when the main window closed, kept between runs as a short
// record of our own: a version byte, then for each toolbar in the order it stood along the window's edges
// its number (0 the main toolbar, 1 the ribbon bar), its edge, and whether it began a new row and was
// shown; then whether the status bar was shown. Settings files are edited by hand and copied between
// machines, so any other bytes are refused whole and the bars keep their first places.
#include <QByteArray>

#include <array>
#include <optional>

class QMainWindow;
class QToolBar;

struct BarPlacement {
    int bar = 0;    // 0 the main toolbar, 1 the ribbon bar
    int edge = 0x4; // a Qt::ToolBarArea: left 1, right 2, top 4, bottom 8
    bool newRow = false;
    bool shown = true;
};

struct BarState {
    static constexpr int kBars = 2;
    static constexpr int kSize = 2 + 3 * kBars;

    std::array<BarPlacement, kBars> bars{BarPlacement{0}, BarPlacement{1}};
    bool statusBarShown = true;

    QByteArray Encode() const;
    // A record of exactly kSize bytes of this version naming each bar once on a known edge, else none.
    static std::optional<BarState> Decode(const QByteArray& bytes);

    // The state of `window`'s two bars (`toolbars[0]` the main toolbar, `[1]` the ribbon bar).
    static BarState Capture(const QMainWindow& window, const std::array<QToolBar*, kBars>& toolbars);
    // Docks the bars as recorded (a bar that was floating comes back docked at the top).
    void Apply(QMainWindow& window, const std::array<QToolBar*, kBars>& toolbars) const;
};
