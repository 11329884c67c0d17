#pragma once
// "Start with the desktop": an entry in the user's autostart folder ($XDG_CONFIG_HOME/autostart, where
// freedesktop desktops look at log-in) that starts the planner in the background at log-in. It is
// written only when the user chooses so, and removed when they choose otherwise.
#include <QString>

// Where the entry lives.
QString AutostartEntryPath();
// The entry for the program at `program` (an absolute path), started in the background.
QString AutostartEntryText(const QString& program);
// `argument` as one argument of a desktop entry's Exec line, quoted where it needs to be and escaped as the
// entry's string value, so that a path with blanks, quotes, "$" or "%" starts that program and no other.
QString DesktopExecArgument(const QString& argument);

// Whether the entry is there.
bool StartsWithDesktop();
// Writes the entry for `program` (on) or removes it (off). False when that failed.
bool SetStartWithDesktop(bool on, const QString& program);
