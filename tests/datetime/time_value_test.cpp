/*
 * Checks the date arithmetic under the diary: building a time from its fields, taking it apart,
 * moving it by days, months or spans, and aligning it to weeks. Times are seconds since 1970 in 32
 * bits without a time zone, and the special values for no date and the end of time must pass
 * through unchanged. Expected results are mostly built with D, so the first tests, which pin
 * MakeTime to plain numbers, support the later ones. The last test covers the replaceable clock.
 */
#include "datetime/time_value.h"

#include "datetime_test_support.h"

#include <QDate>

#include <limits>

namespace {

TEST(TimeValue, MakeTimeCountsWallClockSecondsFrom1970) {
    EXPECT_EQ(MakeTime(1, 1, 1970), 0);
    // Ten years with two leap days are 3652 days, times 86400 seconds. A shift for the local time
    // zone would show up here.
    EXPECT_EQ(MakeTime(1, 1, 1980), 315532800);
    EXPECT_EQ(MakeTime(27, 9, 1996, 10, 30), 843820200);
    EXPECT_EQ(MakeTime(29, 2, 1996), 825552000);
    EXPECT_EQ(MakeTime(31, 12, 2030), kLatestDate);
    // The earliest date lies one day before the first year of the calendar, so stepping back from
    // 1 January 1980 still has somewhere to go.
    EXPECT_EQ(MakeTime(31, 12, 1979), kEarliestDate);
}

TEST(TimeValue, MakeTimeCarriesOutOfRangeFields) {
    struct Case {
        int day, month, year, hour, minute;
        TimeValue expected;
    };
    // Extra days, hours and minutes run on into the next unit, and month 0 is December of the year
    // before. Month -11 is twelve months before month 1, so it gives January of the previous year.
    // Since 30 February quietly becomes 2 March, code that must refuse such a date has to check
    // the day before calling.
    const Case cases[] = {
        {31, 4, 1996, 0, 0, D(1, 5, 1996)},        // day 31 of April
        {1, 13, 1996, 0, 0, D(1, 1, 1997)},        // month 13
        {1, 0, 1996, 0, 0, D(1, 12, 1995)},        // month 0
        {0, 3, 1996, 0, 0, D(29, 2, 1996)},        // day 0 is the previous month's last
        {30, 2, 1997, 0, 0, D(2, 3, 1997)},        // February has 28 days in 1997
        {1, 1, 1996, 24, 0, D(2, 1, 1996)},        // hour 24
        {1, 1, 1996, 0, 90, D(1, 1, 1996, 1, 30)}, // minute 90
        {1, -11, 1997, 0, 0, D(1, 1, 1996)},       // negative months borrow whole years
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeTime(c.day, c.month, c.year, c.hour, c.minute), c.expected)
            << c.day << "/" << c.month << "/" << c.year << " " << c.hour << ":" << c.minute;
}

TEST(TimeValue, MakeTimeOutsideThe32BitRangeIsNoDate) {
    // Signed 32-bit seconds end early on 19 January 2038, so the 20th is out of range while
    // midnight of the 19th, checked below, still fits.
    EXPECT_EQ(MakeTime(20, 1, 2038), kNoDate);
    EXPECT_EQ(MakeTime(1, 1, 1900), kNoDate);
    // Such a year or day overflows 32-bit seconds many times over. The range check must not work
    // on a wrapped result, which could look like an ordinary date.
    EXPECT_EQ(MakeTime(1, 1, std::numeric_limits<int>::max()), kNoDate);
    EXPECT_EQ(MakeTime(std::numeric_limits<int>::max(), 1, 1996), kNoDate);
    EXPECT_NE(MakeTime(19, 1, 2038), kNoDate);
}

TEST(TimeValue, FieldsAndDateOfAValue) {
    // The seconds are added by hand because the helper takes nothing finer than minutes.
    const TimeValue t = D(27, 9, 1996, 14, 5) + 7;
    EXPECT_EQ(YearOf(t), 1996);
    EXPECT_EQ(MonthOf(t), 9);
    EXPECT_EQ(DayOf(t), 27);
    EXPECT_EQ(WeekdayOf(t), 5); // Friday
    EXPECT_EQ(HourOf(t), 14);
    EXPECT_EQ(MinuteOf(t), 5);
    EXPECT_EQ(SecondOf(t), 7);
    EXPECT_EQ(DateOf(t), D(27, 9, 1996));
    EXPECT_EQ(TimeOfDay(t), H(14, 5) + 7);
    EXPECT_EQ(WeekdayOf(D(1, 1, 1980)), 2); // Tuesday
    // No date has neither a day nor a time, so it maps to the matching special value and not to a
    // moment near 1970.
    EXPECT_EQ(DateOf(kNoDate), kNoDate);
    EXPECT_EQ(TimeOfDay(kNoDate), kNoTime);
}

TEST(TimeValue, MonthLengthsUseEveryFourthYear) {
    const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int m = 1; m <= 12; ++m)
        EXPECT_EQ(DaysInMonth(m, 1997), lengths[m - 1]) << m;
    EXPECT_EQ(DaysInMonth(2, 1996), 29);
    // 2000 is divisible by 400 and so is a leap year. The simple rule of every fourth year
    // therefore holds for the whole calendar from 1980 to 2030.
    EXPECT_EQ(DaysInMonth(2, 2000), 29);
    EXPECT_EQ(DaysInMonth(2, 1980), 29);
    EXPECT_EQ(DaysInMonth(2, 2030), 28);
    // The whole calendar range agrees with the calendar arithmetic.
    for (int y = kFirstYear; y <= kLastYear; ++y)
        for (int m = 1; m <= 12; ++m)
            ASSERT_EQ(MonthOf(D(DaysInMonth(m, y), m, y)), m) << m << "/" << y;
}

TEST(TimeValue, AddDaysStaysWithinTheCalendar) {
    EXPECT_EQ(AddDays(D(28, 2, 1996), 1), D(29, 2, 1996));
    EXPECT_EQ(AddDays(D(1, 3, 1996, 9, 15), -1), D(29, 2, 1996, 9, 15));
    EXPECT_EQ(AddDays(D(1, 1, 1980), -1), D(31, 12, 1979));
    // The second day back would pass the limit, so the result stays at the earliest date.
    EXPECT_EQ(AddDays(D(1, 1, 1980), -2), kEarliestDate);
    EXPECT_EQ(AddDays(D(30, 12, 2030), 5), kLatestDate);
    // This many days does not fit in 32 bits once turned into seconds, so the result has to be
    // held at the limit without overflowing first.
    EXPECT_EQ(AddDays(D(1, 1, 1996), std::numeric_limits<int>::max()), kLatestDate);
    EXPECT_EQ(AddDays(D(1, 1, 1996), std::numeric_limits<int>::min()), kEarliestDate);
    EXPECT_EQ(AddDays(kNoDate, 3), kNoDate);
}

TEST(TimeValue, AddSpanSaturatesAndKeepsSpecialValues) {
    EXPECT_EQ(AddSpan(D(1, 1, 1996, 23), H(2)), D(2, 1, 1996, 1));
    EXPECT_EQ(AddSpan(kNoDate, H(1)), kNoDate);
    // The end of time stands for itself and does not move, just as no date does not. Sums that
    // would pass it stop there, not at the last calendar date as with AddDays.
    EXPECT_EQ(AddSpan(kEndOfTime, H(1)), kEndOfTime);
    EXPECT_EQ(AddSpan(kEndOfTime - 10, H(1)), kEndOfTime);
}

TEST(TimeValue, AddMonthsCutsTheDayAndKeepsToTheLimits) {
    struct Case {
        TimeValue from;
        int months;
        TimeValue expected;
    };
    // The month is moved and limited first, then the day is cut to the length of the month
    // reached. 31 January 2029 plus 36 months stops at December 2030 and keeps its 31, while 15
    // February 1980 less two months stops at January and keeps its 15. The day that was cut is not
    // remembered.
    const Case cases[] = {
        {D(31, 1, 1996), 1, D(29, 2, 1996)},
        {D(31, 1, 1997), 1, D(28, 2, 1997)},
        {D(31, 3, 1996), -1, D(29, 2, 1996)},
        {D(31, 5, 1996), 1, D(30, 6, 1996)},
        {D(15, 11, 1996), 3, D(15, 2, 1997)},
        {D(15, 2, 1997), -3, D(15, 11, 1996)},
        {D(29, 2, 1996), 12, D(28, 2, 1997)},
        {D(31, 8, 1996, 14, 30), 1, D(30, 9, 1996)}, // the time becomes 00:00
        {D(15, 11, 2030), 1, D(15, 12, 2030)},
        {D(15, 11, 2030), 2, D(15, 12, 2030)}, // stops at December 2030
        {D(31, 1, 2029), 36, D(31, 12, 2030)},
        {D(15, 2, 1980), -1, D(15, 1, 1980)},
        {D(15, 2, 1980), -2, D(15, 1, 1980)}, // stops at January 1980
        {D(31, 12, 1979), 1, D(31, 1, 1980)},
        {D(1, 6, 1996), std::numeric_limits<int>::max(), D(1, 12, 2030)},
        {D(1, 6, 1996), std::numeric_limits<int>::min(), D(1, 1, 1980)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AddMonths(c.from, c.months), c.expected)
            << DayOf(c.from) << "/" << MonthOf(c.from) << "/" << YearOf(c.from) << " + " << c.months;
    EXPECT_EQ(AddMonths(kNoDate, 1), kNoDate);
}

TEST(TimeValue, MonthsBetweenCountsCalendarMonths) {
    // Days play no part: these two dates are one day apart and still count as a month.
    EXPECT_EQ(MonthsBetween(D(31, 1, 1996), D(1, 2, 1996)), 1);
    EXPECT_EQ(MonthsBetween(D(1, 12, 1995), D(31, 1, 1996)), 1);
    EXPECT_EQ(MonthsBetween(D(15, 3, 1996), D(15, 3, 1998)), 24);
    EXPECT_EQ(MonthsBetween(D(15, 3, 1998), D(1, 2, 1996)), -25);
    EXPECT_EQ(MonthsBetween(D(1, 3, 1996), D(31, 3, 1996)), 0);
}

// Expected values follow t - ((t + 259200) mod (n * 86400)) on the unsigned 32-bit value.
TEST(TimeValue, AlignToGridFollowsTheUnsignedRemainder) {
    struct Case {
        TimeValue t;
        int days;
        TimeValue expected;
    };
    // The 259200 seconds are three days, which move the start of the count from Thursday 1 January
    // 1970 to Monday 29 December 1969. For t = 0 and 7 days the remainder is 259200, so the result
    // is that Monday. For t = -1 the unsigned sum wraps round to 259199, the remainder for one day
    // is 86399, and the result is -86400.
    const Case cases[] = {
        {0, 1, 0},
        {43200, 1, 0},
        {-1, 1, -86400},
        {D(11, 1, 1970, 23, 59), 1, D(11, 1, 1970)},
        {kEndOfTime, 1, D(19, 1, 2038)},
        {0, 2, -86400},
        {D(5, 1, 1970), 2, D(4, 1, 1970)},
        {D(27, 9, 1996, 10), 2, D(26, 9, 1996)},
        {D(31, 12, 2030), 2, D(31, 12, 2030)},
        {0, 7, D(29, 12, 1969)},
        {-1, 7, D(29, 12, 1969)},
        {D(5, 1, 1970), 7, D(5, 1, 1970)},
        {D(11, 1, 1970, 23, 59), 7, D(5, 1, 1970)},
        {D(27, 9, 1996, 10), 7, D(23, 9, 1996)},
        {D(31, 12, 2030), 7, D(30, 12, 2030)},
        {kEndOfTime, 7, D(18, 1, 2038)},
        {0, 14, D(29, 12, 1969)},
        {D(11, 1, 1970, 23, 59), 14, D(29, 12, 1969)},
        {D(27, 9, 1996, 10), 14, D(16, 9, 1996)},
        {D(31, 12, 2030), 14, D(23, 12, 2030)},
        {kEndOfTime, 14, D(11, 1, 2038)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AlignToGrid(c.t, c.days), c.expected) << c.t << " grid " << c.days;
}

TEST(TimeValue, WeeksStartOnMonday) {
    // The step is not a whole part of a day, so the samples fall at changing times of day.
    for (TimeValue t = D(1, 1, 1980); t < D(1, 3, 1980); t += 3 * 3600 + 17) {
        const TimeValue monday = StartOfWeek(t);
        ASSERT_EQ(WeekdayOf(monday), 1) << t;
        ASSERT_LE(monday, t);
        ASSERT_GT(monday + 7 * kSecondsPerDay, t);
    }
    EXPECT_EQ(AlignToGrid(D(27, 9, 1996, 10), 0), D(27, 9, 1996)); // a grid of no days acts as one day
}

// Weeks and fortnights that begin on another day sit that many days before the Monday grid.
TEST(TimeValue, GridsOfWeeksFromAnotherDayPrecedeTheMondayGrid) {
    for (const int days : {7, 14})
        for (int weekday = 0; weekday < 7; ++weekday) {
            // Days from this weekday to the next Monday: 1 for Sunday, 0 for Monday, 6 for
            // Tuesday.
            const int before = (1 - weekday + 7) % 7;
            for (TimeValue t = D(1, 1, 1980); t < D(1, 3, 1980); t += 5 * 3600 + 13) {
                const TimeValue start = AlignToGrid(t, days, weekday);
                ASSERT_EQ(WeekdayOf(start), weekday) << t;
                ASSERT_LE(start, t);
                ASSERT_GT(start + days * kSecondsPerDay, t);
                // Moving the start forward by that many days must land exactly on the Monday grid.
                // For fortnights this also settles which of the two weeks comes first: a start one
                // week out would align seven days lower.
                ASSERT_EQ((AlignToGrid(start + before * kSecondsPerDay, days) - start) / kSecondsPerDay,
                          before)
                    << "grid " << days << " from weekday " << weekday;
            }
        }
    EXPECT_EQ(StartOfWeek(D(20, 3, 1996), kSundayWeekday), D(17, 3, 1996));
    EXPECT_EQ(StartOfWeek(D(17, 3, 1996, 9), kSundayWeekday), D(17, 3, 1996));
}

// Weeks from Monday are ISO 8601 weeks: Qt's own count is the reference for every day of the diary.
TEST(TimeValue, WeeksFromMondayAreNumberedAsIso8601) {
    // Goes through all 18628 days, because the numbering is hardest around New Year, where days
    // can belong to a week of the neighbouring year.
    for (TimeValue t = D(1, 1, 1980); t <= D(31, 12, 2030); t += kSecondsPerDay)
        ASSERT_EQ(WeekOfYear(t), QDate(YearOf(t), MonthOf(t), DayOf(t)).weekNumber())
            << YearOf(t) << "-" << MonthOf(t) << "-" << DayOf(t);
}

// Weeks from Sunday are numbered as in the United States: week 1 holds 1 January.
TEST(TimeValue, WeeksFromSundayBeginTheYearWithTheWeekOfTheFirstOfJanuary) {
    struct Case {
        TimeValue date;
        int week;
    } cases[] = {
        {D(1, 1, 2026), 1},    {D(28, 12, 2025), 1}, // Sunday 28 December 2025 begins the week of 1 January
        {D(27, 12, 2025), 52}, {D(3, 1, 2026), 1},   {D(4, 1, 2026), 2},    {D(31, 12, 2026, 23), 1},
        {D(1, 1, 2028), 1},    {D(2, 1, 2028), 2},   {D(30, 12, 2028), 53}, {D(31, 12, 2028), 1},
        {D(1, 1, 1980), 1},    {D(6, 1, 1980), 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WeekOfYear(c.date, kSundayWeekday), c.week)
            << YearOf(c.date) << "-" << MonthOf(c.date) << "-" << DayOf(c.date);
}

TEST(Clock, TestClockReplacesTheLocalClockUntilReleased) {
    const TimeValue real = Now();
    EXPECT_GE(real, D(1, 1, 2000));
    {
        ScopedTestClock clock(D(27, 9, 1996, 14, 30));
        EXPECT_EQ(Now(), D(27, 9, 1996, 14, 30));
        EXPECT_EQ(Today(), D(27, 9, 1996));
        clock.Set(D(1, 1, 1980, 9));
        EXPECT_EQ(Today(), D(1, 1, 1980));
        {
            // Declared before the clock that refers to it, so it is destroyed after that clock.
            // Each call of Now runs the function once and moves the time on by a minute.
            int calls = 0;
            ScopedTestClock ticking([&calls] { return D(2, 2, 1990) + 60 * calls++; });
            EXPECT_EQ(Now(), D(2, 2, 1990));
            EXPECT_EQ(Now(), D(2, 2, 1990) + 60);
        }
        // The inner clock gives way to the outer one with the time last set on it, not the time it
        // was created with.
        EXPECT_EQ(Now(), D(1, 1, 1980, 9));
    }
    EXPECT_GE(Now(), real);
    // The upper bound shows that the real clock is back and not some fixed time; an hour leaves
    // room for a slow run.
    EXPECT_LT(Now() - real, 3600);
}

} // namespace
