#include "data/item_store.h"

#include "data/archive.h"

#include <algorithm>
#include <unordered_set>

ItemStore::~ItemStore() = default;

int ItemStore::IndexOf(const CItem* item) const {
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == item)
            return static_cast<int>(i);
    }
    return -1;
}

CItem* ItemStore::Insert(std::unique_ptr<CItem> item) {
    if (!item || !Accepts(*item))
        return nullptr;
    CItem* raw = item.get();
    if (items_.empty() || !Precedes(*raw, *items_.back())) {
        items_.push_back(std::move(item));
    } else {
        const auto place = std::upper_bound(
            items_.begin(), items_.end(), raw,
            [this](const CItem* value, const std::unique_ptr<CItem>& e) { return Precedes(*value, *e); });
        items_.insert(place, std::move(item));
    }
    NoteChanged();
    OnInserted(*raw);
    return raw;
}

std::vector<CItem*> ItemStore::InsertAll(std::vector<std::unique_ptr<CItem>> items) {
    std::vector<CItem*> added;
    added.reserve(items.size());
    items_.reserve(items_.size() + items.size());
    const auto held = static_cast<Items::difference_type>(items_.size());
    for (auto& item : items) {
        if (!item || !Accepts(*item))
            continue;
        added.push_back(item.get());
        items_.push_back(std::move(item));
    }
    // Sort the new records alone, then merge: both steps are stable, so records already held stay before
    // new ones that compare equal, and equal new ones keep the order they came in.
    SortRange(items_.begin() + held, items_.end());
    std::inplace_merge(items_.begin(), items_.begin() + held, items_.end(),
                       [this](const std::unique_ptr<CItem>& a, const std::unique_ptr<CItem>& b) {
                           return Precedes(*a, *b);
                       });
    NoteChanged();
    OnInsertedAll(added);
    return added;
}

void ItemStore::SortRange(Items::iterator first, Items::iterator last) const {
    const auto precedes = [this](const std::unique_ptr<CItem>& a, const std::unique_ptr<CItem>& b) {
        return Precedes(*a, *b);
    };
    // Records read from a file are usually in order already, in the opposite order (written by a program
    // that keeps them the other way round), or in a few ordered runs (written under another collation,
    // which places accented or lower-case names elsewhere). Finding the runs costs one comparison each.
    constexpr size_t kMaxRuns = 8;
    std::vector<Items::iterator> runs{first};
    bool descending = true;
    for (auto it = first; it != last && std::next(it) != last; ++it) {
        const bool before = precedes(*std::next(it), *it);
        descending = descending && before;
        if (before && runs.size() <= kMaxRuns)
            runs.push_back(std::next(it));
        if (!descending && runs.size() > kMaxRuns)
            break;
    }
    if (runs.size() == 1)
        return;
    // Strictly descending: no two compare equal, so turning the run round is the stable order.
    if (descending) {
        std::reverse(first, last);
        return;
    }
    if (runs.size() > kMaxRuns) {
        Sort(first, last);
        return;
    }
    // Merging neighbouring runs keeps equal records in the order they came.
    runs.push_back(last);
    while (runs.size() > 2) {
        std::vector<Items::iterator> merged;
        for (size_t i = 0; i + 2 < runs.size(); i += 2) {
            std::inplace_merge(runs[i], runs[i + 1], runs[i + 2], precedes);
            merged.push_back(runs[i]);
        }
        if (runs.size() % 2 == 0)
            merged.push_back(runs[runs.size() - 2]);
        merged.push_back(last);
        runs = std::move(merged);
    }
}

void ItemStore::Sort(Items::iterator first, Items::iterator last) const {
    std::stable_sort(first, last, [this](const std::unique_ptr<CItem>& a, const std::unique_ptr<CItem>& b) {
        return Precedes(*a, *b);
    });
}

void ItemStore::OnInsertedAll(const std::vector<CItem*>& added) {
    for (CItem* item : added)
        OnInserted(*item);
}

CItem* ItemStore::Replace(const CItem* old, std::unique_ptr<CItem> item) {
    Remove(old);
    return Insert(std::move(item));
}

std::unique_ptr<CItem> ItemStore::Take(const CItem* item) {
    const auto found = std::find_if(items_.begin(), items_.end(),
                                    [item](const std::unique_ptr<CItem>& e) { return e.get() == item; });
    if (found == items_.end())
        return nullptr;
    OnRemoving(**found);
    std::unique_ptr<CItem> taken = std::move(*found);
    items_.erase(found);
    NoteChanged();
    return taken;
}

ItemStore::Items ItemStore::TakeAll(const std::vector<CItem*>& items) {
    if (items.size() == 1) {
        Items taken;
        if (std::unique_ptr<CItem> one = Take(items.front()))
            taken.push_back(std::move(one));
        return taken;
    }
    const std::unordered_set<const CItem*> wanted(items.begin(), items.end());
    const auto gone = std::stable_partition(items_.begin(), items_.end(),
                                            [&wanted](const auto& e) { return !wanted.contains(e.get()); });
    for (auto it = gone; it != items_.end(); ++it)
        OnRemoving(**it);
    Items taken(std::make_move_iterator(gone), std::make_move_iterator(items_.end()));
    items_.erase(gone, items_.end());
    NoteChanged();
    return taken;
}

void ItemStore::Clear() {
    OnClearing();
    items_.clear();
    NoteChanged();
    OnCleared();
}

void ItemStore::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        for (int i = 0; i < reservedBlocks_; ++i)
            ar.WriteReservedWide();
        for (const auto& item : items_) {
            if (IsStored(*item))
                ar.WriteObject(item.get());
        }
        ar.WriteObject(nullptr);
        return;
    }
    InsertAll(ReadRecords(ar));
}

std::vector<std::unique_ptr<CItem>> ItemStore::ReadRecords(CArchive& ar) const {
    for (int i = 0; i < reservedBlocks_; ++i)
        ar.SkipReservedWide();
    // Gathered, then placed with one sort: a file written in another order (by another program, or under
    // another collation) must not cost a search and a shift per record.
    std::vector<std::unique_ptr<CItem>> read;
    while (std::unique_ptr<CObject> object = ar.ReadObject()) {
        // A record of another section's class here is damage, not something to show.
        CItem* item = object->AsItem();
        if (!item || !Accepts(*item))
            throw FileError(FileError::Cause::BadClass, ar.Path());
        object.release();
        read.push_back(std::unique_ptr<CItem>(item));
        if (read.size() > static_cast<size_t>(maxRecords_))
            throw FileError(FileError::Cause::TooManyRecords, ar.Path());
    }
    return read;
}
