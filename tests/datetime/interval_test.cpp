/*
 * Checks intervals that are built from a unit and a count, reduced to a larger unit and applied to
 * a time. An interval holds its amount either in minutes or in calendar months, and that choice
 * decides how AddTo and SubtractFrom move a value. Results beyond the range stop at a limit
 * instead of wrapping.
 */
#include "datetime/interval.h"

#include "datetime_test_support.h"

#include <limits>

namespace {

// Units up to the week become minutes: 2 weeks are 2 x 7 x 1440 = 20160. Months and years become
// months. Unknown units count as minutes, and a product too large for 32 bits stops at the
// maximum.
TEST(Interval, BuildsAmountsFromUnitAndCount) {
    struct Case {
        int unit, count;
        qint32 amount;
        bool monthBased;
    };
    const Case cases[] = {
        {kUnitMinute, 15, 15, false},
        {kUnitHour, 2, 120, false},
        {kUnitDay, 3, 4320, false},
        {kUnitWeek, 2, 20160, false},
        {kUnitMonth, 5, 5, true},
        {kUnitYear, 2, 24, true},
        {0, 7, 7, false},
        {9, 7, 7, false},
        {kUnitDay, -1, -1440, false},
        {kUnitWeek, std::numeric_limits<int>::max(), std::numeric_limits<qint32>::max(), false},
    };
    for (const Case& c : cases) {
        const Interval i = Interval::FromUnit(c.unit, c.count);
        EXPECT_EQ(i.amount, c.amount) << c.unit << " x " << c.count;
        EXPECT_EQ(i.monthBased, c.monthBased) << c.unit;
        // The unit and count stay as given, even when the unit is unknown or the amount was
        // limited, so the amount cannot always be worked out again from them.
        EXPECT_EQ(i.unit, c.unit);
        EXPECT_EQ(i.count, c.count);
    }
}

// A larger unit is taken only if it divides the amount exactly: 14 days are 20160 minutes, or 2
// weeks, while 36 hours are a day and a half and stay hours. Months can become years but not weeks
// or days, as their length varies.
TEST(Interval, NormalisesToTheLargestExactUnit) {
    struct Case {
        int unit, count, normalUnit, normalCount;
    };
    const Case cases[] = {
        {kUnitMinute, 90, kUnitMinute, 90}, {kUnitMinute, 120, kUnitHour, 2}, {kUnitHour, 48, kUnitDay, 2},
        {kUnitHour, 36, kUnitHour, 36},     {kUnitDay, 14, kUnitWeek, 2},     {kUnitDay, 10, kUnitDay, 10},
        {kUnitMinute, 10080, kUnitWeek, 1}, {kUnitWeek, 3, kUnitWeek, 3},     {kUnitMonth, 24, kUnitYear, 2},
        {kUnitMonth, 18, kUnitMonth, 18},   {kUnitYear, 1, kUnitYear, 1},     {0, 1440, kUnitDay, 1},
    };
    for (const Case& c : cases) {
        const Interval n = Interval::FromUnit(c.unit, c.count).Normalised();
        EXPECT_EQ(n.unit, c.normalUnit) << c.unit << " x " << c.count;
        EXPECT_EQ(n.count, c.normalCount) << c.unit << " x " << c.count;
        EXPECT_EQ(n.amount, Interval::FromUnit(c.unit, c.count).amount);
    }
}

TEST(Interval, MinuteBasedMovesByMinutes) {
    const Interval quarter = Interval::FromUnit(kUnitMinute, 15);
    EXPECT_EQ(quarter.SubtractFrom(D(1, 3, 1996, 0, 10)), D(29, 2, 1996, 23, 55));
    EXPECT_EQ(Interval::FromUnit(kUnitWeek, 1).AddTo(D(27, 9, 1996, 9)), D(4, 10, 1996, 9));
    EXPECT_EQ(Interval::FromUnit(kUnitDay, 2).AddTo(kNoDate), kNoDate);
    EXPECT_EQ(Interval::FromUnit(kUnitDay, 2).AddTo(kEndOfTime), kEndOfTime);
    // 100000 weeks fit in 32 bits as minutes but are 60,480,000,000 seconds, so the sum needs a
    // wider type before it is limited.
    EXPECT_EQ(Interval::FromUnit(kUnitWeek, 100000).AddTo(D(1, 1, 2000)), kEndOfTime);
}

TEST(Interval, MonthBasedMovesByCalendarMonths) {
    // A reminder one month before 31 March falls on the last day of February.
    EXPECT_EQ(Interval::FromUnit(kUnitMonth, 1).SubtractFrom(D(31, 3, 1996)), D(29, 2, 1996));
    EXPECT_EQ(Interval::FromUnit(kUnitMonth, 1).SubtractFrom(D(31, 3, 1997)), D(28, 2, 1997));
    EXPECT_EQ(Interval::FromUnit(kUnitYear, 1).AddTo(D(29, 2, 1996)), D(28, 2, 1997));
    // Fifty years would lead to June 2046. The month stops at December 2030 and the day of the
    // month is kept.
    EXPECT_EQ(Interval::FromUnit(kUnitYear, 50).AddTo(D(1, 6, 1996)), D(1, 12, 2030));
}

// Minute-based results stop at the ends of the 32-bit range, month-based ones at January 1980 and
// December 2030. Subtracting the smallest count must reach the upper limit, although its negation
// does not fit in 32 bits.
TEST(Interval, ExtremeCountsSaturate) {
    constexpr int kMax = std::numeric_limits<qint32>::max();
    constexpr int kMin = std::numeric_limits<qint32>::min();
    const TimeValue t = D(1, 6, 1996, 9);
    struct Case {
        int unit, count;
        TimeValue added, subtracted;
    } const cases[] = {
        {kUnitMinute, kMax, kEndOfTime, kMin},
        {kUnitMinute, kMin, kMin, kEndOfTime},
        {kUnitDay, kMax, kEndOfTime, kMin},
        {kUnitWeek, kMin, kMin, kEndOfTime},
        {kUnitMonth, kMax, D(1, 12, 2030), D(1, 1, 1980)},
        {kUnitMonth, kMin, D(1, 1, 1980), D(1, 12, 2030)},
        {kUnitYear, kMax, D(1, 12, 2030), D(1, 1, 1980)},
        {kUnitYear, kMin, D(1, 1, 1980), D(1, 12, 2030)},
    };
    for (const Case& c : cases) {
        const Interval i = Interval::FromUnit(c.unit, c.count);
        EXPECT_EQ(i.AddTo(t), c.added) << c.unit << " x " << c.count;
        EXPECT_EQ(i.SubtractFrom(t), c.subtracted) << c.unit << " x " << c.count;
        EXPECT_EQ(i.Normalised().amount, i.amount) << c.unit << " x " << c.count;
    }
}

} // namespace
