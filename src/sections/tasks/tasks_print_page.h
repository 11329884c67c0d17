#pragma once
// The printed Tasks page: the tasks of the "Status" chosen for the printout (all, uncompleted, completed or
// overdue), as many whole lines as fit, headed with the status's title and today's date.
#include "sections/tasks/tasks_page.h"

// "Status" in the section's print settings: 0 all, 1 uncompleted, 2 completed, 3 overdue. A value above the
// last filter shows every task, as no filter of its own narrows it; a negative one is All.
TaskFilter ReadTaskPrintFilter(const QString& key);

class TasksPrintPage : public TasksPage {
public:
    TasksPrintPage(const QColor& sectionColour, const TaskStore* store, TaskFilter filter);

    // Shows the tasks that pass the filter from the position's index, stopping at `end`; the position
    // moves past the last one shown.
    void FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) override;
    QString GetHeaderText() const override;

    TaskFilter Filter() const { return filter_; }

private:
    TaskList tasks_; // the store's order: the filter picks what is printed
    TaskFilter filter_;
};
