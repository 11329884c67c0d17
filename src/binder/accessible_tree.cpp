/*
 * Works out the accessible tree from the live elements on every call and stores nothing, so it
 * follows each page turn by itself. AppendExposed and AppendInside call each other to flatten
 * elements without a role, and TopNodes and ChildrenOf build their levels from them. FindParent
 * and FocusNode walk those levels from the top, which costs a description of many elements per
 * call. Nodes carry raw element pointers, so a node must not be used after its element is gone.
 */
#include "binder/accessible_tree.h"

#include "binder/calendar_strip.h"
#include "binder/container_element.h"
#include "binder/page_pair.h"
#include "binder/section_tab.h"
#include "binder/tessarine_view.h"
#include "resources/strings.h"

#include <algorithm>

namespace {

AccessibleDescription DescribeElement(const Element& element) {
    AccessibleDescription description;
    element.Describe(description);
    return description;
}

void AppendInside(const Element& element, const AccessibleDescription& description,
                  std::vector<AccessibleNode>& out);

// An element with a role becomes one node and its inside is left for ChildrenOf. One without a
// role is replaced by its inside, through as many layers as lack a role.
void AppendExposed(const Element& element, std::vector<AccessibleNode>& out) {
    const AccessibleDescription description = DescribeElement(element);
    if (description.role != QAccessible::NoRole)
        out.push_back({&element, AccessibleNode::kWhole});
    else
        AppendInside(element, description, out);
}

void AppendInside(const Element& element, const AccessibleDescription& description,
                  std::vector<AccessibleNode>& out) {
    if (const auto* container = dynamic_cast<const ContainerElement*>(&element))
        for (const auto& child : container->Children())
            AppendExposed(*child, out);
    // Parts follow the child elements and are known by index alone, so a node means the same part
    // only while the element lists its parts in the same order.
    for (int i = 0; i < int(description.parts.size()); ++i)
        out.push_back({&element, i});
}

// Walks the nodes below `level` depth first, before each node's children, until `visit` returns true.
template <class Visit>
bool Walk(const CTessarineView& view, const std::vector<AccessibleNode>& level, const Visit& visit) {
    for (const AccessibleNode& node : level) {
        const std::vector<AccessibleNode> children = AccessibleTree::ChildrenOf(view, node);
        // The children are handed to `visit` as well, so that a search for a parent need not work
        // them out twice.
        if (visit(node, children) || Walk(view, children, visit))
            return true;
    }
    return false;
}

} // namespace

namespace AccessibleTree {

AccessibleDescription Describe(const CTessarineView& view, const AccessibleNode& node) {
    AccessibleDescription description;
    if (node.IsTabList()) {
        description.role = QAccessible::PageTabList;
        description.name = LoadString(StringId::SectionTabs);
        return description;
    }
    description = DescribeElement(*node.element);
    if (node.part >= 0) {
        // The part count can shrink after a node was made, for instance when a month gets shorter.
        // The empty description has no role, which marks the node as gone.
        if (node.part >= int(description.parts.size()))
            return {};
        const AccessiblePart& part = description.parts[size_t(node.part)];
        AccessibleDescription whole;
        whole.role = part.role;
        whole.name = part.name;
        whole.description = part.description;
        whole.state = part.state;
        // A part can always be pressed; it gets no menu and no toggle, even when the element
        // around it has them.
        whole.press = true;
        return whole;
    }
    if (node.element == view.CurrentTab())
        description.state.selected = true;
    return description;
}

Rect Extent(const CTessarineView& view, const AccessibleNode& node) {
    if (node.IsTabList()) {
        // A null QRect adds nothing to a union, so the result spans the tabs alone and does not
        // stretch to the origin.
        QRect all;
        for (const auto& tab : view.Tabs())
            all |= tab->GetRect().ToQRect();
        return Rect::FromQRect(all);
    }
    if (node.part >= 0) {
        const AccessibleDescription description = DescribeElement(*node.element);
        // A part that has gone lies nowhere and yields a default rectangle.
        return node.part < int(description.parts.size()) ? description.parts[size_t(node.part)].rect : Rect();
    }
    return node.element->GetRect();
}

std::vector<AccessibleNode> TopNodes(const CTessarineView& view) {
    std::vector<AccessibleNode> nodes;
    if (!view.Tabs().empty())
        nodes.push_back({nullptr, AccessibleNode::kTabList});
    if (view.Pair())
        AppendExposed(*view.Pair(), nodes);
    if (view.CalendarShown() && view.Calendar())
        AppendExposed(*view.Calendar(), nodes);
    return nodes;
}

std::vector<AccessibleNode> ChildrenOf(const CTessarineView& view, const AccessibleNode& node) {
    std::vector<AccessibleNode> children;
    if (node.IsTabList()) {
        for (const auto& tab : view.Tabs())
            children.push_back({tab.get(), AccessibleNode::kWhole});
    } else if (node.part == AccessibleNode::kWhole) {
        // Parts fall past this branch and have no children of their own.
        AppendInside(*node.element, DescribeElement(*node.element), children);
    }
    return children;
}

bool FindParent(const CTessarineView& view, const AccessibleNode& node, AccessibleNode& parent) {
    return Walk(view, TopNodes(view), [&](const AccessibleNode& candidate, const auto& children) {
        if (std::find(children.begin(), children.end(), node) == children.end())
            return false;
        parent = candidate;
        return true;
    });
}

bool FocusNode(const CTessarineView& view, AccessibleNode& focus) {
    if (!view.CurrentTab())
        return false;
    // The current tab is the answer when nothing on the pages is selected.
    focus = {view.CurrentTab(), AccessibleNode::kWhole};
    std::vector<AccessibleNode> pages;
    if (view.Pair())
        AppendExposed(*view.Pair(), pages);
    // Pre-order: a selected line comes after the selected day that holds it.
    Walk(view, pages, [&](const AccessibleNode& node, const auto&) {
        const AccessibleDescription description = Describe(view, node);
        if (description.state.selected && description.state.focusable)
            focus = node;
        // Returning false keeps the walk going to the end, so the last match wins: a selected day
        // is taken first, then replaced by the selected line inside it.
        return false;
    });
    return true;
}

} // namespace AccessibleTree
