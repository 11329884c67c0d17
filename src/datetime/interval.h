// A distance used by repeats, reminders and the snooze: a unit and a count, reduced to an amount of
// minutes or of calendar months.
#pragma once

#include "datetime/time_value.h"

enum IntervalUnit : int {
    kUnitMinute = 1,
    kUnitHour = 2,
    kUnitDay = 3,
    kUnitWeek = 4,
    kUnitMonth = 5,
    kUnitYear = 6,
};

struct Interval {
    qint32 amount = 0;       // minutes, or months when monthBased
    bool monthBased = false; // months and years
    qint32 unit = 0;         // the unit it was built with
    qint32 count = 0;        // the count it was built with

    // Any unit outside 1..6 counts minutes. Amounts that overflow 32 bits are saturated.
    static Interval FromUnit(int unit, int count);

    // Built in days, weeks, months or years: reminders and snoozes in these units fall on a midnight.
    bool CountsWholeDays() const { return unit >= kUnitDay && unit <= kUnitYear; }

    // The same distance in the largest unit that divides it exactly (year or month; week, day, hour or
    // minute).
    Interval Normalised() const;

    // t moved forward or back: minute-based by whole minutes (saturated), month-based by calendar
    // months with AddMonths (day cut to the month's length, limits 1980..2030, time 00:00).
    TimeValue AddTo(TimeValue t) const;
    TimeValue SubtractFrom(TimeValue t) const;

    bool operator==(const Interval&) const = default;
};
