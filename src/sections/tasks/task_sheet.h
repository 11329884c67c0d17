#pragma once
// Where the Tasks section opens the property sheet for a task: the task sheet unless another function is
// put in its place (tests answer the requests themselves). With an empty one, Insert and Properties do
// nothing.
#include <functional>
#include <memory>

class CTask;
class QWidget;

struct TaskSheetRequest {
    QWidget* parent = nullptr;
    // The task to edit (a stored one, not to be changed in place), or none for a new task.
    const CTask* task = nullptr;
    // Hands a built task to the section, which puts it in place of the edited task when `replacing`, and
    // adds it otherwise.
    std::function<void(std::unique_ptr<CTask> task, bool replacing)> apply;
};

using TaskSheet = std::function<void(const TaskSheetRequest&)>;

// Puts a function in the sheet's place (an empty function turns editing off).
void SetTaskSheet(TaskSheet sheet);
const TaskSheet& CurrentTaskSheet();
