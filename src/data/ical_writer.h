#pragma once
// Writing the diary and the tasks as one iCalendar file (RFC 5545) with libical: repeating events carry
// their rules, reminders become display alarms. Timed entries are written in the user's time zone, with
// its VTIMEZONE, so that a repeating event keeps its wall-clock time across daylight saving.
#include <QByteArray>
#include <QTimeZone>

class DiaryStore;
class TaskStore;

// The user's own events (theme and holiday entries are left out) and every task.
QByteArray WriteICalendar(const DiaryStore& diary, const TaskStore& tasks, const QTimeZone& zone);
