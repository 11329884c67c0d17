#pragma once

#include "data/item.h"

#include <memory>
#include <vector>

class CArchive;

// An owned list of records kept in the store's order. A new record goes after the records it compares
// equal to; records read from a file (written in store order) are appended without a search. Derived
// stores give the order, the records they accept and the insertion hook.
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
    // Places many records at once with one sort (records of other classes are dropped).
    void InsertAll(std::vector<std::unique_ptr<CItem>> items);
    // Destroys `old` (when held) and inserts `item` in its place in the order.
    CItem* Replace(const CItem* old, std::unique_ptr<CItem> item);
    // Takes a record out; none when the store does not hold it.
    std::unique_ptr<CItem> Take(const CItem* item);
    bool Remove(const CItem* item) { return Take(item) != nullptr; }
    void Clear();

    virtual bool Accepts(const CItem& item) const = 0;
    // Writes or reads the store: its reserved blocks, the stored records in order, the null reference.
    void Serialize(CArchive& ar);

protected:
    explicit ItemStore(int reservedBlocks) : reservedBlocks_(reservedBlocks) {}

    // True when `a` belongs strictly before `b`.
    virtual bool Precedes(const CItem& a, const CItem& b) const = 0;
    // Records that are shown but never written (transient ones).
    virtual bool IsStored(const CItem&) const { return true; }
    virtual void OnInserted(CItem&) {}
    virtual void OnRemoving(CItem&) {}
    virtual void OnClearing() {}
    virtual void OnCleared() {}

    Items items_;

private:
    int reservedBlocks_;
};
