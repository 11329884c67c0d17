/*
 * Keeps an owned, ordered list of child elements and passes hit tests, layout and drawing on to
 * them. Layout walks the list with one running rectangle that PlaceChild moves down child by
 * child, while Draw calls each child's Update, which lays the child out first if it is marked.
 * Derived classes change the arrangement by overriding GetContentRect or PlaceChild.
 */
#include "binder/container_element.h"

#include <algorithm>

// Children are placed from this element's corner, so moving it must mark it for layout or they
// would stay behind.
ContainerElement::ContainerElement() {
    moveMarksLayout_ = true;
}

// Done here, before the base destructor runs, so the destroyed hook hears of the children before
// their container.
ContainerElement::~ContainerElement() {
    DeleteChildren();
}

Element* ContainerElement::HitTest(int x, int y) {
    if (!rect_.Contains(x, y))
        return nullptr;
    // Where children overlap, the earlier one in the list gets the point.
    for (const auto& child : children_)
        if (Element* hit = child->HitTest(x, y))
            return hit;
    return this;
}

void ContainerElement::Layout(DrawContext& context, DrawFlag flag) {
    if (!children_.empty()) {
        Rect running = GetContentRect();
        const int count = int(children_.size());
        // The second bound guards against a PlaceChild override that shortens the list. `count`
        // stays as it was at the start, so children appended meanwhile are not placed in this
        // pass.
        for (int position = 0; position < count && position < int(children_.size()); ++position) {
            ChildPlacement placement{context, children_[position].get(), flag, position, count};
            PlaceChild(placement, running);
        }
    }
    needsLayout_ = false;
}

void ContainerElement::Draw(DrawContext& context, DrawFlag flag) {
    for (size_t i = 0; i < children_.size(); ++i)
        children_[i]->Update(context, flag);
}

Rect ContainerElement::GetContentRect() const {
    return Rect(rect_.left + marginLeft_, rect_.top + marginTop_, rect_.right - marginRight_,
                rect_.bottom - marginBottom_);
}

// With running.top 10 and a child 20 high, the child covers rows 10 to 29 and the next one starts
// at 30.
void ContainerElement::PlaceChild(ChildPlacement& placement, Rect& running) {
    placement.child->MoveToInclusive(running.left, running.top);
    running.top += placement.child->Height();
}

void ContainerElement::SetMargins(int left, int top, int right, int bottom) {
    marginLeft_ = left;
    marginTop_ = top;
    marginRight_ = right;
    marginBottom_ = bottom;
}

Element* ContainerElement::AddChild(std::unique_ptr<Element> child) {
    Element* raw = child.get();
    if (raw)
        children_.push_back(std::move(child));
    return raw;
}

Element* ContainerElement::InsertChild(int index, std::unique_ptr<Element> child) {
    Element* raw = child.get();
    if (!raw)
        return nullptr;
    // A negative index inserts at the front.
    const int at = std::clamp(index, 0, int(children_.size()));
    children_.insert(children_.begin() + at, std::move(child));
    return raw;
}

// On failure the list is untouched, but `replacement` was passed by value and is destroyed with
// the parameter.
std::unique_ptr<Element> ContainerElement::ReplaceChild(Element* existing,
                                                        std::unique_ptr<Element> replacement) {
    const int index = IndexOf(existing);
    if (index < 0 || !replacement)
        return nullptr;
    std::unique_ptr<Element> old = std::move(children_[index]);
    children_[index] = std::move(replacement);
    return old;
}

std::unique_ptr<Element> ContainerElement::RemoveChild(Element* child) {
    const int index = IndexOf(child);
    if (index < 0)
        return nullptr;
    std::unique_ptr<Element> taken = std::move(children_[index]);
    children_.erase(children_.begin() + index);
    return taken;
}

void ContainerElement::DeleteChildren() {
    // Head first, each child gone before the next is touched; the list is emptied before, so that no
    // child sees its siblings while it goes, and in one step, so that a long list costs no more than its
    // length.
    std::vector<std::unique_ptr<Element>> doomed;
    doomed.swap(children_);
    for (auto& child : doomed)
        child.reset();
}

Element* ContainerElement::ChildAt(int index) const {
    return index >= 0 && index < int(children_.size()) ? children_[index].get() : nullptr;
}

// Compares addresses only and never follows `child`.
int ContainerElement::IndexOf(const Element* child) const {
    for (size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return int(i);
    return -1;
}
