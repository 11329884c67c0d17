/*
 * Forwards text copying and archiving to the one held record, does nothing when there is none, and
 * compares by pointer, so two records with equal contents still count as different selections.
 */
#include "binder/item_selection.h"

#include "data/item.h"

#include <QMimeData>

void ItemSelection::CopyTextToClipboard(QMimeData& clipboard) const {
    if (m_item)
        clipboard.setText(m_item->CopyAsText());
}

void ItemSelection::WriteItem(CArchive& archive) const {
    if (m_item)
        archive.WriteObject(m_item);
}

bool ItemSelection::IsEmpty() const {
    return m_item == nullptr;
}

bool ItemSelection::CanDelete() const {
    return m_item != nullptr;
}

void ItemSelection::Assign(const ItemSelection& other) {
    m_item = other.m_item;
}

bool ItemSelection::Equals(const ItemSelection& other) const {
    return m_item == other.m_item;
}
