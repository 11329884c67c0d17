#pragma once
// The property sheet of a task: one page, Details. It builds a task, which keeps the reminder the edited
// task carried (a task read from a file may have one).
#include "dialogs/item_property_sheet.h"

class CTask;
class CTaskDetailsPage;

class CTaskPropertySheet : public CItemPropertySheet {
    Q_OBJECT

public:
    // `task` is the stored task to edit, or null for a new one.
    CTaskPropertySheet(const CTask* task, ApplyItemFunction owner, QWidget* parent);

    CTaskDetailsPage* Details() const { return details_; }
    // The page the sheet last closed on (always the first: it has one).
    static int RememberedPage();

protected:
    std::unique_ptr<CItem> BuildItem() override;
    bool SameAsEdited(const CItem* built, const CItem* edited) const override;

private:
    CTaskDetailsPage* details_;
};
