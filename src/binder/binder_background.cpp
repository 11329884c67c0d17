/*
 * Ends a hit test that reaches it, since any point at all returns this element.
 */
#include "binder/binder_background.h"

BinderBackground::BinderBackground() {
    SetContextMenu(kBackgroundMenu, -1);
}

Element* BinderBackground::HitTest(int, int) {
    return this;
}

int BinderBackground::GetHelpId() const {
    return kDefaultHelpId;
}

void BinderBackground::Draw(DrawContext&, int) {}
