#pragma once

#include "datetime/time_value.h"

#include <QString>

class CTessarineDoc;
class DiaryContentHooks;
class QTextStream;

// The command-line agenda: the days of a range that have diary events, each with its events in time
// order, then the tasks due in the range and those overdue, all in the planner's own text forms.

inline constexpr int kAgendaDefaultDays = 7;

// Writes the agenda of `doc` for `days` days from the date `from`. `today` decides which tasks are
// overdue and by how much.
void WriteAgenda(const CTessarineDoc& doc, TimeValue from, int days, TimeValue today, QTextStream& out);

// A start date from the command line: ISO "YYYY-MM-DD", or any text the planner's date parser reads
// ("today", "fri", "15/3/27"). kNoDate when it cannot be read or lies outside the planner's years.
TimeValue ParseAgendaDate(const QString& text, TimeValue today);

// The whole command: reads the planner file at `path` (without locking it, so a running planner keeps it)
// with the national holidays and diary themes it names merged in by `themes` (none without), and writes
// the agenda to `out`, or a message to `err`. `fromText` empty means today, `daysText` empty means
// kAgendaDefaultDays. The planner is read into `into`, an empty document the caller keeps, when given.
// Returns the process exit code.
int RunAgenda(const QString& path, const QString& fromText, const QString& daysText, QTextStream& out,
              QTextStream& err, DiaryContentHooks* themes = nullptr, CTessarineDoc* into = nullptr);
