#pragma once
// Reading iCalendar files (RFC 5545) into the planner's records with libical: events become diary
// events and repeating events, to-dos become tasks, display alarms become reminders.
#include "data/import_result.h"

#include <QByteArray>
#include <QTimeZone>

#include <atomic>
#include <cstddef>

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
