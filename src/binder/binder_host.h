#pragma once
// The window a page pair draws on. Beyond what every element needs, the pair shows part of a drawing at once
// while its surface is still attached: the page-turn sweep draws a line, shows it, waits a moment and
// erases it, many times within one move.
#include "binder/view_host.h"
#include "platform/gui/rect.h"

class BinderHost : public ViewHost {
public:
    // Puts what was drawn inside `rect` on the window surface so far onto the screen now.
    virtual void RedrawNow(const Rect& rect) = 0;
    // The pair has filled its pages anew (what follows them, such as the calendar strip, may move on).
    virtual void PagesShown() {}
};
