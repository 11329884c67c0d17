#include "data/address_store.h"

#include "data/address.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A name with its case folded. Most names are ASCII, whose folding is only A-Z to a-z, done here in one
// pass: the general folding looks every character up and costs more than the sort key itself.
QString CaseFolded(const QString& name) {
    QString folded(name.size(), Qt::Uninitialized);
    QChar* out = folded.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80)
            return name.toCaseFolded();
        out[i] = QChar(c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c);
    }
    return folded;
}

} // namespace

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
    // Letter 27, for names outside A to Z, puts them after Z.
    if (x.SortLetter() != y.SortLetter())
        return x.SortLetter() < y.SortLetter();
    return collator_.compare(x.DisplayName(), y.DisplayName()) < 0;
}

void AddressStore::Sort(Items::iterator first, Items::iterator last) const {
    // The names are taken in the order the records came, as they lie in memory, and grouped by letter; then
    // each letter's names are sorted by their collation keys, made and compared together while they are in
    // the cache. Keys spread over the whole book make every comparison a wait for memory.
    struct Name {
        int letter;
        QString folded;
        size_t index;
    };
    std::vector<Name> names;
    names.reserve(size_t(last - first));
    for (auto it = first; it != last; ++it) {
        const auto& address = static_cast<const CAddress&>(**it);
        names.push_back({address.SortLetter(), CaseFolded(address.DisplayName()), size_t(it - first)});
    }
    std::stable_sort(names.begin(), names.end(),
                     [](const Name& a, const Name& b) { return a.letter < b.letter; });
    std::vector<std::pair<int, size_t>> order; // (letter, index) in the sorted order, as Rearrange takes it
    order.reserve(names.size());
    std::vector<std::pair<QCollatorSortKey, size_t>> keyed;
    for (auto run = names.begin(); run != names.end();) {
        const int letter = run->letter;
        const auto end =
            std::find_if(run, names.end(), [letter](const Name& n) { return n.letter != letter; });
        keyed.clear();
        for (auto it = run; it != end; ++it)
            keyed.emplace_back(collator_.sortKey(it->folded), it->index);
        std::stable_sort(keyed.begin(), keyed.end(),
                         [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
        for (const auto& entry : keyed)
            order.emplace_back(letter, entry.second);
        run = end;
    }
    Rearrange(first, order);
}
