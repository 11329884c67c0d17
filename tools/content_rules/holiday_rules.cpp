/*
 * Evaluates the holiday tables for one year at a time. HolidaysOf dates each row through
 * HolidayDate, then adds the days that make up for weekend holidays and, for Japan, the days
 * caught between two holidays. The order of these passes matters: a substitute must see all the
 * real holidays and the substitutes given before it, and a between day must see both. Dates are
 * compared for equality, which works because each rule yields midnight of a day.
 */
#include "content_rules/holiday_rules.h"

#include "content_rules/calendar_rules.h"
#include "content_rules/holiday_table.h"

#include <algorithm>

namespace holiday_rules {

using namespace calendar_rules;

namespace {

// Japan's substitute holiday began in 1973; the day between two holidays became one in 1986, and from
// 2007 a substitute moves on past any holiday in its way.
constexpr int kJapanBetweenHolidaysFrom = 1986;
constexpr int kJapanSubstitutePastHolidaysFrom = 2007;

// Both end years are included. Unused exceptYears slots are 0 and so match no planner year.
bool Applies(const Holiday& holiday, int year) {
    return year >= holiday.firstYear && year <= holiday.lastYear &&
           std::find(holiday.exceptYears.begin(), holiday.exceptYears.end(), year) ==
               holiday.exceptYears.end();
}

bool Holds(const std::vector<DiaryEntry>& entries, TimeValue date) {
    return std::any_of(entries.begin(), entries.end(),
                       [date](const DiaryEntry& e) { return e.date == date; });
}

// The day a weekend holiday is made up on under `observance`, or kNoDate when it is not.
TimeValue SubstituteDay(Observance observance, TimeValue date, int year,
                        const std::vector<DiaryEntry>& taken) {
    switch (observance) {
    case Observance::None:
        return kNoDate;
    case Observance::NextFreeWeekday: {
        if (!IsWeekend(date))
            return kNoDate;
        TimeValue day = AddDays(date, 1);
        // Skipping taken days keeps two substitutes apart. With holidays on Saturday 25 and Sunday
        // 26 December 2021, the first gets Monday 27; the second finds that day taken and gets
        // Tuesday 28.
        while (IsWeekend(day) || Holds(taken, day))
            day = AddDays(day, 1);
        return day;
    }
    case Observance::NearestWeekday:
        // Only the weekday counts here, not the days already taken: 4 July 2020, a Saturday, gives
        // Friday 3 July, and 4 July 2021, a Sunday, gives Monday 5 July.
        if (WeekdayOf(date) == kSaturday)
            return AddDays(date, -1);
        return WeekdayOf(date) == kSunday ? AddDays(date, 1) : kNoDate;
    case Observance::Japanese: {
        if (WeekdayOf(date) != kSunday)
            return kNoDate;
        TimeValue day = AddDays(date, 1);
        // Under the earlier rule a Monday that is already a holiday means no substitute at all.
        // Under the later one, holidays on Sunday 3, Monday 4 and Tuesday 5 May 2009 put the
        // substitute on Wednesday 6 May.
        if (year < kJapanSubstitutePastHolidaysFrom)
            return Holds(taken, day) ? kNoDate : day;
        while (Holds(taken, day))
            day = AddDays(day, 1);
        return day;
    }
    }
    return kNoDate;
}

QString SubstituteName(Observance observance, const Holiday& holiday) {
    if (observance == Observance::Japanese)
        return QStringLiteral("Substitute Holiday (Furikae Kyujitsu)");
    const QString english = QString::fromUtf8(holiday.english);
    return observance == Observance::NearestWeekday ? english + QStringLiteral(" (observed)")
                                                    : english + QStringLiteral(" (substitute day)");
}

void SortByDate(std::vector<DiaryEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DiaryEntry& a, const DiaryEntry& b) { return a.date < b.date; });
}

} // namespace

TimeValue HolidayDate(const Holiday& holiday, int year) {
    if (!Applies(holiday, year))
        return kNoDate;
    switch (holiday.rule) {
    case DateRule::Fixed:
        return MakeTime(holiday.day, holiday.month, year);
    case DateRule::NthWeekday:
        return NthWeekday(year, holiday.month, holiday.weekday, holiday.n);
    case DateRule::WeekdayOnOrBefore:
        return WeekdayOnOrBefore(MakeTime(holiday.day, holiday.month, year), holiday.weekday);
    case DateRule::WeekdayOnOrAfter:
        return WeekdayOnOrAfter(MakeTime(holiday.day, holiday.month, year), holiday.weekday);
    case DateRule::Easter:
        // Here n is a signed number of days, not an ordinal: -2 in 2024 goes from 31 March back to
        // 29 March.
        return AddDays(EasterSunday(year), holiday.n);
    case DateRule::Computed:
        // A Computed row must set compute, which is null by default.
        return holiday.compute(year);
    }
    return kNoDate;
}

QString DisplayName(const Holiday& holiday) {
    const QString english = QString::fromUtf8(holiday.english);
    if (!holiday.local)
        return english;
    return english + QStringLiteral(" (") + QString::fromUtf8(holiday.local) + u')';
}

// Keeps two lists: dated holds only the real holidays with their rows, while entries is both the
// result and the record of days taken.
std::vector<DiaryEntry> HolidaysOf(const Country& country, int year) {
    struct Dated {
        TimeValue date;
        const Holiday* holiday;
    };
    std::vector<Dated> dated;
    std::vector<DiaryEntry> entries;
    for (const auto& rows : {country.holidays, country.shared}) {
        for (const Holiday& holiday : rows) {
            const TimeValue date = HolidayDate(holiday, year);
            if (date == kNoDate)
                continue;
            // The pointer refers to the table row behind the span, so it stays valid after the
            // loop over rows ends.
            dated.push_back({date, &holiday});
            entries.push_back({date, DisplayName(holiday)});
        }
    }
    // Substitutes are given out in date order, so the earlier of two holidays gets the first free
    // day whatever the order of the table rows.
    std::stable_sort(dated.begin(), dated.end(),
                     [](const Dated& a, const Dated& b) { return a.date < b.date; });

    for (const Dated& d : dated) {
        // Japan's law makes up every holiday; elsewhere each holiday has its own rule.
        const int from = country.observance == Observance::Japanese ? kFirstYear : d.holiday->substitutedFrom;
        if (from == 0 || year < from)
            continue;
        // entries grows during this loop, so each substitute blocks its day for the ones that
        // follow.
        const TimeValue substitute = SubstituteDay(country.observance, d.date, year, entries);
        if (substitute != kNoDate)
            entries.push_back({substitute, SubstituteName(country.observance, *d.holiday)});
    }
    // A day between two holidays, unless a substitute day already took it.
    if (country.observance == Observance::Japanese && year >= kJapanBetweenHolidaysFrom) {
        // Searches the real holidays only, so a substitute day does not count as a neighbour.
        const auto isHoliday = [&dated](TimeValue date) {
            return std::any_of(dated.begin(), dated.end(), [date](const Dated& d) { return d.date == date; });
        };
        for (const Dated& d : dated) {
            const TimeValue between = AddDays(d.date, 1);
            // With holidays on 21 and 23 September 2009, Tuesday 22 becomes one too. A Sunday in
            // between gets nothing.
            if (WeekdayOf(between) != kSunday && !Holds(entries, between) && isHoliday(AddDays(between, 1)))
                entries.push_back({between, QStringLiteral("Citizens' Holiday (Kokumin no Kyujitsu)")});
        }
    }

    // Substitute and between days were appended at the end, so the list needs sorting; entries of
    // the same date keep the order they were added in.
    SortByDate(entries);
    return entries;
}

std::span<const Country* const> Countries() {
    using namespace table;
    // Static, because the returned span only points at this array. A country missing here gets no
    // file from the generator.
    static const Country* const kAll[] = {&kUnitedKingdom, &kScotland,   &kIreland, &kGermany,      &kFrance,
                                          &kNetherlands,   &kSpain,      &kItaly,   &kUnitedStates, &kCanada,
                                          &kAustralia,     &kNewZealand, &kJapan};
    return kAll;
}

} // namespace holiday_rules
