// The Tasks pair's keys: Up and Down move the selection from task to task, turning the pages at their
// edge; Home and End select the first and last task shown; Space ticks the selected task or clears its
// tick.
#include "sections/tasks/tasks_pair.h"

#include "binder/item_selection.h"
#include "data/event_stores.h"
#include "data/task.h"
#include "sections/tasks/tasks_position.h"

#include <algorithm>

void TasksPair::SelectIndex(int index) {
    TaskStore* store = Store();
    if (!store || store->empty())
        return;
    index = std::clamp(index, 0, store->size() - 1);
    CTask* task = store->TaskAt(index);
    if (!IsItemShown(task)) {
        TasksPosition position(SectionId::Tasks, index);
        GoTo(position);
    }
    Select(ItemSelection(task));
}

void TasksPair::OnKeyDown(KeyEvent& event) {
    TaskStore* store = Store();
    if (!store || store->empty())
        return;
    const int selected = Selection().Item() ? store->IndexOf(Selection().Item()) : -1;
    const int lastShown = std::min(EndIndex(), store->size()) - 1;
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
            CTask* task = store->TaskAt(selected);
            SetCompleted(task, !task->IsCompleted());
        }
        break;
    default:
        break;
    }
}
