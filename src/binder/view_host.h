#pragma once
// What elements need from the window that shows them: the shared drawing context, a surface on the window
// for an immediate redraw, coordinate conversion and the cursor, the "What's This?" target and popup menus.
// The planner's view implements it; tests use a small fake.
#include <QPoint>

#include <memory>

class DrawContext;
class DrawSurface;
class Element;

class ViewHost {
public:
    virtual ~ViewHost() = default;

    // The drawing context shared by every element of the view.
    virtual DrawContext& SharedContext() = 0;

    // A surface that draws onto the window at once (the view's backing image). It is handed back to
    // ReleaseWindowSurface, which shows what was drawn.
    virtual std::unique_ptr<DrawSurface> AcquireWindowSurface() = 0;
    virtual void ReleaseWindowSurface(std::unique_ptr<DrawSurface> surface) = 0;

    virtual QPoint ClientToScreen(QPoint client) const = 0;
    // The mouse cursor's position in client coordinates.
    virtual QPoint CursorPos() const = 0;

    // Remembers the element's help id and the point a context menu was requested at.
    virtual void SetWhatsThisTarget(int helpId, QPoint client) = 0;

    // Shows the first popup of menu resource `menuId` at `screen`, with `defaultCommand` (or none when -1)
    // shown as the default item; the chosen command is routed like any menu command. `target` is the
    // element the menu is for.
    virtual void TrackContextMenu(int menuId, QPoint screen, int defaultCommand, Element* target) = 0;
};
