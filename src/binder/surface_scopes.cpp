/*
 * Whichever scope finds the context unattached owns the surface, and its non-null surface_ tells
 * the destructor to undo the attachment.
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
    // The context was given a raw pointer, so it lets go before the surface changes hands.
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
