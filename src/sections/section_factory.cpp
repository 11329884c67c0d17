/*
 * Chooses the class that stands behind each section of a planner document and wraps that choice in
 * a callable, so the code that makes documents needs no knowledge of the section classes.
 */
#include "sections/section_factory.h"

#include "binder/placeholder_section.h"
#include "sections/addresses/address_section.h"
#include "sections/calendar/calendar_section.h"
#include "sections/diary/diary_section.h"
#include "sections/supplements/supplements_section.h"
#include "sections/tasks/tasks_section.h"

std::unique_ptr<PlannerSectionData> MakeSection(CTessarineDoc& document, SectionId id) {
    switch (id) {
    case SectionId::Diary:
        return std::make_unique<DiarySection>(document, id);
    case SectionId::Addresses:
        return std::make_unique<AddressSection>(document, id);
    case SectionId::Calendar:
        return std::make_unique<CalendarSection>(document, id);
    case SectionId::Tasks:
        return std::make_unique<TasksSection>(document, id);
    case SectionId::Supplements:
        return std::make_unique<SupplementsSection>(document, id);
    }
    // The switch has no default: an id without a case of its own ends up here, so the result is
    // never null.
    return std::make_unique<PlaceholderSection>(document, id);
}

SectionFactory MakeSectionFactory() {
    return [](CTessarineDoc& document, SectionId id) { return MakeSection(document, id); };
}
