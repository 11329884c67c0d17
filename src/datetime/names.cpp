/*
 * Holds the names and patterns that dates and times are read and written with, in one current
 * table built from a locale. DateNames builds it on first use, and the lookups below read from it.
 * BuildDateNames replaces it, while ScopedDateNames sets it aside and later puts it back. The
 * English table is separate and is not affected by either.
 */
#include "datetime/names.h"

#include "datetime/date_format.h"
#include "resources/strings.h"

namespace {

// English names, used when the locale has none.
constexpr const char16_t* kEnglishMonths[12] = {u"January",   u"February", u"March",    u"April",
                                                u"May",       u"June",     u"July",     u"August",
                                                u"September", u"October",  u"November", u"December"};
constexpr const char16_t* kEnglishDays[7] = {u"Sunday",   u"Monday", u"Tuesday", u"Wednesday",
                                             u"Thursday", u"Friday", u"Saturday"};

QString Or(const QString& text, QStringView fallback) {
    return text.isEmpty() ? fallback.toString() : text;
}

// Qt numbers weekdays 1 Monday .. 7 Sunday; the table is Sunday first.
int QtDay(int sundayFirst) {
    return sundayFirst == 0 ? 7 : sundayFirst;
}

// Null means not built yet, or moved out by ScopedDateNames.
std::unique_ptr<DateNameTable>& Current() {
    static std::unique_ptr<DateNameTable> table;
    return table;
}

} // namespace

DateNameTable DateNameTable::FromLocale(const QLocale& locale) {
    DateNameTable t;
    // Stays true only if all month and day names equal the English ones, fallbacks included. Split
    // drops suffixes such as "th" on the strength of it.
    t.english = true;
    for (int m = 0; m < 12; ++m) {
        const QStringView english(kEnglishMonths[m]);
        t.names[DateName::kJanuary + m] = Or(locale.monthName(m + 1, QLocale::LongFormat), english);
        t.shortMonths[m] = Or(locale.monthName(m + 1, QLocale::ShortFormat), english.left(3));
        t.english = t.english && t.names[DateName::kJanuary + m] == english;
    }
    for (int d = 0; d < 7; ++d) {
        const QStringView english(kEnglishDays[d]);
        t.names[DateName::kSunday + d] = Or(locale.dayName(QtDay(d), QLocale::LongFormat), english);
        t.shortDays[d] = Or(locale.dayName(QtDay(d), QLocale::ShortFormat), english.left(3));
        t.english = t.english && t.names[DateName::kSunday + d] == english;
    }
    // These three words come from the planner's strings, not from the locale, so they follow its
    // language.
    t.names[DateName::kYesterday] = LoadString(StringId::Yesterday);
    t.names[DateName::kToday] = LoadString(StringId::Today);
    t.names[DateName::kTomorrow] = LoadString(StringId::Tomorrow);
    t.names[DateName::kMorning] = Or(locale.amText(), u"AM");
    t.names[DateName::kAfternoon] = Or(locale.pmText(), u"PM");
    // The fallback also decides how typed numbers are read: with it, "3/10" is 3 October.
    t.shortDatePattern = Or(locale.dateFormat(QLocale::ShortFormat), u"dd/MM/yy").left(30);
    if (locale.language() != QLocale::English && locale.language() != QLocale::C)
        t.longDatePattern = locale.dateFormat(QLocale::LongFormat);
    // The C locale says nothing of how times are written (its form has seconds): the planner's own
    // 12-hour forms serve, as they do where a locale gives no form.
    const QString time =
        locale.language() == QLocale::C ? QString() : locale.timeFormat(QLocale::ShortFormat);
    t.timePattern = ConvertTimePattern(time, true);
    if (t.timePattern.isEmpty()) {
        t.timePattern = LoadString(StringId::TimePatternMarker);
        t.timeNoMarker = LoadString(StringId::TimePattern);
    } else {
        t.timeNoMarker = ConvertTimePattern(time, false);
        // A form that changes when converted without its marker belongs to a 12-hour clock.
        // ParseTime guesses the afternoon only then: "3" becomes 15:00 there and stays 3:00
        // elsewhere.
        t.twelveHour = t.timePattern != t.timeNoMarker;
    }
    t.firstWeekday = locale.firstDayOfWeek() % 7; // Qt counts Sunday as 7
    return t;
}

// The old table is destroyed here, so references taken from DateNames or DateNameAt before this
// call must not be used after it.
void BuildDateNames(const QLocale& locale) {
    Current() = std::make_unique<DateNameTable>(DateNameTable::FromLocale(locale));
}

const DateNameTable& EnglishDateNames() {
    static const DateNameTable table = [] {
        DateNameTable english = DateNameTable::FromLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        // FromLocale filled these from LoadString, which may give another language; the source
        // strings make the table English throughout.
        english.names[DateName::kYesterday] = SourceString(StringId::Yesterday);
        english.names[DateName::kToday] = SourceString(StringId::Today);
        english.names[DateName::kTomorrow] = SourceString(StringId::Tomorrow);
        return english;
    }();
    return table;
}

const DateNameTable& DateNames() {
    if (!Current())
        BuildDateNames();
    return *Current();
}

const QString& DateNameAt(int index) {
    // Static because a reference to it is returned.
    static const QString empty;
    if (index < 1 || index >= DateName::kCount)
        return empty;
    return DateNames().names[index];
}

QString MonthName(int month) {
    // Checked here because month 13 could still be a valid table index and would give some other
    // entry's name.
    if (month < 1 || month > 12)
        return {};
    return DateNameAt(DateName::kJanuary + month - 1);
}

QString DayName(int weekday) {
    // Weekday 0 is Sunday, as in the table.
    if (weekday < 0 || weekday > 6)
        return {};
    return DateNameAt(DateName::kSunday + weekday);
}

int FirstWeekday() {
    return DateNames().firstWeekday;
}

TimeValue StartOfLocaleWeek(TimeValue t) {
    return StartOfWeek(t, FirstWeekday());
}

// The current table must be moved out before the build, which would otherwise destroy it. Only the
// pointer moves, so references to the old table stay good meanwhile.
ScopedDateNames::ScopedDateNames(const QLocale& locale) : previous_(std::move(Current())) {
    BuildDateNames(locale);
}

ScopedDateNames::~ScopedDateNames() {
    // Scopes must end in the reverse order of their start. If no table existed before, null is
    // restored and the next DateNames call builds one.
    Current() = std::move(previous_);
}
