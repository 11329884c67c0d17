#pragma once
// The Tasks section's place: an index into the task list (0 is the first task). The last pair's end lies
// one past the last task, so "at the end" means an index beyond the number of tasks.
#include "binder/page_position.h"

using TasksPosition = ValuePosition<int>;

inline int IndexOfPosition(const PagePosition& position) {
    return TasksPosition::Of(position).value;
}

inline void SetIndexOfPosition(PagePosition& position, int index) {
    TasksPosition::Of(position).value = index;
}
