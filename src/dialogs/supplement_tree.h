#pragma once
// The trees of the supplement dialogs: groups as top-level items, their supplements as children, each with
// its 16 x 16 picture. Items carry the full group name and title; their text is the name shown for them
// (translated for the shipped ones), cut to 80 characters.
#include <QIcon>
#include <QString>

class CSupplement;
class QTreeWidget;
class QTreeWidgetItem;
struct SupplementGroup;
class SupplementStore;

namespace supplement_tree {

enum class Kind { Group, Supplement };

Kind KindOf(const QTreeWidgetItem* item);
QString GroupName(const QTreeWidgetItem* item);
// The supplement's title; empty for a group.
QString Title(const QTreeWidgetItem* item);

// The icon of a group: its own, or the shared group picture.
QIcon GroupIcon(const SupplementGroup* group);

QTreeWidgetItem* AddGroup(QTreeWidget* tree, const QString& name, const QIcon& icon);
QTreeWidgetItem* AddSupplement(QTreeWidgetItem* group, const QString& title);

// The group item named `name` (exact comparison), or null.
QTreeWidgetItem* FindGroup(const QTreeWidget* tree, const QString& name);

// Adds the list's supplements to `tree`, in list order, a group item for each run of one group. A group
// takes the icon `iconFor` gives for its name.
template <class IconFor> void Fill(QTreeWidget* tree, const SupplementStore& list, IconFor iconFor);

// Shows the dialog trees' common look.
void SetUp(QTreeWidget* tree);

} // namespace supplement_tree

#include "data/supplement_store.h"

template <class IconFor>
void supplement_tree::Fill(QTreeWidget* tree, const SupplementStore& list, IconFor iconFor) {
    QTreeWidgetItem* group = nullptr;
    for (int i = 0; i < list.size(); ++i) {
        const CSupplement* s = list.SupplementAt(i);
        if (!group || GroupName(group) != s->GroupName())
            group = AddGroup(tree, s->GroupName(), iconFor(*s));
        AddSupplement(group, s->Title());
    }
}
