#pragma once
// The command line's next reminder, for status bars and scripts: one line saying when the earliest
// reminder of a planner rings and what for.
#include <QString>

class CTessarineDoc;
class QTextStream;

// "YYYY-MM-DD HH:MM" (always 16 characters, for scripts to cut), a blank, then the occurrence's date, time range and description on one line, as the
// alarm shows them. Empty when no reminder is set. A reminder whose time has passed unanswered is still
// the next one: it rings when the planner next checks.
QString NextReminderLine(const CTessarineDoc& doc);

// The whole command: reads the planner at `path` without locking it and writes its next reminder's line
// (nothing when none is set) to `out`, or a message to `err`. Returns the process exit code.
int RunNextReminder(const QString& path, QTextStream& out, QTextStream& err);
