/*
 * Works out what a Diary printout covers from the saved print settings. The options are read
 * first, since their style decides where the range of days begins: a week style moves the start
 * back to the first day of its week. A range runs from `first` up to but not including `end`, and
 * it stops at the day after the diary's last day.
 */
#include "sections/diary/diary_print.h"

#include "datetime/clock.h"
#include "datetime/date_parse.h"
#include "datetime/interval.h"
#include "datetime/names.h"
#include "platform/setting_entries.h"
#include "sections/diary/diary_position.h"

#include <algorithm>

namespace {

enum ForType { kDays = 0, kWeeks = 1, kMonths = 2 };
// The values are used as offsets from kUnitDay when the range is worked out, so their order
// matters as well as the setting's limits.
static_assert(Settings::kDiaryPrintedType.defaultValue == kWeeks &&
              Settings::kDiaryPrintedType.min == kDays && Settings::kDiaryPrintedType.max == kMonths);

// The day after the diary's last day: where every range stops.
constexpr TimeValue kDiaryEnd = PlusDays(DiaryRange::Last, 1);

// From 15 November 2030 one month is left, so a range of three months gives 1 January 2031, the
// diary's end, without calling AddMonths().
TimeValue MonthsLater(TimeValue date, int months) {
    // Month arithmetic stops at December 2030; a range that runs on past it reaches the diary's end.
    if (months > MonthsBetween(date, DiaryRange::Last))
        return kDiaryEnd;
    return AddMonths(date, months);
}

} // namespace

DiaryPrintOptions ReadDiaryPrintOptions(const QString& key) {
    DiaryPrintOptions options;
    options.selectedDay = Settings::Read(Settings::kPrintSelection, key);
    // For a selected day the saved style is not read and the default style stands; the themes
    // setting is read in both cases.
    if (!options.selectedDay)
        options.style = DiaryPrintStyle(std::clamp(Settings::Read(Settings::kPrintStyle, key), 0, 3));
    options.themes = Settings::Read(Settings::kPrintDiaryThemes, key);
    return options;
}

int DaysOnPrintPage(DiaryPrintStyle style) {
    switch (style) {
    case DiaryPrintStyle::FiveDay:
        return 5;
    case DiaryPrintStyle::SevenDay:
        return 7;
    default:
        return 1;
    }
}

bool IsWeekStyle(DiaryPrintStyle style) {
    return style == DiaryPrintStyle::FiveDay || style == DiaryPrintStyle::SevenDay;
}

TimeValue WeekPageStart(DiaryPrintStyle style, TimeValue date) {
    if (style == DiaryPrintStyle::SevenDay)
        return StartOfLocaleWeek(date);
    return style == DiaryPrintStyle::FiveDay ? StartOfWeek(date) : date;
}

DiaryPrintDays ReadDiaryPrintDays(const QString& key, const DiaryPrintOptions& options, TimeValue selected) {
    DiaryPrintDays days;
    if (options.selectedDay) {
        // With no day selected the range is returned as it was constructed.
        if (selected == kNoDate)
            return days;
        // The whole of the selected day, whatever times its events have.
        days.first = std::clamp(DateOf(selected), DiaryRange::First, DiaryRange::Last);
        days.end = PlusDays(days.first, 1);
        return days;
    }
    const TimeValue today = Today();
    TimeValue from = ParseDate(Settings::Read(Settings::kFromDate, key), today);
    // A saved date that gives no date when parsed falls back to today.
    if (from == kNoDate)
        from = today;
    from = std::clamp(DateOf(from), DiaryRange::First, DiaryRange::Last);
    // Done before the length is added, so the amount counts from the start of the page. If the
    // week begins on the 12th, a start on the 14th with one week runs from the 12th up to the
    // 19th.
    from = WeekPageStart(options.style, from);
    const int type = Settings::Read(Settings::kDiaryPrintedType, key);
    const int amount = Settings::Read(Settings::kDiaryPrintedAmount, key);
    days.first = from;
    if (type == kMonths)
        days.end = MonthsLater(from, amount);
    else
        days.end = Interval::FromUnit(kUnitDay + type, amount).AddTo(from);
    // MonthsLater() has its own stop, but days and weeks are added freely, so a long range is cut
    // off here.
    days.end = std::min(days.end, kDiaryEnd);
    return days;
}
