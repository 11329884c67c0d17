#pragma once
// The alarm's arithmetic: when a snoozed reminder comes due again, and what the alarm says about the
// occurrence a reminder serves.
#include "data/diary_event.h"
#include "datetime/time_value.h"

#include <QString>
#include <QStringList>

// Snooze counts the alarm accepts.
inline constexpr int kMinSnoozeCount = 1;
inline constexpr int kMaxSnoozeCount = 99;

// The snooze delay the alarm offers first: the one used last ("Settings"/"DefaultSnoozeCount", clamped to
// the counts above, and "DefaultSnoozeUnit", an index into SnoozeUnitNames kept as stored).
struct SnoozeDelay {
    int count = 5;
    int unitIndex = 0;
    // The unit code SnoozeTime takes: a unit outside the list counts minutes.
    int UnitCode() const;
};
SnoozeDelay LastSnoozeDelay();
void KeepSnoozeDelay(const SnoozeDelay& delay);
// The units offered, minutes to months ("minute(s)" ...); years are not offered.
QStringList SnoozeUnitNames();
// "Snooze 5 minute(s)".
QString SnoozeActionText(const SnoozeDelay& delay);

// `now` put off by `count` of the unit (1 minute .. 6 year; any other counts minutes). A delay of days or
// longer ends at the start of its day.
TimeValue SnoozeTime(TimeValue now, int count, int unitCode);

// The alarm's date line: the occurrence's start date in the long form ("Monday 3 June 1996").
QString AlarmDateLine(const DiaryEventFields& occurrence);
// The alarm's details: the time range and a blank when the occurrence is timed, then its description.
QString AlarmDetails(const DiaryEventFields& occurrence);
