// Container elements: stacking children inside the margins, hit tests that walk children in list order,
// drawing every child through Update, and destroying children head first.
#include "binder/binder_background.h"
#include "binder/container_element.h"
#include "element_fake_view.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fills containers with small boxes that report what happens to them, then checks where they were
// placed, which one a point hits and in which order they are drawn and destroyed. A box writes its
// id to a shared log when destroyed and 100 plus its id when drawn, so the two kinds of entry
// can't be confused while ids stay below 100. The log belongs to the test and must outlive the
// boxes, so it is declared before the container. A container subclass records each placement
// before passing it on.
class Box : public Element {
public:
    Box(int w, int h, std::vector<int>* log = nullptr, int id = 0) : log_(log), id_(id) { SetSize(w, h); }
    ~Box() override {
        if (log_)
            log_->push_back(id_);
    }
    void Layout(DrawContext& context, DrawFlag flag) override {
        ++layouts;
        Element::Layout(context, flag);
    }
    void Draw(DrawContext&, DrawFlag) override {
        if (log_)
            log_->push_back(100 + id_);
    }
    int layouts = 0;

private:
    std::vector<int>* log_;
    int id_;
};

// Notes the position, count and flag of each placement, then calls the base version, so the
// children still get their real rectangles.
class Stack : public ContainerElement {
public:
    using ContainerElement::ContainerElement;
    void PlaceChild(ChildPlacement& placement, Rect& running) override {
        placements.push_back({placement.position, placement.count, placement.flag});
        ContainerElement::PlaceChild(placement, running);
    }
    struct Seen {
        int position, count;
        DrawFlag flag;
    };
    std::vector<Seen> placements;
};

TEST(ContainerElement, StartsWithNoMarginsAndMarksLayoutWhenMoved) {
    Stack c;
    EXPECT_EQ(c.MarginLeft() + c.MarginTop() + c.MarginRight() + c.MarginBottom(), 0);
    EXPECT_TRUE(c.MoveMarksLayout());
    c.SetRect(Rect(0, 0, 50, 50));
    // The flag is cleared first so that only the move can set it again.
    c.SetNeedsLayout(false);
    c.MoveToInclusive(10, 10);
    EXPECT_TRUE(c.NeedsLayout()) << "a moved container re-lays out its children";
}

TEST(ContainerElement, ContentRectIsShrunkByMargins) {
    Stack c;
    c.SetRect(Rect(10, 20, 110, 220));
    c.SetMargins(1, 2, 3, 4);
    // Margins are given as left, top, right, bottom: 10 + 1, 20 + 2, 110 - 3 and 220 - 4.
    EXPECT_EQ(c.GetContentRect(), Rect(11, 22, 107, 216));
}

TEST(ContainerElement, LayoutStacksChildrenFromContentTopWithoutGaps) {
    FakeView view;
    Stack c;
    c.SetRect(Rect(10, 20, 110, 220));
    c.SetMargins(5, 7, 0, 0);
    Box* a = c.AddNew<Box>(30, 12);
    Box* b = c.AddNew<Box>(40, 5);
    Box* d = c.AddNew<Box>(10, 9);
    c.Layout(view.context, DrawFlag::Print);
    // Placed rectangles are inclusive: the first box starts at 10 + 5 and 20 + 7 and, being 30 by
    // 12, ends at 44 and 38. The next one starts at 39, one past that bottom, so there is neither
    // a gap nor an overlap.
    EXPECT_EQ(a->GetRect(), Rect(15, 27, 44, 38));
    EXPECT_EQ(b->GetRect(), Rect(15, 39, 54, 43));
    EXPECT_EQ(d->GetRect(), Rect(15, 44, 24, 52));
    ASSERT_EQ(c.placements.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(c.placements[i].position, i);
        EXPECT_EQ(c.placements[i].count, 3);
        // The flag given to Layout reaches the placement of each child unchanged.
        EXPECT_EQ(c.placements[i].flag, DrawFlag::Print);
    }
    EXPECT_FALSE(c.NeedsLayout());
}

TEST(ContainerElement, EmptyLayoutClearsTheFlag) {
    FakeView view;
    Stack c;
    c.SetRect(Rect(0, 0, 5, 5));
    // A new container starts out marked, so the check after Layout proves that the flag is cleared
    // even with no child to place.
    ASSERT_TRUE(c.NeedsLayout());
    c.Layout(view.context, DrawFlag::Full);
    EXPECT_FALSE(c.NeedsLayout());
    EXPECT_TRUE(c.placements.empty());
}

TEST(ContainerElement, HitTestTakesFirstClaimingChildInListOrder) {
    Stack c;
    c.SetRect(Rect(0, 0, 100, 100));
    Box* first = c.AddNew<Box>(0, 0);
    Box* second = c.AddNew<Box>(0, 0);
    // The rectangles are set by hand and Layout is not called, since stacking would remove the
    // overlap.
    first->SetRect(Rect(10, 10, 50, 50));
    second->SetRect(Rect(30, 30, 70, 70)); // overlaps the first
    struct Case {
        int x, y;
        Element* expected;
    } const cases[] = {
        {35, 35, first},    // both claim it: the earlier child wins
        {60, 60, second},   // only the later child
        {5, 5, &c},         // inside the container, on no child
        {100, 50, nullptr}, // on the container's right edge: outside
        {-1, 50, nullptr},
    };
    for (const Case& k : cases)
        EXPECT_EQ(c.HitTest(k.x, k.y), k.expected) << k.x << "," << k.y;
}

TEST(ContainerElement, HitTestOutsideIgnoresChildrenOutside) {
    Stack c;
    c.SetRect(Rect(0, 0, 10, 10));
    Box* stray = c.AddNew<Box>(0, 0);
    stray->SetRect(Rect(20, 20, 30, 30));
    EXPECT_EQ(c.HitTest(25, 25), nullptr) << "a point outside the container reaches no child";
}

TEST(ContainerElement, DrawUpdatesChildrenHeadToTail) {
    FakeView view;
    std::vector<int> log;
    {
        Stack c;
        Box* a = c.AddNew<Box>(1, 1, &log, 1);
        c.AddNew<Box>(1, 1, &log, 2);
        c.AddNew<Box>(1, 1, &log, 3);
        c.Draw(view.context, DrawFlag::Full);
        // Drawing goes through the child's Update, which runs Layout only while the child is
        // marked; the second draw therefore leaves the count at 1.
        EXPECT_EQ(a->layouts, 1) << "a child marked for layout lays itself out first";
        c.Draw(view.context, DrawFlag::Full);
        EXPECT_EQ(a->layouts, 1);
        // Removes the drawing entries, so that only the ids written as the container goes out of
        // scope remain.
        log.clear();
    }
    EXPECT_EQ(log, (std::vector<int>{1, 2, 3})) << "children are destroyed from the head";
}

TEST(ContainerElement, ListOperations) {
    std::vector<int> log;
    Stack c;
    Element* a = c.AddNew<Box>(1, 1, &log, 1);
    Element* b = c.AddNew<Box>(1, 1, &log, 2);
    // Inserting at index 1 pushes the second box to index 2.
    Element* x = c.InsertChild(1, std::make_unique<Box>(1, 1, &log, 3));
    EXPECT_EQ(c.ChildCount(), 3);
    EXPECT_EQ(c.ChildAt(1), x);
    EXPECT_EQ(c.IndexOf(b), 2);

    // The new box takes over the slot of the old one. The caller now owns the old box, and while
    // the returned pointer lives its id 3 stays out of the log.
    std::unique_ptr<Element> old = c.ReplaceChild(x, std::make_unique<Box>(1, 1, &log, 4));
    EXPECT_EQ(old.get(), x);
    EXPECT_EQ(c.ChildCount(), 3);
    EXPECT_TRUE(log.empty()) << "a replaced child is handed back, not destroyed";

    std::unique_ptr<Element> taken = c.RemoveChild(a);
    EXPECT_EQ(taken.get(), a);
    EXPECT_EQ(c.ChildCount(), 2);
    // Removing an element that is no longer a child returns null and changes nothing; the pointer
    // itself is still valid because taken owns the box.
    EXPECT_EQ(c.RemoveChild(a), nullptr);
    EXPECT_EQ(c.ChildAt(5), nullptr);

    c.DeleteChildren();
    // Box 4 sits where box 3 was, ahead of box 2. Boxes 1 and 3 are missing because their owners
    // here still hold them.
    EXPECT_EQ(log, (std::vector<int>{4, 2}));
}

TEST(BinderBackground, ClaimsEveryPointAndShowsWindowMenu) {
    FakeView view;
    BinderBackground background;
    // The background was given no rectangle, so the claim can't depend on its bounds.
    EXPECT_EQ(background.HitTest(-500, 99999), &background);
    EXPECT_EQ(background.GetHelpId(), 65785);
    MouseEvent event = view.Mouse(5, 5);
    background.OnContextMenu(event);
    ASSERT_EQ(view.menus.size(), 1);
    // The click at 5,5 opens the menu at 1005,2005, so the menu uses the event's shifted position
    // and not the view's own coordinates.
    EXPECT_EQ(view.menus[0], "menu 226 at 1005,2005 default -1");
}

} // namespace
