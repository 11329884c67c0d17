#include "datetime/date_format.h"

#include "datetime/date_tokens.h"
#include "datetime/names.h"
#include "resources/strings.h"

#include <QRegularExpression>

#include <cstdint>

namespace {

// Pads on the left up to the width: 7 in width 2 gives "07", or "7" without leading zeros. Longer
// numbers are not cut.
void AppendNumber(QString& out, int value, int width, bool noLeadingZeros) {
    const QString digits = QString::number(value);
    if (!noLeadingZeros && digits.size() < width)
        out.append(QString(width - digits.size(), u'0'));
    out.append(digits);
}

// Whole days since 1 January, plus one so that counting starts at 1: 1 February is 31 days on and
// gives 32.
int DayOfYear(TimeValue t) {
    return int((std::int64_t(DateOf(t)) - MakeTime(1, 1, YearOf(t))) / kSecondsPerDay) + 1;
}

// Appends the expansion of one code; false when the code is not one of ours.
bool AppendCode(QString& out, QChar code, bool noZeros, TimeValue t) {
    const DateNameTable& names = DateNames();
    switch (code.unicode()) {
    case 'a':
        // Weekdays index the table from 0, while months count from 1 and need the subtraction
        // below.
        out.append(names.shortDays[WeekdayOf(t)]);
        return true;
    case 'A':
        out.append(DayName(WeekdayOf(t)));
        return true;
    case 'b':
        out.append(names.shortMonths[MonthOf(t) - 1]);
        return true;
    case 'B':
        out.append(MonthName(MonthOf(t)));
        return true;
    case 'd':
        AppendNumber(out, DayOf(t), 2, noZeros);
        return true;
    case 'H':
        AppendNumber(out, HourOf(t), 2, noZeros);
        return true;
    case 'I': {
        // On the twelve-hour clock 0 and 12 both leave 0 and are written as 12; 13 gives 1.
        const int h = HourOf(t) % 12;
        AppendNumber(out, h == 0 ? 12 : h, 2, noZeros);
        return true;
    }
    case 'j':
        AppendNumber(out, DayOfYear(t), 3, noZeros);
        return true;
    case 'm':
        AppendNumber(out, MonthOf(t), 2, noZeros);
        return true;
    case 'M':
        AppendNumber(out, MinuteOf(t), 2, noZeros);
        return true;
    case 'p':
        out.append(DateNameAt(HourOf(t) < 12 ? DateName::kMorning : DateName::kAfternoon));
        return true;
    case 'S':
        AppendNumber(out, SecondOf(t), 2, noZeros);
        return true;
    case 'w':
        AppendNumber(out, WeekdayOf(t), 1, noZeros);
        return true;
    case 'y':
        AppendNumber(out, YearOf(t) % 100, 2, noZeros);
        return true;
    case 'Y':
        AppendNumber(out, YearOf(t), 4, noZeros);
        return true;
    case '%':
        out.append(u'%');
        return true;
    default:
        return false;
    }
}

// Time of day as a value on 1 January 1980, so that the formatter can write it.
TimeValue OnFirstDay(TimeSpan span) {
    // The remainder drops whole days, so a span of 25 hours is written as one o'clock.
    return MakeTime(1, 1, kFirstYear) + span % kSecondsPerDay;
}

// Reads a locale pattern letter by letter: quoted text is copied without its quotes, each other run of one
// letter is handed to `code`, which appends its strftime form and returns true, or returns false to have
// the run copied.
template <typename Code> QString ConvertPattern(QStringView pattern, Code code) {
    QString out;
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'' || c == u'"') {
            quoted = !quoted;
            ++i;
            continue;
        }
        if (quoted) {
            out.append(c);
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        i += run;
        if (!code(out, c, run))
            out.append(QString(run, c));
    }
    return out;
}

bool IsMarkerLetter(QChar c) {
    return c == u'a' || c == u'A';
}

// The day, month and year codes of a strftime pattern, and the text around them.
struct DatePatternParts {
    QString parts[3];    // the codes, in the pattern's order
    DatePart kinds[3];   // what each of them is
    QString literals[4]; // before the first, between the parts, after the last
    bool monthName = false;

    // False when the pattern is not one day, one month and one year with text between.
    bool Read(QStringView pattern) {
        int found = 0;
        bool seen[3] = {};
        for (qsizetype i = 0; i < pattern.size(); ++i) {
            if (pattern[i] != u'%' || i + 1 >= pattern.size()) {
                literals[found].append(pattern[i]);
                continue;
            }
            const qsizetype start = i;
            if (pattern[i + 1] == u'#' && i + 2 < pattern.size())
                ++i;
            const char16_t letter = pattern[++i].unicode();
            const int kind = letter == u'd'                                       ? kDayPart
                             : letter == u'm' || letter == u'b' || letter == u'B' ? kMonthPart
                             : letter == u'y' || letter == u'Y'                   ? kYearPart
                                                                                  : -1;
            const QStringView code = pattern.mid(start, i - start + 1);
            if (kind < 0) {
                literals[found].append(code);
                continue;
            }
            if (found == 3 || seen[kind])
                return false;
            seen[kind] = true;
            monthName = monthName || (kind == kMonthPart && letter != u'm');
            kinds[found] = DatePart(kind);
            parts[found++] = code.toString();
        }
        return found == 3;
    }
};

QString ConvertDatePattern(QStringView localePattern) {
    return ConvertPattern(localePattern, [](QString& out, QChar c, qsizetype run) {
        static const char* const days[] = {"%#d", "%d", "%a", "%A"};
        static const char* const months[] = {"%#m", "%m", "%b", "%B"};
        if (c == u'd' || c == u'M') {
            if (run <= 4)
                out.append(QLatin1String((c == u'd' ? days : months)[run - 1]));
        } else if (c == u'y') {
            if (run == 2)
                out.append(u"%y");
            else if (run == 4)
                out.append(u"%Y");
        } else {
            return false;
        }
        return true;
    });
}

bool IsSeparator(QChar c) {
    return c.isSpace() || c.isPunct();
}

// The pattern without its weekday and the comma or space that sets it apart.
QString WithoutWeekday(QString pattern) {
    qsizetype at = pattern.indexOf(u"%A");
    if (at < 0)
        at = pattern.indexOf(u"%a");
    if (at < 0)
        return pattern;
    qsizetype from = at;
    qsizetype to = at + 2;
    if (at == 0) {
        while (to < pattern.size() && pattern[to] != u'%' && IsSeparator(pattern[to]))
            ++to;
    } else {
        while (from > 0 && IsSeparator(pattern[from - 1]))
            --from;
    }
    return pattern.remove(from, to - from);
}

// The planner's named date forms in the locale's long form: form 1 as it stands, form 4 without the
// weekday, form 0 with the short year as well, and form 3 with the short month too, where a word that
// joins two parts ("3 de enero") is left out, as a locale's abbreviated form leaves it. Other numbers give
// form 0.
QString LocaleDateForm(int form, QStringView longPattern) {
    QString pattern = ConvertDatePattern(longPattern);
    if (form == kDateFormLong)
        return pattern;
    pattern = WithoutWeekday(pattern);
    if (form == kDateFormDayMonthYear)
        return pattern;
    pattern.replace(QStringLiteral("%Y"), QStringLiteral("%y"));
    if (form == kDateFormAbbreviated) {
        static const QRegularExpression joiningWord(QStringLiteral("(?<=[a-zA-Z]) \\p{L}+ (?=%)"));
        pattern.replace(joiningWord, QStringLiteral(" ")).replace(QStringLiteral("%B"), QStringLiteral("%b"));
    }
    return pattern;
}

} // namespace

QString FormatTimeValue(TimeValue t, QStringView pattern) {
    QString out;
    // The length test stops long patterns early, but one expansion can still overshoot, hence the
    // final truncate.
    for (qsizetype i = 0; i < pattern.size() && out.size() < kMaxFormattedLength; ++i) {
        // A percent sign at the very end has no code after it and is copied as plain text.
        if (pattern[i] != u'%' || i + 1 >= pattern.size()) {
            out.append(pattern[i]);
            continue;
        }
        qsizetype j = i + 1;
        const bool noZeros = pattern[j] == u'#';
        // Moves past the "#" to the code letter. If the pattern ends there, the "%#" is copied and
        // the loop stops.
        if (noZeros && ++j >= pattern.size()) {
            out.append(pattern.mid(i));
            break;
        }
        if (!AppendCode(out, pattern[j], noZeros, t))
            out.append(pattern.mid(i, j - i + 1));
        // Steps to the code letter, and the loop's increment then passes it. An unknown code such
        // as "%#q" has been copied with all three characters.
        i = j;
    }
    out.truncate(kMaxFormattedLength);
    return out;
}

QString DateFormPattern(int form) {
    const DateNameTable& names = DateNames();
    if (form == kDateFormLocaleShort)
        return ConvertShortDatePattern(names.shortDatePattern);
    if (!names.longDatePattern.isEmpty())
        return LocaleDateForm(form, names.longDatePattern);
    switch (form) {
    case kDateFormLong:
        return LoadString(StringId::DatePatternLong);
    case kDateFormAbbreviated:
        return InLocaleDateOrder(LoadString(StringId::DatePatternAbbreviated), names.shortDatePattern);
    case kDateFormDayMonthYear:
        return InLocaleDateOrder(LoadString(StringId::DatePatternDayMonthYear), names.shortDatePattern);
    default:
        return InLocaleDateOrder(LoadString(StringId::DatePatternShort), names.shortDatePattern);
    }
}

QString InLocaleDateOrder(QStringView pattern, QStringView localePattern) {
    DatePatternParts read;
    if (!read.Read(pattern))
        return pattern.toString();
    DatePart order[3];
    DatePartOrder(localePattern, order);
    QString out = read.literals[0];
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            if (read.kinds[j] == order[i])
                out.append(read.parts[j]);
        if (i == 2)
            break;
        // A named month before the day sets the year off with a comma: "September 27, 1996".
        const bool yearAfterDay = order[i] == kDayPart && order[i + 1] == kYearPart && i == 1;
        if (yearAfterDay && read.monthName && order[0] == kMonthPart && read.literals[i + 1] == u" ")
            out.append(u", ");
        else
            out.append(read.literals[i + 1]);
    }
    return out + read.literals[3];
}

QString FormatDate(TimeValue t, int form) {
    // Tested first, because the formatter would write "no date" as if it were a real date.
    if (t == kNoDate)
        return {};
    return FormatTimeValue(t, DateFormPattern(form));
}

QString FormatTimeOfDay(TimeSpan span, bool withMarker) {
    if (span < 0)
        return {};
    const DateNameTable& names = DateNames();
    return FormatTimeValue(OnFirstDay(span), withMarker ? names.timePattern : names.timeNoMarker);
}

QString FormatTimeRange(TimeSpan start, TimeSpan end, QStringView pattern) {
    if (end < 0)
        return FormatTimeOfDay(start, true);
    const int startHour = start % kSecondsPerDay / 3600;
    const int endHour = end % kSecondsPerDay / 3600;
    const QString parts[2] = {FormatTimeOfDay(start, startHour <= 11 && endHour >= 12),
                              FormatTimeOfDay(end, true)};
    // Only "%s" is substituted, in order, so that no text can act as a format of its own.
    QString pieces[3];
    int next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] == u's' && next < 2) {
            ++next;
            ++i;
        } else {
            pieces[next].append(pattern[i]);
        }
    }
    if (next == 2 && !DateNames().twelveHour && pieces[1].trimmed() == u"-")
        pieces[1] = QStringLiteral("\u2013");
    QString out = pieces[0];
    for (int i = 0; i < next; ++i)
        out += parts[i] + pieces[i + 1];
    out.truncate(kMaxFormattedLength);
    return out;
}

QString ConvertShortDatePattern(QStringView localePattern) {
    return ConvertDatePattern(localePattern.left(30));
}

QString ConvertTimePattern(QStringView localePattern, bool withMarker) {
    // A marker outside quotes makes h the hour of a 12-hour clock.
    bool twelveHour = false;
    bool quoted = false;
    for (const QChar c : localePattern) {
        quoted = quoted != (c == u'\'' || c == u'"');
        twelveHour = twelveHour || (!quoted && IsMarkerLetter(c));
    }
    // Qt writes "AP" for the marker: the P belongs to it.
    QString marked = ConvertPattern(localePattern, [&](QString& out, QChar c, qsizetype run) {
        const bool padded = run >= 2;
        if (c == u'h' || c == u'H') {
            const bool twelve = c == u'h' && twelveHour;
            out.append(padded ? (twelve ? u"%I" : u"%H") : (twelve ? u"%#I" : u"%#H"));
        } else if (c == u'm') {
            out.append(padded ? u"%M" : u"%#M");
        } else if (c == u's') {
            out.append(padded ? u"%S" : u"%#S");
        } else if (IsMarkerLetter(c)) {
            out.append(u"%p");
        } else if (c == u'p' || c == u'P') {
            return out.endsWith(u"%p");
        } else if (c == u't') {
            // No time zone: the planner's clock has none.
        } else {
            return false;
        }
        return true;
    });
    if (withMarker)
        return marked;
    const qsizetype at = marked.indexOf(u"%p");
    if (at < 0)
        return marked;
    qsizetype from = at;
    qsizetype to = at + 2;
    if (at == 0) {
        while (to < marked.size() && marked[to].isSpace())
            ++to;
    } else {
        while (from > 0 && marked[from - 1].isSpace())
            --from;
    }
    return marked.remove(from, to - from);
}
