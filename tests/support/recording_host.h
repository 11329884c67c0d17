#pragma once
// The binder host the element, pair and section tests draw through: the screen fonts, memory surfaces and
// window surfaces that record their calls, and a record of every immediate redraw, context menu and
// "What's This?" target asked for.
#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "support/recording_surface.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

class RecordingHost : public BinderHost {
public:
    RecordingHost() {
        context.CreateFonts(DrawContext::ScreenFontTable(), 100);
        context.SetMemorySurfaceFactory([] { return std::make_unique<RecordingSurface>(); });
    }
    DrawContext& SharedContext() override { return context; }
    std::unique_ptr<DrawSurface> AcquireWindowSurface() override {
        ++acquired;
        auto surface = std::make_unique<RecordingSurface>();
        window = surface.get();
        return surface;
    }
    void ReleaseWindowSurface(std::unique_ptr<DrawSurface> surface) override {
        windowCalls += static_cast<RecordingSurface*>(surface.get())->calls;
        window = nullptr;
    }
    void RedrawNow(const Rect& rect) override {
        redraws.push_back(rect);
        if (onRedraw)
            onRedraw();
    }
    QPoint ClientToScreen(QPoint client) const override { return client; }
    QPoint CursorPos() const override { return {}; }
    void SetWhatsThisTarget(int helpId, QPoint client) override {
        whatsThisHelpId = helpId;
        whatsThisPoint = client;
    }
    void TrackContextMenu(int menuId, QPoint, int defaultCommand, Element*) override {
        menus << QStringLiteral("menu %1 default %2").arg(menuId).arg(defaultCommand);
    }
    // Calls drawn on window surfaces that start with `prefix`.
    QStringList WindowCalls(const QString& prefix) const {
        QStringList result;
        for (const QString& call : windowCalls)
            if (call.startsWith(prefix))
                result << call;
        return result;
    }

    DrawContext context;
    RecordingSurface* window = nullptr;
    int acquired = 0;
    QStringList windowCalls;
    std::vector<Rect> redraws;
    std::function<void()> onRedraw;
    int whatsThisHelpId = -1;
    QPoint whatsThisPoint;
    QStringList menus;
};
