// Scrolling line lists on the fixed-metric surface: the line unit (font 0) is 8 pixels and characters are
// 4 pixels wide, so a list 40 high shows five one-row lines.
#include "binder/scrolling_line_list.h"
#include "binder/text_line.h"
#include "element_fake_view.h"

#include <gtest/gtest.h>

namespace {

// Drives a ScrollingLineList through layout, scrolling, hit testing, drawing and mouse input, and
// compares the results with exact pixel figures. Most tests call Fill, which replaces the lines
// and lays the list out in a given box, and then read back rectangles, the scroll position or the
// calls recorded by surface_. SetUp attaches view_'s context to that surface first, since layout,
// scrolling and drawing are all given the context. The table tests keep using one list for all
// their cases, so they also check that a new layout or scroll replaces what the previous case
// left.
class ScrollingLineListTest : public ::testing::Test {
protected:
    void SetUp() override { view_.context.Attach(&surface_); }
    void TearDown() override {
        // A press on an arrow can leave its repeat running, so it is ended while the surface is
        // still attached.
        list_.Arrows().StopRepeat();
        view_.context.Detach();
    }

    // Fills the list with `count` one-word lines, then lays it out in `rect`.
    void Fill(int count, const Rect& rect, DrawFlag flag = DrawFlag::Full) {
        // Starts from an empty list, so that child i is line i however often a test calls Fill.
        list_.DeleteChildren();
        // Each text is a single word such as "line0", 5 characters or 20 pixels wide, so it stays
        // on one 8-pixel row in both the full and the narrowed width.
        for (int i = 0; i < count; ++i)
            list_.AddNew<TextLine>(nullptr, QStringLiteral("line%1").arg(i), false);
        // The box has to be set before the layout, which works out the content, the margin and the
        // hidden rows from it.
        list_.SetRect(rect);
        list_.Layout(view_.context, flag);
    }
    // The cast is unchecked: it holds because the tests here add only TextLine children.
    TextLine* Line(int i) const { return static_cast<TextLine*>(list_.ChildAt(i)); }

    // Members are destroyed in reverse order, so the list goes first, then the surface, then the
    // view.
    FakeView view_;
    RecordingSurface surface_;
    ScrollingLineList list_{nullptr};
};

struct OverflowCase {
    // Printed with a failed check, because one test runs through all the cases.
    const char* name;
    int lines;
    Rect rect;
    Rect content;    // after layout, bottom cut to whole rows
    int extraMargin; // 11 while the arrows are shown
    int maximum;     // the hidden rows
    // Kept apart from extraMargin because the two can differ: a box under one row reserves the 11
    // pixels but leaves the arrows disabled.
    bool arrowsShown;
};

// With overflow the content loses 11 of its 100 pixels, leaving 89. A box 44 high holds five whole
// rows (40 pixels), so nine lines leave 4 hidden. A box only 6 high is stretched to one row of 8,
// which hides 1 of its 2 lines.
TEST_F(ScrollingLineListTest, OverflowNarrowsTheContentAndCountsHiddenRows) {
    const OverflowCase cases[] = {
        {"no lines", 0, Rect(0, 0, 100, 40), Rect(0, 0, 100, 40), 0, 0, false},
        {"lines that fit exactly", 5, Rect(0, 0, 100, 40), Rect(0, 0, 100, 40), 0, 0, false},
        {"one line more than fits", 6, Rect(0, 0, 100, 40), Rect(0, 0, 89, 40), 11, 1, true},
        {"bottom cut to whole rows", 9, Rect(0, 0, 100, 44), Rect(0, 0, 89, 40), 11, 4, true},
        {"a box under one row still shows one row", 2, Rect(0, 0, 100, 6), Rect(0, 0, 89, 8), 11, 1, false},
    };
    for (const OverflowCase& c : cases) {
        Fill(c.lines, c.rect);
        EXPECT_EQ(list_.ContentRect(), c.content) << c.name;
        EXPECT_EQ(list_.ExtraRightMargin(), c.extraMargin) << c.name;
        EXPECT_EQ(list_.ScrollMaximum(), c.maximum) << c.name;
        EXPECT_EQ(list_.Arrows().Maximum(), c.maximum) << c.name;
        EXPECT_EQ(list_.Arrows().IsEnabled(), c.arrowsShown) << c.name;
        // The clip goes with the reserved margin, not with the arrows, so the box under one row
        // has a clip too.
        EXPECT_EQ(list_.ClipRegion().has_value(), c.extraMargin > 0) << c.name;
        EXPECT_EQ(list_.LineUnit(), 8);
        EXPECT_TRUE(list_.HasBeenPlaced());
        EXPECT_FALSE(list_.NeedsLayout());
        // The region is dereferenced below, which is valid only when the optional holds one.
        if (c.extraMargin > 0) {
            EXPECT_EQ(*list_.ClipRegion(), QRegion(c.content.ToQRect())) << c.name;
            // The arrows run down to the bottom of the box, not to the cut content: in the box 44
            // high they end at 44 while the content ends at 40.
            EXPECT_EQ(list_.Arrows().GetRect(),
                      Rect(c.content.right, c.content.top, c.content.right + 11, c.rect.bottom))
                << c.name;
        }
    }
}

TEST_F(ScrollingLineListTest, MarginsShapeTheContentAndArrowsSitInsideThem) {
    // The order is left, top, right, bottom: 10+2, 20+3, 110-4 and 70-5 give the content before it
    // is cut.
    list_.SetMargins(2, 3, 4, 5);
    Fill(7, Rect(10, 20, 110, 70)); // content 12..106 x 23..65, cut to 23..63 (five rows)
    EXPECT_EQ(list_.ContentRect(), Rect(12, 23, 95, 63));
    // The strip ends at 106, inside the right margin, but reaches 70, the bottom of the box
    // without its margin of 5.
    EXPECT_EQ(list_.Arrows().GetRect(), Rect(95, 23, 106, 70));
    EXPECT_EQ(list_.ScrollMaximum(), 2);
    // Lines are stacked from the content's top-left corner in the narrower width.
    EXPECT_EQ(Line(0)->GetRect().left, 12);
    EXPECT_EQ(Line(0)->GetRect().top, 23);
    // This is 71, below the content's bottom at 63: hidden lines keep their full stacked places,
    // and scrolling shifts the view over them.
    EXPECT_EQ(Line(6)->GetRect().top, 23 + 6 * 8);
}

TEST_F(ScrollingLineListTest, RowsAreCountedInTheNarrowerWidth) {
    list_.DeleteChildren();
    // 24 characters: one row across 100 pixels, two across the 89 left beside the arrows.
    list_.AddNew<TextLine>(nullptr, QStringLiteral("aaaa bbbb cccc dddd eeee"), false);
    // Together with the long line these make six rows at full width, one too many, so the arrows
    // appear. At 89 pixels only 22 characters fit, the long line wraps, and seven rows leave 2
    // hidden; counting at full width would give 1.
    for (int i = 0; i < 5; ++i)
        list_.AddNew<TextLine>(nullptr, QStringLiteral("x"), false);
    list_.SetRect(Rect(0, 0, 100, 40));
    list_.Layout(view_.context, DrawFlag::Full);
    EXPECT_EQ(Line(0)->Height(), 16);
    EXPECT_EQ(list_.ScrollMaximum(), 2);
}

TEST_F(ScrollingLineListTest, PrintingStopsAtTheBottomWithoutArrows) {
    // The same seven lines would hide two rows under DrawFlag::Full.
    Fill(7, Rect(0, 0, 100, 40), DrawFlag::Print);
    EXPECT_EQ(list_.ExtraRightMargin(), 0);
    EXPECT_FALSE(list_.ClipRegion().has_value());
    EXPECT_FALSE(list_.Arrows().IsEnabled());
    EXPECT_EQ(list_.ScrollMaximum(), 0);
    // The right edge is 20, the width of "line4", and not that of the content.
    EXPECT_EQ(Line(4)->GetRect(), Rect(0, 32, 20, 40));
    EXPECT_EQ(Line(5)->GetRect().Height(), 0) << "no room left: the line is empty";
}

TEST_F(ScrollingLineListTest, ScrollPositionStaysWithinItsLimits) {
    Fill(9, Rect(0, 0, 100, 40)); // maximum 4
    struct Case {
        int to, position;
    } const cases[] = {{2, 2}, {4, 4}, {7, 4}, {-3, 0}, {0, 0}};
    for (const Case& c : cases) {
        list_.ScrollTo(view_.context, c.to);
        EXPECT_EQ(list_.ScrollPosition(), c.position) << c.to;
        EXPECT_EQ(list_.Arrows().Position(), c.position) << c.to;
    }
    // A new layout keeps the position, limited by the new maximum.
    list_.ScrollTo(view_.context, 3);
    list_.Layout(view_.context, DrawFlag::Full);
    EXPECT_EQ(list_.ScrollPosition(), 3);
    // The higher index goes first, because removing child 7 would move the last line down to index
    // 7.
    list_.RemoveChild(list_.ChildAt(8));
    list_.RemoveChild(list_.ChildAt(7));
    list_.Layout(view_.context, DrawFlag::Full);
    EXPECT_EQ(list_.ScrollMaximum(), 2);
    EXPECT_EQ(list_.ScrollPosition(), 2);
    Fill(3, Rect(0, 0, 100, 40));
    EXPECT_EQ(list_.ScrollPosition(), 0) << "lines that fit do not scroll";
}

// The row is (y - 20) / 8 whatever the scroll position: from position 3, y 30 is row 1, not row 4.
// A hidden row is brought to the top as far as the maximum allows, so row 5 gives position 4 and
// not the smallest step that would show it.
TEST_F(ScrollingLineListTest, ScrollToYBringsARowIntoView) {
    Fill(9, Rect(0, 20, 100, 60)); // rows 0..8, five visible, maximum 4
    struct Case {
        int from, y;
        // The expected return value, which tells whether the position changed, not whether the row
        // is on view.
        bool scrolled;
        int position;
    } const cases[] = {
        {0, 20, false, 0},  // row 0, on view
        {0, 55, false, 0},  // row 4, the last one on view
        {0, 60, true, 4},   // row 5, just below the box
        {0, 90, true, 4},   // row 8, limited to the maximum
        {3, 30, true, 1},   // row 1, above the view
        {3, 45, false, 3},  // row 3, on view
        {4, 100, false, 4}, // row 10, past the last line: already as far down as it goes
    };
    for (const Case& c : cases) {
        list_.ScrollTo(view_.context, c.from);
        EXPECT_EQ(list_.ScrollToY(view_.context, c.y), c.scrolled) << c.y;
        EXPECT_EQ(list_.ScrollPosition(), c.position) << c.y;
    }
}

TEST_F(ScrollingLineListTest, HitTestLooksThroughTheScrolledLines) {
    Fill(9, Rect(0, 100, 100, 140));
    list_.ScrollTo(view_.context, 2);
    struct Case {
        const char* name;
        int x, y;
        int line; // -1: the list itself, -2: none, -3: the arrows
    } const cases[] = {
        {"top of the box shows the third line", 5, 100, 2},
        {"last visible row", 5, 139, 6},
        {"beside the text, on no line", 80, 101, -1},
        {"up arrow", 95, 101, -3},
        {"down arrow", 95, 139, -3},
        {"between the arrows, outside the clip", 95, 120, -1},
        {"above the box, where scrolled lines would be", 5, 95, -2},
        {"below the box", 5, 140, -2},
    };
    for (const Case& c : cases) {
        Element* hit = list_.HitTest(c.x, c.y);
        // The casts give the branches one common type, Element*.
        Element* expected = c.line >= 0    ? list_.ChildAt(c.line)
                            : c.line == -1 ? static_cast<Element*>(&list_)
                            : c.line == -3 ? static_cast<Element*>(&list_.Arrows())
                                           : nullptr;
        EXPECT_EQ(hit, expected) << c.name;
    }
}

TEST_F(ScrollingLineListTest, DrawClipsShiftsAndThenDrawsTheArrows) {
    Fill(9, Rect(0, 0, 100, 40));
    list_.ScrollTo(view_.context, 2);
    // ScrollTo draws by itself, so its calls are dropped before the drawing under test.
    surface_.Clear();
    list_.Draw(view_.context, DrawFlag::Full);
    const QStringList& calls = surface_.calls;
    ASSERT_GE(calls.size(), 4);
    EXPECT_EQ(calls[0], "SetClip 0,0,89,40");
    EXPECT_EQ(calls[2], "SetWindowOrigin 0,16") << "two rows scrolled";
    // Lines keep their own places; only those on the rows in view (16 to 56) are drawn at all.
    EXPECT_TRUE(calls.contains("TextOut 0,16 line2"));
    EXPECT_TRUE(calls.contains("TextOut 0,48 line6"));
    EXPECT_EQ(surface_.CallsStartingWith("TextOut").size(), 5) << calls.join('\n').toStdString();
    // indexOf gives -1 when the call is missing, so this is checked before it is used as an index.
    const int unclip = int(calls.indexOf("SetClip none"));
    ASSERT_GT(unclip, 0);
    EXPECT_EQ(calls[unclip + 1], "SetWindowOrigin 0,0");
    // The arrows come last, in their movable forms: neither end has been reached.
    const QStringList blits = surface_.CallsStartingWith("BitBlt");
    ASSERT_FALSE(blits.isEmpty());
    // The arrows lie right of x 89, outside the clip, so they can only show once it is lifted.
    EXPECT_GT(calls.indexOf(blits.first()), unclip);
    // The spaces around the number make it match a whole argument and not part of a longer one.
    EXPECT_TRUE(blits.join(' ').contains(" 276 ")) << blits.join('\n').toStdString();
    EXPECT_TRUE(blits.join(' ').contains(" 280 "));
}

TEST_F(ScrollingLineListTest, FittingListsDrawWithoutClipOrArrows) {
    Fill(3, Rect(0, 0, 100, 40));
    surface_.Clear();
    list_.Draw(view_.context, DrawFlag::Full);
    EXPECT_TRUE(surface_.CallsStartingWith("SetClip").isEmpty());
    EXPECT_TRUE(surface_.CallsStartingWith("BitBlt").isEmpty());
    EXPECT_EQ(surface_.CallsStartingWith("TextOut").size(), 3);
}

TEST_F(ScrollingLineListTest, ScrollingRedrawsAtOnceOverThePaper) {
    Fill(9, Rect(0, 0, 100, 40));
    surface_.Clear();
    // Draw is not called here: the calls checked below come from ScrollTo alone. It repaints only
    // the 89 pixels of content, not the arrow strip.
    list_.ScrollTo(view_.context, 1);
    ASSERT_FALSE(surface_.calls.isEmpty());
    EXPECT_EQ(surface_.calls.first(), "FillRect 0,0,89,40 solid #ffffff");
    EXPECT_TRUE(surface_.calls.contains("SetWindowOrigin 0,8"));
    ASSERT_FALSE(surface_.texts.empty());
    EXPECT_EQ(surface_.texts.front().mode, BackMode::Opaque);
}

TEST_F(ScrollingLineListTest, MouseOnTheArrowsScrollsAndSelectsNothing) {
    Fill(9, Rect(0, 0, 100, 40));
    view_.cursor = QPoint(95, 35);
    MouseEvent down = view_.Mouse(95, 35);
    EXPECT_EQ(list_.OnLButtonDown(down), nullptr);
    EXPECT_EQ(list_.ScrollPosition(), 1) << "one step at once";
    // Ends the repeat the press began, so that no further step can change the position checked
    // below.
    list_.Arrows().StopRepeat();
    EXPECT_EQ(list_.OnRButtonDown(down), &list_) << "a right press on the arrows stays on the list";
    EXPECT_EQ(list_.ScrollPosition(), 1);

    MouseEvent onLine = view_.Mouse(5, 5);
    EXPECT_EQ(list_.OnLButtonDown(onLine), nullptr);
    EXPECT_EQ(list_.OnRButtonDown(onLine), nullptr);
    list_.SetContextMenu(217, 32776);
    EXPECT_EQ(list_.OnContextMenu(onLine), &list_);
    // The fake view turns the point 5,5 into 1005,2005, which shows that the menu is placed in
    // converted coordinates.
    EXPECT_EQ(view_.menus, QStringList{"menu 217 at 1005,2005 default 32776"});
}

} // namespace
