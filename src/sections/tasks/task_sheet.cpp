#include "sections/tasks/task_sheet.h"

namespace {

TaskSheet& Sheet() {
    static TaskSheet sheet;
    return sheet;
}

} // namespace

void SetTaskSheet(TaskSheet sheet) {
    Sheet() = std::move(sheet);
}

const TaskSheet& CurrentTaskSheet() {
    return Sheet();
}
