#pragma once
// A box of text lines that may hold more lines than fit (a diary day with many events). It places its lines
// one under the other; when they run past its bottom it gives up 11 pixels at its right edge to scroll
// arrows, clips the lines to what remains and shows them scrolled by whole line heights.
#include "binder/container_element.h"
#include "binder/scroll_arrows.h"

#include <QRegion>

#include <memory>
#include <optional>

class BinderPage;
class ViewHost;

class ScrollingLineList : public ContainerElement, public ScrollTarget {
public:
    static constexpr int kArrowWidth = 11;

    // `page` is the page the list sits on (not owned); its paper colour repaints the list's background.
    explicit ScrollingLineList(BinderPage* page);
    ~ScrollingLineList() override;

    // The arrows when they claim the point; the list itself outside its clip; else the line under the point
    // with the scrolling undone, or the list itself.
    Element* HitTest(int x, int y) override;
    // A press on the arrows scrolls; returns none.
    Element* OnLButtonDown(MouseEvent& event) override;
    // Selects like a left click (except on the arrows), then shows the list's menu.
    Element* OnContextMenu(MouseEvent& event) override;
    Element* OnRButtonDown(MouseEvent& event) override;
    // Places the lines; when they overflow, narrows the content for the arrows and clips to it.
    void Layout(DrawContext& context, DrawFlag flag) override;
    // The lines, clipped and scrolled, then the arrows.
    void Draw(DrawContext& context, DrawFlag flag) override;
    // The margins' rectangle, less the arrows' strip while they are shown.
    Rect GetContentRect() const override;
    // Measures a text line in the running rectangle and moves the running top down by its height, but not
    // below the running bottom; other children are stacked as a container stacks them.
    void PlaceChild(ChildPlacement& placement, Rect& running) override;

    // Shows the lines scrolled by `position` rows and redraws the list at once.
    void ScrollTo(DrawContext& context, int position);
    // Scrolls so that the row holding `y` is visible; false when it is visible already.
    bool ScrollToY(DrawContext& context, int y);
    // The arrows moved: redraws on the view's window.
    void ShowScrollPosition(int position) override;

    BinderPage* Page() const { return page_; }
    ScrollArrows& Arrows() const { return *arrows_; }
    int LineUnit() const { return lineUnit_; }
    int ScrollPosition() const { return scrollPosition_; }
    int ScrollMaximum() const { return scrollMaximum_; }
    // The content rectangle of the last layout, its bottom cut to whole line units.
    const Rect& ContentRect() const { return content_; }
    int ExtraRightMargin() const { return extraRightMargin_; }
    bool HasBeenPlaced() const { return placed_; }
    const std::optional<QRegion>& ClipRegion() const { return clip_; }
    // Rows visible in the content rectangle.
    int VisibleRows() const;

private:
    // The content rectangle with its bottom cut to whole line units (at least one).
    Rect CutContentRect() const;
    // Places every line from the content's top.
    struct LinesPlaced {
        int bottom;      // the running top after the last line placed
        bool overflowed; // a line ran past the content's bottom (only when watched): the rest are unplaced
    };
    LinesPlaced PlaceLines(DrawContext& context, DrawFlag flag, int bottomLimit, bool watchOverflow);

    BinderPage* page_;
    bool placed_ = false;
    std::optional<QRegion> clip_;
    std::unique_ptr<ScrollArrows> arrows_;
    int lineUnit_ = 0;
    int scrollPosition_ = 0;
    int scrollMaximum_ = 0;
    Rect content_;
    int extraRightMargin_ = 0;
    ViewHost* view_ = nullptr; // the window the arrows were last pressed on
};
