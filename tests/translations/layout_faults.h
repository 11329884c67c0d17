#pragma once
// What a window shows cut off or overlapping: a label, button, check box, group box title, tab or column
// header given less room than its text needs, or two controls side by side that overlap.
#include <QString>
#include <QStringList>

class QWidget;

// The window shown and made as small as it lets itself be, with its layout done.
void ShowAtSmallest(QWidget& window);

// Every fault of the controls `window` shows now (those of hidden tab pages are not shown), each named by
// the control's class and text.
QStringList LayoutFaults(QWidget& window);

// The shortcut letters that two of the controls `window` shows now share, each with its control's text.
QStringList ShortcutClashes(QWidget& window);
