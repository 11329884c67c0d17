#include "printing/print_composer.h"

#include "binder/binder_page.h"
#include "binder/page_formats.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "resources/strings.h"

#include <utility>

namespace {

// Keeps the context on a surface for one piece of work, however it ends.
class AttachScope {
public:
    AttachScope(DrawContext& context, DrawSurface& surface) : context_(context) { context.Attach(&surface); }
    ~AttachScope() { context_.Detach(); }
    AttachScope(const AttachScope&) = delete;
    AttachScope& operator=(const AttachScope&) = delete;

private:
    DrawContext& context_;
};

// A tenth of the width at the left and right, a twenty-fifth of the height at the top and bottom.
Rect FullPageOf(const Rect& printable) {
    const int across = printable.Width() / 10;
    const int down = printable.Height() / 25;
    return Rect(printable.left + across, printable.top + down, printable.right - across,
                printable.bottom - down);
}

// Where a block of `count` cells of `cell` units starts when centred between `low` and `high`; `low` when
// not even one fits.
int CentredStart(int low, int high, int count, int cell) {
    if (count == 0)
        return low;
    return low + (high - low - count * cell) / 2;
}

} // namespace

PrintComposer::PrintComposer(DrawSurface& surface, PlannerSection& section, const ItemSelection* selection,
                             const Rect& printable)
    : section_(section), selection_(selection), key_(section.StoredName()) {
    Build(surface, printable);
}

PrintComposer::PrintComposer(LayoutOnly, DrawSurface& surface, PlannerSection& section,
                             const ItemSelection* selection, const Rect& printable)
    : section_(section), selection_(selection), key_(section.StoredName()), layoutOnly_(true) {
    Build(surface, printable);
}

PrintComposer::~PrintComposer() = default;

void PrintComposer::Build(DrawSurface& surface, const Rect& printable) {
    AttachScope attached(context_, surface);
    const PrintLayout layout = ReadPrintLayout(key_);
    pageNumbers_ = layout.pageNumbers;
    context_.CreateFonts(DrawContext::PrintFontTable(), FontSizePercent(layout.fontSize),
                         FontTarget::Printer);
    paperWidth_ = printable.Width();
    paperHeight_ = printable.Height();
    sheetStart_ = section_.NewPosition();
    current_ = section_.NewPosition();
    end_ = section_.NewPosition();
    Restart();
    page_ = section_.CreatePrintPage(key_, context_, FullPageOf(printable), DrawFlag::Immediate);
    if (!page_) {
        // A section without printed pages has nothing to print, whatever its range says.
        end_->Assign(*current_);
        return;
    }
    cellWidth_ = page_->Width() - 1;
    cellHeight_ = page_->Height() - 1;
    Fit(paperWidth_, paperHeight_, columns_, rows_);
}

bool PrintComposer::IsRangeDone() const {
    return current_->Compare(*end_) >= 0;
}

void PrintComposer::Fit(int paperWidth, int paperHeight, int& columns, int& rows) const {
    if (paperWidth == cellWidth_ && paperHeight == cellHeight_) {
        columns = rows = 1;
        return;
    }
    // A page of no size fits nowhere; it is still printed once per sheet at the corner.
    columns = cellWidth_ > 0 ? (paperWidth - 1) / cellWidth_ : 0;
    rows = cellHeight_ > 0 ? (paperHeight - 1) / cellHeight_ : 0;
}

bool PrintComposer::TryOtherOrientation(const std::function<void()>& turnPrinter) {
    int columns = 0;
    int rows = 0;
    Fit(paperHeight_, paperWidth_, columns, rows);
    if (columns * rows <= columns_ * rows_)
        return false;
    if (!layoutOnly_ && turnPrinter)
        turnPrinter();
    std::swap(paperWidth_, paperHeight_);
    columns_ = columns;
    rows_ = rows;
    return true;
}

void PrintComposer::Restart() {
    if (!section_.GetPrintRange(key_, *sheetStart_, *end_, selection_))
        end_->Assign(*sheetStart_);
    current_->Assign(*sheetStart_);
    sheetNumber_ = 1;
}

bool PrintComposer::NextSheet() {
    if (IsRangeDone())
        return false;
    sheetStart_->Assign(*current_);
    ++sheetNumber_;
    return true;
}

void PrintComposer::DrawSheet(DrawSurface& surface, const Rect& rect) {
    if (!page_)
        return;
    AttachScope attached(context_, surface);
    const int x0 = CentredStart(rect.left, rect.right, columns_, cellWidth_);
    const int y0 = CentredStart(rect.top, rect.bottom, rows_, cellHeight_);
    current_->Assign(*sheetStart_);
    const std::unique_ptr<PagePosition> before = section_.NewPosition();
    const int perSheet = std::max(rows_, 1) * std::max(columns_, 1);
    int number = (sheetNumber_ - 1) * perSheet;
    const QString today = FormatDate(Today(), kDateFormDayMonthYear);
    int y = y0;
    for (int row = 0; row < std::max(rows_, 1); ++row, y += cellHeight_) {
        int x = x0;
        for (int column = 0; column < std::max(columns_, 1); ++column, x += cellWidth_) {
            if (IsRangeDone())
                return;
            // The page keeps its whole size at every place, so that neighbours share their cutting line.
            page_->SetRect(Rect(x, y, x + page_->Width(), y + page_->Height()));
            before->Assign(*current_);
            ++number;
            if (pageNumbers_)
                page_->SetFooterNote(LoadString(StringId::PageNumber).arg(number) + QStringLiteral("   ") +
                                     today);
            page_->FillForPrint(context_, *current_, *end_);
            page_->PrintUpdate(context_);
            // A page that showed nothing new would be printed again at every place, without end.
            if (current_->Compare(*before) <= 0)
                current_->Assign(*end_);
        }
    }
}

LayoutComposer::LayoutComposer(DrawSurface& surface, PlannerSection& section, const ItemSelection* selection,
                               const Rect& printable)
    : PrintComposer(LayoutOnly{}, surface, section, selection, printable) {}
