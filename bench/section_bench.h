#pragma once
// What the section benchmarks share: the binder host they draw through (the screen fonts, and every window
// drawing going into an image, so that a benchmark measures the section's own work and no window system),
// and their main.
#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "binder/element.h"
#include "binder/page_context.h"
#include "platform/gui/painter_surface.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>

class ImageHost : public BinderHost {
public:
    explicit ImageHost(QImage& image) : image_(image) {
        context.CreateFonts(DrawContext::ScreenFontTable(), 100);
    }
    DrawContext& SharedContext() override { return context; }
    std::unique_ptr<DrawSurface> AcquireWindowSurface() override {
        return std::make_unique<PainterSurface>(&image_);
    }
    void ReleaseWindowSurface(std::unique_ptr<DrawSurface>) override {}
    void RedrawNow(const Rect&) override {}
    QPoint ClientToScreen(QPoint client) const override { return client; }
    QPoint CursorPos() const override { return {}; }
    void SetWhatsThisTarget(int, QPoint) override {}
    void TrackContextMenu(int, QPoint, int, Element*) override {}
    DrawContext context;

private:
    QImage& image_;
};

// A new pair of `section` showing `position` in `rect`, laid out and painted in full into `image` through
// `host`.
template <class Pair, class Position>
std::unique_ptr<Pair> OpenPainted(CTessarineDoc& doc, ImageHost& host, PlannerSection& section, QImage& image,
                                  const Position& position, const Rect& rect = Rect(26, 11, 826, 611)) {
    auto pair = std::make_unique<Pair>(MakePageContext(&doc, &host, section), position);
    pair->SetRect(rect);
    PainterSurface surface(&image);
    host.context.Attach(&surface);
    pair->Update(host.context, DrawFlag::Full);
    host.context.Detach();
    return pair;
}

// Runs the benchmarks the command line selects with a widget application of their own and empty settings.
// `dropShared` frees what the benchmarks kept between runs, before the application that its fonts need.
inline int RunSectionBenchmarks(int argc, char** argv, const std::function<void()>& dropShared) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir config;
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    dropShared();
    benchmark::Shutdown();
    return 0;
}
