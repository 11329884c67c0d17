/*
 * Stands in for a real drawing surface by writing drawing calls down as lines of text instead of
 * painting pixels. The Select and Set methods keep the current state, and later drawing calls
 * write the parts that matter into their lines. Text is measured by simple arithmetic on the font
 * height or by widths set beforehand, so layouts come out the same on every machine. Bitmaps carry
 * their resource id with them, which lets a recorded blit say which one was drawn.
 */
#include "support/recording_surface.h"

#include <algorithm>
#include <cstdlib>

namespace {

// The edges in the order left, top, right, bottom, not a width and height.
QString RectText(const Rect& r) {
    return QStringLiteral("%1,%2,%3,%4").arg(r.left).arg(r.top).arg(r.right).arg(r.bottom);
}

QString PointsText(const QPolygon& points) {
    QStringList parts;
    for (const QPoint& p : points)
        parts << QStringLiteral("%1,%2").arg(p.x()).arg(p.y());
    return parts.join(QLatin1Char(' '));
}

// Colours are written as Qt names them, so a solid red brush reads "solid #ff0000"; a pattern is
// known by its bitmap's id.
QString BrushText(const SurfaceBrush& brush) {
    switch (brush.style) {
    case BrushStyle::Null:
        return QStringLiteral("null");
    case BrushStyle::Solid:
        return QStringLiteral("solid ") + brush.colour.name();
    case BrushStyle::Halftone:
        return QStringLiteral("halftone");
    case BrushStyle::Pattern:
        return QStringLiteral("pattern %1").arg(RecordingSurface::BitmapId(brush.pattern));
    }
    return {};
}

QString PenText(const SurfacePen& pen) {
    switch (pen.style) {
    case PenStyle::Solid:
        return QStringLiteral("solid ") + pen.colour.name();
    case PenStyle::Dot:
        return QStringLiteral("dot ") + pen.colour.name();
    case PenStyle::Null:
        return QStringLiteral("null");
    }
    return {};
}

// Invert is written as "xor", the word to look for in recorded calls.
QString OpText(BlitOp op) {
    switch (op) {
    case BlitOp::Copy:
        return QStringLiteral("copy");
    case BlitOp::Invert:
        return QStringLiteral("xor");
    case BlitOp::And:
        return QStringLiteral("and");
    }
    return {};
}

} // namespace

// Matches from the start of the line and keeps the order of drawing, so "BitBlt" does not pick up
// "StretchBlt" calls.
QStringList RecordingSurface::CallsStartingWith(const QString& prefix) const {
    QStringList result;
    for (const QString& call : calls)
        if (call.startsWith(prefix))
            result << call;
    return result;
}

// No font, or one of height 0, counts as 10 high. A negative height counts by its size, so -13
// gives 13.
int RecordingSurface::HeightOf(const SurfaceFont* font) {
    if (!font || font->logical.height == 0)
        return 10;
    return std::abs(font->logical.height);
}

// Reads the id that LoadBitmap stored in the image; an image without one, or with text that is no
// number, gives -1.
int RecordingSurface::BitmapId(const QImage& image) {
    bool ok = false;
    const int id = image.text(QStringLiteral("resource")).toInt(&ok);
    return ok ? id : -1;
}

// Returns the font selected before, so the caller can put it back. The other selectors and setters
// work the same way, and most leave no line in `calls`.
const SurfaceFont* RecordingSurface::SelectFont(const SurfaceFont* font) {
    return std::exchange(font_, font);
}

SurfacePen RecordingSurface::SelectPen(const SurfacePen& pen) {
    return std::exchange(pen_, pen);
}

SurfaceBrush RecordingSurface::SelectBrush(const SurfaceBrush& brush) {
    return std::exchange(brush_, brush);
}

QColor RecordingSurface::SetTextColour(const QColor& colour) {
    return std::exchange(textColour_, colour);
}

QColor RecordingSurface::SetBackColour(const QColor& colour) {
    return std::exchange(backColour_, colour);
}

BackMode RecordingSurface::SetBackMode(BackMode mode) {
    return std::exchange(backMode_, mode);
}

RasterOp RecordingSurface::SetRasterOp(RasterOp op) {
    return std::exchange(rasterOp_, op);
}

// Only the bounding rectangle is written, so an L-shaped clip reads the same as the full box
// around it.
void RecordingSurface::SetClip(const std::optional<QRegion>& clip) {
    clip_ = clip;
    if (clip)
        calls << QStringLiteral("SetClip ") + RectText(Rect::FromQRect(clip->boundingRect()));
    else
        calls << QStringLiteral("SetClip none");
}

// The move is recorded, but later calls still write their coordinates as they were given, without
// applying the origin.
QPoint RecordingSurface::SetWindowOrigin(QPoint origin) {
    calls << QStringLiteral("SetWindowOrigin %1,%2").arg(origin.x()).arg(origin.y());
    return std::exchange(origin_, origin);
}

void RecordingSurface::FillRect(const Rect& rect, const SurfaceBrush& brush) {
    calls << QStringLiteral("FillRect %1 %2").arg(RectText(rect), BrushText(brush));
}

void RecordingSurface::FillRegion(const QRegion& region, const SurfaceBrush& brush) {
    calls << QStringLiteral("FillRegion %1 %2")
                 .arg(RectText(Rect::FromQRect(region.boundingRect())), BrushText(brush));
}

// Takes the selected brush and the text colour, unlike FillRect, which is handed its brush.
void RecordingSurface::PatternFill(const Rect& rect) {
    calls
        << QStringLiteral("PatternFill %1 %2 %3").arg(RectText(rect), BrushText(brush_), textColour_.name());
}

void RecordingSurface::DrawRectangle(const Rect& rect) {
    calls << QStringLiteral("Rectangle %1 pen %2 brush %3")
                 .arg(RectText(rect), PenText(pen_), BrushText(brush_));
}

void RecordingSurface::DrawPolygon(const QPolygon& points) {
    calls << QStringLiteral("Polygon %1 pen %2 brush %3")
                 .arg(PointsText(points), PenText(pen_), BrushText(brush_));
}

// " notxor" is added only under that raster operation, which tells such lines from ordinary ones.
void RecordingSurface::DrawPolyline(const QPolygon& points) {
    calls << QStringLiteral("Polyline %1 pen %2%3")
                 .arg(PointsText(points), PenText(pen_),
                      rasterOp_ == RasterOp::NotXorPen ? QStringLiteral(" notxor") : QString());
}

// Recorded twice: as a line in `calls`, and in `texts` with the colour, font height and back mode
// of this moment, which later changes do not touch.
void RecordingSurface::TextOut(int x, int y, const QString& text) {
    calls << QStringLiteral("TextOut %1,%2 %3").arg(x).arg(y).arg(text);
    texts.push_back(TextCall{x, y, text, textColour_, HeightOf(font_), backMode_});
}

// A width set for the character wins, then the fixed width, then half the font height: a font 13
// high gives 6. The last is kept at 1 or more.
int RecordingSurface::WidthOf(char32_t ch) const {
    const auto found = charWidths_.constFind(ch);
    if (found != charWidths_.constEnd())
        return *found;
    if (fixedCharWidth_ > 0)
        return fixedCharWidth_;
    return std::max(1, HeightOf(font_) / 2);
}

// Goes by whole code points, so a character stored as a surrogate pair counts once.
int RecordingSurface::TextWidth(const QString& text) const {
    int width = 0;
    for (char32_t ch : text.toUcs4())
        width += WidthOf(ch);
    return width;
}

QSize RecordingSurface::TextExtent(const QString& text) {
    ++measureCount_;
    return QSize(TextWidth(text), HeightOf(font_));
}

// Counts the leading characters that fit: at 6 each in a width of 20 the sums are 6, 12, 18 and
// 24, so the answer is 3. A sum equal to the width still fits. With `failMeasuring_` set it
// answers -1 in place of a count.
int RecordingSurface::FitCount(const QString& text, int width) {
    ++measureCount_;
    if (failMeasuring_)
        return -1;
    int used = 0, count = 0;
    for (QChar ch : text) {
        used += WidthOf(ch.unicode());
        if (used > width)
            break;
        ++count;
    }
    return count;
}

// A font 13 high has descent 3, ascent 10 and average width 6; ascent and descent always add up to
// the height.
SurfaceFontMetrics RecordingSurface::TextMetrics() {
    ++measureCount_;
    SurfaceFontMetrics metrics;
    metrics.height = HeightOf(font_);
    metrics.descent = metrics.height / 4;
    metrics.ascent = metrics.height - metrics.descent;
    metrics.averageCharWidth = std::max(1, metrics.height / 2);
    return metrics;
}

int RecordingSurface::CharWidth(char32_t ch) {
    ++measureCount_;
    return WidthOf(ch);
}

// A white image, 16 by 16 unless a size was set for the id, tagged with the id for BitmapId to
// find.
QImage RecordingSurface::LoadBitmap(int resourceId) {
    const QSize size = bitmapSizes_.value(resourceId, QSize(16, 16));
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setText(QStringLiteral("resource"), QString::number(resourceId));
    return image;
}

// The source part is written only when one is given, so a blit of the whole bitmap has the shorter
// line.
void RecordingSurface::BitBlt(int x, int y, const QImage& bitmap, BlitOp op, const QRect& source) {
    QString call = QStringLiteral("BitBlt %1,%2 %3 %4").arg(x).arg(y).arg(BitmapId(bitmap)).arg(OpText(op));
    if (!source.isEmpty())
        call += QStringLiteral(" from %1").arg(RectText(Rect::FromQRect(source)));
    calls << call;
}

void RecordingSurface::StretchBlt(const Rect& target, const QImage& bitmap) {
    calls << QStringLiteral("StretchBlt %1 %2").arg(RectText(target)).arg(BitmapId(bitmap));
}

// The size is not used, as nothing is painted. Widths and bitmap sizes are copied so that text and
// bitmaps measure the same off screen; the new surface records into its own `calls`, not this
// one's.
std::unique_ptr<DrawSurface> RecordingSurface::CreateMemorySurface(QSize) {
    auto surface = std::make_unique<RecordingSurface>(false);
    surface->charWidths_ = charWidths_;
    surface->fixedCharWidth_ = fixedCharWidth_;
    surface->bitmapSizes_ = bitmapSizes_;
    return surface;
}
