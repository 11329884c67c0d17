#include "sections/tasks/task_sheet.h"

#include "data/task.h"
#include "dialogs/task_property_sheet.h"

namespace {

// The property sheet the planner runs: modal, handing each built task to the section as it is applied.
void RunTaskPropertySheet(const TaskSheetRequest& request) {
    auto apply = [&request](std::unique_ptr<CItem> item, bool replacing) {
        if (auto* task = dynamic_cast<CTask*>(item.get())) {
            item.release();
            request.apply(std::unique_ptr<CTask>(task), replacing);
        }
    };
    CTaskPropertySheet sheet(request.task, apply, request.parent);
    sheet.exec();
}

TaskSheet& Sheet() {
    static TaskSheet sheet = RunTaskPropertySheet;
    return sheet;
}

} // namespace

void SetTaskSheet(TaskSheet sheet) {
    Sheet() = std::move(sheet);
}

const TaskSheet& CurrentTaskSheet() {
    return Sheet();
}
