/*
 * Copies and archives the one record the selection points to, doing neither when there is none.
 */
#include "binder/item_selection.h"

#include "data/item.h"

#include <QMimeData>

void ItemSelection::CopyTextToClipboard(QMimeData& clipboard) const {
    if (item_)
        clipboard.setText(item_->CopyAsText());
}

void ItemSelection::WriteItem(CArchive& archive) const {
    if (item_)
        archive.WriteObject(item_);
}

bool ItemSelection::IsEmpty() const {
    return item_ == nullptr;
}

bool ItemSelection::CanDelete() const {
    return item_ != nullptr;
}

void ItemSelection::Assign(const ItemSelection& other) {
    item_ = other.item_;
}

bool ItemSelection::Equals(const ItemSelection& other) const {
    // Compares identity, not contents: two empty selections are equal, two like records are not.
    return item_ == other.item_;
}
