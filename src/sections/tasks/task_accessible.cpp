// What a task line tells a screen reader: its checkbox is its completion.
#include "binder/accessible_description.h"
#include "data/task.h"
#include "resources/strings.h"
#include "sections/tasks/task_line.h"

void TaskLine::Describe(AccessibleDescription& description) const {
    CheckboxLine::Describe(description);
    if (const CTask* task = Task(); task && task->IsCompleted())
        description.AddNote(LoadString(StringId::CompletedNote));
    if (overdue_)
        description.AddNote(LoadString(StringId::OverdueNote));
}
