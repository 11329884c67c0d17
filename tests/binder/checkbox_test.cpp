// Checkboxes: toggling on a click (redrawn at once, click claimed), drawing on screen and printer.
#include "binder/checkbox_element.h"
#include "element_fake_view.h"

#include <gtest/gtest.h>

namespace {

// Clicks or draws one box at a time and compares the recorded drawing calls as strings, where 176
// to 181 are bitmap numbers. A click travels through the fake view's mouse event, and the acquired
// and released counters tell whether the box borrowed the window surface or used one already
// attached. The checkbox bitmaps are shared between boxes, so they are released before and after
// each test; otherwise one test could draw with bitmaps loaded by another.
class CheckboxTest : public ::testing::Test {
protected:
    void SetUp() override { CheckboxElement::ReleaseSharedBitmaps(); }
    void TearDown() override { CheckboxElement::ReleaseSharedBitmaps(); }
    FakeView view_;
};

TEST_F(CheckboxTest, IsElevenSquareAndUnchecked) {
    CheckboxElement box;
    EXPECT_EQ(box.Width(), 11);
    EXPECT_EQ(box.Height(), 11);
    EXPECT_FALSE(box.IsChecked());
    EXPECT_TRUE(CheckboxElement(true).IsChecked());
}

TEST_F(CheckboxTest, ClickTogglesRedrawsAtOnceAndClaimsTheClick) {
    CheckboxElement box;
    box.SetRect(Rect(20, 30, 31, 41));
    std::vector<bool> toggled;
    box.SetOnToggled([&toggled](bool on) { toggled.push_back(on); });
    MouseEvent click = view_.Mouse(25, 35);

    EXPECT_EQ(box.OnLButtonDown(click), nullptr) << "the line under the box is not selected";
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(view_.acquired, 1);
    EXPECT_EQ(view_.released, 1);
    // Bitmap 176 is the checked box and 177 the unchecked one, so the number proves that the state
    // flipped before the drawing was done.
    EXPECT_EQ(view_.lastWindowCalls, QStringList{"BitBlt 20,30 176 copy"});
    EXPECT_FALSE(view_.context.IsAttached()) << "the window surface is detached again";

    EXPECT_EQ(box.OnLButtonDown(click), nullptr);
    EXPECT_FALSE(box.IsChecked());
    EXPECT_EQ(view_.lastWindowCalls, QStringList{"BitBlt 20,30 177 copy"});
    // The callback receives the new state, once for each click.
    EXPECT_EQ(toggled, (std::vector<bool>{true, false}));
}

TEST_F(CheckboxTest, ClickInsideAnOuterScopeDrawsOnTheOuterSurface) {
    CheckboxElement box;
    RecordingSurface outer;
    view_.context.Attach(&outer);
    MouseEvent click = view_.Mouse(0, 0);
    box.OnLButtonDown(click);
    EXPECT_EQ(view_.acquired, 0);
    EXPECT_EQ(outer.calls, QStringList{"BitBlt 0,0 176 copy"});
    EXPECT_TRUE(view_.context.IsAttached());
    // The context outlives the local surface, so it has to let go of it before the test ends.
    view_.context.Detach();
}

TEST_F(CheckboxTest, SettingTheStateDoesNotDraw) {
    CheckboxElement box;
    box.SetChecked(true);
    EXPECT_TRUE(box.IsChecked());
    EXPECT_EQ(view_.acquired, 0);
}

TEST_F(CheckboxTest, PrintingStretchesThePrinterBitmapsToTheFontHeight) {
    struct Case {
        bool checked;
        int font;
        // The side is the font height less 2: font 3 gives 15 - 2 = 13, so 10,20 stretches to
        // 23,33, and font 0 gives 8 - 2 = 6, ending at 16,26.
        QString call;
    } const cases[] = {
        {true, 3, "StretchBlt 10,20,23,33 181"}, // font 3 is 15 high: a 13-pixel square
        {false, 3, "StretchBlt 10,20,23,33 180"},
        {true, 0, "StretchBlt 10,20,16,26 181"}, // font 0 is 8 high
    };
    for (const Case& c : cases) {
        RecordingSurface printer(true);
        view_.context.Attach(&printer);
        view_.context.SelectFont(c.font);
        CheckboxElement box(c.checked);
        box.MoveToInclusive(10, 20);
        box.Draw(view_.context, DrawFlag::Print);
        EXPECT_EQ(printer.calls, QStringList{c.call});
        view_.context.Detach();
    }
}

TEST_F(CheckboxTest, DrawsTheBitmapsOfTheSurfaceItIsDrawnOn) {
    // Loading first fills the shared bitmaps while no surface is attached; both later draws must
    // still reach the surface attached afterwards.
    CheckboxElement::LoadSharedBitmaps(view_.context); // loaded for another surface
    RecordingSurface surface;
    surface.SetBitmapSize(176, QSize(11, 11));
    view_.context.Attach(&surface);
    CheckboxElement box(true);
    box.Draw(view_.context, DrawFlag::Full);
    box.Draw(view_.context, DrawFlag::Full);
    EXPECT_EQ(surface.calls, (QStringList{"BitBlt 0,0 176 copy", "BitBlt 0,0 176 copy"}));
    view_.context.Detach();
}

} // namespace
