#pragma once

#include "content_rules/diary_entry.h"
#include "datetime/time_value.h"

#include <QString>

#include <array>
#include <span>
#include <vector>

// National holidays as rules: one row per holiday, evaluated year by year.
namespace holiday_rules {

enum class DateRule {
    Fixed,             // day/month
    NthWeekday,        // the nth weekday of month (n = -1 the last)
    WeekdayOnOrBefore, // the weekday on or before day/month
    WeekdayOnOrAfter,  // the weekday on or after day/month
    Easter,            // Easter Sunday plus n days
    Computed,          // compute(year)
};

// How a country makes up for a holiday that falls on a weekend.
enum class Observance {
    None,
    NextFreeWeekday, // the next weekday that is not already a holiday gets a substitute day
    NearestWeekday,  // Saturday is observed on the Friday before, Sunday on the Monday after
    // A Sunday holiday is made up on the next day (from 2007 the next day that is no holiday); a day
    // between two holidays is a holiday too.
    Japanese,
};

struct Holiday {
    const char* english;
    const char* local; // the name in the country's language where it differs, else null
    DateRule rule;
    int month = 0;
    int day = 0;
    int weekday = 0;
    int n = 0;
    int firstYear = kFirstYear;
    int lastYear = kLastYear;
    // From this year on the holiday is made up when it falls on a weekend (0: never).
    int substitutedFrom = 0;
    std::array<int, 3> exceptYears{}; // years it was moved away by a row of its own
    TimeValue (*compute)(int year) = nullptr;
};

struct Country {
    const char* name; // the set's name and file name
    Observance observance;
    std::span<const Holiday> holidays;
    std::span<const Holiday> shared = {}; // rows held in common with a neighbouring set
};

// The date of one holiday row in `year`, or kNoDate when the row does not apply that year.
TimeValue HolidayDate(const Holiday& holiday, int year);
// "English (local)", or the English name alone.
QString DisplayName(const Holiday& holiday);
// Every holiday and substitute day of a country's year, in date order.
std::vector<DiaryEntry> HolidaysOf(const Country& country, int year);

// The shipped sets.
std::span<const Country* const> Countries();

} // namespace holiday_rules
