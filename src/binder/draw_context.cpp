/*
 * Holds the surface being drawn on, the fonts built from a font table and the measurements taken
 * with them. CreateFonts must run before anything can be measured or selected by index.
 * Measurements are made on demand through Measure, which borrows the attached surface or a
 * temporary one, and are kept until CreateFonts runs again. The drawing helpers work on the
 * attached surface directly, with whatever font is selected there.
 */
#include "binder/draw_context.h"

#include "platform/gui/painter_surface.h"
#include "resources/artwork/artwork.h"

namespace {

LogicalFont F(int height, int weight, bool italic, const char* face) {
    return LogicalFont{height, weight, italic, QString::fromLatin1(face)};
}

const QString kEllipsis = QStringLiteral("...");

} // namespace

// The provider is shared by all surfaces, so one that is already set is left alone.
DrawContext::DrawContext() {
    // Surfaces draw the planner's artwork unless a caller gives them something else.
    if (!DefaultBitmapProvider())
        SetDefaultBitmapProvider([](int id, qreal ratio) { return Artwork(id, ratio); });
}

DrawContext::~DrawContext() = default;

// A font's index is its position here, so entries must not be reordered or removed.
const FontTable& DrawContext::ScreenFontTable() {
    static const FontTable table{
        F(-8, 400, false, "MS Sans Serif"),       // 0
        F(-8, 700, false, "MS Sans Serif"),       // 1
        F(-12, 400, true, "Century Schoolbook"),  // 2
        F(-15, 700, false, "Century Schoolbook"), // 3
        F(-11, 400, false, "Arial"),              // 4
        F(-11, 1000, false, "Arial"),             // 5
        F(-14, 700, false, "Century Schoolbook"), // 6
        F(10, 400, false, "MS Sans Serif"),       // 7
        F(10, 400, false, "MS Sans Serif"),       // 8
        F(24, 700, false, "MS Sans Serif"),       // 9
        F(16, 700, false, "MS Sans Serif"),       // 10
        F(10, 700, false, "MS Sans Serif"),       // 11
        F(10, 700, false, "MS Sans Serif"),       // 12
        F(10, 400, false, "MS Sans Serif"),       // 13
        F(10, 400, false, "MS Sans Serif"),       // 14
        F(10, 700, false, "MS Sans Serif"),       // 15
        F(10, 400, false, "MS Sans Serif"),       // 16
        F(28, 700, true, "Century Schoolbook"),   // 17
        F(13, 400, false, "MS Sans Serif"),       // 18
        F(-8, 400, false, "MS Sans Serif"),       // 19
        F(6, 400, false, "Arial"),                // 20
    };
    return table;
}

// Built once from a copy of the screen table, so the indices match. Font 0, for example, becomes
// Arial at the same height and weight, while the Century Schoolbook entries stay as they are.
const FontTable& DrawContext::PrintFontTable() {
    static const FontTable table = [] {
        FontTable fonts = ScreenFontTable();
        // Font 19 keeps the dialog font: it measures what the screen's dialogs show.
        for (int i = 0; i < kFontCount; ++i) {
            if (i != 19 && fonts[i].face == QLatin1String("MS Sans Serif"))
                fonts[i].face = QStringLiteral("Arial");
        }
        return fonts;
    }();
    return table;
}

// The surface is borrowed, not owned. Cached heights and widths survive the change of surface;
// only the last measured index is reset.
void DrawContext::Attach(DrawSurface* surface) {
    surface_ = surface;
    lastMeasured_ = kNoFont;
}

void DrawContext::Detach() {
    surface_ = nullptr;
}

bool DrawContext::IsPrinter() const {
    return surface_ && surface_->IsPrinter();
}

void DrawContext::CreateFonts(const FontTable& table, int percent, FontTarget target) {
    percent_ = percent;
    for (int i = 0; i < kFontCount; ++i) {
        FontCache& cache = fonts_[i];
        if (surface_ && cache.font && surface_->CurrentFont() == cache.font.get())
            surface_->SelectFont(nullptr); // never leave the surface holding a font that is about to go
        LogicalFont logical = table[i];
        // The product is formed in 64 bits so that it cannot overflow. A height of -11 at 150
        // percent gives -1650 / 100 = -16, cut towards zero.
        logical.height = int(qint64(logical.height) * percent / 100);
        // Drops the old font together with its height and widths, so no measurement outlives the
        // font it was taken with.
        cache = FontCache{};
        cache.font = CreateSurfaceFont(logical, target);
    }
    lastMeasured_ = kNoFont;
}

const SurfaceFont* DrawContext::Font(int index) const {
    if (index < 0 || index >= kFontCount)
        return nullptr;
    return fonts_[index].font.get();
}

// When the index has no font, the selection stays and the current font is returned, so a caller
// that later reselects the result changes nothing.
const SurfaceFont* DrawContext::SelectFont(int index) {
    if (!surface_)
        return nullptr;
    const SurfaceFont* font = Font(index);
    return font ? surface_->SelectFont(font) : surface_->CurrentFont();
}

// Does not call `measure` at all when the font is missing or no surface can be made, so callers
// must be able to tell that nothing was measured.
template <class F> void DrawContext::Measure(int index, F&& measure) {
    const SurfaceFont* font = Font(index);
    if (!font)
        return;
    // Declared outside the branch so that it lives until the previous font has been reselected.
    std::unique_ptr<DrawSurface> temporary;
    DrawSurface* surface = surface_;
    if (!surface) {
        // Measuring outside a paint still answers, on a surface made for the purpose.
        temporary = CreateMemorySurface();
        surface = temporary.get();
        if (!surface)
            return;
    }
    lastMeasured_ = index;
    const SurfaceFont* previous = surface->SelectFont(font);
    measure(*surface);
    // Without this, a measurement in the middle of a paint would change the font of the text drawn
    // next.
    surface->SelectFont(previous);
}

int DrawContext::FontHeight(int index) {
    if (index < 0 || index >= kFontCount)
        return 0;
    FontCache& cache = fonts_[index];
    // A height of 0 means not measured, so a failed attempt is repeated on the next call.
    if (cache.height == 0) {
        Measure(index, [&cache](DrawSurface& surface) {
            const SurfaceFontMetrics metrics = surface.TextMetrics();
            cache.height = metrics.height;
            cache.ascent = metrics.ascent;
        });
    }
    return cache.height;
}

int DrawContext::FontAscent(int index) {
    // Called for its side effect: it fills in the ascent along with the height.
    FontHeight(index);
    return index >= 0 && index < kFontCount ? fonts_[index].ascent : 0;
}

const std::array<int, 224>& DrawContext::CharWidths(int index) {
    static const std::array<int, 224> kNone{};
    if (index < 0 || index >= kFontCount)
        return kNone;
    FontCache& cache = fonts_[index];
    // A separate flag is needed because 0 can be a real width. If measuring fails, the flag stays
    // false, the zeros are returned and the next call tries again.
    if (!cache.widthsFilled) {
        Measure(index, [&cache](DrawSurface& surface) {
            for (int c = 32; c <= 255; ++c)
                cache.widths[c - 32] = surface.CharWidth(char32_t(c));
            cache.widthsFilled = true;
        });
    }
    return cache.widths;
}

// Works on whole code points, so a surrogate pair is measured as one character and not as two
// halves.
int DrawContext::TextWidth(int index, const QString& text) {
    int width = 0;
    for (const char32_t ch : text.toUcs4())
        width += CharWidth(index, ch);
    return width;
}

int DrawContext::CharWidth(int index, char32_t ch) {
    if (index < 0 || index >= kFontCount)
        return 0;
    if (ch >= 32 && ch <= 255)
        return CharWidths(index)[ch - 32];
    // Characters outside 32..255 go into a hash, filled one at a time as texts need them.
    FontCache& cache = fonts_[index];
    const auto found = cache.otherWidths.constFind(ch);
    if (found != cache.otherWidths.constEnd())
        return *found;
    int width = 0;
    bool measured = false;
    Measure(index, [&](DrawSurface& surface) {
        width = surface.CharWidth(ch);
        measured = true;
    });
    // A width of 0 that only means nothing was measured is not stored, or it would stick after
    // measuring becomes possible.
    if (measured)
        cache.otherWidths.insert(ch, width);
    return width;
}

// Measures with the font selected on the surface, so the caller must select it first.
bool DrawContext::DrawClippedText(const QString& fullText, int length, const Rect& rect,
                                  TextAlignment alignment) {
    if (!surface_)
        return false;
    const QString text = length < 0 ? fullText : fullText.left(length);
    const int available = rect.right - rect.left;
    const int width = surface_->TextExtent(text).width();
    if (width <= available) {
        surface_->TextOut(alignment == TextAlignment::Right ? rect.right - width : rect.left, rect.top, text);
        return true;
    }
    const int ellipsisWidth = surface_->TextExtent(kEllipsis).width();
    // The dots' room is set aside first: with 100 available and dots 12 wide, the text has to fit
    // in 88.
    const int fit = surface_->FitCount(text, available - ellipsisWidth);
    if (fit <= 0)
        return false;
    const QString prefix = text.left(fit);
    const int prefixWidth = surface_->TextExtent(prefix).width();
    if (alignment == TextAlignment::Left) {
        surface_->TextOut(rect.left, rect.top, prefix);
        surface_->TextOut(rect.left + prefixWidth, rect.top, kEllipsis);
    } else {
        // Both alignments keep the start of the text and put the dots after it. With rect.right at
        // 200, dots 12 wide and a prefix 80 wide, the dots start at 188 and the prefix at 108.
        const int ellipsisLeft = rect.right - ellipsisWidth;
        surface_->TextOut(ellipsisLeft, rect.top, kEllipsis);
        surface_->TextOut(ellipsisLeft - prefixWidth, rect.top, prefix);
    }
    return true;
}

void DrawContext::DrawDottedLine(const Rect& rect, const QColor& colour) {
    if (!surface_)
        return;
    // The printer gets a dotted pen. Elsewhere the line is a one-pixel-high fill with the halftone
    // brush, with the colour handed over as the text colour. Both ways put back what they
    // selected.
    if (surface_->IsPrinter()) {
        const SurfacePen previous = surface_->SelectPen(SurfacePen{PenStyle::Dot, colour, 1});
        surface_->DrawPolyline(QPolygon({QPoint(rect.left, rect.top), QPoint(rect.right, rect.top)}));
        surface_->SelectPen(previous);
        return;
    }
    const QColor previousText = surface_->SetTextColour(colour);
    const SurfaceBrush previousBrush = surface_->SelectBrush(SurfaceBrush::Halftone());
    surface_->PatternFill(Rect(rect.left, rect.top, rect.right, rect.top + 1));
    surface_->SelectBrush(previousBrush);
    surface_->SetTextColour(previousText);
}

QImage DrawContext::LoadBitmap(int resourceId) {
    return surface_ ? surface_->LoadBitmap(resourceId) : QImage();
}

int DrawContext::Brightness(const QColor& colour) {
    return (colour.red() + colour.green() + colour.blue()) / 3;
}

// Pure red averages 255 / 3 = 85 and gets white; pure yellow averages 510 / 3 = 170 and gets
// black.
QColor DrawContext::ContrastColour(const QColor& colour) {
    return Brightness(colour) >= 128 ? QColor(Qt::black) : QColor(Qt::white);
}

std::unique_ptr<DrawSurface> DrawContext::CreateMemorySurface() {
    // An installed factory takes precedence, and an empty one brings the screen surface back.
    if (memoryFactory_)
        return memoryFactory_();
    return CreateScreenMemorySurface();
}

void DrawContext::SetMemorySurfaceFactory(std::function<std::unique_ptr<DrawSurface>()> factory) {
    memoryFactory_ = std::move(factory);
}
