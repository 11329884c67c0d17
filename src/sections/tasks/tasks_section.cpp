/*
 * Turns requests for a place in the section into task indexes and creates the pair that shows
 * them, starting at the first task when it gets no position or one of another kind.
 */
#include "sections/tasks/tasks_section.h"

#include "sections/tasks/tasks_pair.h"
#include "sections/tasks/tasks_position.h"

#include <climits>

TasksSection::TasksSection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {}

// Last is written as INT_MAX because no pages are measured here; the pair takes any index past the
// list as its last pair. Negative and other modes leave the index alone.
int TasksSection::SetPosition(PagePosition& position, int mode) {
    auto* tasks = dynamic_cast<TasksPosition*>(&position);
    if (!tasks || mode < 0)
        return mode;
    if (mode == PositionMode::Natural || mode == PositionMode::First)
        tasks->value = 0;
    else if (mode == PositionMode::Last)
        tasks->value = INT_MAX;
    return mode;
}

std::unique_ptr<PagePosition> TasksSection::NewPosition() {
    return std::make_unique<TasksPosition>(SectionId::Tasks, 0);
}

std::unique_ptr<PagePair> TasksSection::CreatePagePair(const PageContext& context,
                                                       const PagePosition* position) {
    const TasksPosition start(SectionId::Tasks, 0);
    const bool ours = position && dynamic_cast<const TasksPosition*>(position);
    return std::make_unique<TasksPair>(context, ours ? *position : start);
}
