#pragma once

#include "data/item.h"
#include "data/time_key_sort.h"

#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class CArchive;

// An owned list of records kept in the store's order. A new record goes after the records it compares
// equal to; records read from a file are gathered and placed with one sort. Derived stores give the order,
// the records they accept and the insertion hooks.
class ItemStore {
public:
    using Items = std::vector<std::unique_ptr<CItem>>;

    virtual ~ItemStore();
    ItemStore(const ItemStore&) = delete;
    ItemStore& operator=(const ItemStore&) = delete;

    int size() const { return static_cast<int>(items_.size()); }
    bool empty() const { return items_.empty(); }
    CItem* at(int index) const { return items_[static_cast<size_t>(index)].get(); }
    Items::const_iterator begin() const { return items_.begin(); }
    Items::const_iterator end() const { return items_.end(); }
    // The index of a record, or -1.
    int IndexOf(const CItem* item) const;

    // Places a record in order and runs the insertion hook; returns it, or none (and destroys it) when the
    // store does not hold records of its class.
    CItem* Insert(std::unique_ptr<CItem> item);
    // Places many records at once with one sort (records of other classes are dropped); returns those
    // placed, in the order they came.
    std::vector<CItem*> InsertAll(std::vector<std::unique_ptr<CItem>> items);
    // Destroys `old` (when held) and inserts `item` in its place in the order.
    CItem* Replace(const CItem* old, std::unique_ptr<CItem> item);
    // Takes a record out; none when the store does not hold it.
    std::unique_ptr<CItem> Take(const CItem* item);
    bool Remove(const CItem* item) { return Take(item) != nullptr; }
    // Takes many records out in one pass, in store order; records the store does not hold are passed by.
    Items TakeAll(const std::vector<CItem*>& items);
    void Clear();

    // The most records a file may give this store: what a damaged file can make is bounded by memory,
    // not only by its bytes (a bare record takes a few bytes on disk and a hundred in memory).
    int MaxRecords() const { return maxRecords_; }
    // Counts the changes to the records held and their order, so that what was worked out from them can
    // tell whether it still holds.
    quint64 Revision() const { return revision_; }

    virtual bool Accepts(const CItem& item) const = 0;
    // Writes or reads the store: its reserved blocks, the stored records in order, the null reference.
    // Reading more than MaxRecords() records fails (too many records) and adds none.
    void Serialize(CArchive& ar);
    // The records a loading archive holds for this store, checked as Serialize checks them, in the order
    // they came: not yet placed in the store.
    std::vector<std::unique_ptr<CItem>> ReadRecords(CArchive& ar) const;

protected:
    ItemStore(int reservedBlocks, int maxRecords)
        : reservedBlocks_(reservedBlocks), maxRecords_(maxRecords) {}

    // True when `a` belongs strictly before `b`.
    virtual bool Precedes(const CItem& a, const CItem& b) const = 0;
    // Records that are shown but never written (transient ones).
    virtual bool IsStored(const CItem&) const { return true; }
    // Puts records out of order into the store's order, keeping equal records in their order. The base
    // compares records with Precedes; a store whose order rests on one value per record sorts by that.
    virtual void Sort(Items::iterator first, Items::iterator last) const;
    // Sorts by a key taken once from each record: keys side by side compare far faster than records
    // spread over memory. `before(x, y)` must agree with Precedes on the records the keys came from.
    template <class KeyOf, class Before>
    static void SortByKey(Items::iterator first, Items::iterator last, KeyOf keyOf, Before before);
    // The same for a time key (see time_key_sort.h), sorted in linear time.
    template <class KeyOf>
    static void SortByTimeKey(Items::iterator first, Items::iterator last, KeyOf keyOf);
    // Puts the records in the order of the sorted (key, index) pairs.
    template <class Keyed>
    static void Rearrange(Items::iterator first, const Keyed& keyed);
    virtual void OnInserted(CItem&) {}
    // After InsertAll, with the records it added in the order they came; runs OnInserted for each.
    virtual void OnInsertedAll(const std::vector<CItem*>& added);
    virtual void OnRemoving(CItem&) {}
    virtual void OnClearing() {}
    virtual void OnCleared() {}
    // A derived store that changes `items_` itself says so.
    void NoteChanged() { ++revision_; }

    Items items_;

private:
    void SortRange(Items::iterator first, Items::iterator last) const;
    template <class KeyOf>
    static auto KeysOf(Items::iterator first, Items::iterator last, KeyOf keyOf);

    int reservedBlocks_;
    int maxRecords_;
    quint64 revision_ = 0;
};

template <class KeyOf>
auto ItemStore::KeysOf(Items::iterator first, Items::iterator last, KeyOf keyOf) {
    using Key = std::invoke_result_t<KeyOf, const CItem&>;
    std::vector<std::pair<Key, size_t>> keyed;
    keyed.reserve(static_cast<size_t>(last - first));
    for (auto it = first; it != last; ++it)
        keyed.emplace_back(keyOf(**it), static_cast<size_t>(it - first));
    return keyed;
}

template <class Keyed>
void ItemStore::Rearrange(Items::iterator first, const Keyed& keyed) {
    Items sorted;
    sorted.reserve(keyed.size());
    for (const auto& entry : keyed)
        sorted.push_back(std::move(first[static_cast<std::ptrdiff_t>(entry.second)]));
    std::move(sorted.begin(), sorted.end(), first);
}

template <class KeyOf, class Before>
void ItemStore::SortByKey(Items::iterator first, Items::iterator last, KeyOf keyOf, Before before) {
    auto keyed = KeysOf(first, last, keyOf);
    std::stable_sort(keyed.begin(), keyed.end(),
                     [&before](const auto& a, const auto& b) { return before(a.first, b.first); });
    Rearrange(first, keyed);
}

template <class KeyOf>
void ItemStore::SortByTimeKey(Items::iterator first, Items::iterator last, KeyOf keyOf) {
    auto keyed = KeysOf(first, last, keyOf);
    ::SortByTimeKey(keyed);
    Rearrange(first, keyed);
}
