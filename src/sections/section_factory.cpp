#include "sections/section_factory.h"

#include "binder/placeholder_section.h"
#include "sections/diary/diary_section.h"
#include "sections/tasks/tasks_section.h"

std::unique_ptr<PlannerSectionData> MakeSection(CTessarineDoc& document, SectionId id) {
    switch (id) {
    case SectionId::Diary:
        return std::make_unique<DiarySection>(document, id);
    case SectionId::Tasks:
        return std::make_unique<TasksSection>(document, id);
    case SectionId::Calendar:
    case SectionId::Addresses:
    case SectionId::Supplements:
        break;
    }
    return std::make_unique<PlaceholderSection>(document, id);
}

SectionFactory MakeSectionFactory() {
    return [](CTessarineDoc& document, SectionId id) { return MakeSection(document, id); };
}
