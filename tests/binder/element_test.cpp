// Element rectangles, moves, sizes, hit tests, Update and the default input and context-menu behaviour.
#include "binder/element.h"
#include "element_fake_view.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A leaf that counts its layouts and draws.
class Probe : public Element {
public:
    // Counts first and then hands on to Element::Layout, so the base still does its own layout
    // work. Draw has no such call and records nothing but the count and the flag.
    void Layout(DrawContext& context, DrawFlag flag) override {
        ++layouts;
        lastLayoutFlag = flag;
        Element::Layout(context, flag);
    }
    void Draw(DrawContext&, DrawFlag flag) override {
        ++draws;
        lastDrawFlag = flag;
    }
    int layouts = 0;
    int draws = 0;
    // Empty until the first call, so comparing it with a DrawFlag fails when no layout has
    // happened, whatever the flag.
    std::optional<DrawFlag> lastLayoutFlag;
    std::optional<DrawFlag> lastDrawFlag;
};

TEST(Element, StartsEmptyWithNoMenu) {
    Probe e;
    EXPECT_EQ(e.GetRect(), Rect(0, 0, 0, 0));
    EXPECT_EQ(e.Width(), 0);
    EXPECT_EQ(e.Height(), 0);
    EXPECT_FALSE(e.NeedsLayout());
    EXPECT_FALSE(e.MoveMarksLayout());
    // -1 stands for no menu and for no default command. The context-menu tests below rely on this
    // starting state.
    EXPECT_EQ(e.ContextMenuId(), -1);
    EXPECT_EQ(e.DefaultCommand(), -1);
    EXPECT_EQ(e.GetHelpId(), 65785);
}

TEST(Element, SetRectStoresSizeAndMarksLayout) {
    Probe e;
    EXPECT_TRUE(e.SetRect(Rect(10, 10, 30, 20)));
    EXPECT_EQ(e.GetRect(), Rect(10, 10, 30, 20));
    // Right and bottom are exclusive here, so the width is 30 - 10 = 20, with no extra pixel.
    EXPECT_EQ(e.Width(), 20);
    EXPECT_EQ(e.Height(), 10);
    EXPECT_TRUE(e.NeedsLayout());
}

TEST(Element, SetRectToCurrentValueChangesNothing) {
    Probe e;
    e.SetRect(Rect(10, 10, 30, 20));
    // The first SetRect left the mark set. Unless it is cleared here, the last check could not
    // tell whether the second call set it again.
    e.SetNeedsLayout(false);
    EXPECT_FALSE(e.SetRect(Rect(10, 10, 30, 20)));
    EXPECT_FALSE(e.NeedsLayout());
}

TEST(Element, MoveToKeepsStoredSizeButRectangleIsOneShorter) {
    Probe e;
    e.SetRect(Rect(10, 10, 30, 20));
    e.SetNeedsLayout(false);
    EXPECT_TRUE(e.MoveToInclusive(0, 0));
    // The move sets right to x + width - 1, here 0 + 20 - 1 = 19, and bottom to 0 + 10 - 1 = 9.
    // Width() still says 20 because it comes from the stored size and not from the rectangle.
    EXPECT_EQ(e.GetRect(), Rect(0, 0, 19, 9));
    EXPECT_EQ(e.Width(), 20);
    EXPECT_EQ(e.Height(), 10);
    EXPECT_FALSE(e.NeedsLayout()) << "a moved leaf needs no layout";
    EXPECT_FALSE(e.MoveToInclusive(0, 0));
    EXPECT_TRUE(e.MoveToInclusive(5, 7));
    EXPECT_EQ(e.GetRect(), Rect(5, 7, 24, 16)) << "repeated moves do not shrink further";
}

TEST(Element, MoveToCopiesMoveMarksLayoutIntoFlag) {
    Probe e;
    e.SetRect(Rect(0, 0, 10, 10));
    EXPECT_TRUE(e.NeedsLayout());
    // The move assigns the flag from MoveMarksLayout(), which is false for a leaf, instead of
    // adding to it. The mark from SetRect is therefore lost.
    e.MoveToInclusive(3, 3);
    EXPECT_FALSE(e.NeedsLayout()) << "a leaf's move clears a pending layout mark too";
}

TEST(Element, SetSizeKeepsTopLeft) {
    Probe e;
    e.SetRect(Rect(4, 6, 8, 9));
    e.SetNeedsLayout(false);
    // The rectangle is already 8 - 4 = 4 wide and 9 - 6 = 3 high, so this is no change and sets no
    // mark. The next size gives right 4 + 11 = 15 and bottom 6 + 12 = 18.
    EXPECT_FALSE(e.SetSize(4, 3));
    EXPECT_FALSE(e.NeedsLayout());
    EXPECT_TRUE(e.SetSize(11, 12));
    EXPECT_EQ(e.GetRect(), Rect(4, 6, 15, 18));
    EXPECT_EQ(e.Width(), 11);
    EXPECT_EQ(e.Height(), 12);
    EXPECT_TRUE(e.NeedsLayout());
}

struct HitCase {
    int x, y;
    bool hit;
};

TEST(Element, HitTestExcludesRightAndBottomEdges) {
    Probe e;
    e.SetRect(Rect(10, 20, 30, 40));
    // The points inside run from 10 to 29 across and from 20 to 39 down. A point on 30 or on 40
    // already misses.
    const HitCase cases[] = {
        {10, 20, true},  {29, 39, true},  {30, 25, false}, {15, 40, false}, {9, 25, false},
        {15, 19, false}, {30, 40, false}, {20, 30, true},  {29, 20, true},  {10, 39, true},
    };
    for (const HitCase& c : cases)
        EXPECT_EQ(e.HitTest(c.x, c.y) == &e, c.hit) << c.x << "," << c.y;
}

TEST(Element, UpdateLaysOutOnlyWhenMarked) {
    FakeView view;
    Probe e;
    e.SetRect(Rect(0, 0, 5, 5));
    // SetRect left the layout mark set, so this Update lays out, clears the mark and draws. The
    // second one finds no mark and goes straight to drawing.
    e.Update(view.context, DrawFlag::Immediate);
    EXPECT_EQ(e.layouts, 1);
    EXPECT_EQ(e.lastLayoutFlag, DrawFlag::Immediate);
    EXPECT_EQ(e.draws, 1);
    EXPECT_FALSE(e.NeedsLayout());
    e.Update(view.context, DrawFlag::Full);
    EXPECT_EQ(e.layouts, 1);
    EXPECT_EQ(e.draws, 2);
    EXPECT_EQ(e.lastDrawFlag, DrawFlag::Full);
}

TEST(Element, DefaultMouseHooks) {
    FakeView view;
    Probe e;
    MouseEvent event = view.Mouse(1, 1);
    EXPECT_EQ(e.OnLButtonDown(event), &e);
    EXPECT_EQ(e.OnLButtonDblClk(event), &e);
    EXPECT_EQ(e.OnRButtonDown(event), &e);
    e.OnLButtonUp(event);
    e.OnRButtonUp(event);
}

TEST(Element, ContextMenuWithoutMenuShowsNothingAndKeepsWhatsThisTarget) {
    FakeView view;
    Probe e;
    MouseEvent event = view.Mouse(7, 8);
    // The element still answers with itself although its menu id is -1; it is the view that must
    // stay untouched.
    EXPECT_EQ(e.OnContextMenu(event), &e);
    EXPECT_TRUE(view.menus.isEmpty());
    EXPECT_EQ(view.whatsThisHelpId, -1);
    EXPECT_EQ(view.whatsThisPoint, QPoint(-1, -1));
}

TEST(Element, ContextMenuStoresWhatsThisAndTracksAtScreenPoint) {
    FakeView view;
    Probe e;
    e.SetContextMenu(235, 32775);
    MouseEvent event = view.Mouse(7, 8);
    EXPECT_EQ(e.OnContextMenu(event), &e);
    EXPECT_EQ(view.whatsThisHelpId, 65785);
    EXPECT_EQ(view.whatsThisPoint, QPoint(7, 8));
    ASSERT_EQ(view.menus.size(), 1);
    // The menu opens at the screen point, which the fake view puts at 1000,2000 from its own
    // origin: 7,8 becomes 1007,2008. The what's-this point above stays in view coordinates.
    EXPECT_EQ(view.menus[0], "menu 235 at 1007,2008 default 32775");
    EXPECT_EQ(view.menuTarget, &e);
}

} // namespace
