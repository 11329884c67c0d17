/*
 * Gives elements their default behaviour: a rectangle, a mark for pending layout, and mouse
 * handlers that fall back on one another. Changes of size or position set the mark, and Update
 * acts on it before drawing. A single hook, shared by all elements, reports each one that goes
 * away.
 */
#include "binder/element.h"

#include "binder/accessible_description.h"
#include "binder/view_host.h"
#include "resources/help_ids.h"

namespace {

void (*destroyedHook)(const Element*) = nullptr;

} // namespace

// The derived parts are already gone when the hook runs, so it can rely on the address but not on
// derived state.
Element::~Element() {
    if (destroyedHook)
        destroyedHook(this);
}

// Reports the element as destroyed although the object lives on, so whoever tracks it through the
// hook lets go of it. Only this class's members are reset.
void Element::StartAfresh() {
    if (destroyedHook)
        destroyedHook(this);
    rect_ = Rect();
    width_ = 0;
    height_ = 0;
    needsLayout_ = false;
    moveMarksLayout_ = false;
    contextMenuId_ = -1;
    defaultCommand_ = -1;
}

void Element::SetDestroyedHook(void (*hook)(const Element*)) {
    destroyedHook = hook;
}

void Element::Describe(AccessibleDescription&) const {}

Element* Element::HitTest(int x, int y) {
    return rect_.Contains(x, y) ? this : nullptr;
}

Element* Element::OnLButtonDown(MouseEvent&) {
    return this;
}

void Element::OnLButtonUp(MouseEvent&) {}

Element* Element::OnLButtonDblClk(MouseEvent& event) {
    return OnLButtonDown(event);
}

Element* Element::OnContextMenu(MouseEvent& event) {
    TrackContextMenu(event.view, contextMenuId_, event.x, event.y, defaultCommand_);
    return this;
}

// Right-button events reuse the left-button handlers, so overriding those changes both buttons.
Element* Element::OnRButtonDown(MouseEvent& event) {
    return OnLButtonDown(event);
}

void Element::OnRButtonUp(MouseEvent& event) {
    OnLButtonUp(event);
}

int Element::GetHelpId() const {
    return HelpId::View;
}

void Element::Layout(DrawContext&, DrawFlag) {
    needsLayout_ = false;
}

bool Element::SetRect(const Rect& rect) {
    if (rect == rect_)
        return false;
    rect_ = rect;
    needsLayout_ = true;
    width_ = rect.right - rect.left;
    height_ = rect.bottom - rect.top;
    return true;
}

// The far edges are inclusive here: width 20 moved to x = 10 gives right = 29, where SetSize would
// give 30. width_ and height_ are kept, not recomputed from the edges, so repeated moves do not
// shrink the element.
bool Element::MoveToInclusive(int x, int y) {
    if (x == rect_.left && y == rect_.top)
        return false;
    rect_ = Rect(x, y, x + width_ - 1, y + height_ - 1);
    needsLayout_ = moveMarksLayout_;
    return true;
}

bool Element::SetSize(int width, int height) {
    if (width == width_ && height == height_)
        return false;
    width_ = width;
    height_ = height;
    rect_.right = rect_.left + width;
    rect_.bottom = rect_.top + height;
    needsLayout_ = true;
    return true;
}

// Layout has to clear needsLayout_ itself; an override that does not would run again on every
// Update.
void Element::Update(DrawContext& context, DrawFlag flag) {
    if (needsLayout_)
        Layout(context, flag);
    Draw(context, flag);
}

void Element::TrackContextMenu(ViewHost* view, int menuId, int x, int y, int defaultCommand) {
    if (menuId == -1 || !view)
        return;
    const QPoint client(x, y);
    // The help target is set before the menu opens and takes client coordinates, while the menu
    // takes screen ones.
    view->SetWhatsThisTarget(GetHelpId(), client);
    view->TrackContextMenu(menuId, view->ClientToScreen(client), defaultCommand, this);
}
