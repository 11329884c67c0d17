#include "dialogs/context_help_dialog.h"

#include "dialogs/context_help.h"

#include <QContextMenuEvent>
#include <QShowEvent>

CContextHelpDialog::CContextHelpDialog(QWidget* parent) : QDialog(parent) {
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
}

void CContextHelpDialog::showEvent(QShowEvent* event) {
    if (!helpReady_) {
        helpReady_ = true;
        SubclassChildrenForHelp(this);
    }
    QDialog::showEvent(event);
}

void CContextHelpDialog::contextMenuEvent(QContextMenuEvent* event) {
    if (!ShowContextMenuHelp(this, event->globalPos()))
        QDialog::contextMenuEvent(event);
}
