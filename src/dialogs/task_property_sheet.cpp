/*
 * Joins the details page to the generic item sheet: the constructor adds the page, BuildItem turns
 * its saved fields into a new task, and SameAsEdited compares such a task with the edited one. The
 * page index lives in one static shared by these sheets.
 */
#include "dialogs/task_property_sheet.h"

#include "data/task.h"
#include "dialogs/help.h"
#include "dialogs/task_details_page.h"
#include "resources/strings.h"

namespace {

// The base class gets both the value, to start from, and the address of this static, which
// therefore has to outlive each sheet.
int& PageIndexStore() {
    static int page = 0;
    return page;
}

} // namespace

CTaskPropertySheet::CTaskPropertySheet(const CTask* task, ApplyItemFunction owner, QWidget* parent)
    : CItemPropertySheet(std::move(owner), task, StringId::TaskCaption, HelpId::TaskTabs, parent,
                         PageIndexStore(), &PageIndexStore()),
      details_(new CTaskDetailsPage(this, task)) {
    AddPage(details_);
}

int CTaskPropertySheet::RememberedPage() {
    return PageIndexStore();
}

std::unique_ptr<CItem> CTaskPropertySheet::BuildItem() {
    auto task = std::make_unique<CTask>(details_->GetFields(), details_->IsCompleted());
    // The sheet has no reminder page: the edited task's reminder goes on unchanged.
    if (const auto* edited = dynamic_cast<const CTask*>(EditedItem()); edited && edited->Reminder())
        task->SetReminder(edited->Reminder()->CloneReminder());
    // The reminder was cloned, so the new task owns its own copy and the edited task keeps its
    // reminder.
    return task;
}

bool CTaskPropertySheet::SameAsEdited(const CItem* built, const CItem* edited) const {
    const auto* builtTask = dynamic_cast<const CTask*>(built);
    const auto* editedTask = dynamic_cast<const CTask*>(edited);
    // A null or non-task item on either side fails its cast and counts as different.
    return builtTask && editedTask && builtTask->IsSameAs(*editedTask);
}
