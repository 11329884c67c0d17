#pragma once
// The drawing context every element draws through: the surface attached for the current paint, input
// response or measuring pass (none in between), the 21 fonts of a font table, and the font heights and
// character widths measured once per font, because layouts measure text for every line on every repaint.
#include "platform/gui/draw_surface.h"
#include "platform/gui/font_faces.h"

#include <QHash>

#include <array>
#include <functional>
#include <memory>

inline constexpr int kFontCount = 21;
inline constexpr int kNoFont = 21; // "no font measured yet"

using FontTable = std::array<LogicalFont, kFontCount>;

// The side of its rectangle a clipped text keeps to.
enum class TextAlignment { Left, Right };

class DrawContext {
public:
    DrawContext();
    ~DrawContext();
    DrawContext(const DrawContext&) = delete;
    DrawContext& operator=(const DrawContext&) = delete;

    // The fonts of the main window, as the font indices of the sections expect them.
    static const FontTable& ScreenFontTable();
    // The same fonts for the printer, with Arial where the screen uses the dialog font.
    static const FontTable& PrintFontTable();

    // ---- the surface ----
    // Attaching forgets which font was measured last.
    void Attach(DrawSurface* surface);
    void Detach();
    DrawSurface* Surface() const { return surface_; }
    bool IsAttached() const { return surface_ != nullptr; }
    // False when no surface is attached.
    bool IsPrinter() const;

    // ---- fonts ----
    // Replaces the fonts with the table's, each height scaled by percent / 100 (truncating), and forgets
    // every measurement. A printer context creates its fonts with FontTarget::Printer.
    void CreateFonts(const FontTable& table, int percent, FontTarget target = FontTarget::Screen);
    int FontScale() const { return percent_; }
    // Font `index` (0..20), none when out of range or not created.
    const SurfaceFont* Font(int index) const;
    // Selects font `index` on the attached surface; returns the font it replaces.
    const SurfaceFont* SelectFont(int index);
    // The line height of font `index`, measured once. 0 when it cannot be measured.
    int FontHeight(int index);
    // The ascent of font `index`, measured with its height.
    int FontAscent(int index);
    // Advance widths of the characters 32..255 of font `index`, measured once.
    const std::array<int, 224>& CharWidths(int index);
    // The advance width of any character of font `index`, measured once per character.
    int CharWidth(int index, char32_t ch);
    // The sum of the characters' widths in font `index` (kerning ignored, as the text lines measure).
    int TextWidth(int index, const QString& text);
    int LastMeasuredFont() const { return lastMeasured_; }

    // ---- drawing helpers ----
    // Draws text (its first `length` characters; -1 for all) in the rectangle's width at its top, cut with
    // "..." when it does not fit, against the rectangle's `alignment` side. False, drawing nothing, when not
    // even one character fits beside "..." or the text cannot be measured.
    bool DrawClippedText(const QString& text, int length, const Rect& rect, TextAlignment alignment);
    // A one-pixel horizontal dotted line at rect.top from rect.left to rect.right.
    void DrawDottedLine(const Rect& rect, const QColor& colour);
    // The bitmap resource `resourceId` for the attached surface (null image when none is attached).
    QImage LoadBitmap(int resourceId);

    static int Brightness(const QColor& colour);
    // Black over colours of brightness 128 or more, white over darker ones.
    static QColor ContrastColour(const QColor& colour);

    // ---- memory surfaces ----
    // A surface for measuring, suited to the screen. Tests replace how it is made.
    std::unique_ptr<DrawSurface> CreateMemorySurface();
    void SetMemorySurfaceFactory(std::function<std::unique_ptr<DrawSurface>()> factory);

private:
    struct FontCache {
        std::unique_ptr<SurfaceFont> font;
        int height = 0; // 0: not measured yet
        int ascent = 0;
        bool widthsFilled = false;
        std::array<int, 224> widths{};
        QHash<char32_t, int> otherWidths;
    };

    // Runs `measure` with font `index` selected on the attached surface (or a temporary memory surface when
    // none is attached), then reselects the previous font.
    template <class F> void Measure(int index, F&& measure);

    DrawSurface* surface_ = nullptr;
    std::array<FontCache, kFontCount> fonts_;
    int percent_ = 100;
    int lastMeasured_ = kNoFont;
    std::function<std::unique_ptr<DrawSurface>()> memoryFactory_;
};
