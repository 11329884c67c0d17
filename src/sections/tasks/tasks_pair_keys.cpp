// The Tasks pair's keys: Up and Down move the selection from task to task, turning the pages at their
// edge; Home and End select the first and last task shown; Space ticks the selected task or clears its
// tick.
#include "sections/tasks/tasks_pair.h"

#include "binder/item_selection.h"
#include "data/task.h"
#include "sections/tasks/tasks_position.h"

#include <algorithm>

void TasksPair::SelectIndex(int index) {
    if (shown_.empty())
        return;
    index = std::clamp(index, 0, shown_.size() - 1);
    CTask* task = shown_.TaskAt(index);
    if (!IsItemShown(task)) {
        TasksPosition position(SectionId::Tasks, index);
        GoTo(position);
    }
    Select(ItemSelection(task));
}

void TasksPair::OnKeyDown(KeyEvent& event) {
    if (shown_.empty())
        return;
    const int selected = Selection().Item() ? shown_.IndexOf(Selection().Item()) : -1;
    const int lastShown = std::min(EndIndex(), shown_.size()) - 1;
    switch (event.key) {
    case Qt::Key_Up:
        SelectIndex(selected < 0 ? FirstIndex() : selected - 1);
        break;
    case Qt::Key_Down:
        SelectIndex(selected < 0 ? FirstIndex() : selected + 1);
        break;
    case Qt::Key_Home:
        SelectIndex(FirstIndex());
        break;
    case Qt::Key_End:
        SelectIndex(lastShown);
        break;
    case Qt::Key_Space:
        if (selected >= 0 && event.modifiers == Qt::NoModifier) {
            CTask* task = shown_.TaskAt(selected);
            SetCompleted(task, !task->IsCompleted());
        }
        break;
    default:
        break;
    }
}
