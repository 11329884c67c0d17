/*
 * Turns a unit and a count into minutes or calendar months and moves times by that amount.
 * FromUnit does the reduction, Normalised goes back from the amount to a unit, and AddTo and
 * SubtractFrom share Move with opposite signs. Sums are done in 64 bits and saturated at the end,
 * so large counts stop at the 32-bit limits and do not wrap.
 */
#include "datetime/interval.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {

qint32 Saturate(std::int64_t v) {
    return qint32(
        std::clamp<std::int64_t>(v, std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max()));
}

TimeValue Move(TimeValue t, const Interval& interval, int sign) {
    if (t == kNoDate)
        return kNoDate;
    if (interval.monthBased)
        return AddMonths(t, Saturate(std::int64_t(sign) * interval.amount));
    // The end of time is a marker and not a moment, so minute-based distances leave it where it
    // is.
    if (t == kEndOfTime)
        return t;
    return Saturate(std::int64_t(t) + std::int64_t(sign) * interval.amount * 60);
}

} // namespace

Interval Interval::FromUnit(int unit, int count) {
    Interval i;
    i.unit = unit;
    i.count = count;
    std::int64_t amount = count;
    switch (unit) {
    case kUnitHour:
        amount *= 60;
        break;
    case kUnitDay:
        amount *= 1440;
        break;
    case kUnitWeek:
        amount *= 10080;
        break;
    case kUnitMonth:
        i.monthBased = true;
        break;
    case kUnitYear:
        amount *= 12;
        i.monthBased = true;
        break;
    default:
        break;
    }
    i.amount = Saturate(amount);
    return i;
}

Interval Interval::Normalised() const {
    if (monthBased) {
        if (amount % 12 == 0)
            return FromUnit(kUnitYear, amount / 12);
        return FromUnit(kUnitMonth, amount);
    }
    // Climbs one unit at a time while the division is exact: 2880 minutes are 48 hours, then 2
    // days, and stop there as 2 is no multiple of 7. Equality also compares unit and count, so 60
    // minutes equal 1 hour only once normalised.
    if (amount % 60 != 0)
        return FromUnit(kUnitMinute, amount);
    const qint32 hours = amount / 60;
    if (hours % 24 != 0)
        return FromUnit(kUnitHour, hours);
    const qint32 days = hours / 24;
    if (days % 7 != 0)
        return FromUnit(kUnitDay, days);
    return FromUnit(kUnitWeek, days / 7);
}

TimeValue Interval::AddTo(TimeValue t) const {
    return Move(t, *this, 1);
}

TimeValue Interval::SubtractFrom(TimeValue t) const {
    return Move(t, *this, -1);
}
