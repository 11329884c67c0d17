#include "dialogs/count_field.h"

#include "binder/command_router_messages.h"
#include "resources/strings.h"

#include <QSpinBox>

bool ExchangeCount(QWidget* owner, bool save, QSpinBox* field, int& value, int low, int high) {
    field->setRange(low, high);
    if (!save) {
        field->setValue(value);
        return true;
    }
    bool ok = false;
    const int typed = field->cleanText().trimmed().toInt(&ok);
    if (ok && typed >= low && typed <= high) {
        value = typed;
        return true;
    }
    MessageRequest request;
    request.text = LoadString(StringId::ParseIntRange).arg(low).arg(high);
    ShowMessage(owner, request);
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
    return false;
}
