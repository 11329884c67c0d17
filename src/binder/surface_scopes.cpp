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

SurfaceState::SurfaceState(DrawContext& context) : m_surface(context.Surface()) {
    if (!m_surface)
        return;
    // Pen and brush are read by selecting something else and putting them straight back.
    m_pen = m_surface->SelectPen(SurfacePen{});
    m_surface->SelectPen(m_pen);
    m_brush = m_surface->SelectBrush(SurfaceBrush{});
    m_surface->SelectBrush(m_brush);
    m_text = m_surface->TextColour();
    m_font = m_surface->CurrentFont();
}

SurfaceState::~SurfaceState() {
    if (!m_surface)
        return;
    m_surface->SelectPen(m_pen);
    m_surface->SelectBrush(m_brush);
    m_surface->SetTextColour(m_text);
    m_surface->SelectFont(m_font);
    if (m_backMode)
        m_surface->SetBackMode(*m_backMode);
}

void SurfaceState::SetBackMode(BackMode mode) {
    if (!m_surface)
        return;
    const BackMode previous = m_surface->SetBackMode(mode);
    if (!m_backMode)
        m_backMode = previous;
}
