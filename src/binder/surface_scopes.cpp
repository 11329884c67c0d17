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

SurfaceState::SurfaceState(DrawContext& context) : mSurface_(context.Surface()) {
    if (!mSurface_)
        return;
    // Pen and brush are read by selecting something else and putting them straight back.
    mPen_ = mSurface_->SelectPen(SurfacePen{});
    mSurface_->SelectPen(mPen_);
    mBrush_ = mSurface_->SelectBrush(SurfaceBrush{});
    mSurface_->SelectBrush(mBrush_);
    mText_ = mSurface_->TextColour();
    mFont_ = mSurface_->CurrentFont();
}

SurfaceState::~SurfaceState() {
    if (!mSurface_)
        return;
    mSurface_->SelectPen(mPen_);
    mSurface_->SelectBrush(mBrush_);
    mSurface_->SetTextColour(mText_);
    mSurface_->SelectFont(mFont_);
    if (mBackMode_)
        mSurface_->SetBackMode(*mBackMode_);
}

void SurfaceState::SetBackMode(BackMode mode) {
    if (!mSurface_)
        return;
    const BackMode previous = mSurface_->SetBackMode(mode);
    if (!mBackMode_)
        mBackMode_ = previous;
}
