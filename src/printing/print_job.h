#pragma once
// A print job of one section: the composer's sheets on a QPrinter (a real printer through CUPS, a PDF file,
// or a print preview's printer), one sheet per printed page, in points.
#include "platform/gui/rect.h"
#include "resources/sections.h"

#include <QString>

class CTessarineDoc;
class ItemSelection;
class QPrinter;
class QWidget;

enum class PrintOutcome {
    Printed,    // every sheet of the range went to the printer
    EmptyRange, // the range holds nothing: message 175, nothing printed
    Failed,     // the printer could not be started
};

// Prints `section` of `document` with the print settings stored for it. `selection` is the selection on
// screen when `section` is the one shown, else none. The paper may be turned when that fits more pages; the
// printer is left turned, because a preview reads its paper after the drawing, so a caller that keeps its
// printer for later jobs puts the orientation back itself. Throws what the section's pages throw, the job
// then abandoned; shows no message.
PrintOutcome PrintSection(QPrinter& printer, CTessarineDoc& document, SectionId section,
                          const ItemSelection* selection);

// True when the range stored for `section` holds something to print (checked before a printer or a file is
// asked for). Throws what the section throws.
bool HasSomethingToPrint(CTessarineDoc& document, SectionId section, const ItemSelection* selection);

// Makes the printer print on everything it can reach: the page layout's margins become the least the printer
// allows (none for a PDF file).
void UsePrintableArea(QPrinter& printer);
// The printer's printable area in whole points from its origin.
Rect PrintableArea(const QPrinter& printer);
