#pragma once

#include "data/item_store.h"

#include <QCollator>

class CAddress;

// The address book: by sort letter (A to Z, then everything else), then by display name compared without
// regard to case in the user's locale.
class AddressStore : public ItemStore {
public:
    AddressStore();
    bool Accepts(const CItem& item) const override;
    CAddress* AddressAt(int index) const;

protected:
    bool Precedes(const CItem& a, const CItem& b) const override;

private:
    QCollator collator_;
};
