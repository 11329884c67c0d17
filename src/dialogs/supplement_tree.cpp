/*
 * Builds and reads the two-level trees of groups and supplements. AddGroup and AddSupplement store
 * the untouched names in item data beside the shortened display text, and KindOf, GroupName, Title
 * and FindGroup work from the item's place in the tree and that data, not from the text.
 */
#include "dialogs/supplement_tree.h"

#include "content/content_names.h"
#include "content/supplement_files.h"
#include "resources/artwork/artwork.h"

#include <QTreeWidget>

namespace supplement_tree {

namespace {

constexpr int kMaxText = 80;
constexpr int kGroupRole = Qt::UserRole;
constexpr int kTitleRole = Qt::UserRole + 1;

QIcon ArtIcon(int id) {
    return QIcon(QPixmap::fromImage(ArtworkIcon(id)));
}

} // namespace

Kind KindOf(const QTreeWidgetItem* item) {
    // Depth alone decides: an item without a parent item is a group.
    return item->parent() ? Kind::Supplement : Kind::Group;
}

QString GroupName(const QTreeWidgetItem* item) {
    return item->data(0, kGroupRole).toString();
}

QString Title(const QTreeWidgetItem* item) {
    return item->data(0, kTitleRole).toString();
}

QIcon GroupIcon(const SupplementGroup* group) {
    // A group without a picture of its own yields a null image and gets the shared icon.
    const QImage own = GroupIconOf(group);
    return own.isNull() ? ArtIcon(IconId::SupplementGroup) : QIcon(QPixmap::fromImage(own));
}

QTreeWidgetItem* AddGroup(QTreeWidget* tree, const QString& name, const QIcon& icon) {
    auto* item = new QTreeWidgetItem(tree, {ContentDisplayName(name).left(kMaxText)});
    item->setData(0, kGroupRole, name);
    item->setIcon(0, icon);
    return item;
}

QTreeWidgetItem* AddSupplement(QTreeWidgetItem* group, const QString& title) {
    auto* item = new QTreeWidgetItem(group, {ContentDisplayName(title).left(kMaxText)});
    // The child carries its group's name too, so GroupName answers for both kinds of item.
    item->setData(0, kGroupRole, GroupName(group));
    item->setData(0, kTitleRole, title);
    // Made on the first call and then shared by later items; a pixmap needs the running
    // application, so it cannot be a namespace-level constant.
    static const QIcon icon = ArtIcon(IconId::Supplement);
    item->setIcon(0, icon);
    return item;
}

QTreeWidgetItem* FindGroup(const QTreeWidget* tree, const QString& name) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        // Compares the stored name, since two long names may show the same first 80 characters.
        if (GroupName(tree->topLevelItem(i)) == name)
            return tree->topLevelItem(i);
    }
    return nullptr;
}

void SetUp(QTreeWidget* tree) {
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    tree->setIconSize(QSize(16, 16));
    tree->setDragDropMode(QAbstractItemView::NoDragDrop);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
}

} // namespace supplement_tree
