#include "content_rules/diary_themes.h"

#include "content_rules/calendar_rules.h"
#include "content_rules/moon.h"
#include "content_rules/seasons.h"

#include <QDate>

#include <algorithm>

namespace diary_themes {

namespace {

// Astronomical moments are all-day entries that carry their UTC time in the text, not timed events: the
// planner's clock has no time zone, so a timed event at 02:51 would read as 02:51 on the reader's own
// clock, which is right only where UTC is the local time.
DiaryEntry AtUtc(TimeValue moment, const char* what) {
    const QString time = QStringLiteral("%1:%2")
                             .arg(HourOf(moment), 2, 10, QLatin1Char('0'))
                             .arg(MinuteOf(moment), 2, 10, QLatin1Char('0'));
    return {DateOf(moment), QStringLiteral("%1 %2 UTC").arg(QString::fromLatin1(what), time)};
}

// Clock changes on the nth Sunday of a month (n = -1 the last) over a span of years.
struct ClockRule {
    const char* region;
    int firstYear;
    int lastYear;
    int startMonth;
    int startSunday;
    int endMonth;
    int endSunday;
};

// The European Community harmonised the start on the last Sunday of March from 1981 and the end on
// the last Sunday of October from 1996. North America moved the start from the last Sunday of April to
// the first in 1987, and to the second Sunday of March (ending on the first Sunday of November) in 2007.
constexpr ClockRule kClockRules[] = {
    {"EU", 1981, 1995, 3, -1, 9, -1},
    {"EU", 1996, kLastYear, 3, -1, 10, -1},
    {"North America", kFirstYear, 1986, 4, -1, 10, -1},
    {"North America", 1987, 2006, 4, 1, 10, -1},
    {"North America", 2007, kLastYear, 3, 2, 11, 1},
};

void SortByDate(std::vector<DiaryEntry>& entries) {
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DiaryEntry& a, const DiaryEntry& b) { return a.date < b.date; });
}

} // namespace

std::vector<DiaryEntry> MoonPhases() {
    static const char* const kNames[] = {"New Moon", "First Quarter", "Full Moon", "Last Quarter"};
    std::vector<DiaryEntry> entries;
    for (const moon::PhaseEvent& event :
         moon::PhasesBetween(MakeTime(1, 1, kFirstYear), MakeTime(1, 1, kLastYear + 1)))
        entries.push_back(AtUtc(event.time, kNames[static_cast<int>(event.phase)]));
    return entries;
}

std::vector<DiaryEntry> Seasons() {
    using seasons::Season;
    struct Named {
        Season season;
        const char* name;
    };
    static constexpr Named kSeasons[] = {{Season::MarchEquinox, "March Equinox"},
                                         {Season::JuneSolstice, "June Solstice"},
                                         {Season::SeptemberEquinox, "September Equinox"},
                                         {Season::DecemberSolstice, "December Solstice"}};
    std::vector<DiaryEntry> entries;
    for (int year = kFirstYear; year <= kLastYear; ++year) {
        for (const Named& named : kSeasons)
            entries.push_back(AtUtc(seasons::SeasonTime(year, named.season), named.name));
    }
    return entries;
}

std::vector<DiaryEntry> SummerTime() {
    using calendar_rules::kSunday;
    using calendar_rules::NthWeekday;
    std::vector<DiaryEntry> entries;
    for (const ClockRule& rule : kClockRules) {
        const QString region = QString::fromLatin1(rule.region);
        for (int year = rule.firstYear; year <= rule.lastYear; ++year) {
            entries.push_back({NthWeekday(year, rule.startMonth, kSunday, rule.startSunday),
                               QStringLiteral("Summer Time begins (%1): clocks forward 1 hour").arg(region)});
            entries.push_back({NthWeekday(year, rule.endMonth, kSunday, rule.endSunday),
                               QStringLiteral("Summer Time ends (%1): clocks back 1 hour").arg(region)});
        }
    }
    SortByDate(entries);
    return entries;
}

std::vector<DiaryEntry> WeekNumbers() {
    std::vector<DiaryEntry> entries;
    const TimeValue last = MakeTime(31, 12, kLastYear);
    for (TimeValue monday =
             calendar_rules::WeekdayOnOrAfter(MakeTime(1, 1, kFirstYear), calendar_rules::kMonday);
         monday <= last; monday += 7 * kSecondsPerDay) {
        const int week = QDate(YearOf(monday), MonthOf(monday), DayOf(monday)).weekNumber();
        entries.push_back({monday, QStringLiteral("Week %1").arg(week)});
    }
    return entries;
}

} // namespace diary_themes
