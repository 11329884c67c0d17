#pragma once
// A full paint of an element (a page pair, say) onto a recording surface, as the window paints it.
#include "binder/draw_context.h"
#include "binder/element.h"
#include "support/recording_surface.h"

// Clears `surface` and draws `element` whole onto it through `context`.
inline void PaintWhole(Element& element, DrawContext& context, RecordingSurface& surface) {
    surface.Clear();
    context.Attach(&surface);
    element.Update(context, DrawFlag::Full);
    context.Detach();
}
