/*
 * Connects the task list to the planner: it makes the section's positions, screen pages, print
 * pages and range panel. On screen an index counts in the order shown, while for printing it
 * counts in store order. GetPrintRange and CreatePrintPage both take the filter from the settings
 * under the key they are given, so they need the same key to agree.
 */
#include "sections/tasks/tasks_section.h"

#include "binder/page_formats.h"
#include "data/event_stores.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "sections/tasks/tasks_pair.h"
#include "sections/tasks/tasks_position.h"
#include "sections/tasks/tasks_print_page.h"
#include "sections/tasks/tasks_range_panel.h"

#include <climits>

TasksSection::TasksSection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {}

// First and Natural both mean index 0. INT_MAX lies beyond any list, so a pair counts it as the
// end without the section knowing the number of tasks. A position of another type is left alone.
PositionMode TasksSection::SetPosition(PagePosition& position, PositionMode mode) {
    auto* tasks = dynamic_cast<TasksPosition*>(&position);
    if (!tasks)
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
    // The pair reads an index out of the position, so one of another type is replaced by the first
    // task.
    const bool ours = position && dynamic_cast<const TasksPosition*>(position);
    return std::make_unique<TasksPair>(context, ours ? *position : start);
}

// Finds the first and last task that pass the filter. If only tasks 2 and 5 pass, the range is 2
// to 6, and the page's own filter skips 3 and 4. If none passes, both ends are 0 and the result is
// false.
bool TasksSection::GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                                 const ItemSelection*) {
    const TaskFilter filter = ReadTaskPrintFilter(key);
    const TaskStore& tasks = Document()->Tasks();
    const TimeValue today = Today();
    int from = -1;
    int last = -1;
    for (int i = 0; i < tasks.size(); ++i) {
        if (!PassesTaskFilter(*tasks.TaskAt(i), filter, today))
            continue;
        if (from < 0)
            from = i;
        last = i;
    }
    SetIndexOfPosition(first, std::max(0, from));
    SetIndexOfPosition(end, last + 1);
    return from >= 0;
}

std::unique_ptr<BinderPage> TasksSection::CreatePrintPage(const QString& key, DrawContext& context,
                                                          const Rect& rect, DrawFlag) {
    auto page = std::make_unique<TasksPrintPage>(Colour(), &Document()->Tasks(), ReadTaskPrintFilter(key));
    PreparePrintPage(key, *page, context, rect);
    page->Layout(context, DrawFlag::Print);
    return page;
}

CPrintRangePanel* TasksSection::MakeRangePanel(const ItemSelection* selection, const PagePair*,
                                               QWidget* parent) {
    return new CTasksRangePanel(*this, selection, parent);
}
