/*
 * Moves one section's print range between the settings and the panel's fields, and saves it only
 * once the fields check.
 */
#include "printing/print_range_panel.h"

#include "binder/page_formats.h"
#include "binder/planner_section.h"

#include <QKeyEvent>

CPrintRangePanel::CPrintRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent)
    : CContextHelpDialog(parent), mSection_(section), mSelection_(selection),
      mKey_(PrintSettingsKey(section.Name())) {
    // A child of the Print dialog's range box, without a frame of its own.
    setWindowFlags(Qt::Widget);
}

void CPrintRangePanel::ShowPanel() {
    if (!mLoaded_) {
        // Taken once, before the panel can save anything, so coming back to it later leaves what
        // Cancel restores unchanged.
        mFound_ = SettingsSnapshot(mKey_, ValueNames());
        LoadValues();
        mLoaded_ = true;
        BusyScope busy(mBusy_);
        OnOpening();
    }
    {
        BusyScope busy(mBusy_);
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
    if (mLoaded_)
        mFound_.Restore();
}

void CPrintRangePanel::keyPressEvent(QKeyEvent* event) {
    // Left to the parent, so Enter and Escape act on the Print dialog instead of closing this
    // panel.
    event->ignore();
}
