#pragma once
// A display element: a rectangle that lays itself out, draws itself onto the shared drawing context,
// reports whether a point lies on it and reacts to mouse input and context-menu requests.
#include "binder/element_events.h"
#include "platform/gui/rect.h"

class DrawContext;
struct AccessibleDescription;

// How an element is being drawn (the flag given to Layout and Draw).
enum class DrawFlag {
    Full = 0,      // a full paint of the window
    Immediate = 1, // a redraw of just this element after input: it paints its own background
    Highlight = 2, // a redraw after a highlight change
    Print = 4,     // drawing onto the printer
};

// The help id of everything that has no help of its own.

class Element {
public:
    Element() = default;
    virtual ~Element();
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    // The element under (x, y): this element if the point lies in its rectangle (right and bottom edges
    // excluded), else none.
    virtual Element* HitTest(int x, int y);
    virtual Element* OnLButtonDown(MouseEvent& event);
    virtual void OnLButtonUp(MouseEvent& event);
    virtual Element* OnLButtonDblClk(MouseEvent& event);
    // Shows the element's popup menu; returns this element.
    virtual Element* OnContextMenu(MouseEvent& event);
    virtual Element* OnRButtonDown(MouseEvent& event);
    virtual void OnRButtonUp(MouseEvent& event);
    virtual int GetHelpId() const;
    virtual void Layout(DrawContext& context, DrawFlag flag);
    virtual void Draw(DrawContext& context, DrawFlag flag) = 0;
    // What a screen reader is told of the element. The base tells nothing, so that the element's children
    // stand in its place.
    virtual void Describe(AccessibleDescription& description) const;
    // Hears of every element destroyed, so that the accessibility tree drops what it held of it.
    static void SetDestroyedHook(void (*hook)(const Element* element));

    // Each returns false, changing nothing, when the value is the current one.
    bool SetRect(const Rect& rect);
    // Moves the top-left corner to (x, y) and makes the right and bottom edges the last pixels inside:
    // the rectangle becomes (x, y, x + width - 1, y + height - 1), one shorter each way than SetRect and
    // SetSize make it, whose edges lie just outside. The stored width and height stay as they were.
    bool MoveToInclusive(int x, int y);
    bool SetSize(int width, int height);

    // Lays the element out if it needs it, then draws it. Every redraw goes through here.
    void Update(DrawContext& context, DrawFlag flag);

    // Shows popup menu `menuId` (nothing for -1) at client point (x, y) through the view.
    void TrackContextMenu(ViewHost* view, int menuId, int x, int y, int defaultCommand);

    const Rect& GetRect() const { return rect_; }
    int Left() const { return rect_.left; }
    int Top() const { return rect_.top; }
    int Right() const { return rect_.right; }
    int Bottom() const { return rect_.bottom; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    bool NeedsLayout() const { return needsLayout_; }
    void SetNeedsLayout(bool needs) { needsLayout_ = needs; }
    bool MoveMarksLayout() const { return moveMarksLayout_; }
    int ContextMenuId() const { return contextMenuId_; }
    int DefaultCommand() const { return defaultCommand_; }
    void SetContextMenu(int menuId, int defaultCommand = -1) {
        contextMenuId_ = menuId;
        defaultCommand_ = defaultCommand;
    }

protected:
    // Makes the element over as a newly made one, for a list that shows other records in the elements it
    // has rather than making new ones: what the accessibility tree held of it is dropped with its old self.
    void StartAfresh();

    Rect rect_;
    int width_ = 0;
    int height_ = 0;
    bool needsLayout_ = false;
    bool moveMarksLayout_ = false; // copied into needsLayout_ by MoveToInclusive
    int contextMenuId_ = -1;
    int defaultCommand_ = -1;
};
