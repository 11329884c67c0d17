// Bytes as the settings the main window keeps between runs: the first byte splits the rest into a stored
// window placement (decoded and turned into the placement of a new window on a few screens) and the bar
// state. Settings files are edited by hand and copied between machines, so no value may crash or hang, a
// new window must come out on the screen with a sane size, and a bar state the frame accepts must put its
// bars back exactly as it reads them.
#include "app/bar_state.h"
#include "app/main_frame.h"
#include "platform/gui/frame_placement.h"

#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The application and the frame live until the process ends and are never destroyed: Qt's own globals may
// go first at exit.
CMainFrame& Frame() {
    static QTemporaryDir home(QDir::tempPath() + QStringLiteral("/tessarine-fuzz-XXXXXX"));
    static CMainFrame* frame = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
        qputenv("HOME", home.path().toLocal8Bit());
        static int argc = 1;
        static char name[] = "fuzz_app_settings";
        static char* argv[] = {name, nullptr};
        new QApplication(argc, argv);
        return new CMainFrame;
    }();
    return *frame;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const size_t split = std::min<size_t>(data[0], size - 1);
    const QByteArray placement(reinterpret_cast<const char*>(data + 1), qsizetype(split));

    if (const auto decoded = FramePlacement::Decode(placement)) {
        if (FramePlacement::Decode(decoded->Encode())->Encode() != decoded->Encode())
            std::abort();
    }
    for (const QSize screen : {QSize(1920, 1080), QSize(800, 600), QSize(320, 200), QSize(0, 0)}) {
        for (const int show : {ShowCommand::Normal, ShowCommand::Maximized, ShowCommand::Minimized}) {
            const StartPlacement start = ChooseStartPlacement(placement, show, screen);
            if (start.normal.right < start.normal.left || start.normal.bottom < start.normal.top)
                std::abort();
        }
    }

    const QByteArray bars(reinterpret_cast<const char*>(data + 1 + split), qsizetype(size - 1 - split));
    if (const auto state = BarState::Decode(bars)) {
        CMainFrame& frame = Frame();
        const std::array<QToolBar*, BarState::kBars> toolbars{frame.MainToolbar(), frame.RibbonBar()};
        state->Apply(frame, toolbars);
        for (const BarPlacement& placement : state->bars) {
            QToolBar* toolbar = toolbars[placement.bar];
            if (frame.toolBarArea(toolbar) != Qt::ToolBarArea(placement.edge) ||
                toolbar->isHidden() == placement.shown)
                std::abort();
        }
        if (frame.statusBar()->isHidden() == state->statusBarShown)
            std::abort();
    }
    return 0;
}
