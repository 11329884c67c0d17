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
      m_choices(RadioColumn<4>(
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
    m_status = std::clamp(Settings::readInt(SettingsKey(), kStatus, 0), 0, int(m_choices.size()) - 1);
}

bool CTasksRangePanel::Exchange(bool save) {
    if (save)
        m_status = CheckedIndex(m_choices);
    else
        m_choices[size_t(m_status)]->setChecked(true);
    return true;
}

void CTasksRangePanel::SaveValues() {
    Settings::writeInt(SettingsKey(), kStatus, m_status);
}

// ---- Addresses ----

CAddressesRangePanel::CAddressesRangePanel(PlannerSection& section, const ItemSelection* selection,
                                           QWidget* parent)
    : CPrintRangePanel(section, selection, parent),
      m_choices(RadioColumn<4>(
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
    const int type = Settings::readInt(SettingsKey(), kType, kAll);
    m_choice = type >= kAll && type <= kUnmarked ? type : kAll;
}

void CAddressesRangePanel::OnOpening() {
    const bool hasAddress = Selection() && dynamic_cast<const CAddress*>(Selection()->Item());
    m_choices[kSelected]->setEnabled(hasAddress);
}

bool CAddressesRangePanel::Exchange(bool save) {
    if (save)
        m_choice = CheckedIndex(m_choices);
    else
        m_choices[size_t(m_choice)]->setChecked(true);
    return true;
}

void CAddressesRangePanel::SaveValues() {
    Settings::writeInt(SettingsKey(), kPrintSelection, m_choice == kSelected ? 1 : 0);
    if (m_choice != kSelected)
        Settings::writeInt(SettingsKey(), kType, m_choice);
}

// ---- Supplements ----

CSupplementsRangePanel::CSupplementsRangePanel(PlannerSection& section, const ItemSelection* selection,
                                               const SupplementsPagePair* pair, QWidget* parent)
    : CPrintRangePanel(section, selection, parent), m_pair(pair),
      m_all(new QRadioButton(QStringLiteral("&All Supplements"), this)),
      m_one(new QRadioButton(QStringLiteral("S&upplement:"), this)), m_list(new QTreeWidget(this)) {
    setObjectName(QStringLiteral("192"));
    m_all->setObjectName(QStringLiteral("1106"));
    m_one->setObjectName(QStringLiteral("1108"));
    m_list->setObjectName(QStringLiteral("1162"));
    supplement_tree::SetUp(m_list);
    auto* group = new QButtonGroup(this);
    group->addButton(m_all);
    group->addButton(m_one);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_all);
    layout->addWidget(m_one);
    layout->addWidget(m_list, 1);
    OnUserChange(m_list, &QTreeWidget::currentItemChanged, [this] { m_one->setChecked(true); });
}

std::span<const HelpIdPair> CSupplementsRangePanel::GetHelpIds() const {
    return kSupplementsHelpIds;
}

QStringList CSupplementsRangePanel::ValueNames() const {
    return {kAllButton, kSupplementButton, kSupplement, kGroup};
}

void CSupplementsRangePanel::LoadValues() {
    const QString& key = SettingsKey();
    m_allChosen = Settings::readInt(key, kAllButton, 1) != 0;
    m_oneChosen = Settings::readInt(key, kSupplementButton, 0) != 0;
    if (const CSupplement* shown = m_pair ? m_pair->ShownSupplement() : nullptr) {
        m_group = shown->GroupName();
        m_title = shown->Title();
    } else {
        m_title = Settings::readString(key, kSupplement);
        m_group = Settings::readString(key, kGroup);
    }
}

void CSupplementsRangePanel::OnOpening() {
    if (const auto* store = dynamic_cast<const SupplementStore*>(Section().Store()))
        supplement_tree::Fill(m_list, *store,
                              [](const CSupplement& s) { return supplement_tree::GroupIcon(s.Group()); });
    m_list->expandAll();
    if (m_list->topLevelItemCount() == 0) {
        // Nothing to choose: an empty entry keeps the list's look, and the choices are out of reach.
        new QTreeWidgetItem(m_list);
        m_list->setEnabled(false);
        m_all->setEnabled(false);
        m_one->setEnabled(false);
        return;
    }
    QTreeWidgetItem* match = nullptr;
    if (QTreeWidgetItem* group = supplement_tree::FindGroup(m_list, m_group)) {
        match = m_title.isEmpty() ? group : nullptr;
        for (int i = 0; i < group->childCount() && !match; ++i)
            if (supplement_tree::Title(group->child(i)) == m_title)
                match = group->child(i);
    }
    if (!match && m_list->topLevelItemCount() > 0)
        match = m_list->topLevelItem(0);
    m_list->setCurrentItem(match);
}

bool CSupplementsRangePanel::Exchange(bool save) {
    if (!save) {
        m_all->setChecked(m_allChosen || !m_oneChosen);
        m_one->setChecked(!m_allChosen && m_oneChosen);
        return true;
    }
    m_allChosen = m_all->isChecked();
    m_oneChosen = m_one->isChecked();
    if (const QTreeWidgetItem* chosen = m_list->currentItem(); chosen && m_list->isEnabled()) {
        m_group = supplement_tree::GroupName(chosen);
        m_title = supplement_tree::Title(chosen);
    }
    return true;
}

void CSupplementsRangePanel::SaveValues() {
    const QString& key = SettingsKey();
    Settings::writeInt(key, kAllButton, m_allChosen ? 1 : 0);
    Settings::writeInt(key, kSupplementButton, m_oneChosen ? 1 : 0);
    if (!m_group.isEmpty()) {
        Settings::writeString(key, kSupplement, m_title);
        Settings::writeString(key, kGroup, m_group);
    }
}
