#include "printing/list_range_panels.h"

#include "binder/item_selection.h"
#include "binder/planner_section.h"
#include "data/address.h"
#include "data/supplement.h"
#include "data/supplement_store.h"
#include "dialogs/help.h"
#include "dialogs/supplement_tree.h"
#include "platform/settings.h"
#include "sections/supplements/supplements_pair.h"

#include <QButtonGroup>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const QString kStatus = QStringLiteral("Status");
const QString kType = QStringLiteral("Type");
const QString kPrintSelection = QStringLiteral("PrintSelection");
const QString kAllButton = QStringLiteral("AllButton");
const QString kSupplementButton = QStringLiteral("SupplementButton");
const QString kSupplement = QStringLiteral("Supplement");
const QString kGroup = QStringLiteral("Group");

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
      mChoices_(RadioColumn<4>(
          this, {"&All tasks", "&Uncompleted tasks", "&Completed tasks", "&Overdue tasks"}, kTaskChoiceIds)) {
    setObjectName(QStringLiteral("190"));
}

std::span<const HelpIdPair> CTasksRangePanel::GetHelpIds() const {
    return kTasksHelpIds;
}

QStringList CTasksRangePanel::ValueNames() const {
    return {kStatus};
}

void CTasksRangePanel::LoadValues() {
    mStatus_ = std::clamp(Settings::ReadInt(SettingsKey(), kStatus, 0), 0, int(mChoices_.size()) - 1);
}

bool CTasksRangePanel::Exchange(bool save) {
    if (save)
        mStatus_ = CheckedIndex(mChoices_);
    else
        mChoices_[size_t(mStatus_)]->setChecked(true);
    return true;
}

void CTasksRangePanel::SaveValues() {
    Settings::WriteInt(SettingsKey(), kStatus, mStatus_);
}

// ---- Addresses ----

CAddressesRangePanel::CAddressesRangePanel(PlannerSection& section, const ItemSelection* selection,
                                           QWidget* parent)
    : CPrintRangePanel(section, selection, parent),
      mChoices_(RadioColumn<4>(
          this, {"&All addresses", "&Marked addresses", "&Unmarked addresses", "Selecte&d address"},
          kAddressChoiceIds)) {
    setObjectName(QStringLiteral("191"));
}

std::span<const HelpIdPair> CAddressesRangePanel::GetHelpIds() const {
    return kAddressesHelpIds;
}

QStringList CAddressesRangePanel::ValueNames() const {
    return {kType, kPrintSelection};
}

void CAddressesRangePanel::LoadValues() {
    // The selected address is a choice for one job only: the panel always opens on a kind of address.
    const int type = Settings::ReadInt(SettingsKey(), kType, kAll);
    mChoice_ = type >= kAll && type <= kUnmarked ? type : kAll;
}

void CAddressesRangePanel::OnOpening() {
    const bool hasAddress = Selection() && dynamic_cast<const CAddress*>(Selection()->Item());
    mChoices_[kSelected]->setEnabled(hasAddress);
}

bool CAddressesRangePanel::Exchange(bool save) {
    if (save)
        mChoice_ = CheckedIndex(mChoices_);
    else
        mChoices_[size_t(mChoice_)]->setChecked(true);
    return true;
}

void CAddressesRangePanel::SaveValues() {
    Settings::WriteInt(SettingsKey(), kPrintSelection, mChoice_ == kSelected ? 1 : 0);
    if (mChoice_ != kSelected)
        Settings::WriteInt(SettingsKey(), kType, mChoice_);
}

// ---- Supplements ----

CSupplementsRangePanel::CSupplementsRangePanel(PlannerSection& section, const ItemSelection* selection,
                                               const SupplementsPagePair* pair, QWidget* parent)
    : CPrintRangePanel(section, selection, parent), mPair_(pair),
      mAll_(new QRadioButton(QStringLiteral("&All Supplements"), this)),
      mOne_(new QRadioButton(QStringLiteral("S&upplement:"), this)), mList_(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("192"));
    mAll_->setObjectName(QStringLiteral("1106"));
    mOne_->setObjectName(QStringLiteral("1108"));
    mList_->setObjectName(QStringLiteral("1162"));
    supplement_tree::SetUp(mList_);
    auto* group = new QButtonGroup(this);
    group->addButton(mAll_);
    group->addButton(mOne_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mAll_);
    layout->addWidget(mOne_);
    layout->addWidget(mList_, 1);
    OnUserChange(mList_, &QTreeWidget::currentItemChanged, [this] { mOne_->setChecked(true); });
}

std::span<const HelpIdPair> CSupplementsRangePanel::GetHelpIds() const {
    return kSupplementsHelpIds;
}

QStringList CSupplementsRangePanel::ValueNames() const {
    return {kAllButton, kSupplementButton, kSupplement, kGroup};
}

void CSupplementsRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    mAllChosen_ = Settings::ReadInt(key, kAllButton, 1) != 0;
    mOneChosen_ = Settings::ReadInt(key, kSupplementButton, 0) != 0;
    if (const CSupplement* shown = mPair_ ? mPair_->ShownSupplement() : nullptr) {
        mGroup_ = shown->GroupName();
        mTitle_ = shown->Title();
    } else {
        mTitle_ = Settings::ReadString(key, kSupplement);
        mGroup_ = Settings::ReadString(key, kGroup);
    }
}

void CSupplementsRangePanel::OnOpening() {
    if (const auto* store = dynamic_cast<const SupplementStore*>(Section().Store()))
        supplement_tree::Fill(mList_, *store,
                              [](const CSupplement& s) { return supplement_tree::GroupIcon(s.Group()); });
    mList_->expandAll();
    if (mList_->topLevelItemCount() == 0) {
        // Nothing to choose: an empty entry keeps the list's look, and the choices are out of reach.
        new QTreeWidgetItem(mList_);
        mList_->setEnabled(false);
        mAll_->setEnabled(false);
        mOne_->setEnabled(false);
        return;
    }
    QTreeWidgetItem* match = nullptr;
    if (QTreeWidgetItem* group = supplement_tree::FindGroup(mList_, mGroup_)) {
        match = mTitle_.isEmpty() ? group : nullptr;
        for (int i = 0; i < group->childCount() && !match; ++i)
            if (supplement_tree::Title(group->child(i)) == mTitle_)
                match = group->child(i);
    }
    if (!match && mList_->topLevelItemCount() > 0)
        match = mList_->topLevelItem(0);
    mList_->setCurrentItem(match);
}

bool CSupplementsRangePanel::Exchange(bool save) {
    if (!save) {
        mAll_->setChecked(mAllChosen_ || !mOneChosen_);
        mOne_->setChecked(!mAllChosen_ && mOneChosen_);
        return true;
    }
    mAllChosen_ = mAll_->isChecked();
    mOneChosen_ = mOne_->isChecked();
    if (const QTreeWidgetItem* chosen = mList_->currentItem(); chosen && mList_->isEnabled()) {
        mGroup_ = supplement_tree::GroupName(chosen);
        mTitle_ = supplement_tree::Title(chosen);
    }
    return true;
}

void CSupplementsRangePanel::SaveValues() {
    const QString& key = SettingsKey();
    Settings::WriteInt(key, kAllButton, mAllChosen_ ? 1 : 0);
    Settings::WriteInt(key, kSupplementButton, mOneChosen_ ? 1 : 0);
    if (!mGroup_.isEmpty()) {
        Settings::WriteString(key, kSupplement, mTitle_);
        Settings::WriteString(key, kGroup, mGroup_);
    }
}
