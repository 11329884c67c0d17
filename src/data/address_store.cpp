#include "data/address_store.h"

#include "data/address.h"

AddressStore::AddressStore() : ItemStore(1, kMaxAddresses) {
    collator_.setCaseSensitivity(Qt::CaseInsensitive);
}

bool AddressStore::Accepts(const CItem& item) const {
    return item.Kind() == ItemKind::Address;
}

CAddress* AddressStore::AddressAt(int index) const {
    return static_cast<CAddress*>(at(index));
}

bool AddressStore::Precedes(const CItem& a, const CItem& b) const {
    const auto& x = static_cast<const CAddress&>(a);
    const auto& y = static_cast<const CAddress&>(b);
    if (x.SortLetter() != y.SortLetter())
        return x.SortLetter() < y.SortLetter();
    return collator_.compare(x.DisplayName(), y.DisplayName()) < 0;
}

void AddressStore::Sort(Items::iterator first, Items::iterator last) const {
    SortByKey(
        first, last,
        [this](const CItem& item) {
            const auto& address = static_cast<const CAddress&>(item);
            return std::pair(address.SortLetter(), collator_.sortKey(address.DisplayName().toCaseFolded()));
        },
        [](const auto& x, const auto& y) {
            if (x.first != y.first)
                return x.first < y.first;
            return x.second.compare(y.second) < 0;
        });
}
