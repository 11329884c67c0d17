#pragma once
// A Tasks page: the "Tasks" header and as many whole task lines as fit, in the task list's order. A task
// taller than the page stands alone on its page, cut off at the bottom.
#include "binder/binder_page.h"
#include "datetime/time_value.h"
#include "sections/tasks/task_line.h"
#include "sections/tasks/task_list.h"

#include <climits>
#include <functional>
#include <memory>

class CTask;

// Which tasks a page shows: the screen shows them all, a printout the "Status" chosen for it.
enum class TaskFilter { All = 0, Uncompleted = 1, Completed = 2, Overdue = 3 };
bool PassesTaskFilter(const CTask& task, TaskFilter filter, TimeValue today);

// The due-date column: the width in the text font of the 23rd of the widest month of 1995 in the
// abbreviated date form and two blanks, so that every date of the planner's range fits in every language
// (the short month names differ in length: "juin", "févr.", "Sept.").
int MeasureDueDateColumn(DrawContext& context);

// Lays the tasks that pass the filter out down `content` from index `from`, up to index `end`, and hands
// each line that stays to `keep` (an empty `keep` only measures). Returns the index after the last line
// placed, `end` when it was reached first, or one past the end of the list when the list ran out.
struct TaskPageLayout {
    const TaskList* tasks = nullptr;
    Rect content;
    int tabStop = 0;
    TimeValue today = kNoDate;
    const CItem* selected = nullptr;
    TaskFilter filter = TaskFilter::All;
    int end = INT_MAX;
};
int LayOutTaskPage(DrawContext& context, const TaskPageLayout& layout, int from,
                   const std::function<void(std::unique_ptr<TaskLine>)>& keep);

class TasksPage : public BinderPage {
public:
    // `tasks` are the tasks shown, in order (held by the owner); `measure` is the drawing context the lines
    // are measured in (the view's); none leaves the page empty.
    TasksPage(const QColor& sectionColour, PairSide side, const TaskList* tasks, DrawContext* measure);

    // Clicks beside the lines select nothing; a click on the corner turns the page.
    Element* OnLButtonDown(MouseEvent& event) override;
    // Beside the lines: Insert Task.
    Element* OnLButtonDblClk(MouseEvent& event) override;
    int GetHelpId() const override;
    // The lines were placed when the page was filled: the layout only measures the header.
    void PlaceChild(ChildPlacement& placement, Rect& running) override;
    // Shows the tasks from the position's index; the position moves past the last one shown.
    void Fill(PagePosition& position, const ItemSelection& selection) override;
    void SetHighlight(DrawContext& context, const ItemSelection& selection, bool on) override;
    QString GetHeaderText() const override;

    // Every line gets this handler for its checkbox and its menu.
    void SetCompletionHandler(TaskLine::CompletionHandler handler) { onCompletion_ = std::move(handler); }
    // The content rectangle and column a fill of this page uses, measured in `context`.
    TaskPageLayout LayoutFor(DrawContext& context, const CItem* selected);
    int FirstIndex() const { return first_; }
    int LineCount() const { return ChildCount(); }
    TaskLine* Line(int index) const { return static_cast<TaskLine*>(ChildAt(index)); }
    // The line showing `item`, or none.
    TaskLine* LineOf(const CItem* item) const;

private:
    const TaskList* tasks_;
    DrawContext* measure_;
    TaskLine::CompletionHandler onCompletion_;
    int first_ = 0;
};
