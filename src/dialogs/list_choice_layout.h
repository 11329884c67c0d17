#pragma once
// The layout of a dialog that picks one entry of a list.
class QAbstractItemView;
class QDialog;
class QLabel;
class QPushButton;

// Puts `label` above `list` and `action` and `cancel` beside it. The action is the default button and
// accepts the dialog, as does a double click on an entry; Cancel rejects it.
void LayOutListChoice(QDialog* dialog, QLabel* label, QAbstractItemView* list, QPushButton* action,
                      QPushButton* cancel);
