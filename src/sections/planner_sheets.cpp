#include "sections/planner_sheets.h"

#include "data/address.h"
#include "data/diary_event.h"
#include "data/task.h"
#include "dialogs/address_property_sheet.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/task_property_sheet.h"

#include <QGuiApplication>

namespace {

// The dialogs build plain records: each is handed on as the kind the section stores.
template <class Record>
CItemPropertySheet::ApplyItemFunction
ApplyAs(const std::function<void(std::unique_ptr<Record>, bool)>& apply) {
    return [&apply](std::unique_ptr<CItem> item, bool replacing) {
        if (auto* record = dynamic_cast<Record*>(item.get())) {
            item.release();
            apply(std::unique_ptr<Record>(record), replacing);
        }
    };
}

void RunDiaryEventDialog(const EventSheetRequest& request) {
    CDiaryEventDialog dialog(request.event, request.date, ApplyAs(request.apply), request.parent,
                             static_cast<int>(request.mode));
    dialog.exec();
}

void RunTaskPropertySheet(const TaskSheetRequest& request) {
    CTaskPropertySheet sheet(request.task, ApplyAs(request.apply), request.parent);
    sheet.exec();
}

// Shift held as the sheet opens asks for the other size of page.
void RunAddressPropertySheet(const AddressSheetRequest& request) {
    const bool shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    CAddressPropertySheet sheet(request.address, ApplyAs(request.apply), request.parent,
                                CAddressPropertySheet::LargeRequested(shift));
    sheet.exec();
}

} // namespace

ItemSheets PlannerSheets() {
    return {RunDiaryEventDialog, RunTaskPropertySheet, RunAddressPropertySheet};
}
