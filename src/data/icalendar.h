#pragma once
// iCalendar files (RFC 5545) as the planner exchanges them, the rest of the program's one way to them;
// libical does the parsing and the writing behind it. Reading turns events into diary events and repeating
// events, to-dos into tasks, display alarms into reminders. Writing gives the diary and the tasks as one
// file: repeating events carry their rules, reminders become display alarms, and timed entries are written
// in the user's time zone, with its VTIMEZONE, so that a repeating event keeps its wall-clock time across
// daylight saving.
#include "data/import_result.h"

#include <QByteArray>
#include <QTimeZone>

#include <atomic>
#include <cstddef>
#include <vector>

class CDiaryEvent;
class DiaryStore;
class TaskStore;

// Calendar files larger than this are refused: libical holds a file's whole tree in memory.
inline constexpr std::size_t kMaxCalendarFileSize = std::size_t(16) << 20;
// The most occurrences one file's repeat rules may be walked for (fifty years of a daily event is
// under twenty thousand); a file that asks for more is refused.
inline constexpr int kMaxCalendarOccurrences = 250000;
// However the work of a file adds up, reading it is given up after this long.
inline constexpr qint64 kMaxImportMilliseconds = 30000;

// The records of the calendar in `bytes`, with every time turned into the wall clock of `zone`.
// Reminders already past are kept without a due time. An entry that cannot be read is left out and
// counted. Throws ImportDamage naming `path` for a file that is no calendar or holds too much, and for
// one whose reading `cancelled` (when given) asks to stop.
ImportResult ReadICalendar(const QByteArray& bytes, const QTimeZone& zone, const QString& path = {},
                           const std::atomic_bool* cancelled = nullptr);

// Gives every event and task of the user's that has no UID a new one, which it keeps from then on.
// Returns whether any was given.
bool GiveUids(DiaryStore& diary, TaskStore& tasks);
// The user's own events (theme and holiday entries are left out) and every task, each with its UID.
QByteArray WriteICalendar(const DiaryStore& diary, const TaskStore& tasks, const QTimeZone& zone);
// The same for the given events and tasks, in their order (a sync writes one UID's records at a time).
QByteArray WriteICalendar(const std::vector<const CDiaryEvent*>& records, const QTimeZone& zone);
