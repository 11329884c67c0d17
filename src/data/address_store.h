#pragma once

#include "data/item_store.h"

#include <QCollator>

class CAddress;

// The address book: by sort letter (A to Z, then everything else), then by display name compared without
// regard to case in the user's locale.
class AddressStore : public ItemStore {
public:
    // An address holds eleven texts and its packed data: 200,000 of them stay within a few hundred MB.
    static constexpr int kMaxAddresses = 200000;

    AddressStore();
    bool Accepts(const CItem& item) const override;
    CAddress* AddressAt(int index) const;

protected:
    bool Precedes(const CItem& a, const CItem& b) const override;

private:
    QCollator collator_;
};
