/*
 * Stacks lines in one or two layout passes and shows them shifted by whole rows. Layout tries the
 * full width first and, on overflow, places the lines again beside the arrows, which yields the
 * clip and the scroll maximum. Drawing, hit testing and scrolling rely on the values it leaves, so
 * it must run first. Lines keep their unscrolled coordinates; only the drawing origin or the
 * tested point is shifted. A step of the arrows arrives in ShowScrollPosition and is redrawn
 * through ScrollTo.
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
    : m_page(page), m_arrows(std::make_unique<ScrollArrows>(this)) {}

ScrollingLineList::~ScrollingLineList() = default;

int ScrollingLineList::VisibleRows() const {
    return m_lineUnit > 0 ? m_content.height() / m_lineUnit : 0;
}

Rect ScrollingLineList::GetContentRect() const {
    Rect content = ContainerElement::GetContentRect();
    content.right -= m_extraRightMargin;
    return content;
}

Rect ScrollingLineList::CutContentRect() const {
    Rect content = GetContentRect();
    const int rows = m_lineUnit > 0 ? (content.bottom - content.top) / m_lineUnit : 0;
    // A height of 50 with a unit of 16 holds 3 rows and is cut to 48. A box lower than one line
    // still gets one full row, so this bottom may lie below the box.
    content.bottom = content.top + m_lineUnit * std::max(rows, 1);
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
    Rect running(m_content.left, m_content.top, m_content.right, bottomLimit);
    const int count = ChildCount();
    for (int i = 0; i < count; ++i) {
        ChildPlacement placement{context, children_[i].get(), flag, i, count};
        PlaceChild(placement, running);
        // Works only with a running bottom beyond the content's, because PlaceChild never moves
        // the top past the running bottom. One line too many settles the question, so the rest are
        // left for the second pass.
        if (watchOverflow && running.top > m_content.bottom) {
            overflowed = true;
            break;
        }
    }
    return running.top;
}

void ScrollingLineList::Layout(DrawContext& context, int flag) {
    // The position is kept across a new layout and only limited by the new maximum.
    const int previousPosition = m_arrows->Position();
    // Cleared before the content is computed, so a list that no longer overflows gets its full
    // width back.
    m_extraRightMargin = 0;
    m_arrows->SetEnabled(false);
    // This also pulls the arrows' position to 0, which is why the old one was read beforehand.
    m_arrows->SetMaximum(0);
    // A font that cannot be measured still leaves a usable unit rather than a division by zero.
    m_lineUnit = std::max(1, context.FontHeight(kTextFont));
    m_clip.reset();
    m_content = CutContentRect();
    const bool printing = flag == DrawFlag::Print;
    bool overflowed = false;
    // A printed list stops at its bottom and does not watch for overflow, so it gets neither
    // arrows nor a clip.
    PlaceLines(context, flag, printing ? m_content.bottom : kNoLimit, !printing, overflowed);
    m_placed = true;
    m_scrollMaximum = 0;
    if (overflowed) {
        m_extraRightMargin = kArrowWidth;
        m_content = CutContentRect();
        m_arrows->SetRect(Rect(m_content.right, m_content.top, m_content.right + kArrowWidth, rect_.bottom));
        m_arrows->SetEnabled(Height() >= m_lineUnit);
        m_arrows->Layout(context, flag);
        m_clip = QRegion(m_content.toQRect());
        bool ignored = false;
        const int end = PlaceLines(context, flag, kNoLimit, false, ignored);
        // Rounded up to whole rows: lines ending 90 below the top with a unit of 16 take 6 rows,
        // and with 3 visible the maximum is 3.
        const int rows = (end - m_content.top + m_lineUnit - 1) / m_lineUnit;
        m_scrollMaximum = std::max(0, rows - VisibleRows());
        // The maximum goes first because SetPosition limits against it: an old position of 5
        // becomes 3 when the new maximum is 3.
        m_arrows->SetMaximum(m_scrollMaximum);
        m_arrows->SetPosition(previousPosition);
    }
    m_scrollPosition = m_arrows->Position();
    needsLayout_ = false;
}

void ScrollingLineList::Draw(DrawContext& context, int flag) {
    DrawSurface* surface = context.Surface();
    if (!surface)
        return;
    if (flag == DrawFlag::Immediate) {
        // A redraw after scrolling paints over the rows shown before.
        const QColor paper = m_page ? m_page->PaperColour() : QColor(Qt::white);
        surface->FillRect(m_content, SurfaceBrush::solid(paper));
    }
    if (m_clip)
        surface->SetClip(m_clip);
    // The first call is made only to read the current origin. At position 2 with a unit of 16 the
    // origin then moves down by 32, so the lines appear 32 higher.
    const QPoint origin = surface->SetWindowOrigin(QPoint());
    surface->SetWindowOrigin(origin + QPoint(0, m_scrollPosition * m_lineUnit));
    ContainerElement::Draw(context, flag);
    if (m_clip)
        surface->SetClip(std::nullopt);
    // Clip and origin are both restored before the arrows are drawn, as these lie beside the clip
    // and do not scroll.
    surface->SetWindowOrigin(origin);
    m_arrows->Update(context, flag);
}

Element* ScrollingLineList::HitTest(int x, int y) {
    if (Element* arrows = m_arrows->HitTest(x, y))
        return arrows;
    if (!rect_.contains(x, y))
        return nullptr;
    // Without this test, a point outside the clip could, once shifted, hit a line that is not on
    // view.
    if (m_clip && !m_clip->contains(QPoint(x, y)))
        return this;
    const int shifted = y + m_scrollPosition * m_lineUnit;
    for (const auto& child : children_)
        if (Element* hit = child->HitTest(x, shifted))
            return hit;
    return this;
}

Element* ScrollingLineList::OnLButtonDown(MouseEvent& event) {
    if (m_arrows->HitTest(event.x, event.y)) {
        // Stored before the press is passed on, because the arrows step at once and
        // ShowScrollPosition needs the window to redraw.
        m_view = event.view;
        m_arrows->OnLButtonDown(event);
    }
    return nullptr;
}

Element* ScrollingLineList::OnContextMenu(MouseEvent& event) {
    if (!m_arrows->HitTest(event.x, event.y))
        OnLButtonDown(event);
    return Element::OnContextMenu(event);
}

Element* ScrollingLineList::OnRButtonDown(MouseEvent& event) {
    if (m_arrows->HitTest(event.x, event.y))
        return this;
    return OnLButtonDown(event);
}

void ScrollingLineList::ScrollTo(DrawContext& context, int position) {
    m_arrows->SetPosition(position);
    // Read back because the arrows may have limited it. SetPosition does not call the owner, so
    // this cannot loop through ShowScrollPosition.
    m_scrollPosition = m_arrows->Position();
    if (context.Surface())
        Update(context, DrawFlag::Immediate);
}

bool ScrollingLineList::ScrollToY(DrawContext& context, int y) {
    // Here y is in the lines' unscrolled coordinates, so the row counts from the first line of the
    // list, not from the first one on view.
    const int row = std::max(0, (y - m_content.top) / std::max(1, m_lineUnit));
    // Rows position .. position + visible - 1 are on view. The row is judged before it is limited to the
    // maximum, so that a row below the view is never taken for one on it.
    if (row >= m_scrollPosition && row < m_scrollPosition + VisibleRows())
        return false;
    // With 7 rows, 3 visible and a maximum of 4, asking for row 6 scrolls to 4, which shows rows 4
    // to 6.
    const int target = std::min(row, m_scrollMaximum);
    if (target == m_scrollPosition)
        return false;
    ScrollTo(context, target);
    return true;
}

void ScrollingLineList::ShowScrollPosition(int position) {
    // Until the arrows have been pressed there is no window to paint on; the stored position takes
    // effect at the next Draw.
    if (!m_view) {
        m_scrollPosition = position;
        return;
    }
    WindowSurfaceScope scope(*m_view);
    ScrollTo(scope.Context(), position);
}
