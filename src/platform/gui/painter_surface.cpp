/*
 * Carries out drawing calls by translating the selected font, pen, brush, colours and modes into
 * QPainter state at the moment something is drawn. Selecting one of these only records it and
 * hands back the old value, so a caller can put it back; the clip and the window origin go to an
 * active painter at once. The painter is either borrowed, with its state saved and restored, or
 * owned between Begin and End. In both cases Init captures the transform and clip that later
 * changes build on. Drawing on an inactive painter does nothing, while measuring text still works.
 */
#include "platform/gui/painter_surface.h"

#include <QGuiApplication>
#include <QPaintEngine>
#include <QScreen>

#include <algorithm>

namespace {

BitmapProvider& DefaultProviderSlot() {
    // A local static is built on first use, so the slot exists even if a provider is installed
    // during static initialisation.
    static BitmapProvider provider;
    return provider;
}

// A one-pixel checker: the foreground where x + y is even.
QImage HalftoneTile(const QColor& foreground, const QColor& background) {
    QImage tile(2, 2, QImage::Format_RGB32);
    tile.setPixel(0, 0, foreground.rgb());
    tile.setPixel(1, 1, foreground.rgb());
    tile.setPixel(1, 0, background.rgb());
    tile.setPixel(0, 1, background.rgb());
    return tile;
}

} // namespace

void SetDefaultBitmapProvider(BitmapProvider provider) {
    // Init copies the provider into each surface, so a change here reaches only surfaces begun
    // afterwards.
    DefaultProviderSlot() = std::move(provider);
}

const BitmapProvider& DefaultBitmapProvider() {
    return DefaultProviderSlot();
}

PainterSurface::PainterSurface(QPainter& painter, bool isPrinter) : painter_(&painter), printer_(isPrinter) {
    // Must come before Init, which changes render hints; the restore in End then undoes those
    // along with any transform and clip set since.
    painter_->save();
    Init();
}

PainterSurface::PainterSurface(QPaintDevice* device, bool isPrinter) {
    Begin(device, isPrinter);
}

PainterSurface::~PainterSurface() {
    End();
}

void PainterSurface::Begin(QPaintDevice* device, bool isPrinter) {
    printer_ = isPrinter;
    ownPainter_ = std::make_unique<QPainter>();
    painter_ = ownPainter_.get();
    // Without a device the painter stays inactive: Init stops early, but selections and text
    // measuring still work.
    if (device)
        painter_->begin(device);
    Init();
}

void PainterSurface::End() {
    if (!painter_)
        return;
    if (ownPainter_) {
        if (ownPainter_->isActive())
            ownPainter_->end();
        ownPainter_.reset();
    } else if (painter_->isActive()) {
        painter_->restore();
    }
    // Makes a second End do nothing, which MemorySurface relies on: its destructor calls End, and
    // the base destructor calls it again.
    painter_ = nullptr;
}

void PainterSurface::Init() {
    provider_ = DefaultBitmapProvider();
    if (!painter_->isActive())
        return;
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
    // Kept so that each origin is applied to the starting transform, not to the current one;
    // otherwise successive origins would add up.
    base_ = painter_->worldTransform();
    baseHadClip_ = painter_->hasClipping();
    if (baseHadClip_)
        baseClip_ = painter_->clipRegion();
}

bool PainterSurface::CanCombine() const {
    // The printer flag rules out raster operations even when the device itself is a raster image.
    return !printer_ && painter_ && painter_->isActive() && painter_->paintEngine() &&
           painter_->paintEngine()->type() == QPaintEngine::Raster;
}

qreal PainterSurface::DevicePixelRatio() const {
    if (painter_ && painter_->device())
        return painter_->device()->devicePixelRatioF();
    return 1.0;
}

QFont PainterSurface::CurrentQFont() const {
    // The font is borrowed, so it must outlive its selection; with none selected Qt's default font
    // is used.
    return font_ ? font_->font : QFont();
}

QFontMetrics PainterSurface::Metrics() const {
    // Measured against the device, because a printer's resolution gives other widths than the
    // screen's.
    if (painter_ && painter_->device())
        return QFontMetrics(CurrentQFont(), painter_->device());
    return QFontMetrics(CurrentQFont());
}

void PainterSurface::ApplyTransform() {
    // The left factor applies first: a point is shifted by minus the origin, then mapped by the
    // base. With origin (10, 20), the point (10, 20) lands where the base puts (0, 0).
    painter_->setWorldTransform(QTransform::fromTranslate(-origin_.x(), -origin_.y()) * base_);
}

const SurfaceFont* PainterSurface::SelectFont(const SurfaceFont* font) {
    return std::exchange(font_, font);
}

SurfacePen PainterSurface::SelectPen(const SurfacePen& pen) {
    return std::exchange(pen_, pen);
}

SurfaceBrush PainterSurface::SelectBrush(const SurfaceBrush& brush) {
    return std::exchange(brush_, brush);
}

QColor PainterSurface::SetTextColour(const QColor& colour) {
    return std::exchange(textColour_, colour);
}

QColor PainterSurface::SetBackColour(const QColor& colour) {
    return std::exchange(backColour_, colour);
}

BackMode PainterSurface::SetBackMode(BackMode mode) {
    return std::exchange(backMode_, mode);
}

RasterOp PainterSurface::SetRasterOp(RasterOp op) {
    return std::exchange(rasterOp_, op);
}

void PainterSurface::SetClip(const std::optional<QRegion>& clip) {
    if (!IsActive())
        return;
    const QTransform current = painter_->worldTransform();
    // Qt reads a clip region in the transform in force when it is set, so the base clip goes in
    // under base_ and the new one under the current transform. Setting the base clip again first
    // lets a wide clip follow a narrow one, since intersecting alone could only shrink it.
    if (baseHadClip_) {
        painter_->setWorldTransform(base_);
        painter_->setClipRegion(baseClip_);
        painter_->setWorldTransform(current);
        if (clip)
            painter_->setClipRegion(*clip, Qt::IntersectClip);
    } else if (clip) {
        painter_->setClipRegion(*clip);
    } else {
        painter_->setClipping(false);
    }
}

QPoint PainterSurface::SetWindowOrigin(QPoint origin) {
    // Recorded even while the painter is inactive. A clip already set stays where it is on the
    // device when the origin changes.
    const QPoint previous = std::exchange(origin_, origin);
    if (IsActive())
        ApplyTransform();
    return previous;
}

QBrush PainterSurface::ToQBrush(const SurfaceBrush& brush) const {
    switch (brush.style) {
    case BrushStyle::Null:
        return Qt::NoBrush;
    case BrushStyle::Solid:
        return QBrush(brush.colour);
    case BrushStyle::Halftone:
        // A halftone ignores the brush's own colour and takes the text and back colours current at
        // the time of the fill.
        return QBrush(HalftoneTile(textColour_, backColour_));
    case BrushStyle::Pattern:
        return brush.pattern.isNull() ? QBrush(Qt::NoBrush) : QBrush(brush.pattern);
    }
    return Qt::NoBrush;
}

void PainterSurface::FillRect(const Rect& rect, const SurfaceBrush& brush) {
    if (!IsActive() || rect.IsEmpty() || brush.style == BrushStyle::Null)
        return;
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Patterns line up with the device's origin, as tiled brushes do.
    painter_->setBrushOrigin(origin_);
    painter_->fillRect(rect.ToQRect(), ToQBrush(brush));
}

void PainterSurface::FillRegion(const QRegion& region, const SurfaceBrush& brush) {
    if (!IsActive() || region.isEmpty() || brush.style == BrushStyle::Null)
        return;
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // One brush origin for the whole region keeps a pattern continuous from one rectangle to the
    // next.
    painter_->setBrushOrigin(origin_);
    const QBrush qbrush = ToQBrush(brush);
    for (const QRect& r : region)
        painter_->fillRect(r, qbrush);
}

void PainterSurface::PatternFill(const Rect& rect) {
    FillRect(rect, brush_);
}

void PainterSurface::DrawRectangle(const Rect& rect) {
    if (!IsActive() || rect.IsEmpty())
        return;
    if (pen_.style == PenStyle::Null) {
        // Without an outline the filled area is one pixel smaller each way.
        FillRect(Rect(rect.left, rect.top, rect.right - 1, rect.bottom - 1), brush_);
        return;
    }
    // Dotted or wide pens and combining raster operations cannot be drawn as four plain fills, so
    // they go on to DrawPolyline below.
    if (pen_.style == PenStyle::Solid && pen_.width <= 1 && rasterOp_ == RasterOp::CopyPen) {
        // The outline is one device pixel at any pixel ratio, as a polyline's is, along the inside of the
        // rectangle's edge; the inside is filled up to it.
        FillRect(rect, brush_);
        const qreal hair = 1.0 / DevicePixelRatio();
        // QRectF's right and bottom are the true edges, where QRect's are one less. For a bottom
        // of 10 at pixel ratio 2, the lower strip runs from 9.5 to 10.
        const QRectF outer(rect.ToQRect());
        const QColor edge = pen_.colour;
        painter_->fillRect(QRectF(outer.left(), outer.top(), outer.width(), hair), edge);
        painter_->fillRect(QRectF(outer.left(), outer.bottom() - hair, outer.width(), hair), edge);
        painter_->fillRect(QRectF(outer.left(), outer.top(), hair, outer.height()), edge);
        painter_->fillRect(QRectF(outer.right() - hair, outer.top(), hair, outer.height()), edge);
        return;
    }
    // A rectangle one or two pixels across is all outline and has no inside to fill.
    if (rect.Width() > 2 && rect.Height() > 2)
        FillRect(Rect(rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1), brush_);
    // Right and bottom are exclusive, so the last pixels lie one before them: 0 to 10 gives
    // corners at 0 and 9.
    const QPoint a(rect.left, rect.top), b(rect.right - 1, rect.top), c(rect.right - 1, rect.bottom - 1),
        d(rect.left, rect.bottom - 1);
    DrawPolyline(QPolygon({a, b, c, d, a}));
}

void PainterSurface::DrawPolygon(const QPolygon& points) {
    if (!IsActive() || points.size() < 2)
        return;
    // The inside is filled without a pen and the outline drawn over it separately, so the raster
    // operation affects only the outline.
    if (brush_.style != BrushStyle::Null) {
        painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_->setBrushOrigin(origin_);
        painter_->setPen(Qt::NoPen);
        painter_->setBrush(ToQBrush(brush_));
        painter_->drawPolygon(points, Qt::OddEvenFill);
        painter_->setBrush(Qt::NoBrush);
    }
    if (pen_.style != PenStyle::Null) {
        QPolygon closed = points;
        // DrawPolyline does not close a shape; a list that already ends at its first point gets no
        // extra zero-length line.
        if (closed.first() != closed.last())
            closed << closed.first();
        DrawPolyline(closed);
    }
}

void PainterSurface::DrawPolyline(const QPolygon& points) {
    if (!IsActive() || points.size() < 2 || pen_.style == PenStyle::Null)
        return;
    // Where combining is possible, drawing the same line twice brings back the pixels beneath; in
    // the plain fallback it does not.
    const bool combine = rasterOp_ == RasterOp::NotXorPen && CanCombine();
    painter_->setCompositionMode(combine ? QPainter::RasterOp_NotSourceXorDestination
                                         : QPainter::CompositionMode_SourceOver);
    // A cosmetic pen with flat caps leaves out the final point of each line.
    QPen pen(pen_.colour, pen_.width <= 1 ? 0 : pen_.width, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    // Dash lengths count in pen widths, so a hairline gets one pixel on and one off.
    if (pen_.style == PenStyle::Dot)
        pen.setDashPattern({1.0, 1.0});
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
    painter_->drawPolyline(points);
    // DrawRectangle's edge strips set no mode of their own, so a combining mode must not be left
    // behind.
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PainterSurface::TextOut(int x, int y, const QString& text) {
    if (!IsActive() || text.isEmpty())
        return;
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter_->setFont(CurrentQFont());
    // The caller gives the top of the text but drawText wants the baseline: y = 100 with an ascent
    // of 12 draws at 112. The opaque box has the size TextExtent reports.
    const QFontMetrics metrics = Metrics();
    if (backMode_ == BackMode::Opaque)
        painter_->fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent()),
                           backColour_);
    painter_->setPen(textColour_);
    painter_->drawText(QPoint(x, y + metrics.ascent()), text);
}

QSize PainterSurface::TextExtent(const QString& text) {
    const QFontMetrics metrics = Metrics();
    return QSize(metrics.horizontalAdvance(text), metrics.ascent() + metrics.descent());
}

int PainterSurface::FitCount(const QString& text, int width) {
    if (width < 0)
        return 0;
    const QFontMetrics metrics = Metrics();
    // Prefix widths only grow, so the longest prefix that fits is found by bisection.
    int low = 0, high = int(text.size());
    while (low < high) {
        // Rounding up keeps the loop moving: with low 3 and high 4, mid is 4, whereas rounding
        // down would give 3 and low = mid would never end.
        const int mid = (low + high + 1) / 2;
        if (metrics.horizontalAdvance(text.left(mid)) <= width)
            low = mid;
        else
            high = mid - 1;
    }
    if (low > 0 && low < text.size() && text.at(low - 1).isHighSurrogate())
        --low; // never split a character in two
    return low;
}

SurfaceFontMetrics PainterSurface::TextMetrics() {
    const QFontMetrics metrics = Metrics();
    SurfaceFontMetrics result;
    result.ascent = metrics.ascent();
    result.descent = metrics.descent();
    result.height = result.ascent + result.descent;
    // Qt gives -1 for a font sized in points, and the leading is then reported as 0. A height of
    // 16 with a pixel size of 13 gives 3.
    const int em = CurrentQFont().pixelSize();
    result.internalLeading = em > 0 ? std::max(0, result.height - em) : 0;
    result.averageCharWidth = metrics.averageCharWidth();
    return result;
}

int PainterSurface::CharWidth(char32_t ch) {
    // A character above U+FFFF becomes a surrogate pair here, so it is measured whole.
    return Metrics().horizontalAdvance(QString::fromUcs4(&ch, 1));
}

QImage PainterSurface::LoadBitmap(int resourceId) {
    // Without a provider the image is null, which BitBlt and StretchBlt skip.
    return provider_ ? provider_(resourceId, DevicePixelRatio()) : QImage();
}

void PainterSurface::BitBlt(int x, int y, const QImage& bitmap, BlitOp op, const QRect& source) {
    if (!IsActive() || bitmap.isNull())
        return;
    const bool combine = CanCombine();
    // Copied plainly, an AND mask would cover what lies beneath it, so nothing is drawn instead.
    if (op == BlitOp::And && !combine)
        return;
    QPainter::CompositionMode mode = QPainter::CompositionMode_SourceOver;
    if (combine && op == BlitOp::Invert)
        mode = QPainter::RasterOp_SourceXorDestination;
    else if (combine && op == BlitOp::And)
        mode = QPainter::RasterOp_SourceAndDestination;
    painter_->setCompositionMode(mode);
    const qreal ratio = bitmap.devicePixelRatio();
    const QSize logical = BitmapSize(bitmap);
    // The source is in logical units and is cut to the bitmap; an empty one means the whole
    // bitmap.
    const QRect part =
        source.isEmpty() ? QRect(QPoint(0, 0), logical) : source.intersected(QRect(QPoint(), logical));
    // drawImage takes its source in image pixels: at ratio 2, a part at (8, 0) of 16 by 16 is read
    // from (16, 0) as 32 by 32 and still drawn 16 by 16.
    const QRectF pixels(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio);
    painter_->drawImage(QRectF(x, y, part.width(), part.height()), bitmap, pixels);
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
}

void PainterSurface::StretchBlt(const Rect& target, const QImage& bitmap) {
    if (!IsActive() || bitmap.isNull() || target.IsEmpty())
        return;
    painter_->setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Confines smooth scaling to this call, so BitBlt keeps the painter's own setting.
    painter_->save();
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawImage(target.ToQRect(), bitmap);
    painter_->restore();
}

std::unique_ptr<DrawSurface> PainterSurface::CreateMemorySurface(QSize size) {
    auto surface = std::make_unique<MemorySurface>(size, DevicePixelRatio());
    // Replaces the default provider that Init picked, so both surfaces load the same artwork; the
    // selected font, pen and colours are not carried over.
    surface->SetBitmapProvider(provider_);
    return surface;
}

MemorySurface::MemorySurface(QSize size, qreal devicePixelRatio) {
    // An image without area would be null and could not be painted on, so each side is at least 1.
    const QSize logical = size.expandedTo(QSize(1, 1));
    image_ = QImage(logical * devicePixelRatio, QImage::Format_ARGB32_Premultiplied);
    // Must be set before Begin, so that the painter works in logical units: 100 by 50 at ratio 1.5
    // is 150 by 75 pixels but is still drawn on as 100 by 50.
    image_.setDevicePixelRatio(devicePixelRatio);
    image_.fill(Qt::white);
    Begin(&image_, false);
}

MemorySurface::~MemorySurface() {
    // image_ is destroyed before the base class destructor runs, so the painter has to let go of
    // it here.
    End();
}

std::unique_ptr<DrawSurface> CreateScreenMemorySurface(QSize size) {
    // Stays in force when there is no primary screen.
    qreal ratio = 1.0;
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        ratio = screen->devicePixelRatio();
    return std::make_unique<MemorySurface>(size, ratio);
}
