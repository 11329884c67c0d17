#include "sections/addresses/address_sheet.h"

#include "data/address.h"
#include "dialogs/address_property_sheet.h"

#include <QGuiApplication>

namespace {

// The property sheet the planner runs: modal, handing each built address to the section as it is
// applied. Shift held as it opens asks for the other size of page.
void RunAddressPropertySheet(const AddressSheetRequest& request) {
    auto apply = [&request](std::unique_ptr<CItem> item, bool replacing) {
        if (auto* address = dynamic_cast<CAddress*>(item.get())) {
            item.release();
            request.apply(std::unique_ptr<CAddress>(address), replacing);
        }
    };
    const bool shift = QGuiApplication::queryKeyboardModifiers() & Qt::ShiftModifier;
    CAddressPropertySheet sheet(request.address, apply, request.parent,
                                CAddressPropertySheet::LargeRequested(shift));
    sheet.exec();
}

AddressSheet& Sheet() {
    static AddressSheet sheet = RunAddressPropertySheet;
    return sheet;
}

} // namespace

void SetAddressSheet(AddressSheet sheet) {
    Sheet() = std::move(sheet);
}

void RestoreDefaultAddressSheet() {
    Sheet() = RunAddressPropertySheet;
}

const AddressSheet& CurrentAddressSheet() {
    return Sheet();
}
