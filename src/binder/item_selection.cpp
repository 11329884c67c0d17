#include "binder/item_selection.h"

#include "data/item.h"

#include <QMimeData>

void ItemSelection::CopyTextToClipboard(QMimeData& clipboard) const {
    if (mItem_)
        clipboard.setText(mItem_->CopyAsText());
}

void ItemSelection::WriteItem(CArchive& archive) const {
    if (mItem_)
        archive.WriteObject(mItem_);
}

bool ItemSelection::IsEmpty() const {
    return mItem_ == nullptr;
}

bool ItemSelection::CanDelete() const {
    return mItem_ != nullptr;
}

void ItemSelection::Assign(const ItemSelection& other) {
    mItem_ = other.mItem_;
}

bool ItemSelection::Equals(const ItemSelection& other) const {
    return mItem_ == other.mItem_;
}
