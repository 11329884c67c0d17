#include "content_rules/calendar_rules.h"

namespace calendar_rules {

TimeValue EasterSunday(int year) {
    const int a = year % 19; // place in the 19-year Metonic cycle of the Moon
    const int b = year / 100;
    const int c = year % 100;
    const int d = b / 4;
    const int e = b % 4;
    const int f = (b + 8) / 25;
    const int g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30; // epact: age of the ecclesiastical moon
    const int i = c / 4;
    const int k = c % 4;
    const int l = (32 + 2 * e + 2 * i - h - k) % 7; // days to the Sunday after the paschal full moon
    const int m = (a + 11 * h + 22 * l) / 451;
    const int month = (h + l - 7 * m + 114) / 31;
    const int day = (h + l - 7 * m + 114) % 31 + 1;
    return MakeTime(day, month, year);
}

TimeValue WeekdayOnOrBefore(TimeValue date, int weekday) {
    return AddDays(date, -((WeekdayOf(date) - weekday + 7) % 7));
}

TimeValue WeekdayOnOrAfter(TimeValue date, int weekday) {
    return AddDays(date, (weekday - WeekdayOf(date) + 7) % 7);
}

TimeValue NthWeekday(int year, int month, int weekday, int n) {
    if (n < 0)
        return WeekdayOnOrBefore(MakeTime(DaysInMonth(month, year), month, year), weekday);
    return AddDays(WeekdayOnOrAfter(MakeTime(1, month, year), weekday), 7 * (n - 1));
}

bool IsWeekend(TimeValue date) {
    const int weekday = WeekdayOf(date);
    return weekday == kSaturday || weekday == kSunday;
}

} // namespace calendar_rules
