#pragma once
// The supplement typesetter: paragraph styles measured for a drawing context, word wrapping, table columns
// fitted to the page, pagination that keeps headings with what follows, and drawing one page. Pagination
// and drawing walk the paragraphs by the same rules, so that what is measured is what is drawn.
#include "content/supplement_files.h"
#include "platform/gui/rect.h"

#include <array>

class DrawContext;

// The fonts, widths and spacing of the ten paragraph styles for one drawing context (screen or printer).
class SupplementStyleMetrics {
public:
    struct Style {
        int font = 0;
        int lineHeight = 0;
        int indent = 0; // pixels
        int spaceBefore = 0;
        int spaceAfter = 0;
        std::array<int, 224> widths{}; // characters 32..255
    };

    // Measures every style's font on `context`; `pixelsPerInch` turns the list indents (hundredths of an
    // inch) into pixels.
    void Prepare(DrawContext& context, int pixelsPerInch = 96);

    const Style& Of(SupplementStyle style) const { return styles_[size_t(style)]; }
    // The width of `text` in the style's font: characters below 32 take none.
    int TextWidth(SupplementStyle style, QStringView text) const;
    int CharWidth(SupplementStyle style, QChar ch) const;
    DrawContext* Context() const { return context_; }

private:
    std::array<Style, kSupplementStyleCount> styles_{};
    DrawContext* context_ = nullptr;
};

enum class WrapMode { Measure, Draw };

// Word-wraps `text` in `width`: a line too wide ends at its last blank (dropped), or, without one, before
// the character that no longer fits. Returns the lines' height; when drawing, each line that fits within
// `availableHeight` from `y` is written at the left of its line.
int WrapText(const SupplementStyleMetrics& metrics, int x, int y, QStringView text, int width,
             SupplementStyle style, int availableHeight, WrapMode mode);

// Fits the columns of the table that starts at paragraph `firstRow` into `availableWidth` and gives every
// row of the table the shared widths. Returns the column count: 1 when the paragraph is no table (nothing
// is recorded then).
int FitTableColumns(std::vector<SupplementParagraph>& paragraphs, int firstRow, int availableWidth,
                    const SupplementStyleMetrics& metrics);

// Where pages are shown: on the screen every supplement fills whole spreads.
enum class PageTarget { Screen, Printer };

// Lays the supplement out in `rect` (reading its text and heading picture first when needed). Does
// nothing when the width, bottom and target are the last ones and the supplement has paragraphs.
void PaginateSupplement(CSupplement& supplement, const SupplementStyleMetrics& metrics, const Rect& rect,
                        PageTarget target, const QString& supplementsFolder);

// Draws page `page` of the supplement in `rect` in the surface's text colour, laying it out first when
// the rectangle's width or bottom changed. A page outside the layout draws nothing.
void DrawSupplementPage(CSupplement& supplement, const SupplementStyleMetrics& metrics, const Rect& rect,
                        int page, PageTarget target, const QString& supplementsFolder);

// The page that shows paragraph `paragraph` of a laid-out supplement, and the first paragraph of a page.
int PageOfParagraph(const SupplementContent& content, int paragraph);
int FirstParagraphOfPage(const SupplementContent& content, int page);
