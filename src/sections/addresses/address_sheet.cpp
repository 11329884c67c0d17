#include "sections/addresses/address_sheet.h"

namespace {

AddressSheet& Sheet() {
    static AddressSheet sheet;
    return sheet;
}

} // namespace

void SetAddressSheet(AddressSheet sheet) {
    Sheet() = std::move(sheet);
}

const AddressSheet& CurrentAddressSheet() {
    return Sheet();
}
