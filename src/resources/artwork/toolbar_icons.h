#pragma once
// Toolbar button pictures: the desktop's icon theme where it has the command's icon, else a small picture
// drawn here, so that every button shows something recognisable on any desktop.
#include <QIcon>

// The icon of command `id` for a 16 x 16 toolbar button; a drawn one when the theme has none.
QIcon ToolbarIcon(int id);

// The drawn picture alone (used when the theme has no icon, and by tests).
QIcon DrawnToolbarIcon(int id);
