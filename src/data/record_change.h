#pragma once
// A reversible change to the records of a document, as one user action makes it: records swapped in and
// out of a store, and yes/no marks set in place. Applying a change carries it out; applying it again takes
// it back. The same record objects go in and out every time, so a record that another change names stays
// the one it names, and a record held aside here is in no store and in no reminder queue.
#include "data/item_store.h"

#include <climits>
#include <memory>
#include <vector>

class CTessarineDoc;

// The yes/no marks a record carries in place.
enum class RecordMark {
    Completed, // a task's completion
    Marked,    // an address's mark
};

class RecordChange {
public:
    // What the pages should show after the change was applied.
    struct Result {
        CItem* shown = nullptr;      // the first record put into a store, or the record marked
        const CItem* gone = nullptr; // the first record taken out (alive, held by the change)
        int from = INT_MAX;          // the lowest store index the change touched, before or after
        bool marksOnly = false;      // no record moved: only marks were set
    };

    RecordChange() = default;
    RecordChange(RecordChange&&) noexcept = default;
    RecordChange& operator=(RecordChange&&) noexcept = default;

    // `stored` (held by `store`) make way for `incoming`; either may be empty. Every incoming record must
    // be of a class the store accepts.
    void Swap(ItemStore& store, std::vector<CItem*> stored, ItemStore::Items incoming);
    void Swap(ItemStore& store, CItem* stored, std::unique_ptr<CItem> incoming);
    // Sets a mark of a stored record to `value`.
    void Mark(CItem& record, RecordMark mark, bool value);
    // Carried out, the change shows no record (what was selected is gone, though records came in to keep
    // the rest of it); taken back, it shows what came back as usual.
    void ShowNoRecordWhenDone() { showsNoRecord_ = true; }

    bool IsEmpty() const { return swaps_.empty() && marks_.empty(); }
    // Carries the change out, or back when it was carried out last.
    Result Apply(CTessarineDoc& document);

private:
    struct StoreSwap {
        ItemStore* store;
        std::vector<CItem*> stored;
        ItemStore::Items held;
    };
    struct MarkSwap {
        CItem* record;
        RecordMark mark;
        bool value;
    };

    std::vector<StoreSwap> swaps_;
    std::vector<MarkSwap> marks_;
    bool showsNoRecord_ = false;
    bool done_ = false;
};
