#pragma once
// Per-control help for the planner's dialogs and property pages. A control is named by its numeric id
// (the widget's object name) and carries a help number; F1 on it, a click with the "What's This?"
// cursor, or a right click on the window over it opens the help pop-up for that number.
#include <QPoint>

class QPushButton;
class QString;
class QWidget;

// The control's id: its object name read as a number; -1 when it has none.
int ControlId(const QWidget* control);
// The window's descendant with that id, or null.
QWidget* FindControl(const QWidget* window, int id);

void SetHelpId(QWidget* control, int helpId);
// The control's help number, or 0 when it has none.
int HelpIdOf(const QWidget* control);
// Names `control` by its id and gives it its help number where it is made.
void NumberControl(QWidget* control, int id, int helpId);
// The same, handing the control back, for a member initialiser.
template <class W> W* Numbered(W* control, int id, int helpId) {
    NumberControl(control, id, helpId);
    return control;
}
// A push button numbered so, which Enter presses only while it is the dialog's default button.
QPushButton* NumberedButton(const QString& text, int id, int helpId, QWidget* parent);

// Makes every control of `window` send its help requests (F1, "What's This?") to the help pop-up. A
// control is taken over once however often this runs; controls created later are taken on the next run.
void SubclassChildrenForHelp(QWidget* window);

// The right-click help: the first child of `window` (in child order) under `global`, skipping static
// texts without an id, shows its help. False when no such child is there.
bool ShowContextMenuHelp(QWidget* window, QPoint global);
