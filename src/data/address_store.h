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
    // Names compared through the collator are taken apart again at each comparison; a sort key made once
    // per address compares as a plain byte string, in the same order. The key is made from the name with
    // its case folded, since a key keeps the case differences the collator's comparison ignores.
    void Sort(Items::iterator first, Items::iterator last) const override;

private:
    QCollator collator_;
};
