/*
 * Three print-range panels, for tasks, addresses and supplements, hold their choice in members
 * between the settings and the controls: LoadValues fills them, Exchange moves them to or from the
 * buttons, and SaveValues writes them. The first two are columns of radio buttons whose position
 * is the stored number. The supplements panel adds a tree, which OnOpening fills and positions by
 * the group and title from LoadValues, so loading must come before opening.
 */
#include "printing/list_range_panels.h"

#include "binder/item_selection.h"
#include "binder/planner_section.h"
#include "data/address.h"
#include "data/supplement.h"
#include "data/supplement_store.h"
#include "dialogs/help.h"
#include "dialogs/supplement_tree.h"
#include "platform/setting_entries.h"
#include "sections/supplements/supplements_pair.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The position in these arrays is the number kept in the settings, not the id: 1164 stands for
// task status 3. Texts and ids must stay in the same order.
constexpr std::array kTaskChoiceIds{1094, 1095, 1096, 1164};
constexpr std::array kAddressChoiceIds{1100, 1102, 1103, 1101};

constexpr std::array kTasksHelpIds{
    HelpIdPair{1094, HelpId::TasksAll},
    HelpIdPair{1095, HelpId::TasksUncompleted},
    HelpIdPair{1096, HelpId::TasksCompleted},
    HelpIdPair{1164, HelpId::TasksOverdue},
};
constexpr std::array kAddressesHelpIds{
    HelpIdPair{1100, HelpId::AddressesAll},
    HelpIdPair{1102, HelpId::AddressesMarked},
    HelpIdPair{1103, HelpId::AddressesUnmarked},
    HelpIdPair{1101, HelpId::AddressesSelected},
};
constexpr std::array kSupplementsHelpIds{
    HelpIdPair{1106, HelpId::SupplementsAll},
    HelpIdPair{1108, HelpId::SupplementsOne},
    HelpIdPair{1162, HelpId::SupplementsList},
};

// A column of radio buttons, one per text, named by `ids`.
template <size_t N>
std::array<QRadioButton*, N> RadioColumn(QWidget* panel, const std::array<const char*, N>& texts,
                                         const std::array<int, N>& ids) {
    std::array<QRadioButton*, N> buttons{};
    auto* group = new QButtonGroup(panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    for (size_t i = 0; i < N; ++i) {
        buttons[i] = new QRadioButton(QString::fromUtf8(texts[i]), panel);
        buttons[i]->setObjectName(QString::number(ids[i]));
        group->addButton(buttons[i], int(i));
        layout->addWidget(buttons[i]);
    }
    layout->addStretch(1);
    return buttons;
}

// The position of the checked button, or 0, the "all" choice, when none is checked, so the result
// can be used as an index.
int CheckedIndex(const auto& buttons) {
    for (size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i]->isChecked())
            return int(i);
    return 0;
}

} // namespace

// ---- Tasks ----

CTasksRangePanel::CTasksRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent)
    : CPrintRangePanel(section, selection, parent),
      choices_(RadioColumn<4>(
          this, {"&All tasks", "&Uncompleted tasks", "&Completed tasks", "&Overdue tasks"}, kTaskChoiceIds)) {
    setObjectName(QStringLiteral("190"));
}

std::span<const HelpIdPair> CTasksRangePanel::GetHelpIds() const {
    return kTasksHelpIds;
}

QStringList CTasksRangePanel::ValueNames() const {
    return Settings::KeysOf(Settings::kTaskStatus);
}

void CTasksRangePanel::LoadValues() {
    status_ = Settings::Read(Settings::kTaskStatus, SettingsKey());
}

// status_ is the index of its button, so it must lie from 0 to 3: a stored 2 checks "Completed
// tasks".
bool CTasksRangePanel::Exchange(bool save) {
    if (save)
        status_ = CheckedIndex(choices_);
    else
        choices_[size_t(status_)]->setChecked(true);
    return true;
}

void CTasksRangePanel::SaveValues() {
    Settings::Write(Settings::kTaskStatus, SettingsKey(), status_);
}

// ---- Addresses ----

CAddressesRangePanel::CAddressesRangePanel(PlannerSection& section, const ItemSelection* selection,
                                           QWidget* parent)
    : CPrintRangePanel(section, selection, parent),
      choices_(RadioColumn<4>(
          this, {"&All addresses", "&Marked addresses", "&Unmarked addresses", "Selecte&d address"},
          kAddressChoiceIds)) {
    setObjectName(QStringLiteral("191"));
}

std::span<const HelpIdPair> CAddressesRangePanel::GetHelpIds() const {
    return kAddressesHelpIds;
}

// kPrintSelection is named here because SaveValues writes it, though LoadValues does not read it.
QStringList CAddressesRangePanel::ValueNames() const {
    return Settings::KeysOf(Settings::kAddressType, Settings::kPrintSelection);
}

void CAddressesRangePanel::LoadValues() {
    // The selected address is a choice for one job only: the panel always opens on a kind of address.
    choice_ = Settings::Read(Settings::kAddressType, SettingsKey());
}

void CAddressesRangePanel::OnOpening() {
    // The cast gives null both for no item and for an item of another kind, and either one puts
    // "Selected address" out of reach.
    const bool hasAddress = Selection() && dynamic_cast<const CAddress*>(Selection()->Item());
    choices_[kSelected]->setEnabled(hasAddress);
}

bool CAddressesRangePanel::Exchange(bool save) {
    if (save)
        choice_ = CheckedIndex(choices_);
    else
        choices_[size_t(choice_)]->setChecked(true);
    return true;
}

// Choosing the selected address leaves the saved kind alone: after "Marked addresses" (1) was
// saved, it sets only kPrintSelection, and the next LoadValues finds 1 again.
void CAddressesRangePanel::SaveValues() {
    Settings::Write(Settings::kPrintSelection, SettingsKey(), choice_ == kSelected);
    if (choice_ != kSelected)
        Settings::Write(Settings::kAddressType, SettingsKey(), choice_);
}

// ---- Supplements ----

CSupplementsRangePanel::CSupplementsRangePanel(PlannerSection& section, const ItemSelection* selection,
                                               const SupplementsPagePair* pair, QWidget* parent)
    : CPrintRangePanel(section, selection, parent), pair_(pair),
      all_(new QRadioButton(QStringLiteral("&All Supplements"), this)),
      one_(new QRadioButton(QStringLiteral("S&upplement:"), this)), list_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("192"));
    all_->setObjectName(QStringLiteral("1106"));
    one_->setObjectName(QStringLiteral("1108"));
    list_->setObjectName(QStringLiteral("1162"));
    supplement_tree::SetUp(list_);
    auto* group = new QButtonGroup(this);
    group->addButton(all_);
    group->addButton(one_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(all_);
    layout->addWidget(one_);
    layout->addWidget(list_, 1);
    // Moving to an entry of the tree means wanting that one, so its button follows.
    OnUserChange(list_, &QTreeWidget::currentItemChanged, [this] { one_->setChecked(true); });
}

std::span<const HelpIdPair> CSupplementsRangePanel::GetHelpIds() const {
    return kSupplementsHelpIds;
}

QStringList CSupplementsRangePanel::ValueNames() const {
    return Settings::KeysOf(Settings::kAllButton, Settings::kSupplementButton, Settings::kSupplement,
                            Settings::kSupplementGroup);
}

void CSupplementsRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    allChosen_ = Settings::Read(Settings::kAllButton, key);
    oneChosen_ = Settings::Read(Settings::kSupplementButton, key);
    // The supplement on show in the page pair takes the place of the saved one, while the two
    // buttons still come from the settings. Without a pair or a shown supplement the saved group
    // and title are used.
    if (const CSupplement* shown = pair_ ? pair_->ShownSupplement() : nullptr) {
        group_ = shown->GroupName();
        title_ = shown->Title();
    } else {
        title_ = Settings::Read(Settings::kSupplement, key);
        group_ = Settings::Read(Settings::kSupplementGroup, key);
    }
}

void CSupplementsRangePanel::OnOpening() {
    // A store of another type, or none, adds nothing to the tree, and the empty case below then
    // applies.
    if (const auto* store = dynamic_cast<const SupplementStore*>(Section().Store()))
        supplement_tree::Fill(list_, *store,
                              [](const CSupplement& s) { return supplement_tree::GroupIcon(s.Group()); });
    list_->expandAll();
    if (list_->topLevelItemCount() == 0) {
        // Nothing to choose: an empty entry keeps the list's look, and the choices are out of reach.
        new QTreeWidgetItem(list_);
        list_->setEnabled(false);
        all_->setEnabled(false);
        one_->setEnabled(false);
        return;
    }
    QTreeWidgetItem* match = nullptr;
    if (QTreeWidgetItem* group = supplement_tree::FindGroup(list_, group_)) {
        // An empty title means the group itself is wanted, and the search among its children is
        // skipped. Otherwise the first child with that title is taken.
        match = title_.isEmpty() ? group : nullptr;
        for (int i = 0; i < group->childCount() && !match; ++i)
            if (supplement_tree::Title(group->child(i)) == title_)
                match = group->child(i);
    }
    // A supplement or group that is not in the tree falls back to the first entry, so that the
    // list has a current item.
    if (!match && list_->topLevelItemCount() > 0)
        match = list_->topLevelItem(0);
    list_->setCurrentItem(match);
}

bool CSupplementsRangePanel::Exchange(bool save) {
    if (!save) {
        // The saved flags can contradict each other; "All" is chosen when both or neither are set,
        // so exactly one button is on.
        all_->setChecked(allChosen_ || !oneChosen_);
        one_->setChecked(!allChosen_ && oneChosen_);
        return true;
    }
    allChosen_ = all_->isChecked();
    oneChosen_ = one_->isChecked();
    // A disabled list holds just the empty entry made by OnOpening, and reading it would lose the
    // group and title that were loaded.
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
    // Without a group name there is nothing to save, and the earlier entry stays. Title and group
    // are written together because OnOpening looks for the title inside its group.
    if (!group_.isEmpty()) {
        Settings::Write(Settings::kSupplement, key, title_);
        Settings::Write(Settings::kSupplementGroup, key, group_);
    }
}
