#include "sections/tasks/tasks_range_panel.h"

#include "binder/item_selection.h"
#include "binder/planner_section.h"
#include "dialogs/help.h"
#include "platform/setting_entries.h"
#include "sections/radio_column.h"

namespace {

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
      choices_(RadioColumn<4>(this,
                              {QT_TRANSLATE_NOOP("CPrintRangePanel", "&All tasks"),
                               QT_TRANSLATE_NOOP("CPrintRangePanel", "&Uncompleted tasks"),
                               QT_TRANSLATE_NOOP("CPrintRangePanel", "&Completed tasks"),
                               QT_TRANSLATE_NOOP("CPrintRangePanel", "&Overdue tasks")},
                              kTaskChoiceIds)) {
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

bool CTasksRangePanel::Exchange(bool save) {
    ExchangeChoice(choices_, status_, save);
    return true;
}

void CTasksRangePanel::SaveValues() {
    Settings::Write(Settings::kTaskStatus, SettingsKey(), status_);
}
