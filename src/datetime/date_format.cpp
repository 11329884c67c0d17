#include "datetime/date_format.h"

#include "datetime/names.h"
#include "resources/strings.h"

#include <cstdint>

namespace {

void AppendNumber(QString& out, int value, int width, bool noLeadingZeros) {
    const QString digits = QString::number(value);
    if (!noLeadingZeros && digits.size() < width)
        out.append(QString(width - digits.size(), u'0'));
    out.append(digits);
}

int DayOfYear(TimeValue t) {
    return int((std::int64_t(DateOf(t)) - MakeTime(1, 1, YearOf(t))) / kSecondsPerDay) + 1;
}

// Appends the expansion of one code; false when the code is not one of ours.
bool AppendCode(QString& out, QChar code, bool noZeros, TimeValue t) {
    const DateNameTable& names = DateNames();
    switch (code.unicode()) {
    case 'a':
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
    return MakeTime(1, 1, kFirstYear) + span % kSecondsPerDay;
}

} // namespace

QString FormatTimeValue(TimeValue t, QStringView pattern) {
    QString out;
    for (qsizetype i = 0; i < pattern.size() && out.size() < kMaxFormattedLength; ++i) {
        if (pattern[i] != u'%' || i + 1 >= pattern.size()) {
            out.append(pattern[i]);
            continue;
        }
        qsizetype j = i + 1;
        const bool noZeros = pattern[j] == u'#';
        if (noZeros && ++j >= pattern.size()) {
            out.append(pattern.mid(i));
            break;
        }
        if (!AppendCode(out, pattern[j], noZeros, t))
            out.append(pattern.mid(i, j - i + 1));
        i = j;
    }
    out.truncate(kMaxFormattedLength);
    return out;
}

QString DateFormPattern(int form) {
    switch (form) {
    case kDateFormLong:
        return LoadString(StringId::DatePatternLong);
    case kDateFormLocaleShort:
        return ConvertShortDatePattern(DateNames().shortDatePattern);
    case kDateFormAbbreviated:
        return LoadString(StringId::DatePatternAbbreviated);
    case kDateFormDayMonthYear:
        return LoadString(StringId::DatePatternDayMonthYear);
    default:
        return LoadString(StringId::DatePatternShort);
    }
}

QString FormatDate(TimeValue t, int form) {
    if (t == kNoDate)
        return {};
    return FormatTimeValue(t, DateFormPattern(form));
}

QString FormatTimeOfDay(TimeSpan span, bool withMarker) {
    if (span < 0)
        return {};
    return FormatTimeValue(OnFirstDay(span),
                           LoadString(withMarker ? StringId::TimePatternMarker : StringId::TimePattern));
}

QString FormatTimeRange(TimeSpan start, TimeSpan end, QStringView pattern) {
    if (end < 0)
        return FormatTimeOfDay(start, true);
    const int startHour = start % kSecondsPerDay / 3600;
    const int endHour = end % kSecondsPerDay / 3600;
    const QString parts[2] = {FormatTimeOfDay(start, startHour <= 11 && endHour >= 12),
                              FormatTimeOfDay(end, true)};
    // Only "%s" is substituted, in order, so that no text can act as a format of its own.
    QString out;
    int next = 0;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == u'%' && i + 1 < pattern.size() && pattern[i + 1] == u's' && next < 2) {
            out.append(parts[next++]);
            ++i;
        } else {
            out.append(pattern[i]);
        }
    }
    out.truncate(kMaxFormattedLength);
    return out;
}

QString ConvertShortDatePattern(QStringView localePattern) {
    QString out;
    const QStringView pattern = localePattern.left(30);
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar c = pattern[i];
        if (c == u'\'' || c == u'"') {
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        i += run;
        if (c == u'd') {
            static const char* const codes[] = {"%#d", "%d", "%a", "%A"};
            if (run <= 4)
                out.append(QLatin1String(codes[run - 1]));
        } else if (c == u'M') {
            static const char* const codes[] = {"%#m", "%m", "%b", "%B"};
            if (run <= 4)
                out.append(QLatin1String(codes[run - 1]));
        } else if (c == u'y') {
            if (run == 2)
                out.append(u"%y");
            else if (run == 4)
                out.append(u"%Y");
        } else {
            out.append(QString(run, c));
        }
    }
    return out;
}
