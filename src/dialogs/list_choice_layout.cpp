/*
 * Wires the buttons and the double click to QDialog's virtual slots, so a dialog's own accept
 * override still runs.
 */
#include "dialogs/list_choice_layout.h"

#include <QAbstractItemView>
#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

void LayOutListChoice(QDialog* dialog, QLabel* label, QAbstractItemView* list, QPushButton* action,
                      QPushButton* cancel) {
    action->setDefault(true);
    QObject::connect(action, &QPushButton::clicked, dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, dialog, &QDialog::reject);
    QObject::connect(list, &QAbstractItemView::doubleClicked, dialog, &QDialog::accept);

    auto* layout = new QGridLayout(dialog);
    layout->addWidget(label, 0, 0);
    // The list spans rows 1 to 3; the stretch on row 3 keeps both buttons at the top.
    layout->addWidget(list, 1, 0, 3, 1);
    layout->addWidget(action, 1, 1);
    layout->addWidget(cancel, 2, 1);
    layout->setRowStretch(3, 1);
}
