#pragma once
// The property sheet of an address: one page, small or large. The caller asks for one size; an address
// that holds more than the small page shows opens on the large page whatever was asked.
#include "data/address_fields.h"
#include "dialogs/item_property_sheet.h"

class CAddress;
class CAddressDetailsPage;

class CAddressPropertySheet : public CItemPropertySheet {
    Q_OBJECT

public:
    // `address` is the stored address to edit (null for a new one).
    CAddressPropertySheet(const CAddress* address, ApplyItemFunction owner, QWidget* parent, bool large);

    // The size the user asks for: the large page when "LargeAddressDialog" is set, unless Shift is held;
    // Shift asks for the other size.
    static bool LargeRequested(bool shiftHeld);
    // True when the small page could not show everything in `fields`.
    static bool NeedsLargePage(const AddressFields& fields);
    // The record of a new address: no texts, the first number a telephone number, shown by name.
    static AddressFields EmptyFields();

    CAddressDetailsPage* DetailsPage() const { return page_; }
    bool IsLarge() const { return large_; }

protected:
    std::unique_ptr<CItem> BuildItem() override;
    bool SameAsEdited(const CItem* built, const CItem* edited) const override;

private:
    bool large_;
    CAddressDetailsPage* page_;
};
