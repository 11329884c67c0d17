#pragma once
// The paper planner page formats a section can print on, and the layout values each section keeps in its
// print settings (keyed by the section's name): format, wide format, font size, style, separate list pages,
// page numbers with the date on the footer line, and the Diary's continued days.
#include "platform/gui/rect.h"

#include <QString>
#include <QStringList>

class BinderPage;
class DrawContext;

// One planner format in points: the page's long and short side and its margins on the upright page, ring
// side (left) first.
struct PageFormat {
    QString text;
    int longSide = 0;
    int shortSide = 0;
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

inline constexpr int kFullPage = 0;
inline constexpr int kPageFormatCount = 17; // "Full page" and the 16 planner formats

// Planner format `index` (1..16); none for Full page and for any index outside the table.
const PageFormat* FindPageFormat(int index);
// The list texts in table order, "Full page" first.
QStringList PageFormatTexts();

namespace FontSize {
inline constexpr int Small = 0;
inline constexpr int Medium = 1;
inline constexpr int Large = 2;
} // namespace FontSize

struct PrintLayout {
    int pageFormat = kFullPage;
    bool wide = false;
    int fontSize = FontSize::Medium;
    int style = 0; // raw: each section reads its own range of styles
    bool separateListPages = false;
    bool pageNumbers = false;  // "Page N" and the day printed, at the right of the footer line
    bool continueDays = false; // Diary only: a page of days whose entries overflow is followed by more

    bool operator==(const PrintLayout&) const = default;
};

// The layout values of the section named `key`, a format outside the table read as Full page and a font size
// other than Small or Large as Medium.
PrintLayout ReadPrintLayout(const QString& key);
void WritePrintLayout(const QString& key, const PrintLayout& layout);
// The keys WritePrintLayout writes.
QStringList PrintLayoutKeys();
// 75, 100 or 150: the scale of every printer font at that size.
int FontSizePercent(int fontSize);

// What every section does to a fresh print page: the print fonts at the stored size, then the stored page
// format on the full-page rectangle.
void PreparePrintPage(const QString& key, BinderPage& page, DrawContext& context, const Rect& fullPage);
