/*
 * Shows the supplements as a tree of groups and keeps the group name and title of the one picked.
 * The constructor fills the tree and selects the supplement now shown; accept turns the current
 * row into the two strings, which stay empty until then.
 */
#include "dialogs/go_to_supplement_dialog.h"

#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "dialogs/list_choice_layout.h"
#include "dialogs/supplement_tree.h"
#include "platform/gui/plain_label.h"

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

namespace {} // namespace

CGoToSupplementDialog::CGoToSupplementDialog(const SupplementStore& list, const QString& group,
                                             const QString& title, QWidget* parent)
    : CContextHelpDialog(parent), tree_(new QTreeWidget(this)), goTo_(new QPushButton(tr("Go To"), this)),
      cancel_(new QPushButton(tr("Cancel"), this)) {
    setWindowTitle(tr("Go to Supplement"));
    setObjectName(QStringLiteral("151"));
    auto* label = NewBuddyLabel(tr("&Supplements in use:"), tree_, this, QStringLiteral("1229"));
    NumberControl(tree_, 1043, HelpId::GoToSupplementTree);
    NumberControl(goTo_, 1146, HelpId::GoToSupplementButton);
    NumberControl(cancel_, 2, HelpId::DialogCancel);
    supplement_tree::SetUp(tree_);
    supplement_tree::Fill(tree_, list,
                          [](const CSupplement& s) { return supplement_tree::GroupIcon(s.Group()); });
    tree_->expandAll();

    // The first group is the fallback when the group or title is not found; in an empty tree it is
    // null. There is no break below, so of two children with the same title the later is selected.
    QTreeWidgetItem* selected = tree_->topLevelItem(0);
    if (QTreeWidgetItem* groupItem = supplement_tree::FindGroup(tree_, group)) {
        for (int i = 0; i < groupItem->childCount(); ++i) {
            if (supplement_tree::Title(groupItem->child(i)) == title)
                selected = groupItem->child(i);
        }
    }
    if (selected)
        tree_->setCurrentItem(selected);

    LayOutListChoice(this, label, tree_, goTo_, cancel_);
}

void CGoToSupplementDialog::accept() {
    QTreeWidgetItem* item = tree_->currentItem();
    // A group without children yields null from child(0), and then the dialog stays open just as
    // with no current row.
    if (item && supplement_tree::KindOf(item) == supplement_tree::Kind::Group)
        item = item->child(0);
    if (!item)
        return; // nothing in use: nothing to turn to
    group_ = supplement_tree::GroupName(item);
    title_ = supplement_tree::Title(item);
    CContextHelpDialog::accept();
}
