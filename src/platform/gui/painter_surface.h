#pragma once
// The drawing surface on top of QPainter. The same class serves the window's backing image, memory images,
// printers and PDF output. Raster operations (not-xor-pen lines, XOR and AND block transfers) need a raster
// device; on a printer lines are drawn plainly, an XOR transfer becomes a copy and an AND transfer draws
// nothing (the binder draws masked bitmaps another way there).
#include "platform/gui/draw_surface.h"

#include <QPainter>
#include <QTransform>

#include <functional>
#include <utility>

// Draws the bitmap numbered `resourceId` at the given device pixel ratio (null image when unknown).
using BitmapProvider = std::function<QImage(int resourceId, qreal devicePixelRatio)>;

// The provider surfaces use when none is given to them; the binder installs the program's artwork.
void SetDefaultBitmapProvider(BitmapProvider provider);
const BitmapProvider& DefaultBitmapProvider();

class PainterSurface : public DrawSurface {
public:
    // Draws with a painter someone else began (for example a print preview's); its state is saved here and
    // restored when the surface ends.
    PainterSurface(QPainter& painter, bool isPrinter);
    // Begins its own painter on `device`, ended with the surface.
    explicit PainterSurface(QPaintDevice* device, bool isPrinter = false);
    ~PainterSurface() override;

    PainterSurface(const PainterSurface&) = delete;
    PainterSurface& operator=(const PainterSurface&) = delete;

    void SetBitmapProvider(BitmapProvider provider) { provider_ = std::move(provider); }
    QPainter& Painter() { return *painter_; }
    bool IsActive() const { return painter_ && painter_->isActive(); }

    const SurfaceFont* SelectFont(const SurfaceFont* font) override;
    const SurfaceFont* CurrentFont() const override { return font_; }
    SurfacePen SelectPen(const SurfacePen& pen) override;
    SurfaceBrush SelectBrush(const SurfaceBrush& brush) override;
    QColor SetTextColour(const QColor& colour) override;
    QColor TextColour() const override { return textColour_; }
    QColor SetBackColour(const QColor& colour) override;
    BackMode SetBackMode(BackMode mode) override;
    RasterOp SetRasterOp(RasterOp op) override;
    void SetClip(const std::optional<QRegion>& clip) override;
    QPoint SetWindowOrigin(QPoint origin) override;

    void FillRect(const Rect& rect, const SurfaceBrush& brush) override;
    void FillRegion(const QRegion& region, const SurfaceBrush& brush) override;
    void PatternFill(const Rect& rect) override;
    void DrawRectangle(const Rect& rect) override;
    void DrawPolygon(const QPolygon& points) override;
    void DrawPolyline(const QPolygon& points) override;

    void TextOut(int x, int y, const QString& text) override;
    QSize TextExtent(const QString& text) override;
    int FitCount(const QString& text, int width) override;
    SurfaceFontMetrics TextMetrics() override;
    int CharWidth(char32_t ch) override;

    QImage LoadBitmap(int resourceId) override;
    void BitBlt(int x, int y, const QImage& bitmap, BlitOp op, const QRect& source = {}) override;
    void StretchBlt(const Rect& target, const QImage& bitmap) override;

    bool IsPrinter() const override { return printer_; }
    std::unique_ptr<DrawSurface> CreateMemorySurface(QSize size) override;

    qreal DevicePixelRatio() const override;

protected:
    PainterSurface() = default;
    // Begins an owned painter on `device` (for derived surfaces that own their device).
    void Begin(QPaintDevice* device, bool isPrinter);
    // Ends the owned painter; a derived surface calls it before its device goes away.
    void End();

private:
    void Init();
    bool CanCombine() const; // raster operations are available
    QBrush ToQBrush(const SurfaceBrush& brush) const;
    QFontMetrics Metrics() const;
    QFont CurrentQFont() const;
    void ApplyTransform();

    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_ = nullptr;
    bool printer_ = false;
    BitmapProvider provider_;

    const SurfaceFont* font_ = nullptr;
    SurfacePen pen_;
    SurfaceBrush brush_;
    QColor textColour_ = Qt::black;
    QColor backColour_ = Qt::white;
    BackMode backMode_ = BackMode::Opaque;
    RasterOp rasterOp_ = RasterOp::CopyPen;
    QPoint origin_;
    QTransform base_;
    bool baseHadClip_ = false;
    QRegion baseClip_; // in the base transform's coordinates
};

// A surface on an image it owns; used for off-screen drawing and for measuring.
class MemorySurface : public PainterSurface {
public:
    explicit MemorySurface(QSize size, qreal devicePixelRatio = 1.0);
    ~MemorySurface() override;
    // The image as drawn so far.
    const QImage& Image() const { return image_; }

private:
    QImage image_;
};

// A memory surface matched to the primary screen (its device pixel ratio).
std::unique_ptr<DrawSurface> CreateScreenMemorySurface(QSize size = QSize(1, 1));
