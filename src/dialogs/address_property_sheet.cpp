#include "dialogs/address_property_sheet.h"

#include "data/address.h"
#include "dialogs/address_pages.h"
#include "dialogs/help.h"
#include "platform/setting_entries.h"
#include "resources/strings.h"

namespace {

// The sheet has one page, so the page it closes on is always the first; kept for the sheet's sake.
int& PageIndexStore() {
    static int page = 0;
    return page;
}

AddressFields FieldsOf(const CAddress* address) {
    return address ? address->Fields() : CAddressPropertySheet::EmptyFields();
}

} // namespace

CAddressPropertySheet::CAddressPropertySheet(const CAddress* address, ApplyItemFunction owner,
                                             QWidget* parent, bool large)
    : CItemPropertySheet(std::move(owner), address, StringId::AddressCaption, HelpId::AddressTabs, parent, 0,
                         &PageIndexStore()) {
    const AddressFields fields = FieldsOf(address);
    large_ = large || NeedsLargePage(fields);
    if (large_)
        page_ = new CLargeAddressPage(this, fields);
    else
        page_ = new CSmallAddressPage(this, fields);
    AddPage(page_);
}

bool CAddressPropertySheet::LargeRequested(bool shiftHeld) {
    const bool large = Settings::Read(Settings::kLargeAddressDialog);
    return large != shiftHeld;
}

bool CAddressPropertySheet::NeedsLargePage(const AddressFields& fields) {
    const auto has = [&fields](int index) { return !fields.texts[index].isEmpty(); };
    // The small page's one name field holds the person's names when the address is shown by name and the
    // company when it is shown by company; whatever else it holds would be lost there.
    const bool names = has(AddressFields::FirstName) || has(AddressFields::LastName);
    const bool hidden = fields.showAs == CAddress::ByCompany ? names : has(AddressFields::Company);
    return hidden || has(AddressFields::Salutation) || has(AddressFields::Position) ||
           has(AddressFields::Number1 + 2) || has(AddressFields::Number1 + 3);
}

AddressFields CAddressPropertySheet::EmptyFields() {
    AddressFields fields;
    fields.labels = {1, 0, 0, 0};
    fields.showAs = CAddress::ByName;
    return fields;
}

std::unique_ptr<CItem> CAddressPropertySheet::BuildItem() {
    AddressFields fields = EmptyFields();
    page_->FillFields(fields);
    return std::make_unique<CAddress>(fields);
}

bool CAddressPropertySheet::SameAsEdited(const CItem* built, const CItem* edited) const {
    const auto* builtAddress = dynamic_cast<const CAddress*>(built);
    const auto* editedAddress = dynamic_cast<const CAddress*>(edited);
    return builtAddress && editedAddress && builtAddress->IsSameAs(*editedAddress);
}
