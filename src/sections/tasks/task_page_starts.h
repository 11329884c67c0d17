#pragma once
// Where the Tasks pages begin. Lines differ in height, so the only way to know where a page pair starts is
// to fill pages from the first task on; the starts found are kept, so that turning back or going to a task
// deep in a long list measures each line once, not at every turn. The section keeps them for every pair it
// makes, so that opening the Tasks again at the end does not measure the list again. They are forgotten
// from the place where the list changes, and entirely when anything else a line's height rests on does.
#include "datetime/time_value.h"
#include "platform/gui/rect.h"
#include "sections/tasks/task_list.h"

#include <QtGlobal>

#include <functional>
#include <vector>

class DrawContext;

// What page starts were found for: they hold while every part stays the same.
struct TaskPageKey {
    const DrawContext* measure = nullptr; // the context the lines were measured in
    Rect pair;                            // the pair's rectangle
    TimeValue today = kNoDate;            // a due date's form and colour follow the day
    TaskViewOptions options;
    quint64 listedAt = 0; // the task store's revision the list was made from
    bool operator==(const TaskPageKey&) const = default;
};

class TaskPageStarts {
public:
    // The index after one page filled from `from` (one past the end of the list when the list ran out).
    using FillPage = std::function<int(int from)>;

    // Forgets every start.
    void Forget();
    // Forgets every start unless they were found for `key`; they are for `key` from now on.
    void HoldFor(const TaskPageKey& key);
    // The list made for `was` changed from `index` on, and `now` is the changed list's key. Starts found
    // for `was` at or before the index still hold, since those pages were filled from the tasks before
    // it, which did not change; starts found for another key are left to HoldFor to forget.
    void Follow(const TaskPageKey& was, const TaskPageKey& now, int index);
    // The first index of the page pair that holds `index`; an index at or past `endIndex` (one past the
    // last task) gives the last pair.
    int PairStartOf(int index, int endIndex, const FillPage& fill);
    // The first index of the pair before the one that holds `index`; 0 from the first pair.
    int PreviousPairStart(int index, int endIndex, const FillPage& fill);
    // The pages whose starts are known.
    int KnownStarts() const { return int(starts_.size()); }

private:
    // The page (an even number: pairs begin on left pages) of the pair that holds `index`.
    int PairPageOf(int index, int endIndex, const FillPage& fill);

    std::vector<int> starts_{0};
    TaskPageKey key_;
};
