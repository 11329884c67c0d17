#pragma once
// Writing the diary and the tasks as one iCalendar file (RFC 5545) with libical: repeating events carry
// their rules, reminders become display alarms. Timed entries are written in the user's time zone, with
// its VTIMEZONE, so that a repeating event keeps its wall-clock time across daylight saving.
#include <QByteArray>
#include <QTimeZone>

#include <vector>

class CDiaryEvent;
class DiaryStore;
class TaskStore;

// Gives every event and task of the user's that has no UID a new one, which it keeps from then on.
// Returns whether any was given.
bool GiveUids(DiaryStore& diary, TaskStore& tasks);
// The user's own events (theme and holiday entries are left out) and every task, each with its UID.
QByteArray WriteICalendar(const DiaryStore& diary, const TaskStore& tasks, const QTimeZone& zone);
// The same for the given events and tasks, in their order (a sync writes one UID's records at a time).
QByteArray WriteICalendar(const std::vector<const CDiaryEvent*>& records, const QTimeZone& zone);
