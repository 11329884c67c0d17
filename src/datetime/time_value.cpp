#include "datetime/time_value.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

// Days from 1970-01-01 to the given proleptic calendar date (month 1-12). Within 1901..2099 the
// Gregorian century rule never applies, so this agrees with the planner's every-fourth-year rule.
std::int64_t DaysFromCivil(std::int64_t y, std::int64_t m, std::int64_t d) {
    // Years are counted from March here, which puts the leap day at the very end. For 1 January
    // 1970 this gives year 1969 and day 306 of that year; with era 4 the total is 584388 + 135080
    // - 719468 = 0.
    y -= m <= 2 ? 1 : 0;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year;
    int month;
    int day;
};

Civil CivilFromDays(std::int64_t z) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. For day 0, doe is 135080 and yoe is (135080
    // - 92 + 3) / 365 = 369, the year that began in March 1969; January and February add one
    // below.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const int d = int(doy - (153 * mp + 2) / 5 + 1);
    const int m = int(mp < 10 ? mp + 3 : mp - 9);
    return {int(yoe + era * 400 + (m <= 2 ? 1 : 0)), m, d};
}

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    std::int64_t q = a / b;
    // C++ division rounds towards zero, so a negative quotient with a remainder is lowered by one:
    // -3600 seconds are day -1, 23:00 on 31 December 1969, and not day 0.
    if ((a % b != 0) && ((a < 0) != (b < 0)))
        --q;
    return q;
}

std::int64_t DayNumber(TimeValue t) {
    return FloorDiv(t, kSecondsPerDay);
}

Civil CivilOf(TimeValue t) {
    return CivilFromDays(DayNumber(t));
}

qint32 Saturate(std::int64_t v) {
    return qint32(
        std::clamp<std::int64_t>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

} // namespace

TimeValue MakeTime(int day, int month, int year, int hour, int minute, int second) {
    // Months carry into years first, then everything below a month is a count of seconds from the first.
    std::int64_t m0 = std::int64_t(month) - 1;
    // The year must be taken before m0 is reduced on the next line. Month 14 of 2024 has m0 = 13,
    // giving 2025 and m0 = 1, February; month 0 gives December of the year before.
    const std::int64_t y = std::int64_t(year) + FloorDiv(m0, 12);
    m0 -= FloorDiv(m0, 12) * 12;
    if (y < -1000000 || y > 1000000)
        return kNoDate;
    const std::int64_t days = DaysFromCivil(y, m0 + 1, 1) + (std::int64_t(day) - 1);
    const std::int64_t secs =
        days * kSecondsPerDay + std::int64_t(hour) * 3600 + std::int64_t(minute) * 60 + second;
    if (secs < std::numeric_limits<qint32>::min() || secs > std::numeric_limits<qint32>::max())
        return kNoDate;
    return TimeValue(secs);
}

TimeValue DateOf(TimeValue t) {
    // Without this test, -1 would be read as the last second of 1969 and give 31 December 1969.
    if (t == kNoDate)
        return kNoDate;
    return TimeValue(DayNumber(t) * kSecondsPerDay);
}

TimeSpan TimeOfDay(TimeValue t) {
    if (t == kNoDate)
        return kNoTime;
    return TimeSpan(std::int64_t(t) - DayNumber(t) * kSecondsPerDay);
}

int YearOf(TimeValue t) {
    return CivilOf(t).year;
}

int MonthOf(TimeValue t) {
    return CivilOf(t).month;
}

int DayOf(TimeValue t) {
    return CivilOf(t).day;
}

int WeekdayOf(TimeValue t) {
    // 1 January 1970 was a Thursday (4).
    const std::int64_t w = (DayNumber(t) + 4) % 7;
    // The remainder takes the sign of a negative day number: day -5 gives -1, corrected to 6, a
    // Saturday.
    return int(w < 0 ? w + 7 : w);
}

int HourOf(TimeValue t) {
    return int(std::int64_t(t) - DayNumber(t) * kSecondsPerDay) / 3600;
}

int MinuteOf(TimeValue t) {
    return int(std::int64_t(t) - DayNumber(t) * kSecondsPerDay) / 60 % 60;
}

int SecondOf(TimeValue t) {
    return int(std::int64_t(t) - DayNumber(t) * kSecondsPerDay) % 60;
}

TimeValue AddDays(TimeValue t, int days) {
    if (t == kNoDate)
        return kNoDate;
    const std::int64_t r = std::int64_t(t) + std::int64_t(days) * kSecondsPerDay;
    // The time of day is kept unless a limit is hit; then the result is the midnight of that
    // limit.
    return TimeValue(std::clamp<std::int64_t>(r, kEarliestDate, kLatestDate));
}

TimeValue AddSpan(TimeValue t, TimeSpan span) {
    if (t == kNoDate || t == kEndOfTime)
        return t;
    return Saturate(std::int64_t(t) + span);
}

TimeValue AddMonths(TimeValue t, int months) {
    if (t == kNoDate)
        return kNoDate;
    const Civil c = CivilOf(t);
    // Count months from January 1980 and stop at the limits, so that the result moves monotonically
    // with `months` and stays inside the planner's calendar.
    const std::int64_t first = 0;
    const std::int64_t last = std::int64_t(kLastYear - kFirstYear) * 12 + 11;
    // For 31 January 2023 plus one month the index is 43 * 12 + 0 + 1 = 517, which splits into
    // year 43 and month 1, February 2023.
    std::int64_t index = std::int64_t(c.year - kFirstYear) * 12 + (c.month - 1) + months;
    index = std::clamp(index, first, last);
    const int year = kFirstYear + int(index / 12);
    const int month = int(index % 12) + 1;
    // Cut before MakeTime sees it, since MakeTime would carry 31 February into March.
    const int day = std::min(c.day, DaysInMonth(month, year));
    return MakeTime(day, month, year);
}

int MonthsBetween(TimeValue from, TimeValue to) {
    const Civil a = CivilOf(from);
    const Civil b = CivilOf(to);
    // Days are ignored: from 31 January to 1 February counts as one month.
    return (b.year - a.year) * 12 + (b.month - a.month);
}

bool IsLeapYear(int year) {
    return year % 4 == 0;
}

int DaysInMonth(int month, int year) {
    static constexpr int kLengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Must come before the table lookup, which has no entry for other months.
    if (month < 1 || month > 12)
        return 31;
    if (month == 2 && IsLeapYear(year))
        return 29;
    return kLengths[month - 1];
}

TimeValue AlignToGrid(TimeValue t, int days, int firstWeekday) {
    // 259200 seconds (three days) shift the epoch, a Thursday, to the grid's Monday; a week that begins
    // earlier than Monday moves the grid back by the days between.
    const int before = ((kMondayWeekday - firstWeekday) % 7 + 7) % 7;
    const std::uint32_t shifted = std::uint32_t(t) + 259200u + std::uint32_t(before) * kSecondsPerDay;
    const std::uint64_t cell = std::uint64_t(std::max(days, 1)) * kSecondsPerDay;
    const std::uint32_t rem = std::uint32_t(shifted % cell);
    return TimeValue(std::uint32_t(t) - rem);
}

int WeekOfYear(TimeValue t, int firstWeekday) {
    const TimeValue start = StartOfWeek(DateOf(t), firstWeekday);
    // The day that names the week's year: its Thursday in ISO weeks, else its last day, so that the week
    // holding 1 January is the new year's first.
    const TimeValue named = PlusDays(start, firstWeekday == kMondayWeekday ? 3 : 6);
    const TimeValue firstWeek =
        StartOfWeek(MakeTime(firstWeekday == kMondayWeekday ? 4 : 1, 1, YearOf(named)), firstWeekday);
    return int((std::int64_t(start) - firstWeek) / (7 * kSecondsPerDay)) + 1;
}
