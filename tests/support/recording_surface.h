#pragma once
// A drawing surface with fixed, known metrics that records every drawing call, so that tests can check
// layout and drawing arithmetic exactly whatever fonts the machine has.
//
// Metrics: a font's line height is the absolute value of its logical height (10 for height 0, and for no
// font), its ascent is height - height / 4, and every character is height / 2 wide (at least 1) unless a
// width was set for it. Bitmaps are blank images of a set size (16 x 16 unless told) that remember their
// number.
#include "platform/gui/draw_surface.h"

#include <QHash>
#include <QStringList>

#include <vector>

class RecordingSurface : public DrawSurface {
public:
    struct TextCall {
        int x = 0;
        int y = 0;
        QString text;
        QColor colour;
        int fontHeight = 0; // the line height of the font it was written in
        BackMode mode = BackMode::Opaque;
    };

    explicit RecordingSurface(bool printer = false) : printer_(printer) {}

    // ---- what was drawn ----
    // One line per call, for example "TextOut 10,20 Hello" or "FillRect 0,0,10,10 solid #ff0000".
    QStringList calls;
    std::vector<TextCall> texts;
    void Clear() {
        calls.clear();
        texts.clear();
    }
    // The calls that begin with `prefix`.
    QStringList CallsStartingWith(const QString& prefix) const;

    // ---- metrics and behaviour ----
    void SetCharWidth(char32_t ch, int width) { charWidths_[ch] = width; }
    void SetAllCharWidths(int width) { fixedCharWidth_ = width; }
    void SetBitmapSize(int resourceId, QSize size) { bitmapSizes_[resourceId] = size; }
    // Makes FitCount report that it cannot measure.
    void SetFailMeasuring(bool fail) { failMeasuring_ = fail; }
    static int HeightOf(const SurfaceFont* font);
    // The resource number a bitmap from LoadBitmap was made for (-1 for others).
    static int BitmapId(const QImage& image);

    QPoint Origin() const { return origin_; }
    RasterOp CurrentRasterOp() const { return rasterOp_; }
    const SurfacePen& CurrentPen() const { return pen_; }
    const SurfaceBrush& CurrentBrush() const { return brush_; }
    BackMode CurrentBackMode() const { return backMode_; }
    const std::optional<QRegion>& Clip() const { return clip_; }
    int MeasureCount() const { return measureCount_; }

    // ---- DrawSurface ----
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

private:
    int WidthOf(char32_t ch) const;
    int TextWidth(const QString& text) const;

    bool printer_ = false;
    const SurfaceFont* font_ = nullptr;
    SurfacePen pen_;
    SurfaceBrush brush_;
    QColor textColour_ = Qt::black;
    QColor backColour_ = Qt::white;
    BackMode backMode_ = BackMode::Opaque;
    RasterOp rasterOp_ = RasterOp::CopyPen;
    std::optional<QRegion> clip_;
    QPoint origin_;
    QHash<char32_t, int> charWidths_;
    int fixedCharWidth_ = 0;
    QHash<int, QSize> bitmapSizes_;
    bool failMeasuring_ = false;
    int measureCount_ = 0;
};
