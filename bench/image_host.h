#pragma once
// The binder host the section benchmarks draw through: the screen fonts, and every window drawing going
// into an image, so that a benchmark measures the section's own work and no window system.
#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "platform/gui/painter_surface.h"

#include <QImage>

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
