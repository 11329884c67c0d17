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
    : mPage_(page), mArrows_(std::make_unique<ScrollArrows>(this)) {}

ScrollingLineList::~ScrollingLineList() = default;

int ScrollingLineList::VisibleRows() const {
    return mLineUnit_ > 0 ? mContent_.Height() / mLineUnit_ : 0;
}

Rect ScrollingLineList::GetContentRect() const {
    Rect content = ContainerElement::GetContentRect();
    content.right -= mExtraRightMargin_;
    return content;
}

Rect ScrollingLineList::CutContentRect() const {
    Rect content = GetContentRect();
    const int rows = mLineUnit_ > 0 ? (content.bottom - content.top) / mLineUnit_ : 0;
    content.bottom = content.top + mLineUnit_ * std::max(rows, 1);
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

int ScrollingLineList::PlaceLines(DrawContext& context, int flag, int bottomLimit, bool watchOverflow,
                                  bool& overflowed) {
    overflowed = false;
    Rect running(mContent_.left, mContent_.top, mContent_.right, bottomLimit);
    const int count = ChildCount();
    for (int i = 0; i < count; ++i) {
        ChildPlacement placement{context, children_[i].get(), flag, i, count};
        PlaceChild(placement, running);
        if (watchOverflow && running.top > mContent_.bottom) {
            overflowed = true;
            break;
        }
    }
    return running.top;
}

void ScrollingLineList::Layout(DrawContext& context, int flag) {
    // The position is kept across a new layout and only limited by the new maximum.
    const int previousPosition = mArrows_->Position();
    mExtraRightMargin_ = 0;
    mArrows_->SetEnabled(false);
    mArrows_->SetMaximum(0);
    // A font that cannot be measured still leaves a usable unit rather than a division by zero.
    mLineUnit_ = std::max(1, context.FontHeight(kTextFont));
    mClip_.reset();
    mContent_ = CutContentRect();
    const bool printing = flag == DrawFlag::Print;
    bool overflowed = false;
    PlaceLines(context, flag, printing ? mContent_.bottom : kNoLimit, !printing, overflowed);
    mPlaced_ = true;
    mScrollMaximum_ = 0;
    if (overflowed) {
        mExtraRightMargin_ = kArrowWidth;
        mContent_ = CutContentRect();
        mArrows_->SetRect(Rect(mContent_.right, mContent_.top, mContent_.right + kArrowWidth, rect_.bottom));
        mArrows_->SetEnabled(Height() >= mLineUnit_);
        mArrows_->Layout(context, flag);
        mClip_ = QRegion(mContent_.ToQRect());
        bool ignored = false;
        const int end = PlaceLines(context, flag, kNoLimit, false, ignored);
        const int rows = (end - mContent_.top + mLineUnit_ - 1) / mLineUnit_;
        mScrollMaximum_ = std::max(0, rows - VisibleRows());
        mArrows_->SetMaximum(mScrollMaximum_);
        mArrows_->SetPosition(previousPosition);
    }
    mScrollPosition_ = mArrows_->Position();
    needsLayout_ = false;
}

void ScrollingLineList::Draw(DrawContext& context, int flag) {
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    if (flag == DrawFlag::Immediate) {
        // A redraw after scrolling paints over the rows shown before.
        const QColor paper = mPage_ ? mPage_->PaperColour() : QColor(Qt::white);
        surface->FillRect(mContent_, SurfaceBrush::Solid(paper));
    }
    if (mClip_)
        surface->SetClip(mClip_);
    const QPoint origin = surface->SetWindowOrigin(QPoint());
    surface->SetWindowOrigin(origin + QPoint(0, mScrollPosition_ * mLineUnit_));
    ContainerElement::Draw(context, flag);
    if (mClip_)
        surface->SetClip(std::nullopt);
    surface->SetWindowOrigin(origin);
    mArrows_->Update(context, flag);
}

Element* ScrollingLineList::HitTest(int x, int y) {
    if (Element* arrows = mArrows_->HitTest(x, y))
        return arrows;
    if (!rect_.Contains(x, y))
        return nullptr;
    if (mClip_ && !mClip_->contains(QPoint(x, y)))
        return this;
    const int shifted = y + mScrollPosition_ * mLineUnit_;
    for (const auto& child : children_)
        if (Element* hit = child->HitTest(x, shifted))
            return hit;
    return this;
}

Element* ScrollingLineList::OnLButtonDown(MouseEvent& event) {
    if (mArrows_->HitTest(event.x, event.y)) {
        mView_ = event.view;
        mArrows_->OnLButtonDown(event);
    }
    return nullptr;
}

Element* ScrollingLineList::OnContextMenu(MouseEvent& event) {
    if (!mArrows_->HitTest(event.x, event.y))
        OnLButtonDown(event);
    return Element::OnContextMenu(event);
}

Element* ScrollingLineList::OnRButtonDown(MouseEvent& event) {
    if (mArrows_->HitTest(event.x, event.y))
        return this;
    return OnLButtonDown(event);
}

void ScrollingLineList::ScrollTo(DrawContext& context, int position) {
    mArrows_->SetPosition(position);
    mScrollPosition_ = mArrows_->Position();
    if (context.Surface())
        Update(context, DrawFlag::Immediate);
}

bool ScrollingLineList::ScrollToY(DrawContext& context, int y) {
    const int row = std::max(0, (y - mContent_.top) / std::max(1, mLineUnit_));
    // Rows position .. position + visible - 1 are on view. The row is judged before it is limited to the
    // maximum, so that a row below the view is never taken for one on it.
    if (row >= mScrollPosition_ && row < mScrollPosition_ + VisibleRows())
        return false;
    const int target = std::min(row, mScrollMaximum_);
    if (target == mScrollPosition_)
        return false;
    ScrollTo(context, target);
    return true;
}

void ScrollingLineList::ShowScrollPosition(int position) {
    if (!mView_) {
        mScrollPosition_ = position;
        return;
    }
    WindowSurfaceScope scope(*mView_);
    ScrollTo(scope.Context(), position);
}
