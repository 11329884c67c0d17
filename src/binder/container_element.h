#pragma once
// An element that holds an ordered list of child elements, owns them, and by default stacks them top to
// bottom inside its margins.
#include "binder/element.h"

#include <memory>
#include <vector>

class DrawContext;

// What PlaceChild is told about the child it places.
struct ChildPlacement {
    DrawContext& context;
    Element* child;
    DrawFlag flag; // the layout's draw flag
    int position;  // 0-based place in the list
    int count;     // number of children
};

class ContainerElement : public Element {
public:
    ContainerElement();
    // Destroys the children from the head of the list to its tail.
    ~ContainerElement() override;

    // Outside the rectangle: none; else the first child, head to tail, that claims the point; else this.
    Element* HitTest(int x, int y) override;
    // Places every child (PlaceChild) from the content rectangle's top-left corner.
    void Layout(DrawContext& context, DrawFlag flag) override;
    // Updates every child, head to tail.
    void Draw(DrawContext& context, DrawFlag flag) override;

    // The rectangle shrunk by the four margins.
    virtual Rect GetContentRect() const;
    // Moves the child to the running rectangle's top-left corner and moves the running top below it.
    virtual void PlaceChild(ChildPlacement& placement, Rect& running);

    void SetMargins(int left, int top, int right, int bottom);
    int MarginLeft() const { return marginLeft_; }
    int MarginTop() const { return marginTop_; }
    int MarginRight() const { return marginRight_; }
    int MarginBottom() const { return marginBottom_; }

    // ---- the child list ----
    // Appends the child and returns it.
    Element* AddChild(std::unique_ptr<Element> child);
    template <class T, class... Args> T* AddNew(Args&&... args) {
        auto child = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = child.get();
        AddChild(std::move(child));
        return raw;
    }
    // Inserts the child before position `index` (appends when index is past the end).
    Element* InsertChild(int index, std::unique_ptr<Element> child);
    // Puts `replacement` where `existing` is and hands `existing` back (none when it is not a child).
    std::unique_ptr<Element> ReplaceChild(Element* existing, std::unique_ptr<Element> replacement);
    // Takes the child out of the list and hands it back (none when it is not a child).
    std::unique_ptr<Element> RemoveChild(Element* child);
    // Destroys every child, head first.
    void DeleteChildren();
    int ChildCount() const { return int(children_.size()); }
    Element* ChildAt(int index) const;
    int IndexOf(const Element* child) const;
    const std::vector<std::unique_ptr<Element>>& Children() const { return children_; }

protected:
    int marginLeft_ = 0;
    int marginTop_ = 0;
    int marginRight_ = 0;
    int marginBottom_ = 0;
    std::vector<std::unique_ptr<Element>> children_;
};
