#include "printing/print_job.h"

#include "binder/planner_section.h"
#include "data/tessarine_doc.h"
#include "platform/gui/painter_surface.h"
#include "printing/print_composer.h"

#include <QPainter>
#include <QPrinter>

namespace {

constexpr double kPointsPerInch = 72.0;

QPageLayout::Orientation Turned(QPageLayout::Orientation orientation) {
    return orientation == QPageLayout::Portrait ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// One logical unit is one point, the same across as down, whatever the printer's resolution.
void MapToPoints(QPainter& painter, const QPrinter& printer) {
    painter.scale(printer.logicalDpiX() / kPointsPerInch, printer.logicalDpiY() / kPointsPerInch);
}

PlannerSection* SectionOf(CTessarineDoc& document, SectionId id) {
    return dynamic_cast<PlannerSection*>(document.GetSection(id));
}

} // namespace

void UsePrintableArea(QPrinter& printer) {
    printer.setFullPage(false);
    const QPageLayout layout = printer.pageLayout();
    printer.setPageMargins(layout.minimumMargins(), layout.units());
}

Rect PrintableArea(const QPrinter& printer) {
    return Rect(0, 0, int(printer.width() * kPointsPerInch / printer.logicalDpiX()),
                int(printer.height() * kPointsPerInch / printer.logicalDpiY()));
}

bool HasSomethingToPrint(CTessarineDoc& document, SectionId id, const ItemSelection* selection) {
    PlannerSection* section = SectionOf(document, id);
    if (!section)
        return false;
    MemorySurface measuring(QSize(1, 1));
    // Any paper will do: the range does not depend on it.
    return !PrintComposer(measuring, *section, selection, Rect(0, 0, 595, 842)).IsRangeDone();
}

PrintOutcome PrintSection(QPrinter& printer, CTessarineDoc& document, SectionId id,
                          const ItemSelection* selection) {
    PlannerSection* section = SectionOf(document, id);
    if (!section)
        return PrintOutcome::EmptyRange;
    UsePrintableArea(printer);
    // Fonts are sized in pixels, which measure the same on an image as on the printer, so the composer is
    // built before the job begins: an empty range then leaves no empty job (or file) behind.
    MemorySurface measuring(QSize(1, 1));
    PrintComposer composer(measuring, *section, selection, PrintableArea(printer));
    if (composer.IsRangeDone())
        return PrintOutcome::EmptyRange;
    composer.TryOtherOrientation([&printer] {
        printer.setPageOrientation(Turned(printer.pageLayout().orientation()));
        UsePrintableArea(printer);
    });

    QPainter painter;
    if (!painter.begin(&printer))
        return PrintOutcome::Failed;
    const Rect printable = PrintableArea(printer);
    MapToPoints(painter, printer);
    bool pagesStarted = true;
    try {
        PainterSurface surface(painter, true);
        composer.DrawSheet(surface, printable);
        while (pagesStarted && composer.NextSheet()) {
            pagesStarted = printer.newPage();
            if (pagesStarted)
                composer.DrawSheet(surface, printable);
        }
    } catch (...) {
        printer.abort();
        painter.end();
        throw;
    }
    if (!pagesStarted)
        printer.abort();
    painter.end();
    return pagesStarted && printer.printerState() != QPrinter::Error ? PrintOutcome::Printed
                                                                     : PrintOutcome::Failed;
}
