/*
 * Lays out a column of lines and, when they do not fit on screen, shows a clipped window of whole
 * rows with scroll arrows beside it. Layout settles the row unit, content area, clip and maximum;
 * Draw and HitTest then apply the same shift of scrollPosition_ * lineUnit_, so children keep
 * their unscrolled places. A press on the arrows stores the view and comes back through
 * ShowScrollPosition to ScrollTo, which redraws. scrollPosition_ mirrors the position in arrows_
 * and must change along with it.
 */
#include "binder/scrolling_line_list.h"

#include "binder/binder_page.h"
#include "binder/draw_context.h"
#include "binder/surface_scopes.h"
#include "binder/text_line.h"

#include <algorithm>
#include <climits>

namespace {
constexpr int kTextFont = 0;
// The running bottom while lines are placed without a limit.
constexpr int kNoLimit = INT_MAX / 4;
} // namespace

ScrollingLineList::ScrollingLineList(BinderPage* page)
    : page_(page), arrows_(std::make_unique<ScrollArrows>(this)) {}

ScrollingLineList::~ScrollingLineList() = default;

int ScrollingLineList::VisibleRows() const {
    return lineUnit_ > 0 ? content_.Height() / lineUnit_ : 0;
}

Rect ScrollingLineList::GetContentRect() const {
    Rect content = ContainerElement::GetContentRect();
    content.right -= extraRightMargin_;
    return content;
}

// Cuts the height to whole rows: 100 high with a unit of 16 gives 6 rows, 96. At least one row is
// kept, even if it is taller than the area.
Rect ScrollingLineList::CutContentRect() const {
    Rect content = GetContentRect();
    const int rows = lineUnit_ > 0 ? (content.bottom - content.top) / lineUnit_ : 0;
    content.bottom = content.top + lineUnit_ * std::max(rows, 1);
    return content;
}

void ScrollingLineList::PlaceChild(ChildPlacement& placement, Rect& running) {
    auto* line = dynamic_cast<TextLine*>(placement.child);
    if (!line) {
        ContainerElement::PlaceChild(placement, running);
        return;
    }
    line->Measure(placement.context, running);
    running.top = std::min(running.top + line->Height(), running.bottom);
}

ScrollingLineList::LinesPlaced ScrollingLineList::PlaceLines(DrawContext& context, DrawFlag flag,
                                                             int bottomLimit, bool watchOverflow) {
    Rect running(content_.left, content_.top, content_.right, bottomLimit);
    const int count = ChildCount();
    for (int i = 0; i < count; ++i) {
        ChildPlacement placement{context, children_[i].get(), flag, i, count};
        PlaceChild(placement, running);
        // Stops at the first line that ends past the content, leaving later lines unplaced; the
        // caller must place them again.
        if (watchOverflow && running.top > content_.bottom)
            return {running.top, true};
    }
    return {running.top, false};
}

void ScrollingLineList::Layout(DrawContext& context, DrawFlag flag) {
    // The position is kept across a new layout and only limited by the new maximum.
    const int previousPosition = arrows_->Position();
    // The margin is reset before measuring, since GetContentRect subtracts it. SetMaximum(0) below
    // also moves the position to 0, which is why it was saved above.
    extraRightMargin_ = 0;
    arrows_->SetEnabled(false);
    arrows_->SetMaximum(0);
    // A font that cannot be measured still leaves a usable unit rather than a division by zero.
    lineUnit_ = std::max(1, context.FontHeight(kTextFont));
    clip_.reset();
    content_ = CutContentRect();
    const bool printing = flag == DrawFlag::Print;
    // On screen the first pass has no bottom limit and looks for overflow; in print it is limited
    // to the content and reports none, so printed lists get no arrows.
    const bool overflowed =
        PlaceLines(context, flag, printing ? content_.bottom : kNoLimit, !printing).overflowed;
    placed_ = true;
    scrollMaximum_ = 0;
    if (overflowed) {
        extraRightMargin_ = kArrowWidth;
        content_ = CutContentRect();
        arrows_->SetRect(Rect(content_.right, content_.top, content_.right + kArrowWidth, rect_.bottom));
        arrows_->SetEnabled(Height() >= lineUnit_);
        arrows_->Layout(context, flag);
        clip_ = QRegion(content_.ToQRect());
        // Placed afresh in the narrower area, as lines may need more height there. Rows are
        // rounded up: 130 units at 16 make 9 rows, and with 6 on view the maximum is 3.
        const int end = PlaceLines(context, flag, kNoLimit, false).bottom;
        const int rows = (end - content_.top + lineUnit_ - 1) / lineUnit_;
        scrollMaximum_ = std::max(0, rows - VisibleRows());
        arrows_->SetMaximum(scrollMaximum_);
        arrows_->SetPosition(previousPosition);
    }
    scrollPosition_ = arrows_->Position();
    needsLayout_ = false;
}

void ScrollingLineList::Draw(DrawContext& context, DrawFlag flag) {
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    if (flag == DrawFlag::Immediate) {
        // A redraw after scrolling paints over the rows shown before.
        const QColor paper = page_ ? page_->PaperColour() : QColor(Qt::white);
        surface->FillRect(content_, SurfaceBrush::Solid(paper));
    }
    if (clip_)
        surface->SetClip(clip_);
    // This call serves to read the origin, which the next one moves down by the hidden rows:
    // position 3 at 16 gives 48, so lines appear 48 higher.
    const QPoint origin = surface->SetWindowOrigin(QPoint());
    const int shift = scrollPosition_ * lineUnit_;
    surface->SetWindowOrigin(origin + QPoint(0, shift));
    if (clip_) {
        // Only the lines that reach into the rows on view: a full day holds far more than it shows, and
        // drawing the clipped ones is what would make a page turn slow.
        const int top = content_.top + shift;
        const int bottom = content_.bottom + shift;
        for (const auto& child : children_)
            if (child->Bottom() > top && child->Top() < bottom)
                child->Update(context, flag);
    } else {
        ContainerElement::Draw(context, flag);
    }
    if (clip_)
        surface->SetClip(std::nullopt);
    surface->SetWindowOrigin(origin);
    // The arrows do not scroll, so the origin is put back before they are drawn.
    arrows_->Update(context, flag);
}

Element* ScrollingLineList::HitTest(int x, int y) {
    if (Element* arrows = arrows_->HitTest(x, y))
        return arrows;
    if (!rect_.Contains(x, y))
        return nullptr;
    // A point below the last whole row belongs to the list, not to a line hidden there.
    if (clip_ && !clip_->contains(QPoint(x, y)))
        return this;
    const int shifted = y + scrollPosition_ * lineUnit_;
    for (const auto& child : children_)
        if (Element* hit = child->HitTest(x, shifted))
            return hit;
    return this;
}

Element* ScrollingLineList::OnLButtonDown(MouseEvent& event) {
    if (arrows_->HitTest(event.x, event.y)) {
        // Kept for the timed steps too, which come with no event of their own.
        view_ = event.view;
        arrows_->OnLButtonDown(event);
    }
    return nullptr;
}

Element* ScrollingLineList::OnContextMenu(MouseEvent& event) {
    if (!arrows_->HitTest(event.x, event.y))
        OnLButtonDown(event);
    return Element::OnContextMenu(event);
}

Element* ScrollingLineList::OnRButtonDown(MouseEvent& event) {
    if (arrows_->HitTest(event.x, event.y))
        return this;
    return OnLButtonDown(event);
}

void ScrollingLineList::ScrollTo(DrawContext& context, int position) {
    arrows_->SetPosition(position);
    scrollPosition_ = arrows_->Position();
    if (context.Surface())
        Update(context, DrawFlag::Immediate);
}

bool ScrollingLineList::ScrollToY(DrawContext& context, int y) {
    // Unit 16, 6 rows on view, maximum 3, position 0: y 130 below the top is row 8, outside 0 to
    // 5, so the list goes to 3, where rows 3 to 8 include it.
    const int row = std::max(0, (y - content_.top) / std::max(1, lineUnit_));
    // Rows position .. position + visible - 1 are on view. The row is judged before it is limited to the
    // maximum, so that a row below the view is never taken for one on it.
    if (row >= scrollPosition_ && row < scrollPosition_ + VisibleRows())
        return false;
    const int target = std::min(row, scrollMaximum_);
    if (target == scrollPosition_)
        return false;
    ScrollTo(context, target);
    return true;
}

void ScrollingLineList::ShowScrollPosition(int position) {
    // Without a view there is no window to draw on; the stored value takes effect at the next
    // Draw.
    if (!view_) {
        scrollPosition_ = position;
        return;
    }
    WindowSurfaceScope scope(*view_);
    ScrollTo(scope.Context(), position);
}
