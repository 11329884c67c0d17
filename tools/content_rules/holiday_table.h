#pragma once

#include "content_rules/calendar_rules.h"
#include "content_rules/holiday_rules.h"

// Row builders for the holiday tables: one line per holiday, its rule and the years it held.
namespace holiday_rules::table {

using namespace calendar_rules;

constexpr Holiday Fixed(const char* english, const char* local, int day, int month, int first = kFirstYear,
                        int last = kLastYear) {
    return {english, local, DateRule::Fixed, month, day, 0, 0, first, last};
}
// A holiday of one year only (a jubilee, a royal wedding, a moved date).
constexpr Holiday Once(const char* english, const char* local, int day, int month, int year) {
    return Fixed(english, local, day, month, year, year);
}
// The nth weekday of a month; n = -1 the last.
constexpr Holiday Nth(const char* english, const char* local, int n, int weekday, int month,
                      int first = kFirstYear, int last = kLastYear) {
    return {english, local, DateRule::NthWeekday, month, 0, weekday, n, first, last};
}
constexpr Holiday OnOrBefore(const char* english, const char* local, int weekday, int day, int month,
                             int first = kFirstYear, int last = kLastYear) {
    return {english, local, DateRule::WeekdayOnOrBefore, month, day, weekday, 0, first, last};
}
constexpr Holiday OnOrAfter(const char* english, const char* local, int weekday, int day, int month,
                            int first = kFirstYear, int last = kLastYear) {
    return {english, local, DateRule::WeekdayOnOrAfter, month, day, weekday, 0, first, last};
}
// Easter Sunday plus `offset` days.
constexpr Holiday Easter(const char* english, const char* local, int offset, int first = kFirstYear,
                         int last = kLastYear) {
    return {english, local, DateRule::Easter, 0, 0, 0, offset, first, last};
}
constexpr Holiday Computed(const char* english, const char* local, TimeValue (*compute)(int),
                           int first = kFirstYear, int last = kLastYear) {
    Holiday h{english, local, DateRule::Computed, 0, 0, 0, 0, first, last};
    h.compute = compute;
    return h;
}
// Made up on another day when it falls on a weekend, from `from` on.
constexpr Holiday Substituted(Holiday h, int from = kFirstYear) {
    h.substitutedFrom = from;
    return h;
}
// Not held in these years, when a row of its own gives the moved date.
constexpr Holiday Except(Holiday h, int year1, int year2 = 0, int year3 = 0) {
    h.exceptYears = {year1, year2, year3};
    return h;
}

// Easter-based feasts, as offsets from Easter Sunday.
inline constexpr int kGoodFriday = -2;
inline constexpr int kEasterMonday = 1;
inline constexpr int kAscension = 39;
inline constexpr int kWhitSunday = 49;
inline constexpr int kWhitMonday = 50;

// The sets, by region.
extern const Country kUnitedKingdom;
extern const Country kScotland;
extern const Country kIreland;
extern const Country kGermany;
extern const Country kFrance;
extern const Country kNetherlands;
extern const Country kSpain;
extern const Country kItaly;
extern const Country kUnitedStates;
extern const Country kCanada;
extern const Country kAustralia;
extern const Country kNewZealand;
extern const Country kJapan;

} // namespace holiday_rules::table
