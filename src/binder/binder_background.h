#pragma once
// The element behind everything else in the window. It claims every point no other element claims and every
// keyboard context-menu request, and shows the window menu (bars, calendar, What's This?). It draws nothing:
// the view paints the binder itself.
#include "binder/container_element.h"

class BinderBackground : public ContainerElement {
public:
    BinderBackground();

    Element* HitTest(int x, int y) override;
    int GetHelpId() const override;
    void Draw(DrawContext& context, DrawFlag flag) override;
};
