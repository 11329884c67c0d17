#pragma once
// Attach a surface to the shared drawing context for one piece of work. Each attaches only when no surface is
// attached yet, so nested use draws on the outer surface; the one that attached detaches on leaving.
#include "platform/gui/draw_surface.h"

#include <memory>
#include <optional>

class DrawContext;
class ViewHost;

// Draws straight onto the view's window (an immediate redraw after input).
class WindowSurfaceScope {
public:
    explicit WindowSurfaceScope(ViewHost& view);
    ~WindowSurfaceScope();
    WindowSurfaceScope(const WindowSurfaceScope&) = delete;
    WindowSurfaceScope& operator=(const WindowSurfaceScope&) = delete;

    DrawContext& Context() const { return context_; }
    // True when this scope attached the surface (false when it reuses an outer one).
    bool Attached() const { return surface_ != nullptr; }

private:
    ViewHost& view_;
    DrawContext& context_;
    std::unique_ptr<DrawSurface> surface_;
};

// A memory surface suited to the screen, for measuring only.
class MemorySurfaceScope {
public:
    explicit MemorySurfaceScope(DrawContext& context);
    ~MemorySurfaceScope();
    MemorySurfaceScope(const MemorySurfaceScope&) = delete;
    MemorySurfaceScope& operator=(const MemorySurfaceScope&) = delete;

    DrawContext& Context() const { return context_; }
    bool Attached() const { return surface_ != nullptr; }

private:
    DrawContext& context_;
    std::unique_ptr<DrawSurface> surface_;
};

// Puts back, on leaving, the pen, brush, text colour and font of the context's surface, which a drawing
// routine may change freely meanwhile; the back mode too when it was changed through SetBackMode. Without
// a surface it does nothing.
class SurfaceState {
public:
    explicit SurfaceState(DrawContext& context);
    ~SurfaceState();
    SurfaceState(const SurfaceState&) = delete;
    SurfaceState& operator=(const SurfaceState&) = delete;

    // The surface's back mode until this state is left (the surface cannot report it without changing it).
    void SetBackMode(BackMode mode);

private:
    DrawSurface* surface_;
    SurfacePen pen_;
    SurfaceBrush brush_;
    QColor text_;
    const SurfaceFont* font_ = nullptr;
    std::optional<BackMode> backMode_;
};
