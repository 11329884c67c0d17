// The localised names that dates are written and read with: month and day names, "Yesterday", "Today",
// "Tomorrow", the morning and afternoon markers, plus the abbreviations and short date pattern that the
// formatter needs. Built once (at start-up, or on first use) from a QLocale; English where it gives nothing.
#pragma once

#include "datetime/time_value.h"

#include <QLocale>
#include <QString>

#include <memory>

// Indexes into the 25-entry name table (entry 0 is unused).
namespace DateName {
inline constexpr int kJanuary = 1; // 1..12 months
inline constexpr int kSunday = 13; // 13..19 Sunday..Saturday
inline constexpr int kYesterday = 20;
inline constexpr int kToday = 21;
inline constexpr int kTomorrow = 22;
inline constexpr int kMorning = 23;   // the locale's AM marker
inline constexpr int kAfternoon = 24; // the locale's PM marker
inline constexpr int kCount = 25;
} // namespace DateName

struct DateNameTable {
    QString names[DateName::kCount];
    QString shortMonths[12];  // "%b"
    QString shortDays[7];     // "%a", Sunday first
    QString shortDatePattern; // the locale's own pattern, at most 30 characters
    // The locale's long date pattern ("dddd, d. MMMM yyyy"), which the named date forms follow; empty
    // where the planner's own English forms serve.
    QString longDatePattern;
    QString timePattern;    // the time of day as the locale writes it, in strftime codes
    QString timeNoMarker;   // the same without the morning or afternoon marker
    bool twelveHour = true; // the locale writes hours 1 to 12 with a marker
    int firstWeekday = 1;   // the day weeks begin on, 0 Sunday .. 6 Saturday
    bool english = false;   // the month and day names are the English ones

    static DateNameTable FromLocale(const QLocale& locale);
};

// Rebuilds the table from a locale (the application does this once at start-up). The default locale is
// the system's unless a test has set another.
void BuildDateNames(const QLocale& locale = QLocale());
// The current table, built from the system locale on first use.
const DateNameTable& DateNames();
// The English names, which typed dates may use in every language.
const DateNameTable& EnglishDateNames();
// Entry 1..24 of the table; empty outside.
const QString& DateNameAt(int index);
QString MonthName(int month); // 1..12
QString DayName(int weekday); // 0 Sunday .. 6 Saturday
// The day the locale begins its weeks on (0 Sunday .. 6 Saturday): Monday in most of Europe, Sunday in
// the United States.
int FirstWeekday();
// The start of t's week in the locale's reckoning.
TimeValue StartOfLocaleWeek(TimeValue t);

// Uses another table for the life of the object (tests use other locales with it).
class ScopedDateNames {
public:
    explicit ScopedDateNames(const QLocale& locale);
    ~ScopedDateNames();
    ScopedDateNames(const ScopedDateNames&) = delete;
    ScopedDateNames& operator=(const ScopedDateNames&) = delete;

private:
    std::unique_ptr<DateNameTable> previous_;
};
