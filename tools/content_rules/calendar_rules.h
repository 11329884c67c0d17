#pragma once

#include "datetime/time_value.h"

// Date rules that holidays and clock changes are defined by. Weekdays are 0 Sunday .. 6 Saturday, as
// WeekdayOf gives them; months are 1-12. Every result is midnight of a day.
namespace calendar_rules {

inline constexpr int kSunday = 0;
inline constexpr int kMonday = 1;
inline constexpr int kWednesday = 3;
inline constexpr int kThursday = 4;
inline constexpr int kFriday = 5;
inline constexpr int kSaturday = 6;

// Easter Sunday of the Gregorian calendar, by the computus of the anonymous Gregorian algorithm
// (Meeus/Jones/Butcher).
TimeValue EasterSunday(int year);

// The nth `weekday` of a month (n = 1 the first); n = -1 the last.
TimeValue NthWeekday(int year, int month, int weekday, int n);
// The `weekday` on or before / on or after a given day.
TimeValue WeekdayOnOrBefore(TimeValue date, int weekday);
TimeValue WeekdayOnOrAfter(TimeValue date, int weekday);

bool IsWeekend(TimeValue date);

} // namespace calendar_rules
