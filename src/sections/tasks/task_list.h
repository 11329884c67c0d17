#pragma once
// The tasks a Tasks page lays out, in the order it shows them. On the screen open tasks come first and
// completed ones after them (or not at all, as the user chose), either in the list's own order or by
// priority first; a printout keeps the list's order.
#include <vector>

class CItem;
class CTask;
class TaskStore;

// The choices of the View menu while the Tasks are shown ("Settings"/"HideCompletedTasks" and
// "Settings"/"TasksByPriority", both off by default).
struct TaskViewOptions {
    bool hideCompleted = false;
    bool byPriority = false;
    bool operator==(const TaskViewOptions&) const = default;
};
TaskViewOptions ReadTaskViewOptions();
void WriteTaskViewOptions(const TaskViewOptions& options);

class TaskList {
public:
    TaskList() = default;
    // Every task, in the store's order.
    static TaskList InStoreOrder(const TaskStore* store);
    // The screen's list: open tasks, then the completed ones unless they are hidden.
    static TaskList ForScreen(const TaskStore* store, const TaskViewOptions& options);

    int size() const { return int(tasks_.size()); }
    bool empty() const { return tasks_.empty(); }
    CTask* TaskAt(int index) const { return tasks_[size_t(index)]; }
    // The place of a task in the list, or -1 (not a task of the list, or hidden).
    int IndexOf(const CItem* item) const;
    // The first place at which the two lists differ (the shorter one's size when one begins the other).
    int FirstDifference(const TaskList& other) const;

private:
    std::vector<CTask*> tasks_;
};
