// Reading dates and times from what a user types: forgiving about separators, order and missing parts.
#pragma once

#include "datetime/interval.h"
#include "datetime/time_value.h"

#include <QString>
#include <QStringView>

// Whether a date text may be a distance from today ("2 weeks") and in which direction.
enum class RelativeDates {
    kNone,   // unit words are not dates
    kFuture, // today plus the distance, less one day: the period ends on its last day
    kPast,   // today minus the distance
};

// A date (midnight) from text, or kNoDate. `pattern` is a locale short date pattern whose order of d, M
// and y gives the numbers their meaning; `reference` completes missing parts (kNoDate: today).
// With relative dates on and a `defaultUnit` (kUnitDay..kUnitYear), a number alone counts that unit;
// otherwise a number alone is a day of the month. A unit word without a number counts one.
TimeValue ParseDate(QStringView text, QStringView pattern, TimeValue reference,
                    RelativeDates relative = RelativeDates::kNone, int defaultUnit = 0);
// The same with the locale's short date pattern.
TimeValue ParseDate(QStringView text, TimeValue reference, RelativeDates relative = RelativeDates::kNone,
                    int defaultUnit = 0);

// Why a date text gives no date: it names a year outside 1980 to 2030, or it is no date at all.
enum class DateRefusal { kNone, kUnreadable, kOutOfRange };
// The reading of ParseDate with the locale's pattern and no default unit, told as a reason.
DateRefusal WhyNoDate(QStringView text, TimeValue reference, RelativeDates relative = RelativeDates::kNone);

// A time of day (seconds since midnight) from text, or kNoTime. `reference` (a time of day, or kNoTime)
// is the time this one should usually follow, such as an event's start for its end.
TimeSpan ParseTime(QStringView text, TimeSpan reference = kNoTime);

// A count of minutes or hours ("15 minutes", "2 hours"; a number alone counts `defaultUnit`, a unit word
// alone counts one) moved forward, or back when `backwards`, from the reference time of day, wrapping
// around midnight. kNoTime when the text says nothing of that kind.
TimeSpan ParseRelativeTime(QStringView text, TimeSpan reference, bool backwards,
                           int defaultUnit = kUnitMinute);
