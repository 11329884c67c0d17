/*
 * Offers the choice of printing all supplements or one entry of a tree, and carries that choice
 * between the stored settings and the controls. LoadValues fills four plain members, OnOpening
 * fills the tree and selects the entry that group_ and title_ name, and Exchange moves the choice
 * between members and controls. The members must be loaded before OnOpening looks for its entry.
 * SaveValues writes only the members, so Exchange(true) has to run first for the user's changes to
 * be stored.
 */
#include "sections/supplements/supplements_range_panel.h"

#include "binder/item_selection.h"
#include "binder/planner_section.h"
#include "data/supplement.h"
#include "data/supplement_store.h"
#include "dialogs/context_help.h"
#include "dialogs/help.h"
#include "dialogs/supplement_tree.h"
#include "platform/setting_entries.h"
#include "sections/supplements/supplements_pair.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

CSupplementsRangePanel::CSupplementsRangePanel(PlannerSection& section, const ItemSelection* selection,
                                               const SupplementsPagePair* pair, QWidget* parent)
    : CPrintRangePanel(section, selection, parent), pair_(pair),
      all_(new QRadioButton(tr("&All Supplements"), this)), one_(new QRadioButton(tr("S&upplement:"), this)),
      list_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("192"));
    NumberControl(all_, 1106, HelpId::SupplementsAll);
    NumberControl(one_, 1108, HelpId::SupplementsOne);
    NumberControl(list_, 1162, HelpId::SupplementsList);
    supplement_tree::SetUp(list_);
    auto* group = new QButtonGroup(this);
    group->addButton(all_);
    group->addButton(one_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(all_);
    layout->addWidget(one_);
    layout->addWidget(list_, 1);
    // Picking an entry also switches to the single supplement; the exclusive button group then
    // clears the other choice.
    OnUserChange(list_, &QTreeWidget::currentItemChanged, [this] { one_->setChecked(true); });
}

QStringList CSupplementsRangePanel::ValueNames() const {
    return Settings::KeysOf(Settings::kAllButton, Settings::kSupplementButton, Settings::kSupplement,
                            Settings::kSupplementGroup);
}

void CSupplementsRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    allChosen_ = Settings::Read(Settings::kAllButton, key);
    oneChosen_ = Settings::Read(Settings::kSupplementButton, key);
    // The supplement on screen takes the place of the stored one, but the two buttons still follow
    // the settings. With All stored, it is therefore only preselected in the tree.
    if (const CSupplement* shown = pair_ ? pair_->ShownSupplement() : nullptr) {
        group_ = shown->GroupName();
        title_ = shown->Title();
    } else {
        title_ = Settings::Read(Settings::kSupplement, key);
        group_ = Settings::Read(Settings::kSupplementGroup, key);
    }
}

void CSupplementsRangePanel::OnOpening() {
    if (const auto* store = dynamic_cast<const SupplementStore*>(Section().Store()))
        supplement_tree::Fill(list_, *store,
                              [](const CSupplement& s) { return supplement_tree::GroupIcon(s.Group()); });
    list_->expandAll();
    if (list_->topLevelItemCount() == 0) {
        // Nothing to choose: an empty entry keeps the list's look, and the choices are out of reach.
        new QTreeWidgetItem(list_);
        // Exchange tests this state too: a disabled list leaves group_ and title_ as loaded, so
        // the empty entry cannot replace them.
        list_->setEnabled(false);
        all_->setEnabled(false);
        one_->setEnabled(false);
        return;
    }
    QTreeWidgetItem* match = nullptr;
    if (QTreeWidgetItem* group = supplement_tree::FindGroup(list_, group_)) {
        // An empty title stands for the whole group, so the group's own entry is selected and the
        // loop over its children is skipped.
        match = title_.isEmpty() ? group : nullptr;
        for (int i = 0; i < group->childCount() && !match; ++i)
            if (supplement_tree::Title(group->child(i)) == title_)
                match = group->child(i);
    }
    // A stored group or title that is no longer in the list falls back to the first top-level
    // entry.
    if (!match && list_->topLevelItemCount() > 0)
        match = list_->topLevelItem(0);
    list_->setCurrentItem(match);
}

bool CSupplementsRangePanel::Exchange(bool save) {
    if (!save) {
        // All wins unless only the other button is stored: true/true and false/false both give
        // All, and false/true gives the single supplement.
        all_->setChecked(allChosen_ || !oneChosen_);
        one_->setChecked(!allChosen_ && oneChosen_);
        return true;
    }
    allChosen_ = all_->isChecked();
    oneChosen_ = one_->isChecked();
    if (const QTreeWidgetItem* chosen = list_->currentItem(); chosen && list_->isEnabled()) {
        group_ = supplement_tree::GroupName(chosen);
        title_ = supplement_tree::Title(chosen);
    }
    return true;
}

void CSupplementsRangePanel::SaveValues() {
    const QString& key = SettingsKey();
    Settings::Write(Settings::kAllButton, key, allChosen_);
    Settings::Write(Settings::kSupplementButton, key, oneChosen_);
    // Title and group are written together or not at all; without a group the stored pair stays as
    // it was.
    if (!group_.isEmpty()) {
        Settings::Write(Settings::kSupplement, key, title_);
        Settings::Write(Settings::kSupplementGroup, key, group_);
    }
}
