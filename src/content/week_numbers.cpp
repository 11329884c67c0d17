/*
 * Makes one diary entry for each week start in the diary's years, its text carrying that week's
 * number.
 */
#include "content/week_numbers.h"

#include "data/diary_event.h"
#include "resources/strings.h"

std::vector<std::unique_ptr<CItem>> WeekNumberEntries(int firstWeekday) {
    const QString text = LoadString(StringId::WeekNumberEntry);
    const TimeValue first = MakeTime(1, 1, kFirstYear);
    const TimeValue last = MakeTime(31, 12, kLastYear);
    // The week holding the first day can begin before it: 1 January 1980 is a Tuesday, so Monday
    // weeks start on 7 January.
    TimeValue day = StartOfWeek(first, firstWeekday);
    if (day < first)
        day = PlusDays(day, 7);
    std::vector<std::unique_ptr<CItem>> entries;
    for (; day <= last; day = PlusDays(day, 7)) {
        DiaryEventFields fields;
        fields.description = text.arg(WeekOfYear(day, firstWeekday));
        fields.date = day;
        fields.transient = true;
        entries.push_back(std::make_unique<CDiaryEvent>(fields, nullptr));
    }
    return entries;
}
