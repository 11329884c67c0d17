#include "datetime/date_parse.h"

#include "datetime/clock.h"
#include "datetime/date_tokens.h"
#include "datetime/names.h"
#include "resources/strings.h"

#include <algorithm>
#include <cstdint>

// A word that is neither a name nor (where allowed) a unit makes the whole text unreadable: "15 Juin" in
// an English planner is more likely a typo than the 15th of the reference month.

namespace {

bool IsEmptyEntry(QStringView text) {
    const QStringView t = text.trimmed();
    return t.isEmpty() || t == u"-";
}

int FullYear(int value, int digits) {
    if (digits == 2)
        return value >= 80 ? 1900 + value : 2000 + value;
    return value;
}

// The day name's next date strictly after today.
TimeValue NextWeekday(TimeValue today, int weekday) {
    int ahead = (weekday - WeekdayOf(today) + 7) % 7;
    return AddDays(today, ahead == 0 ? 7 : ahead);
}

TimeValue RelativeDate(TimeValue today, int unit, int n, RelativeDates relative) {
    const int sign = relative == RelativeDates::kPast ? -1 : 1;
    TimeValue result = today;
    switch (unit) {
    case kUnitDay:
        result = AddDays(today, sign * n);
        break;
    case kUnitWeek:
        result = AddDays(today, sign * 7 * n);
        break;
    case kUnitMonth:
        result = AddMonths(today, sign * n);
        break;
    case kUnitYear:
        result = AddMonths(today, sign * 12 * n);
        break;
    default:
        return kNoDate;
    }
    // "1 week" from today covers seven days: its last day is six days ahead.
    if (result > today)
        result = AddDays(result, -1);
    return result;
}

// StringId::UnitDay + 0..3 are the words "day" .. "year"; their units are kUnitDay .. kUnitYear.
int MatchDateUnit(QStringView word) {
    QString units[4];
    for (int i = 0; i < 4; ++i)
        units[i] = LoadString(StringId::UnitDay + i);
    const int found = MatchWord(word, units, 4);
    return found < 0 ? 0 : kUnitDay + found;
}

bool CanBeDay(int value) {
    return value >= 1 && value <= 39;
}

// Fills day, month (unless a month name gave it) and year from the numbers, tried in the pattern's order,
// then completes what is missing from the reference date. A number no part takes, or a typed day that
// its month does not have, makes the text unreadable; a year the planner does not hold sets `outOfRange`.
TimeValue DateFromNumbers(const DateTokens& tokens, QStringView pattern, int month, TimeValue ref,
                          bool& outOfRange) {
    DatePart order[3] = {kDayPart, kMonthPart, kYearPart};
    // A four-digit first number begins the international order, year-month-day, whatever the locale's.
    if (tokens.count > 1 && month == 0 && tokens.digits[0] == 4) {
        order[0] = kYearPart;
        order[1] = kMonthPart;
        order[2] = kDayPart;
    } else if (tokens.count > 1 || month != 0) {
        // A lone number is a day wherever the pattern puts the day.
        DatePartOrder(pattern, order);
    }
    // One or two digits that could be a day are a year only in a date of three parts.
    const bool fullDate = tokens.count + (month != 0 ? 1 : 0) >= 3;
    int day = 0;
    int year = 0;
    bool filled[3] = {false, month != 0, false};
    for (int i = 0; i < tokens.count; ++i) {
        const int value = tokens.numbers[i];
        bool placed = false;
        for (const DatePart part : order) {
            if (filled[part])
                continue;
            if (part == kDayPart && CanBeDay(value)) {
                day = value;
            } else if (part == kMonthPart && value >= 1 && value <= 12) {
                month = value;
            } else if (part == kYearPart && (fullDate || tokens.digits[i] > 2 || !CanBeDay(value))) {
                year = FullYear(value, tokens.digits[i]);
                if (year < kFirstYear || year > kLastYear) {
                    outOfRange = true;
                    return kNoDate;
                }
            } else {
                continue;
            }
            filled[part] = true;
            placed = true;
            break;
        }
        if (!placed)
            return kNoDate;
    }

    const int refDay = DayOf(ref);
    const int refMonth = MonthOf(ref);
    const int refYear = YearOf(ref);
    if (day != 0 && month == 0 && year == 0) {
        month = refMonth;
        year = refYear;
        if (day < refDay && ++month > 12) {
            month = 1;
            ++year;
        }
    } else if (month != 0 && year == 0) {
        year = month < refMonth ? refYear + 1 : refYear;
    } else if (day != 0 && month == 0) {
        if (day <= 12) {
            month = day;
            day = 1;
        } else {
            month = 1;
        }
    } else if (month == 0) {
        month = 1;
    }
    if (day == 0)
        day = 1;
    if (year < kFirstYear || year > kLastYear) {
        outOfRange = true;
        return kNoDate;
    }
    // "31/2" is a slip, not the last day of February; a day alone completed with a shorter month is not.
    const bool dayAndMonthTyped = filled[kDayPart] && filled[kMonthPart];
    if (dayAndMonthTyped && day > DaysInMonth(month, year))
        return kNoDate;
    return MakeTime(std::min(day, DaysInMonth(month, year)), month, year);
}

TimeValue ReadDate(QStringView text, QStringView pattern, TimeValue reference, RelativeDates relative,
                   int defaultUnit, bool& outOfRange) {
    outOfRange = false;
    if (IsEmptyEntry(text))
        return kNoDate;
    const DateTokens tokens = DateTokens::Split(text);
    const TimeValue today = Today();
    const TimeValue ref = reference == kNoDate ? today : DateOf(reference);

    int month = 0;
    int unit = 0;
    if (!tokens.word.isEmpty()) {
        if (const int m = MatchDateName(tokens.word, DateName::kJanuary, DateName::kJanuary + 11)) {
            month = m - DateName::kJanuary + 1;
        } else if (const int r = MatchDateName(tokens.word, DateName::kYesterday, DateName::kTomorrow)) {
            return AddDays(today, r - DateName::kToday);
        } else if (const int d = tokens.wordFollowsNumber
                                     ? 0
                                     : MatchDateName(tokens.word, DateName::kSunday, DateName::kSunday + 6)) {
            return NextWeekday(today, d - DateName::kSunday);
        } else {
            unit = relative != RelativeDates::kNone ? MatchDateUnit(tokens.word) : 0;
            if (unit == 0)
                return kNoDate;
        }
    } else if (relative != RelativeDates::kNone && tokens.count == 1 && defaultUnit >= kUnitDay &&
               defaultUnit <= kUnitYear) {
        unit = defaultUnit;
    }
    if (unit != 0)
        return RelativeDate(today, unit, tokens.count > 0 ? tokens.numbers[0] : 1, relative);

    if (tokens.count == 0 && month == 0)
        return kNoDate;

    return DateFromNumbers(tokens, pattern, month, ref, outOfRange);
}

} // namespace

TimeValue ParseDate(QStringView text, QStringView pattern, TimeValue reference, RelativeDates relative,
                    int defaultUnit) {
    bool outOfRange = false;
    return ReadDate(text, pattern, reference, relative, defaultUnit, outOfRange);
}

DateRefusal WhyNoDate(QStringView text, TimeValue reference, RelativeDates relative) {
    bool outOfRange = false;
    if (ReadDate(text, DateNames().shortDatePattern, reference, relative, 0, outOfRange) != kNoDate)
        return DateRefusal::kNone;
    return outOfRange ? DateRefusal::kOutOfRange : DateRefusal::kUnreadable;
}

TimeValue ParseDate(QStringView text, TimeValue reference, RelativeDates relative, int defaultUnit) {
    return ParseDate(text, DateNames().shortDatePattern, reference, relative, defaultUnit);
}

TimeSpan ParseTime(QStringView text, TimeSpan reference) {
    if (text.trimmed().isEmpty())
        return kNoTime;
    const DateTokens tokens = DateTokens::Split(text);
    int marker = 0;
    if (!tokens.word.isEmpty()) {
        marker = MatchDateName(tokens.word, DateName::kMorning, DateName::kAfternoon);
        if (marker == 0)
            return kNoTime;
    }
    if (tokens.count == 0)
        return marker == DateName::kAfternoon ? 12 * 3600 : 0;

    int hours = tokens.numbers[0];
    const int hourDigits = tokens.digits[0];
    int minutes = 0;
    if (hours >= 100 || hourDigits >= 3) {
        minutes = hours % 100;
        hours /= 100;
    } else if (tokens.count >= 2) {
        minutes = tokens.numbers[1];
        if (tokens.digits[1] == 1 && minutes < 6)
            minutes *= 10;
    }
    while (hours > 24)
        hours /= 10;
    minutes %= 60;

    if (marker == DateName::kAfternoon && hours < 12)
        hours += 12;
    else if ((marker == DateName::kMorning && hours == 12) || hours == 24)
        hours = 0;

    // Only on a 12-hour clock can a time without a marker mean the afternoon: where the locale counts to
    // 24, "8:00" is eight in the morning, as the planner itself writes it.
    if (marker == 0 && hours < 12 && DateNames().twelveHour) {
        const bool earlier = reference >= 0 && hours * 3600 + minutes * 60 < reference;
        const bool likelyAfternoon = earlier || (hours >= 1 && hours <= 8);
        const bool hourLooksShort = hours > 9 || hourDigits == 1 || hourDigits == 3;
        if (likelyAfternoon && hourLooksShort)
            hours += 12;
    }
    return (hours % 24) * 3600 + minutes * 60;
}

TimeSpan ParseRelativeTime(QStringView text, TimeSpan reference, bool backwards, int defaultUnit) {
    const DateTokens tokens = DateTokens::Split(text);
    if (tokens.count == 0 && tokens.word.isEmpty())
        return kNoTime;
    int unit = defaultUnit;
    if (!tokens.word.isEmpty()) {
        const QString units[2] = {LoadString(StringId::UnitMinute), LoadString(StringId::UnitHour)};
        const QString english[2] = {SourceString(StringId::UnitMinute), SourceString(StringId::UnitHour)};
        int found = MatchWord(tokens.word, units, 2);
        if (found < 0)
            found = MatchWord(tokens.word, english, 2);
        if (found < 0)
            return kNoTime;
        unit = kUnitMinute + found;
    }
    if (unit != kUnitMinute && unit != kUnitHour)
        return kNoTime;
    // A unit word alone counts one.
    const int count = tokens.count > 0 ? tokens.numbers[0] : 1;
    std::int64_t amount = std::int64_t(count) * (unit == kUnitHour ? 60 : 1);
    if (backwards)
        amount = -amount;
    const std::int64_t base = reference >= 0 ? reference / 60 : 0;
    std::int64_t minutes = (base + amount) % 1440;
    if (minutes < 0)
        minutes += 1440;
    return TimeSpan(minutes * 60);
}
