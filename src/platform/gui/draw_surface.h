#pragma once
// The drawing surface the binder draws through. It keeps a current font, pen, brush, text and background
// colours, background mode, raster operation, clip and window origin, and offers the few operations the
// binder's elements need. One implementation paints with QPainter (window backing image, QImage, printer and
// PDF alike); tests use a recording surface with fixed metrics, so layout arithmetic is checked exactly.
#include "platform/gui/rect.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPolygon>
#include <QRegion>
#include <QSize>
#include <QString>

#include <memory>
#include <optional>

// A font as the planner's font tables describe it. A negative height is the character height (the cell
// without its internal leading), a positive height the cell height (ascent + descent), 0 the default size.
// Weight runs 0..1000 (400 normal, 700 bold).
struct LogicalFont {
    int height = 0;
    int weight = 400;
    bool italic = false;
    QString face;

    friend bool operator==(const LogicalFont&, const LogicalFont&) = default;
};

// A font made from a logical description. Fonts do not depend on a surface: the drawing context creates them
// once (see font_faces.h) and every surface it is attached to draws with them.
struct SurfaceFont {
    LogicalFont logical;
    QFont font;
};

// Metrics of the selected font, in logical units.
struct SurfaceFontMetrics {
    int height = 0; // ascent + descent: the line height used everywhere
    int ascent = 0;
    int descent = 0;
    int internalLeading = 0;
    int averageCharWidth = 0;
};

enum class PenStyle { Solid, Dot, Null };

struct SurfacePen {
    PenStyle style = PenStyle::Solid;
    QColor colour = Qt::black;
    int width = 1;

    friend bool operator==(const SurfacePen&, const SurfacePen&) = default;
};

enum class BrushStyle {
    Null,     // fills nothing
    Solid,    // the colour
    Halftone, // a one-pixel checker of the text colour and the background colour
    Pattern,  // the pattern image, tiled from the surface's origin
};

struct SurfaceBrush {
    BrushStyle style = BrushStyle::Solid;
    QColor colour = Qt::white;
    QImage pattern;

    static SurfaceBrush Solid(const QColor& c) { return {BrushStyle::Solid, c, {}}; }
    static SurfaceBrush Null() { return {BrushStyle::Null, {}, {}}; }
    static SurfaceBrush Halftone() { return {BrushStyle::Halftone, {}, {}}; }
    static SurfaceBrush FromPattern(const QImage& image) { return {BrushStyle::Pattern, {}, image}; }
};

// How pens combine with what is already there.
enum class RasterOp {
    CopyPen,   // the pen colour replaces the destination
    NotXorPen, // destination = NOT (pen XOR destination): drawing the same line twice restores the pixels
};

// How a block transfer combines the bitmap with the destination.
enum class BlitOp {
    Copy,   // the bitmap replaces the destination
    Invert, // destination XOR bitmap
    And,    // destination AND bitmap
};

enum class BackMode { Transparent, Opaque };

class DrawSurface {
public:
    virtual ~DrawSurface() = default;

    // ---- state; each setter returns what it replaces, so a caller can restore it ----
    virtual const SurfaceFont* SelectFont(const SurfaceFont* font) = 0;
    virtual const SurfaceFont* CurrentFont() const = 0;
    virtual SurfacePen SelectPen(const SurfacePen& pen) = 0;
    virtual SurfaceBrush SelectBrush(const SurfaceBrush& brush) = 0;
    virtual QColor SetTextColour(const QColor& colour) = 0;
    virtual QColor TextColour() const = 0;
    virtual QColor SetBackColour(const QColor& colour) = 0;
    virtual BackMode SetBackMode(BackMode mode) = 0;
    virtual RasterOp SetRasterOp(RasterOp op) = 0;
    // The clip in the coordinates in force when it is set; later origin changes do not move it. None: no
    // clip.
    virtual void SetClip(const std::optional<QRegion>& clip) = 0;
    // Logical point `origin` is drawn at device point (0, 0). Returns the previous origin.
    virtual QPoint SetWindowOrigin(QPoint origin) = 0;

    // ---- filling and lines ----
    // Fills left..right-1, top..bottom-1 with the brush (the current pen is not used).
    virtual void FillRect(const Rect& rect, const SurfaceBrush& brush) = 0;
    // Fills the region with the brush.
    virtual void FillRegion(const QRegion& region, const SurfaceBrush& brush) = 0;
    // Fills the area with the current brush (halftone uses the text and background colours) by pattern copy.
    virtual void PatternFill(const Rect& rect) = 0;
    // Outlines with the current pen (right - 1 and bottom - 1 are the outline's far edges) and fills the
    // inside with the current brush.
    virtual void DrawRectangle(const Rect& rect) = 0;
    // Fills the polygon (alternate rule) with the current brush and outlines it with the current pen.
    virtual void DrawPolygon(const QPolygon& points) = 0;
    // Lines between successive points with the current pen and raster operation; the last point itself is
    // not drawn, so polylines join without double pixels.
    virtual void DrawPolyline(const QPolygon& points) = 0;
    // A one-pixel line with the current pen combined by not-xor-pen: drawing it twice restores the pixels.
    // On a printer, which cannot combine, it is drawn plainly.
    void DrawXorLine(QPoint from, QPoint to) {
        const RasterOp previous = SetRasterOp(RasterOp::NotXorPen);
        DrawPolyline(QPolygon({from, to}));
        SetRasterOp(previous);
    }

    // ---- text (current font, text colour, background mode) ----
    // Writes the text with its top-left corner at (x, y).
    virtual void TextOut(int x, int y, const QString& text) = 0;
    // Width and height of the text in the current font.
    virtual QSize TextExtent(const QString& text) = 0;
    // How many leading characters fit in `width`; -1 when the surface cannot measure.
    virtual int FitCount(const QString& text, int width) = 0;
    virtual SurfaceFontMetrics TextMetrics() = 0;
    // The advance width of one character in the current font.
    virtual int CharWidth(char32_t ch) = 0;

    // ---- bitmaps ----
    // Device pixels per logical pixel: pictures made for the surface are drawn at this ratio.
    virtual qreal DevicePixelRatio() const { return 1.0; }
    // The bitmap resource with that number, drawn for this surface's scale; a null image when unknown.
    virtual QImage LoadBitmap(int resourceId) = 0;
    // Copies (part of) a bitmap to (x, y). `source` is in the bitmap's logical units; empty means all of it.
    virtual void BitBlt(int x, int y, const QImage& bitmap, BlitOp op, const QRect& source = {}) = 0;
    // Copies the whole bitmap stretched over `target`.
    virtual void StretchBlt(const Rect& target, const QImage& bitmap) = 0;

    // ---- device ----
    virtual bool IsPrinter() const = 0;
    // A memory surface suited to this one (same scale and font metrics), `size` logical units large.
    virtual std::unique_ptr<DrawSurface> CreateMemorySurface(QSize size) = 0;
};

// The size of a bitmap in logical units (device pixels divided by its device pixel ratio).
inline QSize BitmapSize(const QImage& image) {
    return image.isNull() ? QSize() : image.deviceIndependentSize().toSize();
}
