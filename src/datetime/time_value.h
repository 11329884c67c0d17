// The planner's time value: signed seconds since 1970-01-01 00:00 on the user's wall clock. There is no
// time zone and no daylight saving: every conversion here is plain calendar arithmetic.
#pragma once

#include <QtGlobal>

using TimeValue = qint32; // seconds since 1970-01-01 00:00 wall-clock time
using TimeSpan = qint32;  // seconds, usually since midnight

inline constexpr TimeValue kNoDate = -1;
inline constexpr TimeValue kEndOfTime = 0x7FFFFFFF;
inline constexpr TimeSpan kNoTime = -1;
inline constexpr qint32 kSecondsPerDay = 86400;

// The years a user may enter, and the range that day and month arithmetic keeps to.
inline constexpr int kFirstYear = 1980;
inline constexpr int kLastYear = 2030;
inline constexpr TimeValue kEarliestDate = 315446400; // 31 December 1979 00:00
inline constexpr TimeValue kLatestDate = 1924905600;  // 31 December 2030 00:00

// Seconds of the given wall-clock moment. Out-of-range fields carry into the next larger unit (day 31 of
// April is 1 May, month 13 is January of the next year, day 0 is the last day of the previous month).
// A moment that a TimeValue cannot hold gives kNoDate.
TimeValue MakeTime(int day, int month, int year, int hour = 0, int minute = 0, int second = 0);

// Midnight of t's day, and the seconds since that midnight. No date gives no date / kNoTime.
TimeValue DateOf(TimeValue t);
TimeSpan TimeOfDay(TimeValue t);

// Calendar fields of t (which must be a date): year, month 1-12, day 1-31, weekday 0 Sunday .. 6 Saturday.
int YearOf(TimeValue t);
int MonthOf(TimeValue t);
int DayOf(TimeValue t);
int WeekdayOf(TimeValue t);
int HourOf(TimeValue t);
int MinuteOf(TimeValue t);
int SecondOf(TimeValue t);

// A span built from days, hours and minutes.
constexpr TimeSpan MakeSpan(int days, int hours, int minutes) {
    return days * 86400 + hours * 3600 + minutes * 60;
}

// t plus whole days, kept between kEarliestDate and kLatestDate. No date stays no date.
TimeValue AddDays(TimeValue t, int days);
// Whole days added to a date without any clamping, for walks over days that must reach past either end
// of the range (the day after 31 December 2030 ends the last day). The caller stays within 32 bits.
constexpr TimeValue PlusDays(TimeValue date, int days) {
    return TimeValue(qint64(date) + qint64(days) * kSecondsPerDay);
}
// t plus a span, saturated to the 32-bit range. No date and the end of time are left as they are.
TimeValue AddSpan(TimeValue t, TimeSpan span);
// Calendar months added to t's date: the day is cut to the new month's length, the time becomes 00:00,
// and the result never leaves January 1980 .. December 2030 (it stops at the limit month).
TimeValue AddMonths(TimeValue t, int months);
// (year difference) * 12 + month difference, from `from` to `to`.
int MonthsBetween(TimeValue from, TimeValue to);

bool IsLeapYear(int year);            // every fourth year; exact for the planner's whole range
int DaysInMonth(int month, int year); // month 1-12

inline constexpr int kSundayWeekday = 0; // WeekdayOf's numbers
inline constexpr int kMondayWeekday = 1;

// Start of t's cell in a grid of `days`-day cells that begins on Monday 5 January 1970. With 7 this is
// the Monday that starts t's week. The remainder is taken on the unsigned 32-bit value, as the stored
// positions expect. A grid of weeks that begin on another day (0 Sunday .. 6 Saturday) starts that many
// days before the Monday grid: with Sunday, on Sunday 4 January 1970.
TimeValue AlignToGrid(TimeValue t, int days, int firstWeekday = kMondayWeekday);
inline TimeValue StartOfWeek(TimeValue t, int firstWeekday = kMondayWeekday) {
    return AlignToGrid(t, 7, firstWeekday);
}
// The number of t's week in its year, for weeks beginning on `firstWeekday`. Weeks from Monday are
// numbered as ISO 8601 does: week 1 holds the year's first Thursday, so that the last days of December
// may lie in week 1 and the first days of January in week 52 or 53. Weeks from another day are numbered
// as in the United States: week 1 holds 1 January.
int WeekOfYear(TimeValue t, int firstWeekday = kMondayWeekday);
