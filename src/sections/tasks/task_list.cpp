/*
 * Builds the ordered task lists that pages are laid out from, and compares two of them. The lists
 * hold plain pointers taken from the store and own nothing, so a list must not be read once one of
 * its tasks is destroyed. Without a store they are empty.
 */
#include "sections/tasks/task_list.h"

#include "data/event_stores.h"
#include "data/task.h"
#include "platform/setting_entries.h"

#include <algorithm>

TaskViewOptions ReadTaskViewOptions() {
    TaskViewOptions options;
    options.hideCompleted = Settings::Read(Settings::kHideCompletedTasks);
    options.byPriority = Settings::Read(Settings::kTasksByPriority);
    return options;
}

void WriteTaskViewOptions(const TaskViewOptions& options) {
    Settings::Write(Settings::kHideCompletedTasks, options.hideCompleted);
    Settings::Write(Settings::kTasksByPriority, options.byPriority);
}

TaskList TaskList::InStoreOrder(const TaskStore* store) {
    TaskList list;
    const int count = store ? store->size() : 0;
    list.tasks_.reserve(size_t(count));
    for (int i = 0; i < count; ++i)
        list.tasks_.push_back(store->TaskAt(i));
    return list;
}

TaskList TaskList::ForScreen(const TaskStore* store, const TaskViewOptions& options) {
    TaskList list = InStoreOrder(store);
    std::vector<CTask*>& tasks = list.tasks_;
    if (options.hideCompleted)
        std::erase_if(tasks, [](const CTask* task) { return task->IsCompleted(); });
    // Stable: tasks alike keep the store's order (due date, then priority).
    std::stable_sort(tasks.begin(), tasks.end(), [&options](const CTask* a, const CTask* b) {
        // Completion outranks priority: open A (2), completed B (1) and open C (1) sort by
        // priority as C, A, B.
        if (a->IsCompleted() != b->IsCompleted())
            return b->IsCompleted();
        return options.byPriority && a->Priority() < b->Priority();
    });
    return list;
}

int TaskList::IndexOf(const CItem* item) const {
    const auto it = std::find(tasks_.begin(), tasks_.end(), item);
    return it == tasks_.end() ? -1 : int(it - tasks_.begin());
}

int TaskList::FirstDifference(const TaskList& other) const {
    // Pointers are compared, so a task changed in place goes unnoticed. A, B, C against A, C gives
    // 1; A, B against A, B, C gives 2.
    const auto [mine, theirs] =
        std::mismatch(tasks_.begin(), tasks_.end(), other.tasks_.begin(), other.tasks_.end());
    return int(mine - tasks_.begin());
}
