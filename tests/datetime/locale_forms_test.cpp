// Times, the order of dates and the first day of the week as each locale writes them, and what is written
// read back to the same value (the entry fields read their own text again when the focus leaves them).
#include "datetime/date_format.h"
#include "datetime/date_parse.h"

#include "datetime_test_support.h"

namespace {

// Named locales, so the expected texts do not depend on the settings of the machine that runs the
// tests. Between them they cover both clocks, hours with and without a leading zero, and each
// order of day and month that the tests need.
const QLocale kUnitedStates(QLocale::English, QLocale::UnitedStates);
const QLocale kBritain(QLocale::English, QLocale::UnitedKingdom);
const QLocale kGermany(QLocale::German, QLocale::Germany);
const QLocale kFrance(QLocale::French, QLocale::France);
const QLocale kSpain(QLocale::Spanish, QLocale::Spain);
const QLocale kAustralia(QLocale::English, QLocale::Australia); // 12 hours, "am" and "pm"
const QLocale kKorea(QLocale::Korean, QLocale::SouthKorea);     // 12 hours, the marker first

// Gives a short code such as "de_DE" to tell the table rows apart in failure messages.
std::string NameOf(const QLocale& locale) {
    return locale.name().toStdString();
}

class LocaleFormsTest : public DateTimeTest {};

TEST_F(LocaleFormsTest, TimesAndRangesAsTheLocaleWritesThem) {
    // A twelve-hour range within one half of the day writes the marker once, "9:00 - 10:00 AM",
    // while 11:30 to 13:00 crosses noon and needs both. The 24-hour locales replace a hyphen
    // between the times, with any spaces around it, by an en dash; the three dots and the trailing
    // spaces are kept. Korean puts the marker before the time, so the shortened range carries it
    // on the second time.
    struct Case {
        QLocale locale;
        const char16_t* morning;  // 09:05
        const char16_t* evening;  // 23:15
        const char16_t* range;    // 09:00 to 10:00 in "%s - %s"
        const char16_t* noon;     // 11:30 to 13:00 in a day line's "%s-%s  "
        const char16_t* otherDay; // 20:00 to 09:30 in "%s...%s"
    };
    const Case cases[] = {
        {QLocale::c(), u"9:05 AM", u"11:15 PM", u"9:00 - 10:00 AM", u"11:30 AM-1:00 PM  ", u"8:00...9:30 AM"},
        {kUnitedStates, u"9:05 AM", u"11:15 PM", u"9:00 - 10:00 AM", u"11:30 AM-1:00 PM  ",
         u"8:00...9:30 AM"},
        {kBritain, u"09:05", u"23:15", u"09:00\u201310:00", u"11:30\u201313:00  ", u"20:00...09:30"},
        {kGermany, u"09:05", u"23:15", u"09:00\u201310:00", u"11:30\u201313:00  ", u"20:00...09:30"},
        {kFrance, u"09:05", u"23:15", u"09:00\u201310:00", u"11:30\u201313:00  ", u"20:00...09:30"},
        {kSpain, u"9:05", u"23:15", u"9:00\u201310:00", u"11:30\u201313:00  ", u"20:00...9:30"},
        {kAustralia, u"9:05 am", u"11:15 pm", u"9:00 - 10:00 am", u"11:30 am-1:00 pm  ", u"8:00...9:30 am"},
        {kKorea, u"\uc624\uc804 9:05", u"\uc624\ud6c4 11:15", u"9:00 - \uc624\uc804 10:00",
         u"\uc624\uc804 11:30-\uc624\ud6c4 1:00  ", u"8:00...\uc624\uc804 9:30"},
    };
    for (const Case& c : cases) {
        // The formatting functions take no locale and read the names in force, so these must be
        // set before the first call and last until the end of the row.
        ScopedDateNames names(c.locale);
        EXPECT_EQ(FormatTimeOfDay(H(9, 5)), QStringView(c.morning)) << NameOf(c.locale);
        EXPECT_EQ(FormatTimeOfDay(H(23, 15)), QStringView(c.evening)) << NameOf(c.locale);
        EXPECT_EQ(FormatTimeRange(H(9), H(10), u"%s - %s"), QStringView(c.range)) << NameOf(c.locale);
        EXPECT_EQ(FormatTimeRange(H(11, 30), H(13), u"%s-%s  "), QStringView(c.noon)) << NameOf(c.locale);
        EXPECT_EQ(FormatTimeRange(H(20), H(9, 30), u"%s...%s"), QStringView(c.otherDay)) << NameOf(c.locale);
    }
}

TEST_F(LocaleFormsTest, TimePatternConversion) {
    // The marked pattern is for a time on its own, the unmarked one for a time whose marker is
    // left out.
    struct Case {
        const char16_t* locale;
        const char16_t* marked;
        const char16_t* unmarked;
    };
    // Removing the marker also removes the space beside it, whether plain or the narrow U+202F, on
    // either side of the time. The hour stays %I, because the locale still counts to twelve.
    // Quoted text is copied without its quotes, and the time zone letter is dropped while the
    // space before it stays.
    const Case cases[] = {
        {u"h:mm AP", u"%#I:%M %p", u"%#I:%M"},
        {u"hh:mm ap", u"%I:%M %p", u"%I:%M"},
        {u"AP h:mm", u"%p %#I:%M", u"%#I:%M"},
        {u"h:mm\u202fa", u"%#I:%M\u202f%p", u"%#I:%M"},
        {u"HH:mm", u"%H:%M", u"%H:%M"},
        {u"H.mm", u"%#H.%M", u"%#H.%M"},
        {u"h:mm", u"%#H:%M", u"%#H:%M"}, // without a marker Qt's h counts to 23
        {u"HH 'h' mm", u"%H h %M", u"%H h %M"},
        {u"h 'a' mm", u"%#H a %M", u"%#H a %M"}, // a quoted letter is no marker
        {u"HH:mm:ss t", u"%H:%M:%S ", u"%H:%M:%S "},
        {u"", u"", u""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ConvertTimePattern(c.locale, true), QStringView(c.marked))
            << QString::fromUtf16(c.locale).toStdString();
        EXPECT_EQ(ConvertTimePattern(c.locale, false), QStringView(c.unmarked))
            << QString::fromUtf16(c.locale).toStdString();
    }
}

TEST_F(LocaleFormsTest, EveryTimeWrittenIsReadBackAsItself) {
    for (const QLocale& locale :
         {QLocale::c(), kUnitedStates, kBritain, kGermany, kFrance, kSpain, kAustralia, kKorea}) {
        ScopedDateNames names(locale);
        // Every five minutes gives 288 times for each locale, including midnight and noon, which a
        // twelve-hour clock both writes as 12:00. The end is excluded because 24:00 would read
        // back as 0. Morning times survive the afternoon guess because they are written with a
        // marker. ASSERT stops at the first failure instead of reporting hundreds.
        for (TimeSpan t = 0; t < kSecondsPerDay; t += 5 * 60)
            ASSERT_EQ(ParseTime(FormatTimeOfDay(t)), t)
                << NameOf(locale) << " " << FormatTimeOfDay(t).toStdString();
    }
}

TEST_F(LocaleFormsTest, OnlyATwelveHourClockGuessesTheAfternoon) {
    struct Case {
        QLocale locale;
        const char* typed;
        TimeSpan expected;
    };
    // The same "8:00" is evening in the United States and morning in Germany and Spain. A typed
    // marker overrides the locale both ways: "3 AM" stays at 3 on a twelve-hour clock, and "3 PM"
    // gives 15:00 on a 24-hour one.
    const Case cases[] = {
        {kUnitedStates, "3", H(15)}, {kUnitedStates, "8:00", H(20)}, {kUnitedStates, "3 AM", H(3)},
        {kGermany, "3", H(3)},       {kGermany, "8:00", H(8)},       {kGermany, "15:30", H(15, 30)},
        {kSpain, "8:00", H(8)},      {kGermany, "3 PM", H(15)},      {kAustralia, "3", H(15)},
    };
    for (const Case& c : cases) {
        ScopedDateNames names(c.locale);
        EXPECT_EQ(ParseTime(QString::fromUtf8(c.typed)), c.expected) << NameOf(c.locale) << " " << c.typed;
    }
}

TEST_F(LocaleFormsTest, NamedDatesFollowTheLocaleOrder) {
    struct Case {
        QLocale locale;
        const char16_t* field;       // form 4
        const char16_t* shortYear;   // form 0
        const char16_t* abbreviated; // form 3
    };
    // September is a telling month because its short forms differ: "Sep", "Sept", "Sept." and
    // "sept". The Spanish abbreviated form also drops the "de" that the full forms keep.
    const Case cases[] = {
        {QLocale::c(), u"27 September 1996", u"27 September 96", u"27 Sep 96"},
        {kUnitedStates, u"September 27, 1996", u"September 27, 96", u"Sep 27, 96"},
        {kBritain, u"27 September 1996", u"27 September 96", u"27 Sept 96"},
        {kGermany, u"27. September 1996", u"27. September 96", u"27. Sept. 96"},
        {kFrance, u"27 septembre 1996", u"27 septembre 96", u"27 sept. 96"},
        {kSpain, u"27 de septiembre de 1996", u"27 de septiembre de 96", u"27 sept 96"},
    };
    // Day 27 cannot be a month, so a swapped order is plain to see in a failure.
    const TimeValue t = D(27, 9, 1996);
    for (const Case& c : cases) {
        ScopedDateNames names(c.locale);
        EXPECT_EQ(FormatDate(t, kDateFormDayMonthYear), QStringView(c.field)) << NameOf(c.locale);
        EXPECT_EQ(FormatDate(t, kDateFormDayMonthShortYear), QStringView(c.shortYear)) << NameOf(c.locale);
        EXPECT_EQ(FormatDate(t, kDateFormAbbreviated), QStringView(c.abbreviated)) << NameOf(c.locale);
    }
}

// Every date form on a Sunday in January, as the status bar, the diary, the reminders and the printed pages
// write it: each language in its own long form, English as the planner has always written it.
TEST_F(LocaleFormsTest, EveryDateFormAsTheLocaleWritesIt) {
    // The position in the array is the form number that the loop below passes to FormatDate, so
    // the texts must stay in that order.
    struct Case {
        QLocale locale;
        const char16_t* forms[5]; // form 0 to 4
    };
    // A single-digit day and month show which forms pad: the short form gives "03.01.27" in
    // Germany but "3/1/27" in Spain, and the number of year digits follows the locale too. Both
    // English locales write the weekday form day first, although the American one puts the month
    // first elsewhere.
    const Case cases[] = {
        {kGermany,
         {u"3. Januar 27", u"Sonntag, 3. Januar 2027", u"03.01.27", u"3. Jan. 27", u"3. Januar 2027"}},
        {kFrance,
         {u"3 janvier 27", u"dimanche 3 janvier 2027", u"03/01/2027", u"3 janv. 27", u"3 janvier 2027"}},
        {kSpain,
         {u"3 de enero de 27", u"domingo, 3 de enero de 2027", u"3/1/27", u"3 ene 27",
          u"3 de enero de 2027"}},
        {kUnitedStates,
         {u"January 3, 27", u"Sunday 3 January 2027", u"1/3/27", u"Jan 3, 27", u"January 3, 2027"}},
        {kBritain,
         {u"3 January 27", u"Sunday 3 January 2027", u"03/01/2027", u"3 Jan 27", u"3 January 2027"}},
    };
    for (const Case& c : cases) {
        ScopedDateNames names(c.locale);
        for (int form = 0; form < 5; ++form)
            EXPECT_EQ(FormatDate(D(3, 1, 2027), form), QStringView(c.forms[form]))
                << NameOf(c.locale) << " form " << form;
    }
}

TEST_F(LocaleFormsTest, TheWeekdayLeavesTheLongFormWithItsSeparator) {
    struct Case {
        QLocale locale;
        const char16_t* withoutWeekday; // form 4
    };
    // The weekday can stand at either end, so its separator has to be removed on the matching
    // side, leaving no stray comma or space. Text that belongs to the date stays, such as the
    // Russian mark after the year.
    const Case cases[] = {
        {QLocale(QLocale::Japanese, QLocale::Japan), u"2027\u5e741\u67083\u65e5"}, // the weekday last
        {QLocale(QLocale::Russian, QLocale::Russia), u"3 \u044f\u043d\u0432\u0430\u0440\u044f 2027 \u0433."},
        {QLocale(QLocale::Portuguese, QLocale::Brazil), u"3 de janeiro de 2027"},
    };
    for (const Case& c : cases) {
        ScopedDateNames names(c.locale);
        EXPECT_EQ(FormatDate(D(3, 1, 2027), kDateFormDayMonthYear), QStringView(c.withoutWeekday))
            << NameOf(c.locale);
    }
}

TEST_F(LocaleFormsTest, ReorderingMovesOnlyTheDateParts) {
    // The second argument supplies nothing but the order of day, month and year; its separators
    // are not copied into the result.
    const QStringView monthFirst = u"M/d/yy";
    const QStringView yearFirst = u"yyyy-MM-dd";
    // The comma is added because the day now stands directly before the year and the month is a
    // name. With a numeric month, as in the next line, the slashes already separate the numbers.
    EXPECT_EQ(InLocaleDateOrder(u"%#d %B %Y", monthFirst), u"%B %#d, %Y");
    EXPECT_EQ(InLocaleDateOrder(u"%#d/%m/%Y", monthFirst), u"%m/%#d/%Y") << "no comma between numbers";
    // Day and year change places while the brackets, the full stop and the spaces stay where they
    // were.
    EXPECT_EQ(InLocaleDateOrder(u"(%#d. %B %Y)", yearFirst), u"(%Y. %B %#d)");
    EXPECT_EQ(InLocaleDateOrder(u"%A %#d %B %Y", monthFirst), u"%A %B %#d, %Y");
    EXPECT_EQ(InLocaleDateOrder(u"%#d %B", monthFirst), u"%#d %B") << "no year: left alone";
    EXPECT_EQ(InLocaleDateOrder(u"%#d %d %B %Y", monthFirst), u"%#d %d %B %Y") << "two days: left alone";
    // An empty pattern gives no order to follow, so the format comes back unchanged.
    EXPECT_EQ(InLocaleDateOrder(u"%#d %B %Y", u""), u"%#d %B %Y");
}

TEST_F(LocaleFormsTest, EveryDateWrittenIsReadBackAsItself) {
    // The first and last dates check that two-digit years land in the right century: 80 is 1980
    // and 30 is 2030. 2 March and 12 November would still be valid dates with day and month
    // swapped, so they catch an order that differs between writing and reading.
    const TimeValue dates[] = {D(1, 1, 1980), D(2, 3, 1996), D(27, 9, 1996), D(12, 11, 2011),
                               D(31, 12, 2030)};
    for (const QLocale& locale : {QLocale::c(), kUnitedStates, kBritain, kGermany, kFrance, kSpain}) {
        ScopedDateNames names(locale);
        // Each of these forms holds a day, a month and a year, so the reference passed to
        // ParseDate should not affect the result. The form with the weekday is not among them.
        for (const int form :
             {kDateFormDayMonthShortYear, kDateFormLocaleShort, kDateFormAbbreviated, kDateFormDayMonthYear})
            for (const TimeValue date : dates)
                EXPECT_EQ(ParseDate(FormatDate(date, form), Today()), date)
                    << NameOf(locale) << " form " << form << " " << FormatDate(date, form).toStdString();
    }
}

TEST_F(LocaleFormsTest, WeeksBeginOnTheLocaleFirstDay) {
    struct Case {
        QLocale locale;
        int firstWeekday;
    };
    const Case cases[] = {{QLocale::c(), kMondayWeekday}, {kUnitedStates, kSundayWeekday},
                          {kBritain, kMondayWeekday},     {kGermany, kMondayWeekday},
                          {kFrance, kMondayWeekday},      {kSpain, kMondayWeekday},
                          {kKorea, kSundayWeekday}};
    for (const Case& c : cases) {
        ScopedDateNames names(c.locale);
        EXPECT_EQ(FirstWeekday(), c.firstWeekday) << NameOf(c.locale);
        // Every day of the week of Wednesday 20 March 1996, and the Sunday after it.
        for (int day = 17; day <= 24; ++day) {
            // The three checks leave one possible answer: the right weekday, not after the day,
            // and less than a week before it. Sunday 17 March starts its own week in the United
            // States but belongs to the week of Monday 11 March in Britain.
            const TimeValue start = StartOfLocaleWeek(D(day, 3, 1996));
            EXPECT_EQ(WeekdayOf(start), c.firstWeekday) << NameOf(c.locale) << " " << day;
            EXPECT_LE(start, D(day, 3, 1996));
            EXPECT_GT(PlusDays(start, 7), D(day, 3, 1996));
        }
    }
}

TEST_F(LocaleFormsTest, TheTableFollowsTheDefaultLocale) {
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back for the tests that follow.
    const QLocale previous;
    QLocale::setDefault(kGermany);
    // The names are held in a table that does not follow setDefault by itself, so each change of
    // locale needs a rebuild before anything is formatted.
    BuildDateNames();
    // The result is stored and checked at the end, once the default locale has been put back. The
    // month name shows that letters outside ASCII come through.
    const bool german = FormatTimeOfDay(H(21)) == u"21:00" && MonthName(3) == u"März" && FirstWeekday() == 1;
    QLocale::setDefault(kUnitedStates);
    BuildDateNames();
    const bool american = FormatTimeOfDay(H(21)) == u"9:00 PM" && FirstWeekday() == 0;
    QLocale::setDefault(previous);
    EXPECT_TRUE(german);
    EXPECT_TRUE(american);
}

} // namespace
