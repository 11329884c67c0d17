/*
 * Connects the planner document to the Diary: it makes and sets date positions and builds the page
 * pair that shows them. Today is the starting place wherever no usable position is given.
 */
#include "sections/diary/diary_section.h"

#include "datetime/clock.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_position.h"

DiarySection::DiarySection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {}

// A negative mode or another section's position is left untouched, and so is the date for a mode
// not listed here.
int DiarySection::SetPosition(PagePosition& position, int mode) {
    auto* diary = dynamic_cast<DiaryPosition*>(&position);
    if (!diary || mode < 0)
        return mode;
    if (mode == PositionMode::Natural)
        diary->SetDate(Today());
    else if (mode == PositionMode::First)
        diary->SetDate(DiaryRange::First);
    else if (mode == PositionMode::Last)
        diary->SetDate(DiaryRange::Last);
    return mode;
}

std::unique_ptr<PagePosition> DiarySection::NewPosition() {
    return std::make_unique<DiaryPosition>(Today());
}

std::unique_ptr<PagePair> DiarySection::CreatePagePair(const PageContext& context,
                                                       const PagePosition* position) {
    // A null position or one of another type falls back to this local, which lives until the pair
    // has been constructed.
    DiaryPosition today(Today());
    const PagePosition* from = position && dynamic_cast<const DiaryPosition*>(position) ? position : &today;
    return std::make_unique<DiaryPair>(context, *from);
}

std::unique_ptr<PagePosition> MakeDiaryPosition(TimeValue date) {
    return std::make_unique<DiaryPosition>(date);
}

std::unique_ptr<ItemSelection> MakeDiaryDateSelection(TimeValue date) {
    return std::make_unique<DiarySelection>(nullptr, DateOf(date));
}
