// The view's painting: the backing image, the cover with its fittings, the tabs in their stacking order,
// and the window surface elements draw on directly.
#include "binder/tessarine_view.h"

#include "binder/page_pair.h"
#include "binder/section_tab.h"
#include "binder/surface_scopes.h"
#include "binder/view_geometry.h"
#include "platform/gui/painter_surface.h"
#include "resources/artwork/artwork.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPaintEvent>
#include <QPainter>

namespace {

// Read from the palette at each call, so a changed palette shows at the next paint.
QColor ButtonFace() {
    return QGuiApplication::palette().color(QPalette::Button);
}
// Integer halves, 240 giving 120 and 75 giving 37; the alpha is not carried over, so the result is
// opaque.
QColor Half(const QColor& c) {
    return QColor(c.red() / 2, c.green() / 2, c.blue() / 2);
}

// Cuts each corner by 7 pixels and ends on its first point, so the outline is closed.
QPolygon CoverOctagon(int x0, int y0, int x1, int y1) {
    return QPolygon({QPoint(x0 + 7, y0), QPoint(x1 - 7, y0), QPoint(x1, y0 + 7), QPoint(x1, y1 - 7),
                     QPoint(x1 - 7, y1), QPoint(x0 + 7, y1), QPoint(x0, y1 - 7), QPoint(x0, y0 + 7),
                     QPoint(x0 + 7, y0)});
}

} // namespace

// The image takes its size from the widget's device pixels but its coordinate scale from
// PaintRatio(). With 800x600 at a device ratio of 1.5 it has 1200x900 pixels; a paint ratio of 2
// then leaves 600x450 units to draw in. A new image has undefined contents, hence the cleared
// flag.
void CTessarineView::EnsureBacking() {
    const qreal ratio = PaintRatio();
    const QSize pixels = (QSizeF(size()) * devicePixelRatioF()).toSize();
    if (backing_.size() != pixels || backing_.devicePixelRatio() != ratio) {
        // A zero-sized QImage would be null and could not be painted on, so at least one pixel is
        // kept.
        backing_ = QImage(pixels.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        backing_.setDevicePixelRatio(ratio);
        backingValid_ = false;
    }
    if (tabsRatio_ != ratio && !tabs_.empty())
        RecomputeGeometry();
}

// EnsureBacking comes first because it may replace the image and clear the flag tested next.
const QImage& CTessarineView::BackingImage() {
    EnsureBacking();
    if (!backingValid_)
        Redraw();
    return backing_;
}

void CTessarineView::Redraw() {
    EnsureBacking();
    // A redraw asked for while the context already has a surface does nothing and leaves
    // backingValid_ as it was.
    if (context_.IsAttached())
        return;
    {
        // The context only borrows this surface, so it is detached before the block destroys it.
        // painting_ is set for just this span, which makes RedrawCalendar hold back.
        PainterSurface surface(&backing_);
        context_.Attach(&surface);
        painting_ = true;
        PaintAll(context_);
        painting_ = false;
        context_.Detach();
    }
    backingValid_ = true;
    update();
}

// Painted back to front: each step may cover the ones before it, so the order decides what stays
// visible.
void CTessarineView::PaintAll(DrawContext& context) {
    EraseBackground(context);
    DrawCover(context);
    if (pair_)
        pair_->Update(context, DrawFlag::Full);
    DrawTabs(context);
    if (showCalendar_ && calendar_)
        calendar_->Update(context, DrawFlag::Full);
}

void CTessarineView::RedrawCalendar() {
    // Within a paint the strip is drawn last anyway; before the first one there is nothing to draw over.
    if (!showCalendar_ || !calendar_ || painting_ || !backingValid_)
        return;
    WindowSurfaceScope scope(*this);
    // The strip's old pixels are still in place, so its rectangle is cleared before it is drawn
    // again.
    scope.Context().Surface()->FillRect(calendar_->GetRect(), SurfaceBrush::Solid(ButtonFace()));
    calendar_->Update(scope.Context(), DrawFlag::Full);
}

void CTessarineView::EraseBackground(DrawContext& context) {
    DrawSurface* s = context.Surface();
    const int W = LogicalSize().width(), H = LogicalSize().height();
    const int x0 = kCoverLeft, y0 = kCoverTop, x1 = W - calendarWidth_, y1 = H - kCoverBottom;
    // The opening is filled too, so nothing of an earlier paint shows between the pages and the cover.
    s->FillRect(Rect(0, 0, W, H), SurfaceBrush::Solid(ButtonFace()));
    s->SelectPen(SurfacePen{PenStyle::Null, Qt::black, 1});
    s->SelectBrush(SurfaceBrush::Solid(Half(ButtonFace())));
    // A darker shape reaching six pixels beyond the cover's right and bottom edges. DrawCover
    // paints over its inner part afterwards, so this must come first. The null pen leaves it
    // without an outline.
    s->DrawPolygon(QPolygon(
        {QPoint(x1, y0 + 5), QPoint(x1 + 3, y0 + 7), QPoint(x1 + 5, y0 + 9), QPoint(x1 + 6, y0 + 11),
         QPoint(x1 + 6, y1 - 3), QPoint(x1 + 4, y1 + 1), QPoint(x1 + 3, y1 + 3), QPoint(x1 + 1, y1 + 4),
         QPoint(x1 - 3, y1 + 6), QPoint(x0 + 13, y1 + 6), QPoint(x0 + 10, y1 + 4), QPoint(x0 + 8, y1 + 2),
         QPoint(x0 + 5, y1), QPoint(x1 - 7, y1), QPoint(x1, y1 - 7), QPoint(x1, y0 + 5)}));
}

// Uses the ready blended picture for the backing's ratio if there is one, and otherwise combines
// image and mask on the surface.
void CTessarineView::DrawFitting(DrawContext& context, int x, int y, int imageId, int maskId) {
    DrawSurface* s = context.Surface();
    const QImage blended = ArtworkBlended(imageId, backing_.devicePixelRatio());
    if (!blended.isNull()) {
        s->BitBlt(x, y, blended, BlitOp::Copy);
        return;
    }
    const QImage image = s->LoadBitmap(imageId);
    const QImage mask = s->LoadBitmap(maskId);
    // With Invert as exclusive-or, the second pass undoes the first wherever the mask is all ones:
    // F0 under image 3C becomes CC, stays CC, and returns to F0. Where the mask is zero the middle
    // step clears the pixel, and the last leaves 3C, the image itself.
    s->BitBlt(x, y, image, BlitOp::Invert);
    s->BitBlt(x, y, mask, BlitOp::And);
    s->BitBlt(x, y, image, BlitOp::Invert);
}

void CTessarineView::DrawCover(DrawContext& context) {
    DrawSurface* s = context.Surface();
    const int W = LogicalSize().width(), H = LogicalSize().height();
    const int x0 = kCoverLeft, y0 = kCoverTop, x1 = W - calendarWidth_, y1 = H - kCoverBottom;
    const int mid = x0 + (x1 - x0) / 2;

    const QRegion octagon(CoverOctagon(x0, y0, x1, y1), Qt::OddEvenFill);
    const QRegion opening(
        QPolygon({QPoint(x0 + 22, y0 + 11), QPoint(x0 + 26, y0 + 7), QPoint(x1 - 26, y0 + 7),
                  QPoint(x1 - 22, y0 + 11), QPoint(x1 - 22, y1 - 6), QPoint(x0 + 22, y1 - 6),
                  QPoint(x0 + 22, y0 + 7)}),
        Qt::OddEvenFill);
    // The opening lies inside the octagon, so exclusive-or takes it out and only the frame is
    // filled; the pages' area keeps the background.
    s->FillRegion(octagon.xored(opening), SurfaceBrush::FromPattern(s->LoadBitmap(ArtworkId::CoverMaterial)));

    // The fittings go over the material, so they follow the fill. The corner pieces start one
    // pixel outside the cover's top and left edges.
    DrawFitting(context, x0 - 1, y0 - 1, ArtworkId::CornerTopLeft, ArtworkId::CornerTopLeftMask);
    DrawFitting(context, x0 - 1, y1 - 16, ArtworkId::CornerBottomLeft, ArtworkId::CornerBottomLeftMask);
    DrawFitting(context, x1 - 16, y0 - 1, ArtworkId::CornerTopRight, ArtworkId::CornerTopRightMask);
    DrawFitting(context, x1 - 16, y1 - 16, ArtworkId::CornerBottomRight, ArtworkId::CornerBottomRightMask);
    DrawFitting(context, mid - 14, y0 + 4, ArtworkId::ClaspTop, ArtworkId::ClaspTopMask);
    DrawFitting(context, mid - 14, y1 - 6, ArtworkId::ClaspBottom, ArtworkId::ClaspBottomMask);

    const SurfacePen black{PenStyle::Solid, Qt::black, 1};
    const SurfacePen white{PenStyle::Solid, Qt::white, 1};
    // Two bands of three one-pixel lines, black, white, black, beginning 30 pixels either side of
    // the middle. They cross only the frame's rim, above and below the opening.
    for (int x : {mid - 30, mid + 30}) {
        for (int i = 0; i < 3; ++i) {
            s->SelectPen(i == 1 ? white : black);
            s->DrawPolyline(QPolygon({QPoint(x + i, y0), QPoint(x + i, y0 + 7)}));
            s->DrawPolyline(QPolygon({QPoint(x + i, y1 - 1), QPoint(x + i, y1 - 7)}));
        }
    }
    // White on the top and left and black on the right and bottom make the cover look raised. The
    // lines stop 16 or 17 pixels from each end, leaving the corner pieces uncovered.
    s->SelectPen(white);
    s->DrawPolyline(QPolygon({QPoint(x0 + 17, y0), QPoint(x1 - 16, y0)}));
    s->DrawPolyline(QPolygon({QPoint(x0, y0 + 17), QPoint(x0, y1 - 16)}));
    s->SelectPen(black);
    s->DrawPolyline(QPolygon({QPoint(x1, y0 + 17), QPoint(x1, y1 - 16)}));
    s->DrawPolyline(QPolygon({QPoint(x0 + 17, y1), QPoint(x1 - 16, y1)}));

    s->SelectPen(SurfacePen{PenStyle::Null, Qt::black, 1});
    s->SelectBrush(SurfaceBrush::Solid(Half(ButtonFace())));
    s->DrawPolygon(QPolygon({QPoint(mid + 6, y1 - 6), QPoint(mid + 3, y1 - 10), QPoint(mid - 5, y1 - 10),
                             QPoint(mid - 9, y1 - 6)}));
}

// Draws up to the current tab from the left, then from the last tab back towards it, so on either
// side a nearer tab is drawn after those farther away. With five tabs and the third current, the
// indexes run 0, 1, 2, 4, 3. If no tab matches, current stays -1 and all are drawn from last to
// first.
void CTessarineView::DrawTabs(DrawContext& context) {
    const int count = int(tabs_.size());
    int current = -1;
    for (int i = 0; i < count; ++i)
        if (tabs_[size_t(i)].get() == currentTab_)
            current = i;
    for (int i = 0; i <= current; ++i)
        tabs_[size_t(i)]->Update(context, DrawFlag::Full);
    for (int i = count - 1; i > current; --i)
        tabs_[size_t(i)]->Update(context, DrawFlag::Full);
}

void CTessarineView::paintEvent(QPaintEvent* event) {
    EnsureBacking();
    if (!backingValid_)
        Redraw();
    QPainter painter(this);
    // The backing image holds the window's own pixels, whatever binder size it shows.
    if (!HighContrastShown()) {
        // The explicit target rectangle stretches the image over the whole widget, so the image's
        // own ratio does not affect its size here.
        painter.drawImage(QRectF(rect()), backing_);
        return;
    }
    // Only the part asked for is mapped: input redraws a line at a time.
    const qreal ratio = devicePixelRatioF();
    // Rounded outwards to whole pixels and clipped to the image. At a ratio of 1.5, a span from 1
    // with width 3 becomes 1.5 to 6, then pixels 1 to 6.
    const QRect pixels =
        QRectF(QPointF(event->rect().topLeft()) * ratio, QSizeF(event->rect().size()) * ratio)
            .toAlignedRect() &
        backing_.rect();
    // Dividing by the same ratio puts the rounded area back exactly where its pixels belong.
    painter.drawImage(QRectF(QPointF(pixels.topLeft()) / ratio, QSizeF(pixels.size()) / ratio),
                      HighContrast::Mapped(backing_.copy(pixels), palette()));
}

// Nothing is painted here: the flag is cleared even if the image was kept, and the paint event
// that update() queues does the redraw.
void CTessarineView::resizeEvent(QResizeEvent*) {
    RecomputeGeometry();
    EnsureBacking();
    backingValid_ = false;
    update();
}

// Elements draw into the backing image, not the widget, so their work survives later paint events.
// The surface points at backing_, which is therefore brought to size beforehand.
std::unique_ptr<DrawSurface> CTessarineView::AcquireWindowSurface() {
    EnsureBacking();
    return std::make_unique<PainterSurface>(&backing_);
}

void CTessarineView::ReleaseWindowSurface(std::unique_ptr<DrawSurface> surface) {
    // The surface is destroyed before the widget is asked to show the image.
    surface.reset();
    update();
}

QPoint CTessarineView::CursorPos() const {
    return FromWidget(mapFromGlobal(QCursor::pos()));
}

void CTessarineView::RedrawNow(const Rect& rect) {
    // repaint() paints at once, where update() would wait for the event loop.
    repaint(ToWidget(rect));
}
