/*
 * Turns known moments into text and compares the result with fixed strings: percent codes,
 * numbered date forms, locale short dates, time ranges and the name table behind them. Tests on
 * the fixture start with C-locale names; one that needs another language creates its own
 * ScopedDateNames, which rules until its scope ends. The formatting calls take no locale, so the
 * table in force when they run decides the words and order. The last two tests have no fixture and
 * install a table themselves before reading it.
 */
#include "datetime/date_format.h"

#include "datetime_test_support.h"

namespace {

class DateFormatTest : public DateTimeTest {};

TEST_F(DateFormatTest, FormatterCodesWithAndWithoutLeadingZeros) {
    // D stops at minutes, so the 4 supplies the seconds that %S shows.
    const TimeValue t = D(5, 3, 1996, 9, 7) + 4; // Tuesday
    struct Case {
        const char16_t* pattern;
        const char16_t* expected;
    };
    // A # drops leading zeros. Day 065 is 31 + 29 + 5, since 1996 is a leap year, and %w counts
    // from Sunday as 0. Unknown codes and a dangling % or %# come out unchanged.
    const Case cases[] = {
        {u"%d/%m/%y", u"05/03/96"},
        {u"%#d/%#m/%Y", u"5/3/1996"},
        {u"%H:%M:%S", u"09:07:04"},
        {u"%#H:%#M", u"9:7"},
        {u"%I %#I %p", u"09 9 AM"},
        {u"%a %A", u"Tue Tuesday"},
        {u"%b %B", u"Mar March"},
        {u"%j %#j", u"065 65"},
        {u"%w", u"2"},
        {u"100%%", u"100%"},
        {u"%q %#q", u"%q %#q"},
        {u"end %", u"end %"},
        {u"end %#", u"end %#"},
        {u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTimeValue(t, QStringView(c.pattern)), QStringView(c.expected))
            << QString::fromUtf16(c.pattern).toStdString();
}

TEST_F(DateFormatTest, TwelveHourClockAroundMidnightAndNoon) {
    struct Case {
        int hour;
        const char16_t* expected;
    };
    // Hours 0 and 12 both print as 12, so only the marker tells them apart.
    const Case cases[] = {{0, u"12:30 AM"}, {11, u"11:30 AM"}, {12, u"12:30 PM"}, {23, u"11:30 PM"}};
    for (const Case& c : cases)
        EXPECT_EQ(FormatTimeOfDay(H(c.hour, 30)), QStringView(c.expected)) << c.hour;
    // False leaves the marker out, so 15:00 reads just 3:00.
    EXPECT_EQ(FormatTimeOfDay(H(15), false), u"3:00");
    EXPECT_EQ(FormatTimeOfDay(kNoTime), QString());
}

TEST_F(DateFormatTest, TheFiveDateForms) {
    const TimeValue t = D(27, 9, 1996, 15, 45);
    EXPECT_EQ(FormatDate(t, kDateFormDayMonthShortYear), u"27 September 96");
    EXPECT_EQ(FormatDate(t, kDateFormLong), u"Friday 27 September 1996");
    EXPECT_EQ(FormatDate(t, kDateFormAbbreviated), u"27 Sep 96");
    EXPECT_EQ(FormatDate(t, kDateFormDayMonthYear), u"27 September 1996");
    // An unknown form number falls back to the day, month and short year form.
    EXPECT_EQ(FormatDate(t, 99), u"27 September 96");
    EXPECT_EQ(FormatDate(kNoDate, kDateFormLong), QString());
    EXPECT_EQ(FormatDate(D(1, 1, 1980), kDateFormLong), u"Tuesday 1 January 1980");
    EXPECT_EQ(FormatDate(D(5, 3, 2030), kDateFormAbbreviated), u"5 Mar 30");
}

TEST_F(DateFormatTest, LocaleShortFormFollowsTheLocalePattern) {
    // Day and month are different single digits, so a swapped order or a lost leading zero shows.
    const TimeValue t = D(7, 9, 1996);
    struct Case {
        QLocale locale;
        const char16_t* expected;
    };
    const Case cases[] = {
        {QLocale::c(), u"7 Sep 1996"},
        {QLocale(QLocale::English, QLocale::UnitedStates), u"9/7/96"},
        {QLocale(QLocale::English, QLocale::UnitedKingdom), u"07/09/1996"},
        {QLocale(QLocale::German, QLocale::Germany), u"07.09.96"},
    };
    for (const Case& c : cases) {
        // Made inside the loop, so each locale's table is gone before the next is installed.
        ScopedDateNames names(c.locale);
        EXPECT_EQ(FormatDate(t, kDateFormLocaleShort), QStringView(c.expected))
            << c.locale.name().toStdString();
    }
}

TEST_F(DateFormatTest, ShortDatePatternConversion) {
    struct Case {
        const char16_t* locale;
        const char16_t* strftime;
    };
    // The length of a run picks the code: d gives %#d, dd %d, ddd %a and dddd %A.
    const Case cases[] = {
        {u"d/M/yy", u"%#d/%#m/%y"},
        {u"dd.MM.yyyy", u"%d.%m.%Y"},
        {u"ddd dddd MMM MMMM", u"%a %A %b %B"},
        {u"yyy-M-d", u"-%#m-%#d"},                    // three y's add nothing
        {u"dddddd y", u" "},                          // nor do runs the table lacks
        {u"d.MM.yy '\u0433'.", u"%#d.%m.%y \u0433."}, // quote characters are skipped
        {u"d 'de' MMMM", u"%#d de %B"},               // and what they quote is no code
        {u"d//M", u"%#d//%#m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConvertShortDatePattern(QStringView(c.locale)), QStringView(c.strftime))
            << QString::fromUtf16(c.locale).toStdString();
    // Only the first 30 characters of a pattern are read.
    EXPECT_EQ(ConvertShortDatePattern(QString(40, u'x')), QString(30, u'x'));
}

TEST_F(DateFormatTest, TimeRangeMarksTheStartOnlyAcrossNoon) {
    struct Case {
        TimeSpan start, end;
        const char16_t* pattern;
        const char16_t* expected;
    };
    // The end carries the marker for both times. The start gets its own when it is before noon and
    // the end is not, or when there is no end; 12:00 to 9:00 therefore leaves it bare. Only the
    // first two %s are filled in.
    const Case cases[] = {
        {H(9), H(10, 30), u"%s - %s", u"9:00 - 10:30 AM"},
        {H(11, 30), H(12), u"%s - %s", u"11:30 AM - 12:00 PM"},
        {H(13), H(14), u"%s - %s", u"1:00 - 2:00 PM"},
        {H(12), H(9), u"%s...%s", u"12:00...9:00 AM"},
        {H(9), kNoTime, u"%s - %s", u"9:00 AM"},
        {H(9), H(17), u"%s %d %n %s %s", u"9:00 AM %d %n 5:00 PM %s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatTimeRange(c.start, c.end, QStringView(c.pattern)), QStringView(c.expected));
}

TEST_F(DateFormatTest, TextIsCutAt127Characters) {
    // Uncut, this would be 100 + 29 = 129 characters, two over the limit.
    const QString pattern = QString(100, u'x') + QStringLiteral("%B %B %B");
    const QString text = FormatTimeValue(D(27, 9, 1996), pattern);
    EXPECT_EQ(text.size(), kMaxFormattedLength);
    EXPECT_TRUE(text.startsWith(QString(100, u'x') + QStringLiteral("September")));
}

TEST_F(DateFormatTest, NamesComeFromTheLocale) {
    ScopedDateNames german(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FormatDate(D(27, 3, 1996), kDateFormLong), u"Mittwoch, 27. März 1996");
    EXPECT_EQ(DateNameAt(DateName::kToday), u"Today"); // numbered texts, not the locale's
}

// Months are 1 to 12, days 13 to 19 from Sunday, and numbers outside 1 to 24 give empty text.
// MonthName counts from 1 but DayName from 0, so 7 is already past Saturday.
TEST(DateNames, TableHoldsMonthsDaysRelativeWordsAndMarkers) {
    ScopedDateNames names(QLocale::c());
    EXPECT_EQ(DateNameAt(1), u"January");
    EXPECT_EQ(DateNameAt(12), u"December");
    EXPECT_EQ(DateNameAt(13), u"Sunday");
    EXPECT_EQ(DateNameAt(19), u"Saturday");
    EXPECT_EQ(DateNameAt(20), u"Yesterday");
    EXPECT_EQ(DateNameAt(21), u"Today");
    EXPECT_EQ(DateNameAt(22), u"Tomorrow");
    EXPECT_EQ(DateNameAt(23), u"AM");
    EXPECT_EQ(DateNameAt(24), u"PM");
    EXPECT_EQ(DateNameAt(0), QString());
    EXPECT_EQ(DateNameAt(25), QString());
    EXPECT_EQ(MonthName(13), QString());
    EXPECT_EQ(DayName(7), QString());
}

TEST(DateNames, ScopedTableRestoresThePreviousOne) {
    ScopedDateNames english(QLocale::c());
    {
        // Hides the English table until this block closes.
        ScopedDateNames french(QLocale(QLocale::French, QLocale::France));
        EXPECT_EQ(MonthName(3), u"mars");
        EXPECT_EQ(DayName(5), u"vendredi");
    }
    EXPECT_EQ(MonthName(3), u"March");
}

} // namespace
