/*
 * Lends the shared drawing context a surface for the length of a block and restores what was
 * changed on it. A scope that finds a surface attached keeps its own pointer null, and its
 * destructor then does nothing. A SurfaceState takes its surface once, at construction, so it has
 * to be left before the scope that attached that surface.
 */
#include "binder/surface_scopes.h"

#include "binder/draw_context.h"
#include "binder/view_host.h"

WindowSurfaceScope::WindowSurfaceScope(ViewHost& view) : view_(view), context_(view.SharedContext()) {
    if (context_.IsAttached())
        return;
    surface_ = view_.AcquireWindowSurface();
    if (surface_)
        context_.Attach(surface_.get());
}

WindowSurfaceScope::~WindowSurfaceScope() {
    if (!surface_)
        return;
    // Detached first, so that the context does not point at a surface already handed back.
    context_.Detach();
    view_.ReleaseWindowSurface(std::move(surface_));
}

MemorySurfaceScope::MemorySurfaceScope(DrawContext& context) : context_(context) {
    if (context_.IsAttached())
        return;
    surface_ = context_.CreateMemorySurface();
    if (surface_)
        context_.Attach(surface_.get());
}

MemorySurfaceScope::~MemorySurfaceScope() {
    if (!surface_)
        return;
    context_.Detach();
    surface_.reset();
}

SurfaceState::SurfaceState(DrawContext& context) : surface_(context.Surface()) {
    if (!surface_)
        return;
    // Pen and brush are read by selecting something else and putting them straight back.
    pen_ = surface_->SelectPen(SurfacePen{});
    surface_->SelectPen(pen_);
    brush_ = surface_->SelectBrush(SurfaceBrush{});
    surface_->SelectBrush(brush_);
    text_ = surface_->TextColour();
    font_ = surface_->CurrentFont();
}

SurfaceState::~SurfaceState() {
    if (!surface_)
        return;
    surface_->SelectPen(pen_);
    surface_->SelectBrush(brush_);
    surface_->SetTextColour(text_);
    surface_->SelectFont(font_);
    if (backMode_)
        surface_->SetBackMode(*backMode_);
}

void SurfaceState::SetBackMode(BackMode mode) {
    if (!surface_)
        return;
    const BackMode previous = surface_->SetBackMode(mode);
    // Only the first earlier mode is kept, so several changes still end at the mode found on
    // entry.
    if (!backMode_)
        backMode_ = previous;
}
