#pragma once
// What a section is told when it builds its page pair: where the pair lives and which tabs its divider pages
// show. Filled by the view for each pair it asks for.
#include "resources/sections.h"

#include <QColor>

class BinderHost;
class CTessarineDoc;
class Element;
class PlannerSection;
class UndoHistory;
struct ItemSheets;

struct PageContext {
    CTessarineDoc* document = nullptr;
    BinderHost* view = nullptr;
    SectionId section = SectionAt(0);
    PlannerSection* sectionObject = nullptr; // the document's section object
    Element* tab = nullptr;                  // this section's tab
    Element* nextTab = nullptr;              // the next section's tab; none after the last section
    QColor colour;                           // this section's tab colour
    QColor nextColour;                       // the next section's tab colour (unused without a next tab)
    UndoHistory* history = nullptr;          // where edits become undoable steps; none: they are final
    const ItemSheets* sheets = nullptr;      // where records are edited; none: Insert and Properties are off
};

// A context for `section`'s pair in `document`, shown by `view`: the section's colours, no tabs yet.
PageContext MakePageContext(CTessarineDoc* document, BinderHost* view, PlannerSection& section);
