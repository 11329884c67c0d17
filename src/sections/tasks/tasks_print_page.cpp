/*
 * Fills a printed page with the tasks that pass one status filter and heads it with that filter's
 * title and the date. It keeps its own list in store order, so the positions it is given must be
 * indexes in that order, not in the screen's.
 */
#include "sections/tasks/tasks_print_page.h"

#include "binder/draw_context.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"
#include "platform/setting_entries.h"
#include "resources/sections.h"
#include "resources/strings.h"
#include "sections/tasks/tasks_position.h"

namespace {

// In the order of TaskFilter, whose number is the index: Overdue is 3 and takes the fourth title.
const int kFilterTitles[] = {TraitsOf(SectionId::Tasks).nameId, StringId::UncompletedTasks,
                             StringId::CompletedTasks, StringId::OverdueTasks};

static_assert(Settings::kPrintedTaskStatus.max == int(TaskFilter::Overdue));

} // namespace

TaskFilter ReadTaskPrintFilter(const QString& key) {
    return TaskFilter(Settings::Read(Settings::kPrintedTaskStatus, key));
}

// The base receives the address of `tasks_` before that member is constructed, so its constructor
// may keep the pointer but must not read the list.
TasksPrintPage::TasksPrintPage(const QColor& sectionColour, const TaskStore* store, TaskFilter filter)
    : TasksPage(sectionColour, PairSide::Right, &tasks_, nullptr), tasks_(TaskList::InStoreOrder(store)),
      filter_(filter) {}

void TasksPrintPage::FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) {
    DeleteChildren();
    TaskPageLayout layout = LayoutFor(context, nullptr);
    layout.filter = filter_;
    // Stops the page at the end of the print range even when more lines would fit.
    layout.end = IndexOfPosition(end);
    const int next = LayOutTaskPage(context, layout, IndexOfPosition(position),
                                    [this](std::unique_ptr<TaskLine> line) { AddChild(std::move(line)); });
    SetIndexOfPosition(position, next);
    needsLayout_ = true;
}

QString TasksPrintPage::GetHeaderText() const {
    return LoadString(kFilterTitles[int(filter_)]) + QStringLiteral(", ") +
           FormatDate(Today(), kDateFormDayMonthShortYear);
}
