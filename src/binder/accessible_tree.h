#pragma once
// The binder's elements as the tree a screen reader walks: the section tabs under one tab list, then
// whatever the page pair and the calendar strip describe. An element that describes no role is left out
// and its children and parts take its place, so that layout containers never show.
#include "binder/accessible_description.h"

#include <compare>
#include <vector>

class CTessarineView;
class Element;

// One place in the tree: an element, one of the parts it draws, or the tab list.
struct AccessibleNode {
    static constexpr int kWhole = -1;   // the element itself
    static constexpr int kTabList = -2; // the list of section tabs (no element)

    const Element* element = nullptr;
    int part = kWhole;

    bool IsTabList() const { return part == kTabList; }
    friend auto operator<=>(const AccessibleNode&, const AccessibleNode&) = default;
};

namespace AccessibleTree {

// What the node says of itself: the element's description, one of its parts, or the tab list. A part
// that is gone describes no role. The current tab is selected.
AccessibleDescription Describe(const CTessarineView& view, const AccessibleNode& node);
// Where the node lies in the view (a part's rectangle, or the element's).
Rect Extent(const CTessarineView& view, const AccessibleNode& node);
// The view's own children: the tab list, then what the pair and the shown calendar strip expose.
std::vector<AccessibleNode> TopNodes(const CTessarineView& view);
std::vector<AccessibleNode> ChildrenOf(const CTessarineView& view, const AccessibleNode& node);
// The node that lists `node` among its children; false when `node` lies at the top (or nowhere).
bool FindParent(const CTessarineView& view, const AccessibleNode& node, AccessibleNode& parent);
// Where the keyboard is: the deepest selected line or day of the pages, else the current tab; false
// before the tabs are made.
bool FocusNode(const CTessarineView& view, AccessibleNode& focus);

} // namespace AccessibleTree
