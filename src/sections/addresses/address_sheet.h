#pragma once
// Where the Addresses section opens the property sheet for an address: the address sheet unless another
// function is put in its place (tests answer the requests themselves). With an empty one, Insert and
// Properties do nothing.
#include <functional>
#include <memory>

class CAddress;
class QWidget;

struct AddressSheetRequest {
    QWidget* parent = nullptr;
    // The address to edit (a stored one, not to be changed in place), or none for a new address.
    const CAddress* address = nullptr;
    // Hands a built address to the section, which puts it in place of the edited address when
    // `replacing`, and adds it otherwise.
    std::function<void(std::unique_ptr<CAddress> address, bool replacing)> apply;
};

using AddressSheet = std::function<void(const AddressSheetRequest&)>;

// Puts a function in the sheet's place (an empty function turns editing off).
void SetAddressSheet(AddressSheet sheet);
// Puts the address property sheet back in its place.
void RestoreDefaultAddressSheet();
const AddressSheet& CurrentAddressSheet();
