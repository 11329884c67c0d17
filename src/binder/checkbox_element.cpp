#include "binder/checkbox_element.h"

#include "binder/draw_context.h"
#include "binder/surface_scopes.h"
#include "binder/view_host.h"
#include "resources/artwork/artwork.h"

namespace {

// The screen bitmaps the view loads at start, held for as long as the view lives.
struct SharedBitmaps {
    QImage checked;
    QImage unchecked;
};

SharedBitmaps& Shared() {
    static SharedBitmaps bitmaps;
    return bitmaps;
}

} // namespace

CheckboxElement::CheckboxElement(bool checked) : checked_(checked) {
    SetSize(kSize, kSize);
}

void CheckboxElement::LoadSharedBitmaps(DrawContext& context) {
    std::unique_ptr<MemorySurfaceScope> scope;
    if (!context.IsAttached())
        scope = std::make_unique<MemorySurfaceScope>(context);
    Shared().checked = context.LoadBitmap(ArtworkId::CheckboxChecked);
    Shared().unchecked = context.LoadBitmap(ArtworkId::CheckboxUnchecked);
}

void CheckboxElement::ReleaseSharedBitmaps() {
    Shared() = SharedBitmaps{};
}

void CheckboxElement::Show(bool checked, ViewHost* view) {
    checked_ = checked;
    if (view) {
        WindowSurfaceScope scope(*view);
        if (scope.Context().IsAttached())
            Update(scope.Context(), DrawFlag::Immediate);
    }
}

Element* CheckboxElement::OnLButtonDown(MouseEvent& event) {
    Show(!checked_, event.view);
    if (onToggled_)
        onToggled_(checked_);
    return nullptr;
}

void CheckboxElement::Draw(DrawContext& context, DrawFlag flag) {
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    if (flag == DrawFlag::Print) {
        const int side = surface->TextMetrics().height - 2;
        if (side <= 0)
            return;
        const QImage bitmap = context.LoadBitmap(checked_ ? ArtworkId::PrintCheckboxChecked
                                                          : ArtworkId::PrintCheckboxUnchecked);
        surface->StretchBlt(Rect(rect_.left, rect_.top, rect_.left + side, rect_.top + side), bitmap);
        return;
    }
    // The surface decides the bitmaps' scale. Its bitmap source keeps one shared image per number and scale,
    // the pair the view loaded at start among them, so asking again costs a lookup, not a drawing.
    surface->BitBlt(rect_.left, rect_.top,
                    context.LoadBitmap(checked_ ? ArtworkId::CheckboxChecked : ArtworkId::CheckboxUnchecked),
                    BlitOp::Copy);
}
