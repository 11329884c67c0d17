#pragma once
// The names the dialogs show for the content shipped with the program: the holiday sets, the diary themes,
// the supplement groups and the supplements. Their files keep their English names, which the planner
// stores, and their text keeps its language; the names are ours, so the user reads them in theirs.
#include <QString>

// The name to show for a shipped file, group or set named `name` (as its file or folder is named,
// without the extension), translated; any other name (the user's own files) as it stands.
QString ContentDisplayName(const QString& name);
