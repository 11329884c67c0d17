/*
 * Answers every hit test with itself and offers the bars menu, so it has to be asked last.
 */
#include "binder/binder_background.h"

#include "resources/help_ids.h"
#include "resources/menus.h"

BinderBackground::BinderBackground() {
    SetContextMenu(MenuId::Bars, -1);
}

Element* BinderBackground::HitTest(int, int) {
    return this;
}

int BinderBackground::GetHelpId() const {
    return HelpId::View;
}

void BinderBackground::Draw(DrawContext&, DrawFlag) {}
