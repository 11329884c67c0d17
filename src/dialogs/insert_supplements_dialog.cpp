/*
 * Lets the user gather supplements, singly or by whole group, from a tree of those available into
 * a tree of those in use. The constructor scans the supplements folder into the library and fills
 * both trees; the buttons then change only the in-use tree, so cancelling has no list to restore.
 * The event filter keeps the buttons in step with the tree that has the focus. On OK, accept looks
 * up each row of the in-use tree in the library by group and title and builds the new list in
 * chosen_.
 */
#include "dialogs/insert_supplements_dialog.h"

#include "content/supplement_files.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "dialogs/supplement_tree.h"
#include "platform/gui/plain_label.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

using supplement_tree::Kind;
using supplement_tree::KindOf;

CInsertSupplementsDialog::CInsertSupplementsDialog(const SupplementStore& list, SupplementStore& library,
                                                   const QString& supplementsFolder, QWidget* parent)
    : CContextHelpDialog(parent), list_(list), library_(library), folder_(supplementsFolder),
      available_(new QTreeWidget(this)), inUse_(new QTreeWidget(this)),
      add_(NumberedButton(tr("&Add"), 5, HelpId::InsertSupplementsAdd, this)),
      remove_(NumberedButton(tr("&Remove"), 6, HelpId::InsertSupplementsRemove, this)),
      removeAll_(NumberedButton(tr("R&emove All"), 4, HelpId::InsertSupplementsRemoveAll, this)),
      ok_(NumberedButton(tr("&OK"), 1, HelpId::InsertSupplementsOk, this)),
      cancel_(NumberedButton(tr("Cancel"), 2, HelpId::DialogCancel, this)), status_(NewPlainLabel(this)) {
    setWindowTitle(tr("Insert Supplements"));
    setObjectName(QStringLiteral("139"));
    auto* availableLabel =
        NewBuddyLabel(tr("Available &Supplements:"), available_, this, QStringLiteral("1219"));
    auto* inUseLabel = NewBuddyLabel(tr("Supplements in &use:"), inUse_, this, QStringLiteral("1220"));
    NumberControl(available_, 1018, HelpId::InsertSupplementsAvailable);
    NumberControl(inUse_, 1020, HelpId::InsertSupplementsInUse);
    status_->setObjectName(QStringLiteral("1196"));

    // The scan must come before the trees are filled, as the available tree shows what the library
    // holds, and accept searches it again.
    ScanSupplementFolder(library_, folder_);
    for (QTreeWidget* tree : {available_, inUse_}) {
        supplement_tree::SetUp(tree);
        tree->installEventFilter(this);
    }
    supplement_tree::Fill(available_, library_,
                          [](const CSupplement& s) { return supplement_tree::GroupIcon(s.Group()); });
    // A group in use shows the picture of the available group of the same name.
    supplement_tree::Fill(inUse_, list_, [this](const CSupplement& s) {
        // This needs the available tree filled first; a group not found there gets the picture
        // GroupIcon gives for no group.
        const QTreeWidgetItem* same = supplement_tree::FindGroup(available_, s.GroupName());
        return same ? same->icon(0) : supplement_tree::GroupIcon(nullptr);
    });

    ok_->setDefault(true);
    removeAll_->setEnabled(inUse_->topLevelItemCount() > 0);
    add_->setEnabled(available_->topLevelItemCount() > 0);
    // Remove stays off until the in-use tree gets the focus, when the event filter turns it on.
    remove_->setEnabled(false);

    // The lambda keeps the default for advance; connected directly, the signal's checked flag,
    // false for these buttons, would be passed as advance and stop the selection moving on.
    connect(add_, &QPushButton::clicked, this, [this] { AddSelected(); });
    connect(remove_, &QPushButton::clicked, this, &CInsertSupplementsDialog::RemoveSelected);
    connect(removeAll_, &QPushButton::clicked, this, &CInsertSupplementsDialog::RemoveAll);
    connect(ok_, &QPushButton::clicked, this, &CInsertSupplementsDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &CInsertSupplementsDialog::reject);
    connect(available_, &QTreeWidget::currentItemChanged, this,
            &CInsertSupplementsDialog::UpdateDefaultButton);
    // The first click has already made the item current, which is what AddSelected reads. A group
    // is left to the tree's own handling of double clicks.
    connect(available_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        if (KindOf(item) == Kind::Supplement)
            AddSelected(false);
    });

    auto* layout = new QGridLayout(this);
    layout->addWidget(availableLabel, 0, 0, 1, 3);
    layout->addWidget(inUseLabel, 0, 3, 1, 3);
    layout->addWidget(available_, 1, 0, 1, 3);
    layout->addWidget(inUse_, 1, 3, 1, 3);
    layout->addWidget(add_, 2, 0);
    layout->addWidget(remove_, 2, 3);
    layout->addWidget(removeAll_, 2, 4);
    layout->addWidget(status_, 3, 0, 1, 6);
    layout->addWidget(ok_, 4, 4);
    layout->addWidget(cancel_, 4, 5);
}

bool CInsertSupplementsDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn && (watched == available_ || watched == inUse_)) {
        // Only focus entering a tree switches the buttons, so Add and Remove stay usable when the
        // focus moves on to the button itself. The event is never consumed.
        const bool inAvailable = watched == available_;
        add_->setEnabled(inAvailable && available_->topLevelItemCount() > 0);
        remove_->setEnabled(!inAvailable && inUse_->topLevelItemCount() > 0);
        // Only the tree with the focus shows its selection.
        (inAvailable ? inUse_ : available_)->clearSelection();
        UpdateDefaultButton();
    } else if (event->type() == QEvent::FocusOut && watched == available_) {
        ok_->setDefault(true);
    }
    return CContextHelpDialog::eventFilter(watched, event);
}

void CInsertSupplementsDialog::UpdateDefaultButton() {
    // The current item also changes while the focus is on the Add button, when MoveSelectionOn
    // steps ahead; OK or whatever is the default then stays so.
    if (!available_->hasFocus())
        return;
    const QTreeWidgetItem* item = available_->currentItem();
    const bool supplement = item && KindOf(item) == Kind::Supplement;
    // Enter adds while a supplement is current; on a group neither button is made the default.
    ok_->setDefault(false);
    add_->setDefault(supplement);
}

void CInsertSupplementsDialog::AddSelected(bool advance) {
    QTreeWidgetItem* item = available_->currentItem();
    if (!item)
        return;
    const QString groupName = supplement_tree::GroupName(item);
    QTreeWidgetItem* shown = nullptr;
    if (KindOf(item) == Kind::Supplement) {
        QTreeWidgetItem* group = supplement_tree::FindGroup(inUse_, groupName);
        if (!group)
            group = supplement_tree::AddGroup(inUse_, groupName, item->parent()->icon(0));
        const QString title = supplement_tree::Title(item);
        // A title already in the group is not added twice; the existing row is just scrolled into
        // view.
        for (int i = 0; i < group->childCount() && !shown; ++i) {
            if (supplement_tree::Title(group->child(i)) == title)
                shown = group->child(i);
        }
        if (!shown)
            shown = supplement_tree::AddSupplement(group, title);
    } else {
        // A group comes in whole, in place of any part of it already in use.
        delete supplement_tree::FindGroup(inUse_, groupName);
        shown = supplement_tree::AddGroup(inUse_, groupName, item->icon(0));
        for (int i = 0; i < item->childCount(); ++i)
            supplement_tree::AddSupplement(shown, supplement_tree::Title(item->child(i)));
        shown->setExpanded(item->isExpanded());
    }
    inUse_->scrollToItem(shown);
    if (advance)
        MoveSelectionOn(item);
    removeAll_->setEnabled(inUse_->topLevelItemCount() > 0);
}

// Steps to the next item of the same kind, so pressing Add repeatedly walks the tree. With groups
// A (a1, a2) and B (b1), a1 leads to a2, then b1, where the selection stays because nothing
// follows. An empty next group also leaves it in place.
void CInsertSupplementsDialog::MoveSelectionOn(QTreeWidgetItem* item) {
    QTreeWidgetItem* next = nullptr;
    if (KindOf(item) == Kind::Group) {
        next = available_->topLevelItem(available_->indexOfTopLevelItem(item) + 1);
    } else {
        QTreeWidgetItem* group = item->parent();
        next = group->child(group->indexOfChild(item) + 1);
        if (!next) {
            QTreeWidgetItem* nextGroup = available_->topLevelItem(available_->indexOfTopLevelItem(group) + 1);
            next = nextGroup ? nextGroup->child(0) : nullptr;
        }
    }
    if (next)
        available_->setCurrentItem(next);
}

void CInsertSupplementsDialog::RemoveSelected() {
    QTreeWidgetItem* item = inUse_->currentItem();
    if (!item)
        return;
    // The parent is read before the item is deleted. It is null for a group, which goes with all
    // its supplements.
    QTreeWidgetItem* group = item->parent();
    delete item;
    // A group left without supplements goes too.
    if (group && group->childCount() == 0)
        delete group;
    const bool any = inUse_->topLevelItemCount() > 0;
    removeAll_->setEnabled(any);
    remove_->setEnabled(any);
}

void CInsertSupplementsDialog::RemoveAll() {
    inUse_->clear();
    removeAll_->setEnabled(false);
}

void CInsertSupplementsDialog::accept() {
    SupplementStore list;
    std::vector<std::unique_ptr<CItem>> chosen;
    SupplementGroup* shared = nullptr;
    for (int g = 0; g < inUse_->topLevelItemCount(); ++g) {
        const QTreeWidgetItem* group = inUse_->topLevelItem(g);
        for (int i = 0; i < group->childCount(); ++i) {
            const QTreeWidgetItem* item = group->child(i);
            const FoundSupplement found =
                FindSupplement(library_, supplement_tree::GroupName(item), supplement_tree::Title(item));
            // A row whose supplement is not in the library is left out of the result.
            if (!found)
                continue;
            const SupplementGroup* from = found.supplement->Group();
            // Neighbouring rows of one group share one new group object: Maps/a, Maps/b, Lists/c
            // make two. It copies the name and icon path instead of pointing at the library's own
            // group.
            if (!shared || !from || shared->name != from->name) {
                auto made = std::make_unique<SupplementGroup>();
                made->name = found.supplement->GroupName();
                made->iconPath = from ? from->iconPath : QString();
                LoadGroupIcon(*made, folder_);
                shared = list.AdoptGroup(std::move(made));
            }
            // The pointer to the group stays usable after the move above because the list now owns
            // the object and AdoptGroup returned it.
            chosen.push_back(std::make_unique<CSupplement>(shared, found.supplement->FilePath()));
        }
    }
    list.InsertAll(std::move(chosen));
    // The result is stored before the base class ends the dialog, so it is ready for whoever waits
    // on the outcome.
    chosen_ = list.Exchange({});
    CContextHelpDialog::accept();
}
