/*
 * Opens the modal editor for a diary event, a task or an address, built on the stack from the
 * request; exec's result is dropped, since edits leave through the request's apply callback.
 */
#include "sections/planner_sheets.h"

#include "data/address.h"
#include "data/diary_event.h"
#include "data/task.h"
#include "dialogs/address_property_sheet.h"
#include "dialogs/diary_event_dialog.h"
#include "dialogs/task_property_sheet.h"

#include <QGuiApplication>

namespace {

void RunDiaryEventDialog(const ItemSheetRequest& request) {
    CDiaryEventDialog dialog(request.Edited<CDiaryEvent>(), request.date, request.apply, request.parent,
                             request.mode);
    dialog.exec();
}

void RunTaskPropertySheet(const ItemSheetRequest& request) {
    CTaskPropertySheet sheet(request.Edited<CTask>(), request.apply, request.parent);
    sheet.exec();
}

// Shift held as the sheet opens asks for the other size of page.
void RunAddressPropertySheet(const ItemSheetRequest& request) {
    // queryKeyboardModifiers reads the keyboard as it is now, where keyboardModifiers would give
    // the state at the last event received.
    const bool shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    CAddressPropertySheet sheet(request.Edited<CAddress>(), request.apply, request.parent,
                                CAddressPropertySheet::LargeRequested(shift));
    sheet.exec();
}

} // namespace

ItemSheets PlannerSheets() {
    // The order matters: the three runners share one signature, so swapping two would still
    // compile.
    return {RunDiaryEventDialog, RunTaskPropertySheet, RunAddressPropertySheet};
}
