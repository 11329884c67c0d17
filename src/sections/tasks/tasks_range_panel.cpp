/*
 * Offers the task status as four radio buttons and keeps the choice as a number in the settings.
 * `status_` stands between the two: LoadValues and SaveValues move it from and to the settings,
 * Exchange from and to the buttons.
 */
#include "sections/tasks/tasks_range_panel.h"

#include "binder/item_selection.h"
#include "binder/planner_section.h"
#include "dialogs/help.h"
#include "platform/setting_entries.h"
#include "sections/radio_column.h"

namespace {

// A button's place here is its status number, so the order must stay. The macro only marks the
// texts for translation under the CPrintRangePanel context.
constexpr std::array kTaskChoices{
    RadioChoice{QT_TRANSLATE_NOOP("CPrintRangePanel", "&All tasks"), 1094, HelpId::TasksAll},
    RadioChoice{QT_TRANSLATE_NOOP("CPrintRangePanel", "&Uncompleted tasks"), 1095, HelpId::TasksUncompleted},
    RadioChoice{QT_TRANSLATE_NOOP("CPrintRangePanel", "&Completed tasks"), 1096, HelpId::TasksCompleted},
    RadioChoice{QT_TRANSLATE_NOOP("CPrintRangePanel", "&Overdue tasks"), 1164, HelpId::TasksOverdue},
};

} // namespace

CTasksRangePanel::CTasksRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent)
    : CPrintRangePanel(section, selection, parent), choices_(RadioColumn(this, kTaskChoices)) {
    setObjectName(QStringLiteral("190"));
}

QStringList CTasksRangePanel::ValueNames() const {
    return Settings::KeysOf(Settings::kTaskStatus);
}

void CTasksRangePanel::LoadValues() {
    status_ = Settings::Read(Settings::kTaskStatus, SettingsKey());
}

// Returns true in both directions, as no choice is refused.
bool CTasksRangePanel::Exchange(bool save) {
    ExchangeChoice(choices_, status_, save);
    return true;
}

void CTasksRangePanel::SaveValues() {
    Settings::Write(Settings::kTaskStatus, SettingsKey(), status_);
}
