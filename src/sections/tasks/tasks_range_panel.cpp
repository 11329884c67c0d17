#include "sections/tasks/tasks_range_panel.h"

#include "binder/item_selection.h"
#include "binder/planner_section.h"
#include "dialogs/help.h"
#include "platform/settings.h"
#include "sections/radio_column.h"

#include <algorithm>

namespace {

const QString kStatus = QStringLiteral("Status");

constexpr std::array kTaskChoiceIds{1094, 1095, 1096, 1164};

constexpr std::array kTasksHelpIds{
    HelpIdPair{1094, HelpId::TasksAll},
    HelpIdPair{1095, HelpId::TasksUncompleted},
    HelpIdPair{1096, HelpId::TasksCompleted},
    HelpIdPair{1164, HelpId::TasksOverdue},
};

} // namespace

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
    return {kStatus};
}

void CTasksRangePanel::LoadValues() {
    status_ = std::clamp(Settings::ReadInt(SettingsKey(), kStatus, 0), 0, int(choices_.size()) - 1);
}

bool CTasksRangePanel::Exchange(bool save) {
    if (save)
        status_ = CheckedIndex(choices_);
    else
        choices_[size_t(status_)]->setChecked(true);
    return true;
}

void CTasksRangePanel::SaveValues() {
    Settings::WriteInt(SettingsKey(), kStatus, status_);
}
