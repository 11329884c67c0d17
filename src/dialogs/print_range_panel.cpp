/*
 * Carries values from settings to controls and back. ShowPanel reads the settings once but refills
 * the controls at every showing; SaveAndCheck writes only what Exchange has accepted.
 */
#include "dialogs/print_range_panel.h"

#include "binder/planner_section.h"
#include "platform/setting_entries.h"

#include <QKeyEvent>

CPrintRangePanel::CPrintRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent)
    : CContextHelpDialog(parent), section_(section), selection_(selection), key_(section.StoredName()) {
    // A child of the Print dialog's range box, without a frame of its own.
    setWindowFlags(Qt::Widget);
}

void CPrintRangePanel::ShowPanel() {
    if (!loaded_) {
        // Taken before this panel saves anything, so RestoreValues has the earlier state.
        found_ = SettingsSnapshot(Settings::GroupOf(Settings::kSectionPrinting, key_), ValueNames());
        LoadValues();
        loaded_ = true;
        BusyScope busy(busy_);
        OnOpening();
    }
    {
        BusyScope busy(busy_);
        Exchange(false);
    }
    show();
}

bool CPrintRangePanel::SaveAndCheck() {
    if (!Exchange(true))
        return false;
    SaveValues();
    return true;
}

void CPrintRangePanel::RestoreValues() {
    if (loaded_)
        found_.Restore();
}

void CPrintRangePanel::keyPressEvent(QKeyEvent* event) {
    // Left to the parent widget; QDialog's own handler would close the panel on Esc.
    event->ignore();
}
