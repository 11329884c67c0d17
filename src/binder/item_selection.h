#pragma once
// What a page pair highlights. The base holds one record (or none); a section's selection adds what it
// needs (the diary keeps a date as well) and overrides how it compares and copies.
#include "datetime/time_value.h"

class CArchive;
class CItem;
class QMimeData;

class ItemSelection {
public:
    ItemSelection() = default;
    explicit ItemSelection(CItem* item) : item_(item) {}
    virtual ~ItemSelection() = default;
    ItemSelection(const ItemSelection&) = delete;
    ItemSelection& operator=(const ItemSelection&) = delete;

    // Adds the selected record's plain text to clipboard data the caller will hand to the clipboard.
    virtual void CopyTextToClipboard(QMimeData& clipboard) const;
    // Writes the selected record to the archive as one object.
    virtual void WriteItem(CArchive& archive) const;
    // True when nothing that can be copied is selected.
    virtual bool IsEmpty() const;
    // True when a record is selected that can be cut, deleted or edited.
    virtual bool CanDelete() const;
    virtual void Assign(const ItemSelection& other);
    virtual bool Equals(const ItemSelection& other) const;
    // The selected date, for sections whose selection keeps one; kNoDate otherwise.
    virtual TimeValue Date() const { return kNoDate; }

    // The selected record, not owned: it lives in a store of the document.
    CItem* Item() const { return item_; }
    void SetItem(CItem* item) { item_ = item; }

private:
    CItem* item_ = nullptr;
};
