#include "printing/print_range_panel.h"

#include "binder/command_router_messages.h"
#include "binder/page_formats.h"
#include "binder/planner_section.h"
#include "resources/strings.h"

#include <QKeyEvent>
#include <QSpinBox>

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

bool CPrintRangePanel::ExchangeCount(bool save, QSpinBox* field, int& value) {
    field->setRange(kMinCount, kMaxCount);
    if (!save) {
        field->setValue(value);
        return true;
    }
    bool ok = false;
    const int typed = field->cleanText().trimmed().toInt(&ok);
    if (ok && typed >= kMinCount && typed <= kMaxCount) {
        value = typed;
        return true;
    }
    MessageRequest request;
    request.text = LoadString(StringId::ParseIntRange).arg(kMinCount).arg(kMaxCount);
    ShowMessage(this, request);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return false;
}
