#include "printing/print_range_panel.h"

#include "binder/page_formats.h"
#include "binder/planner_section.h"

#include <QKeyEvent>

CPrintRangePanel::CPrintRangePanel(PlannerSection& section, const ItemSelection* selection, QWidget* parent)
    : CContextHelpDialog(parent), m_section(section), m_selection(selection),
      m_key(PrintSettingsKey(section.Name())) {
    // A child of the Print dialog's range box, without a frame of its own.
    setWindowFlags(Qt::Widget);
}

void CPrintRangePanel::ShowPanel() {
    if (!m_loaded) {
        m_found = SettingsSnapshot(m_key, ValueNames());
        LoadValues();
        m_loaded = true;
        BusyScope busy(m_busy);
        OnOpening();
    }
    {
        BusyScope busy(m_busy);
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
    if (m_loaded)
        m_found.Restore();
}

void CPrintRangePanel::keyPressEvent(QKeyEvent* event) {
    event->ignore();
}
