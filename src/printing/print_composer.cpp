#include "printing/print_composer.h"

#include "binder/binder_page.h"
#include "binder/page_formats.h"
#include "binder/page_position.h"
#include "binder/planner_section.h"

#include <utility>

namespace {

// Keeps the context on a surface for one piece of work, however it ends.
class AttachScope {
public:
    AttachScope(DrawContext& context, DrawSurface& surface) : m_context(context) { context.Attach(&surface); }
    ~AttachScope() { m_context.Detach(); }
    AttachScope(const AttachScope&) = delete;
    AttachScope& operator=(const AttachScope&) = delete;

private:
    DrawContext& m_context;
};

// A tenth of the width at the left and right, a twenty-fifth of the height at the top and bottom.
Rect FullPageOf(const Rect& printable) {
    const int across = printable.width() / 10;
    const int down = printable.height() / 25;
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
    : m_section(section), m_selection(selection), m_key(PrintSettingsKey(section.Name())) {
    Build(surface, printable);
}

PrintComposer::PrintComposer(LayoutOnly, DrawSurface& surface, PlannerSection& section,
                             const ItemSelection* selection, const Rect& printable)
    : m_section(section), m_selection(selection), m_key(PrintSettingsKey(section.Name())),
      m_layoutOnly(true) {
    Build(surface, printable);
}

PrintComposer::~PrintComposer() = default;

void PrintComposer::Build(DrawSurface& surface, const Rect& printable) {
    AttachScope attached(m_context, surface);
    m_context.CreateFonts(DrawContext::PrintFontTable(), FontSizePercent(ReadPrintLayout(m_key).fontSize),
                          FontTarget::Printer);
    m_paperWidth = printable.width();
    m_paperHeight = printable.height();
    m_sheetStart = m_section.NewPosition();
    m_current = m_section.NewPosition();
    m_end = m_section.NewPosition();
    Restart();
    m_page = m_section.CreatePrintPage(m_key, m_context, FullPageOf(printable), 1);
    if (!m_page) {
        // A section without printed pages has nothing to print, whatever its range says.
        m_end->Assign(*m_current);
        return;
    }
    m_cellWidth = m_page->Width() - 1;
    m_cellHeight = m_page->Height() - 1;
    Fit(m_paperWidth, m_paperHeight, m_columns, m_rows);
}

bool PrintComposer::IsRangeDone() const {
    return m_current->Compare(*m_end) >= 0;
}

void PrintComposer::Fit(int paperWidth, int paperHeight, int& columns, int& rows) const {
    if (paperWidth == m_cellWidth && paperHeight == m_cellHeight) {
        columns = rows = 1;
        return;
    }
    // A page of no size fits nowhere; it is still printed once per sheet at the corner.
    columns = m_cellWidth > 0 ? (paperWidth - 1) / m_cellWidth : 0;
    rows = m_cellHeight > 0 ? (paperHeight - 1) / m_cellHeight : 0;
}

bool PrintComposer::TryOtherOrientation(const std::function<void()>& turnPrinter) {
    int columns = 0;
    int rows = 0;
    Fit(m_paperHeight, m_paperWidth, columns, rows);
    if (columns * rows <= m_columns * m_rows)
        return false;
    if (!m_layoutOnly && turnPrinter)
        turnPrinter();
    std::swap(m_paperWidth, m_paperHeight);
    m_columns = columns;
    m_rows = rows;
    return true;
}

void PrintComposer::Restart() {
    if (!m_section.GetPrintRange(m_key, *m_sheetStart, *m_end, m_selection))
        m_end->Assign(*m_sheetStart);
    m_current->Assign(*m_sheetStart);
    m_sheetNumber = 1;
}

bool PrintComposer::NextSheet() {
    if (IsRangeDone())
        return false;
    m_sheetStart->Assign(*m_current);
    ++m_sheetNumber;
    return true;
}

void PrintComposer::DrawSheet(DrawSurface& surface, const Rect& rect) {
    if (!m_page)
        return;
    AttachScope attached(m_context, surface);
    const int x0 = CentredStart(rect.left, rect.right, m_columns, m_cellWidth);
    const int y0 = CentredStart(rect.top, rect.bottom, m_rows, m_cellHeight);
    m_current->Assign(*m_sheetStart);
    const std::unique_ptr<PagePosition> before = m_section.NewPosition();
    int y = y0;
    for (int row = 0; row < std::max(m_rows, 1); ++row, y += m_cellHeight) {
        int x = x0;
        for (int column = 0; column < std::max(m_columns, 1); ++column, x += m_cellWidth) {
            if (IsRangeDone())
                return;
            // The page keeps its whole size at every place, so that neighbours share their cutting line.
            m_page->SetRect(Rect(x, y, x + m_page->Width(), y + m_page->Height()));
            before->Assign(*m_current);
            m_page->FillForPrint(m_context, *m_current, *m_end);
            m_page->PrintUpdate(m_context);
            // A page that showed nothing new would be printed again at every place, without end.
            if (m_current->Compare(*before) <= 0)
                m_current->Assign(*m_end);
        }
    }
}

LayoutComposer::LayoutComposer(DrawSurface& surface, PlannerSection& section, const ItemSelection* selection,
                               const Rect& printable)
    : PrintComposer(LayoutOnly{}, surface, section, selection, printable) {}
