/*
 * Collects store swaps and mark settings, then carries them all out in Apply. Each swap keeps
 * plain pointers to the records in the store and owns the ones outside it; Apply trades the two
 * groups, which leaves the swap ready for the opposite direction. Marks work the same way, with
 * the value to set next kept in place of the one just set.
 */
#include "data/record_change.h"

#include "data/tessarine_doc.h"

#include <algorithm>
#include <unordered_set>

namespace {

// The index of the first record of the store that is one of `records`.
int FirstIndexOf(const ItemStore& store, const std::vector<CItem*>& records) {
    // INT_MAX stands for "none", so that std::min in Apply ignores it.
    if (records.empty())
        return INT_MAX;
    if (records.size() == 1) {
        const int index = store.IndexOf(records.front());
        return index < 0 ? INT_MAX : index;
    }
    const std::unordered_set<const CItem*> wanted(records.begin(), records.end());
    for (int i = 0; i < store.size(); ++i)
        if (wanted.contains(store.at(i)))
            return i;
    return INT_MAX;
}

} // namespace

void RecordChange::Swap(ItemStore& store, std::vector<CItem*> stored, ItemStore::Items incoming) {
    // Callers may pass null for a missing side, as in a plain insertion or removal. A swap with
    // both sides empty is not recorded, which keeps IsEmpty true.
    std::erase(stored, nullptr);
    std::erase(incoming, nullptr);
    if (!stored.empty() || !incoming.empty())
        swaps_.push_back(StoreSwap{&store, std::move(stored), std::move(incoming)});
}

void RecordChange::Swap(ItemStore& store, CItem* stored, std::unique_ptr<CItem> incoming) {
    ItemStore::Items held;
    held.push_back(std::move(incoming));
    Swap(store, std::vector<CItem*>{stored}, std::move(held));
}

void RecordChange::Mark(CItem& record, RecordMark mark, bool value) {
    marks_.push_back(MarkSwap{&record, mark, value});
}

RecordChange::Result RecordChange::Apply(CTessarineDoc& document) {
    Result result;
    result.marksOnly = swaps_.empty();
    for (StoreSwap& swap : swaps_) {
        // Looked up before the records leave the store and again after the others enter: an edit
        // that moves a record from index 7 to 3 reports 3.
        result.from = std::min(result.from, FirstIndexOf(*swap.store, swap.stored));
        ItemStore::Items taken = swap.store->TakeAll(swap.stored);
        swap.stored = swap.store->InsertAll(std::move(swap.held));
        swap.held = std::move(taken);
        result.from = std::min(result.from, FirstIndexOf(*swap.store, swap.stored));
        if (!result.shown && !swap.stored.empty())
            result.shown = swap.stored.front();
        if (!result.gone && !swap.held.empty())
            result.gone = swap.held.front().get();
    }
    for (MarkSwap& mark : marks_) {
        const ItemStore* store = document.StoreOfSection(
            mark.mark == RecordMark::Completed ? SectionId::Tasks : SectionId::Addresses);
        const std::vector<CItem*> record{mark.record};
        result.from = std::min(result.from, FirstIndexOf(*store, record));
        // The value SetMark returns is what the next Apply sets, so taking the change back relies
        // on it being the former one.
        mark.value = document.SetMark(*mark.record, mark.mark, mark.value);
        result.from = std::min(result.from, FirstIndexOf(*store, record));
        if (!result.shown)
            result.shown = mark.record;
    }
    // Flipped on every call, so done_ is true after carrying out and false after taking back.
    done_ = !done_;
    if (done_ && showsNoRecord_)
        result.shown = nullptr;
    return result;
}
