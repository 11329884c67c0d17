/*
 * Feeds typed text to the date and time parsers and compares the result with a fixed moment, or
 * with kNoDate or kNoTime where the text must be refused. Numbers get their roles from a pattern,
 * names come from the current table, and missing parts are filled in from a reference date, while
 * words such as tomorrow count from the fixture's clock. ParseDate takes the pattern as an
 * argument or, in the shorter overload, from the name table, so tests of that overload install a
 * locale first. Tables of cases run through loops, often under several patterns or locales.
 */
#include "datetime/date_parse.h"

#include "datetime_test_support.h"

#include <QCoreApplication>
#include <QTranslator>

namespace {

// Today is Wednesday 20 March 1996 (see DateTimeTest); most cases complete against that date.
class ParseDateTest : public DateTimeTest {
protected:
    // The clock's day at midnight, without its 10:00, so completed dates compare equal to plain D
    // values.
    const TimeValue ref_ = D(20, 3, 1996);
};

// One text with its result under a day-first and a month-first pattern. The columns differ only
// where the pattern decides.
struct PatternCase {
    const char16_t* text;
    TimeValue dayMonthYear; // with "dd/MM/yyyy"
    TimeValue monthDayYear; // with "M/d/yyyy"
};

TEST_F(ParseDateTest, NumbersTakeTheirMeaningFromThePattern) {
    // Dates from 1980 to 2030 are accepted. Two-digit years from 80 up fall in the 1900s and lower
    // ones in the 2000s, so 27 is 2027 and 79 is refused as 2079. A missing day becomes the 1st. A
    // missing year moves on only when the month is before March: month-first 2/3 is 3 February
    // 1997, but day-first it stays 2 March 1996, although that day has passed.
    const PatternCase cases[] = {
        {u"29/2/96", D(29, 2, 1996), D(29, 2, 1996)},
        {u"29/2/97", kNoDate, kNoDate}, // a day the month does not have is a slip, not its last day
        {u"31/2/27", kNoDate, kNoDate},
        {u"3/4/96", D(3, 4, 1996), D(4, 3, 1996)},
        {u"12/31/1995", kNoDate, D(31, 12, 1995)}, // 31 can be neither month nor year 2031
        {u"31/4/96", kNoDate, kNoDate},
        {u"39/1/96", kNoDate, kNoDate},
        {u"31/12/96", D(31, 12, 1996), D(31, 12, 1996)},
        {u"15/3/27", D(15, 3, 2027), D(15, 3, 2027)},
        {u"1/1/80", D(1, 1, 1980), D(1, 1, 1980)},
        {u"1/1/79", kNoDate, kNoDate}, // 2079
        {u"31/12/2030", D(31, 12, 2030), D(31, 12, 2030)},
        {u"1/1/2031", kNoDate, kNoDate},
        {u"1/1/1979", kNoDate, kNoDate},
        {u"40/1/96", kNoDate, kNoDate},
        {u"0/1/96", kNoDate, kNoDate},
        // Year, month and day, as ISO 8601 writes them, in every locale.
        {u"2027-03-15", D(15, 3, 2027), D(15, 3, 2027)},
        {u"2030-12-31", D(31, 12, 2030), D(31, 12, 2030)},
        {u"1996-3-4", D(4, 3, 1996), D(4, 3, 1996)},
        {u"1996-03", D(1, 3, 1996), D(1, 3, 1996)},
        {u"2027-02-30", kNoDate, kNoDate},
        {u"2031-01-01", kNoDate, kNoDate},
        // Missing parts.
        {u"15", D(15, 4, 1996), D(15, 4, 1996)}, // earlier than the reference day: next month
        {u"5", D(5, 4, 1996), D(5, 4, 1996)},    // a lone number is a day, not the pattern's first part
        {u"96", D(1, 1, 1996), D(1, 1, 1996)},   // unless it cannot be one
        {u"25", D(25, 3, 1996), D(25, 3, 1996)},
        {u"20", D(20, 3, 1996), D(20, 3, 1996)},
        {u"3/96", D(1, 3, 1996), D(1, 3, 1996)},
        {u"15/96", D(15, 1, 1996), D(15, 1, 1996)}, // a day above 12 with a year: January
        {u"1996", D(1, 1, 1996), D(1, 1, 1996)},
        {u"2/3", D(2, 3, 1996), D(3, 2, 1997)}, // a month before the reference month: next year
        // A number that no part takes is not moved into the year: the text is unreadable.
        {u"13/13/96", kNoDate, kNoDate},
        {u"3/15", kNoDate, D(15, 3, 1996)},
        {u"13/13", kNoDate, kNoDate},
        {u"29/2/96/", D(29, 2, 1996), D(29, 2, 1996)},
        // Separators.
        {u"29.2.1996", D(29, 2, 1996), D(29, 2, 1996)},
        {u"4-5-1996", D(4, 5, 1996), D(5, 4, 1996)},
        {u" 4 5 1996 ", D(4, 5, 1996), D(5, 4, 1996)},
        {u"4\u00A05\u00A01996", D(4, 5, 1996), D(5, 4, 1996)},
        {u"4\t5;1996", D(4, 5, 1996), D(5, 4, 1996)},
        {u"4\\5'1996", D(4, 5, 1996), D(5, 4, 1996)},
        {u"4:5,1996", D(4, 5, 1996), D(5, 4, 1996)},
        {u"4/5/1996/7/8", D(4, 5, 1996), D(5, 4, 1996)}, // numbers after the third are ignored
        // Nothing readable.
        {u"", kNoDate, kNoDate},
        {u"-", kNoDate, kNoDate},
        {u"  -  ", kNoDate, kNoDate},
        {u"//", kNoDate, kNoDate},
        {u"abc", kNoDate, kNoDate},
        {u"15 xyz", kNoDate, kNoDate}, // an unknown word is not ignored
        {u"99999999999999", kNoDate, kNoDate},
    };
    for (const PatternCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // The label in the message tells which of the two patterns failed.
        EXPECT_EQ(ParseDate(text, u"dd/MM/yyyy", ref_), c.dayMonthYear) << "d/M/y: " << text.toStdString();
        EXPECT_EQ(ParseDate(text, u"M/d/yyyy", ref_), c.monthDayYear) << "M/d/y: " << text.toStdString();
    }
}

TEST_F(ParseDateTest, MonthNamesSupplyTheMonth) {
    // A month name settles the month, so both columns agree here. A lone number beside it is the
    // day if it can be one; 96 cannot, so Sep 96 is 1 September 1996. A name for the reference
    // month itself keeps the year: mar is 1 March 1996, although the 1st has passed. Months also
    // win over day names, as s gives September and not Sunday or Saturday.
    const PatternCase cases[] = {
        {u"15 jan", D(15, 1, 1997), D(15, 1, 1997)}, // January is before March: next year
        {u"Jan 15", D(15, 1, 1997), D(15, 1, 1997)},
        {u"15 Jan 96", D(15, 1, 1996), D(15, 1, 1996)},
        {u"Sep 96", D(1, 9, 1996), D(1, 9, 1996)},
        {u"september", D(1, 9, 1996), D(1, 9, 1996)},
        {u"feb", D(1, 2, 1997), D(1, 2, 1997)},
        {u"mar", D(1, 3, 1996), D(1, 3, 1996)},
        {u"31 feb 96", kNoDate, kNoDate},
        {u"29 feb 96", D(29, 2, 1996), D(29, 2, 1996)},
        {u"27 September 1996", D(27, 9, 1996), D(27, 9, 1996)},
        {u"Friday 27 September 1996", D(27, 9, 1996), D(27, 9, 1996)}, // the longest word counts
        {u"27 Sep 96 (Fri)", D(27, 9, 1996), D(27, 9, 1996)},          // remarks in brackets are left out
        {u"ju 5", D(5, 6, 1996), D(5, 6, 1996)},                       // a tie goes to the first name
        {u"jul 5", D(5, 7, 1996), D(5, 7, 1996)},
        {u"5 mayday", D(5, 5, 1996), D(5, 5, 1996)}, // a word may run past the name
        {u"s 96", D(1, 9, 1996), D(1, 9, 1996)},
        {u"5 SEPT", D(5, 9, 1996), D(5, 9, 1996)},
        {u"15 jan 79", kNoDate, kNoDate},
    };
    for (const PatternCase& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseDate(text, u"dd/MM/yyyy", ref_), c.dayMonthYear) << "d/M/y: " << text.toStdString();
        EXPECT_EQ(ParseDate(text, u"M/d/yyyy", ref_), c.monthDayYear) << "M/d/y: " << text.toStdString();
    }
}

TEST_F(ParseDateTest, ATextWithoutADateSaysWhy) {
    // WhyNoDate is given no pattern; these names make the numbers day-first.
    ScopedDateNames names(QLocale(QLocale::English, QLocale::UnitedKingdom));
    // A date that can be read but lies outside the range is told apart from text that makes no
    // date. 1/1/79 means 2079 and is out of range, while 31/2/27 is unreadable because February
    // has no 31st, though its year would do. A text that does give a date reports kNone.
    struct Case {
        const char16_t* text;
        DateRefusal refusal;
    } const cases[] = {
        {u"15/3/27", DateRefusal::kNone},          {u"2027-03-15", DateRefusal::kNone},
        {u"2031-01-01", DateRefusal::kOutOfRange}, {u"1 January 1970", DateRefusal::kOutOfRange},
        {u"1/1/79", DateRefusal::kOutOfRange},     {u"next blue moon", DateRefusal::kUnreadable},
        {u"31/2/27", DateRefusal::kUnreadable},    {u"13/13/96", DateRefusal::kUnreadable},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(WhyNoDate(text, ref_), c.refusal) << text.toStdString();
    }
}

TEST_F(ParseDateTest, YearFirstLocalesReadPartialDatesAsTheOthersDo) {
    struct Case {
        const char16_t* text;
        TimeValue expected;
    };
    // Under these patterns two small numbers are month and day, so 3/10 is 10 March, and three are
    // year, month and day. A lone 15 is still a day although the pattern starts with the year, and
    // 2001 is a year because no day is that large.
    const Case cases[] = {
        {u"15", D(15, 4, 1996)},  {u"5", D(5, 4, 1996)},          {u"3/10", D(10, 3, 1996)},
        {u"2/3", D(3, 2, 1997)},  {u"1996", D(1, 1, 1996)},       {u"96/3/10", D(10, 3, 1996)},
        {u"2001", D(1, 1, 2001)}, {u"1996-3-10", D(10, 3, 1996)}, {u"15/96", D(15, 1, 1996)},
    };
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::Canada), QLocale(QLocale::Swedish), QLocale(QLocale::Japanese),
          QLocale(QLocale::Chinese), QLocale(QLocale::Hungarian)}) {
        // The overload without a pattern reads it from this table, so the table must exist before
        // the inner loop.
        ScopedDateNames names(locale);
        for (const Case& c : cases) {
            const QString text = QString::fromUtf16(c.text);
            EXPECT_EQ(ParseDate(text, ref_), c.expected)
                << locale.name().toStdString() << ": " << text.toStdString();
        }
    }
    // A month name with one number: the number is the day.
    for (const QLocale& locale : {QLocale(QLocale::English, QLocale::Canada), QLocale(QLocale::Swedish),
                                  QLocale(QLocale::Hungarian)}) {
        ScopedDateNames names(locale);
        // The month word comes from the locale itself, which checks the parser against each
        // language's own full name.
        const QString text = QStringLiteral("10 ") + locale.monthName(3);
        EXPECT_EQ(ParseDate(text, ref_), D(10, 3, 1996))
            << locale.name().toStdString() << ": " << text.toStdString();
    }
}

TEST_F(ParseDateTest, OrdinalSuffixesAreDroppedAndNeverMakeADayName) {
    struct Case {
        const char16_t* text;
        TimeValue expected;
    };
    // A suffix touching its number is dropped in either case, so 22ND is the 22nd. Standing alone,
    // th is the start of Thursday and gives 21 March. Letters stuck to a number never count as a
    // day name, which is why 15mon is refused and not read as Monday.
    const Case english[] = {
        {u"15th", D(15, 4, 1996)},        {u"1st", D(1, 4, 1996)},   {u"2nd", D(2, 4, 1996)},
        {u"3rd", D(3, 4, 1996)},          {u"22ND", D(22, 3, 1996)}, {u"15th March", D(15, 3, 1996)},
        {u"March 3rd 96", D(3, 3, 1996)}, {u"15mon", kNoDate},       {u"th", D(21, 3, 1996)},
    };
    for (const Case& c : english) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseDate(text, u"dd/MM/yyyy", ref_), c.expected) << text.toStdString();
    }
    // Replaces the English names for the rest of the test, so the English rows have to run before
    // it.
    ScopedDateNames german(QLocale(QLocale::German, QLocale::Germany));
    // The same rule in German: do alone is Donnerstag, but 15do is refused. 15th is refused too,
    // as the suffix is not dropped here. A month name may touch its number, so 15mär is read.
    const Case others[] = {
        {u"15do", kNoDate}, {u"do", D(21, 3, 1996)}, {u"15th", kNoDate}, {u"15mär", D(15, 3, 1996)}};
    for (const Case& c : others) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseDate(text, u"dd.MM.yy", ref_), c.expected) << text.toStdString();
    }
}

TEST_F(ParseDateTest, RelativeWordsAndDayNamesCountFromToday) {
    struct Case {
        const char16_t* text;
        TimeValue expected;
    };
    // A day name means the next such day after today. The clock stands on a Wednesday, so fri is
    // two days ahead and wed a full week, 27 March. A relative word also overrides numbers beside
    // it: 12/4 tomorrow is simply tomorrow. The single letter t would fit Today, Tomorrow, Tuesday
    // and Thursday, and Today wins.
    const Case cases[] = {
        {u"tom", D(21, 3, 1996)},  {u"Tomorrow", D(21, 3, 1996)}, {u"TODAY", D(20, 3, 1996)},
        {u"yest", D(19, 3, 1996)}, {u"t", D(20, 3, 1996)}, // a tie goes to the first name
        {u"fri", D(22, 3, 1996)},  {u"Friday", D(22, 3, 1996)},   {u"wed", D(27, 3, 1996)},
        {u"tu", D(26, 3, 1996)},   {u"sun", D(24, 3, 1996)},      {u"12/4 tomorrow", D(21, 3, 1996)},
        {u"week", kNoDate}, // unit words need relative dates
    };
    // The reference date does not move them: they are about today.
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // The reference is years away from the clock, so a result counted from it by mistake could
        // not match.
        EXPECT_EQ(ParseDate(text, u"dd/MM/yyyy", D(1, 7, 1999)), c.expected) << text.toStdString();
        EXPECT_EQ(ParseDate(text, u"M/d/yyyy", D(1, 7, 1999)), c.expected) << text.toStdString();
    }
}

TEST_F(ParseDateTest, RelativeUnitsCountForwardToThePeriodsLastDayOrBack) {
    struct Case {
        const char16_t* text;
        RelativeDates relative;
        // The unit for a single number typed without a unit word; 0 means there is none.
        int defaultUnit;
        TimeValue expected;
    };
    const auto F = RelativeDates::kFuture;
    const auto P = RelativeDates::kPast;
    // Counting forward includes the reference day, so the result is one day short of the full
    // span: 2 weeks is 20 March + 14 - 1 = 2 April. Counting back has no such step, and 2 weeks
    // gives 6 March. A unit without a number counts as one, and 0 weeks stays on the reference
    // day. Counts too large for the range are not refused but held inside it, as with 99999999
    // days back, which ends at kEarliestDate.
    const Case cases[] = {
        {u"2 weeks", F, 0, D(2, 4, 1996)},
        {u"1 day", F, 0, D(20, 3, 1996)},
        {u"3 days", F, 0, D(22, 3, 1996)},
        {u"3 months", F, 0, D(19, 6, 1996)},
        {u"1 year", F, 0, D(19, 3, 1997)},
        {u"week", F, 0, D(26, 3, 1996)},
        {u"0 weeks", F, 0, D(20, 3, 1996)},
        {u"50 years", F, 0, D(19, 12, 2030)},
        {u"2 weeks", P, 0, D(6, 3, 1996)},
        {u"1 month", P, 0, D(20, 2, 1996)},
        {u"1 yea", P, 0, D(20, 3, 1995)},
        {u"1 y", P, 0, D(19, 3, 1996)}, // "y" is Yesterday before it could be a year
        {u"3", F, kUnitWeek, D(9, 4, 1996)},
        {u"3", P, kUnitMonth, D(20, 12, 1995)},
        {u"3", F, 0, D(3, 4, 1996)},           // no default unit: a day of the month
        {u"3/4", F, kUnitWeek, D(3, 4, 1996)}, // two numbers are a date
        {u"tom", F, kUnitDay, D(21, 3, 1996)},
        {u"99999999 days", P, 0, kEarliestDate},
        {u"99999999 weeks", F, 0, D(30, 12, 2030)},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseDate(text, u"dd/MM/yyyy", ref_, c.relative, c.defaultUnit), c.expected)
            << text.toStdString();
    }
}

TEST_F(ParseDateTest, ReferenceDateCompletesMissingParts) {
    // The month is filled in here, so a day it lacks is cut to its last one. When the month is
    // typed, as in 31/4/96, the same day is refused.
    EXPECT_EQ(ParseDate(u"31", u"dd/MM/yyyy", D(20, 4, 1996)), D(30, 4, 1996));
    // The 15th is before the 20th, so the month moves on, and from December that carries the year
    // along.
    EXPECT_EQ(ParseDate(u"15", u"dd/MM/yyyy", D(20, 12, 1996)), D(15, 1, 1997));
    EXPECT_EQ(ParseDate(u"15", u"dd/MM/yyyy", D(20, 12, 2030)), kNoDate); // January 2031
    // The time of day in the reference must not reach the result, which is midnight.
    EXPECT_EQ(ParseDate(u"15", u"dd/MM/yyyy", D(10, 12, 1996, 23, 59)), D(15, 12, 1996));
    EXPECT_EQ(ParseDate(u"15", u"dd/MM/yyyy", kNoDate), D(15, 4, 1996)); // none: today
    // January is not before the reference month, so the year stays.
    EXPECT_EQ(ParseDate(u"15 jan", u"dd/MM/yyyy", D(1, 1, 1996)), D(15, 1, 1996));
}

TEST_F(ParseDateTest, LocalePatternOverloadUsesTheNameTable) {
    ScopedDateNames us(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(ParseDate(u"3/4/96", ref_), D(4, 3, 1996));
    // Both tables are alive from here on, and the one created last decides: the same text changes
    // from 4 March to 3 April.
    ScopedDateNames uk(QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(ParseDate(u"3/4/96", ref_), D(3, 4, 1996));
}

TEST_F(ParseDateTest, OtherLocalesNamesAreMatched) {
    ScopedDateNames german(QLocale(QLocale::German, QLocale::Germany));
    struct Case {
        const char16_t* text;
        TimeValue expected;
    };
    // Short forms and full names both match, and the dot in 15. mär acts as a separator. Because
    // today is a Wednesday, mi (Mittwoch) is a week ahead, as wed is in English.
    const Case cases[] = {
        {u"15 März 96", D(15, 3, 1996)},  {u"15. mär", D(15, 3, 1996)}, {u"3 dez", D(3, 12, 1996)},
        {u"Freitag", D(22, 3, 1996)},     {u"fr", D(22, 3, 1996)},      {u"mo", D(25, 3, 1996)},
        {u"mi", D(27, 3, 1996)},          {u"tom", D(21, 3, 1996)},    // numbered texts stay
        {u"15 March 96", D(15, 3, 1996)}, {u"friday", D(22, 3, 1996)}, // and the English names too
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseDate(text, u"dd.MM.yy", ref_), c.expected) << text.toStdString();
    }
    // Goes on top of the German table, which is still in scope, so French names apply from here.
    // Capitals do not matter.
    ScopedDateNames french(QLocale(QLocale::French, QLocale::France));
    EXPECT_EQ(ParseDate(u"1 avr 96", u"dd/MM/yyyy", ref_), D(1, 4, 1996));
    EXPECT_EQ(ParseDate(u"VENDREDI", u"dd/MM/yyyy", ref_), D(22, 3, 1996));
}

// Uses the same names and clock as the date tests but holds no reference, since each row brings
// its own.
class ParseTimeTest : public DateTimeTest {};

TEST_F(ParseTimeTest, HoursMinutesMarkersAndTheAfternoonGuess) {
    struct Case {
        const char16_t* text;
        TimeSpan reference;
        TimeSpan expected;
    };
    // Without a marker or a reference, 3 and 8 become afternoon hours while 9 to 12 stay. With a
    // reference, an earlier time moves on by 12 hours: 10 after 11:00 is 22:00. A typed leading
    // zero stops the guess, so 03 is 3:00. One minute digit means tens where that fits: 9:3 is
    // 9:30, but 9:7 is 9:07. Minutes over 59 lose 60 without adding an hour, so 9:75 is 9:15. An
    // hour of 25 reads as 2, not wrapped to 1.
    const Case cases[] = {
        {u"3", kNoTime, H(15)},
        {u"03", kNoTime, H(3)},
        {u"930", kNoTime, H(9, 30)},
        {u"0930", kNoTime, H(9, 30)},
        {u"130", kNoTime, H(13, 30)},
        {u"1230", kNoTime, H(12, 30)},
        {u"12 am", kNoTime, H(0)},
        {u"12am", kNoTime, H(0)},
        {u"12", kNoTime, H(12)},
        {u"12 PM", kNoTime, H(12)},
        {u"3 PM", kNoTime, H(15)},
        {u"3 a", kNoTime, H(3)},
        {u"930pm", kNoTime, H(21, 30)},
        {u"9", kNoTime, H(9)},
        {u"8", kNoTime, H(20)},
        {u"10", kNoTime, H(10)},
        {u"10", H(11), H(22)}, // earlier than the reference
        {u"7:30", H(8), H(19, 30)},
        {u"07:30", H(8), H(7, 30)}, // two digits: kept in the morning
        {u"9:30", H(9), H(9, 30)},
        {u"9:3", kNoTime, H(9, 30)},
        {u"9:03", kNoTime, H(9, 3)},
        {u"9:7", kNoTime, H(9, 7)},
        {u"9:75", kNoTime, H(9, 15)},
        {u"15:45", kNoTime, H(15, 45)},
        {u"24", kNoTime, H(0)},
        {u"2400", kNoTime, H(0)},
        {u"25", kNoTime, H(2)},
        {u"2530", kNoTime, H(2, 30)},
        {u"99999999999", kNoTime, H(9, 39)},
        {u"1:99999999", H(23), H(13, 39)},
        {u"am", kNoTime, H(0)},
        {u"pm", kNoTime, H(12)},
        {u"", kNoTime, kNoTime},
        {u"   ", kNoTime, kNoTime},
        {u"abc", kNoTime, kNoTime},
        {u"3 xyz", kNoTime, kNoTime},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        // The reference is printed too, because the same text can occur with different ones.
        EXPECT_EQ(ParseTime(text, c.reference), c.expected) << text.toStdString() << " ref " << c.reference;
    }
}

TEST_F(ParseTimeTest, MarkersOfOtherLocales) {
    ScopedDateNames korean(QLocale(QLocale::Korean, QLocale::SouthKorea));
    // The markers come from the table in force. The second line pairs 12 with the morning marker,
    // which has to give midnight.
    EXPECT_EQ(ParseTime(u"3 오후"), H(15));
    EXPECT_EQ(ParseTime(u"12 오전"), H(0));
    ScopedDateNames spanish(QLocale(QLocale::Spanish, QLocale::Spain)); // "a. m." / "p. m."
    EXPECT_EQ(ParseTime(u"9 p. m."), H(21));
    // The first letter of the marker is enough, without its dots and spaces.
    EXPECT_EQ(ParseTime(u"9 p"), H(21));
}

TEST_F(ParseTimeTest, RelativeTimeWrapsAroundMidnight) {
    struct Case {
        const char16_t* text;
        TimeSpan reference;
        bool backwards;
        TimeSpan expected;
    };
    // Results stay within one day: 23:00 plus 2 hours is 1:00, and 48 hours back lands on the same
    // time. A bare number counts minutes, so 90 back from 0:30 is 23:00. Without a reference the
    // count starts at midnight. Days are refused as a unit, as is empty text.
    const Case cases[] = {
        {u"15 minutes", H(10), true, H(9, 45)}, {u"15 min", H(10), false, H(10, 15)},
        {u"2 hours", H(23), false, H(1)},       {u"2 h", H(1), true, H(23)},
        {u"90", H(0, 30), true, H(23)},         {u"hour", H(10), false, H(11)},
        {u"48 hours", H(10), true, H(10)},      {u"2 days", H(10), false, kNoTime},
        {u"", H(10), false, kNoTime},           {u"5", kNoTime, false, H(0, 5)},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ParseRelativeTime(text, c.reference, c.backwards), c.expected) << text.toStdString();
    }
    // The last argument changes the unit of a bare number from minutes to hours.
    EXPECT_EQ(ParseRelativeTime(u"2", H(10), false, kUnitHour), H(12));
}

// In another language, its words are read and the English ones still are.
TEST_F(ParseDateTest, EnglishWordsAreReadInEveryLanguage) {
    // An in-memory translator that stands in for a German translation file. It looks only at the
    // source text, so a word is translated whatever context asks for it.
    class German : public QTranslator {
    public:
        QString translate(const char*, const char* source, const char*, int) const override {
            static const QHash<QString, QString> words{{"Yesterday", "Gestern"},
                                                       {"Today", "Heute"},
                                                       {"Tomorrow", "Morgen"},
                                                       {"minute", "Minute"},
                                                       {"hour", "Stunde"}};
            // A word not in the table gives a null string, which Qt takes as no translation and
            // then uses the source text.
            return words.value(QString::fromUtf8(source));
        }
        // A QTranslator that has loaded no file counts as empty, and installTranslator would
        // return false for it, failing the assertion below.
        bool isEmpty() const override { return false; }
    } german;
    const struct {
        const char16_t* english;
        const char16_t* translated;
    } cases[] = {
        {u"fri", u"Freitag"},    {u"tomorrow", u"morgen"},      {u"yesterday", u"gestern"},
        {u"27 sep", u"27 Sept"}, {u"3 march 97", u"3 März 97"},
    };
    // Results taken under the C locale before the translator is installed. They are the standard
    // that both spellings must meet later.
    std::vector<TimeValue> inEnglish;
    for (const auto& c : cases)
        inEnglish.push_back(ParseDate(QString::fromUtf16(c.english), ref_));
    ASSERT_TRUE(QCoreApplication::installTranslator(&german));
    {
        // Created after the translator is installed and gone before it is removed.
        ScopedDateNames names(QLocale(QLocale::German, QLocale::Germany));
        for (size_t i = 0; i < std::size(cases); ++i) {
            const QString english = QString::fromUtf16(cases[i].english);
            const QString translated = QString::fromUtf16(cases[i].translated);
            // Without this check, two failed parses would compare equal and the test would pass
            // with nothing read.
            EXPECT_NE(inEnglish[i], kNoDate) << english.toStdString();
            EXPECT_EQ(ParseDate(english, ref_), inEnglish[i]) << english.toStdString();
            EXPECT_EQ(ParseDate(translated, ref_), inEnglish[i]) << translated.toStdString();
        }
        EXPECT_EQ(ParseRelativeTime(u"15 minutes", H(10), false), H(10, 15));
        // Minuten runs past the translated word Minute and still matches, as does Stunden for
        // Stunde.
        EXPECT_EQ(ParseRelativeTime(u"15 Minuten", H(10), false), H(10, 15));
        EXPECT_EQ(ParseRelativeTime(u"2 Stunden", H(10), false), H(12));
    }
    QCoreApplication::removeTranslator(&german);
}

} // namespace
