/*
 * Stands in for the window that hosts elements, so tests can run without one. Events made by Mouse
 * carry the view, and an element's requests for menus, help targets or window surfaces come back
 * through it and are recorded. The context starts with fonts but no attached surface, so until a
 * test attaches one, measuring uses surfaces from the factory.
 */
#pragma once
// A view for element tests: a shared drawing context whose window surfaces are recording surfaces, a cursor
// the test moves, and a record of the "What's This?" target and the menus shown.
#include "binder/draw_context.h"
#include "binder/element_events.h"
#include "binder/view_host.h"
#include "support/recording_surface.h"

#include <QStringList>

class FakeView : public ViewHost {
public:
    FakeView() {
        context.CreateFonts(DrawContext::ScreenFontTable(), 100);
        context.SetMemorySurfaceFactory([] { return std::make_unique<RecordingSurface>(); });
    }

    DrawContext& SharedContext() override { return context; }
    std::unique_ptr<DrawSurface> AcquireWindowSurface() override {
        ++acquired;
        return std::make_unique<RecordingSurface>();
    }
    void ReleaseWindowSurface(std::unique_ptr<DrawSurface> surface) override {
        ++released;
        // The surface is destroyed when this call returns, so its calls are copied first. The cast
        // relies on surfaces coming from AcquireWindowSurface.
        lastWindowCalls = static_cast<RecordingSurface*>(surface.get())->calls;
        windowCalls += lastWindowCalls;
    }
    // The offset is large and uneven so that client and screen points cannot be mixed up
    // unnoticed.
    QPoint ClientToScreen(QPoint client) const override { return client + QPoint(1000, 2000); }
    QPoint CursorPos() const override { return cursor; }
    void SetWhatsThisTarget(int helpId, QPoint client) override {
        whatsThisHelpId = helpId;
        whatsThisPoint = client;
    }
    void TrackContextMenu(int menuId, QPoint screen, int defaultCommand, Element* target) override {
        menus << QStringLiteral("menu %1 at %2,%3 default %4")
                     .arg(menuId)
                     .arg(screen.x())
                     .arg(screen.y())
                     .arg(defaultCommand);
        menuTarget = target;
    }

    MouseEvent Mouse(int x, int y) {
        MouseEvent event;
        event.view = this;
        event.x = x;
        event.y = y;
        return event;
    }

    DrawContext context;
    QPoint cursor;
    int acquired = 0;
    int released = 0;
    QStringList lastWindowCalls;
    QStringList windowCalls;
    // Starts at -1 so that a test can see that no target was set.
    int whatsThisHelpId = -1;
    QPoint whatsThisPoint{-1, -1};
    QStringList menus;
    Element* menuTarget = nullptr;
};
