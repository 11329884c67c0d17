#include "binder/page_context.h"

#include "binder/planner_section.h"

namespace {

QColor TabColour(SectionId id) {
    const SectionColour& c = TraitsOf(id).tabColour;
    return QColor(c.red, c.green, c.blue);
}

} // namespace

PageContext MakePageContext(CTessarineDoc* document, BinderHost* view, PlannerSection& section) {
    PageContext context;
    context.document = document;
    context.view = view;
    context.section = section.Id();
    context.sectionObject = &section;
    context.colour = TabColour(section.Id());
    // The last section is followed by the grey of the binder's end, not by another section's card.
    if (section.Id() != kLastSection)
        context.nextColour = TabColour(NextSectionOf(section.Id()));
    return context;
}
