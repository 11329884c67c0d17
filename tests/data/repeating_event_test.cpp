/*
 * Checks which start times CRepeatingEvent derives from its first start, interval and limit, where
 * the series ends, what it shows on a given day and how it is stored. Day builds the fields of one
 * event, and Starts walks a series through NextOccurrence, so that its occurrences can be compared
 * with a literal list. The record tests go through bytes instead: they write a series or take a
 * fixed record, read it back, and expect the same occurrences or the interval and limit that the
 * bytes stand for.
 */
#include "data/repeating_event.h"
#include "record_test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testing_records;

namespace {

DiaryEventFields Day(TimeValue date, TimeSpan start = kNoTime, TimeSpan end = kNoTime) {
    DiaryEventFields f;
    f.description = "Repeat";
    f.date = date;
    f.startTime = start;
    f.endTime = end;
    return f;
}

// Feeds each result back into NextOccurrence, beginning with kNoDate, which yields the first
// occurrence. The closing kNoDate is kept in the list, so an expected list that ends with it also
// proves that the series stops there; a list without it checks only the beginning of the series.
std::vector<TimeValue> Starts(const CRepeatingEvent& event, int count) {
    std::vector<TimeValue> starts;
    TimeValue t = kNoDate;
    for (int i = 0; i < count; ++i) {
        t = event.NextOccurrence(t);
        starts.push_back(t);
        if (t == kNoDate)
            break;
    }
    return starts;
}

// The day of the month must come from the first start, not from the previous occurrence: 31
// January gives 28 February and then 31 March, not 28 March. Series without a limit still stop
// before 2031, so yearly from 29 February 2028 has just three occurrences.
TEST(RepeatingEventTest, SeriesOccurrences) {
    struct Case {
        const char* name;
        TimeValue start;
        Interval interval;
        TimeValue until;
        std::vector<TimeValue> starts;
    } const cases[] = {
        {"monthly from the 31st falls on a short month's last day",
         At(31, 1, 2027),
         Interval::FromUnit(kUnitMonth, 1),
         kNoDate,
         {At(31, 1, 2027), At(28, 2, 2027), At(31, 3, 2027), At(30, 4, 2027), At(31, 5, 2027)}},
        {"every two months from the 30th keeps the 30th after February",
         At(30, 12, 2027),
         Interval::FromUnit(kUnitMonth, 2),
         kNoDate,
         {At(30, 12, 2027), At(29, 2, 2028), At(30, 4, 2028), At(30, 6, 2028)}},
        {"yearly from 29 February",
         At(29, 2, 2028),
         Interval::FromUnit(kUnitYear, 1),
         kNoDate,
         {At(29, 2, 2028), At(28, 2, 2029), At(28, 2, 2030), kNoDate}},
        {"monthly from the 31st until 30 April ends on it",
         At(31, 1, 2027),
         Interval::FromUnit(kUnitMonth, 1),
         At(30, 4, 2027),
         {At(31, 1, 2027), At(28, 2, 2027), At(31, 3, 2027), At(30, 4, 2027), kNoDate}},
        {"every two days until Friday",
         At(7, 10, 1996),
         Interval::FromUnit(kUnitDay, 2),
         At(11, 10, 1996),
         {At(7, 10, 1996), At(9, 10, 1996), At(11, 10, 1996), kNoDate}},
        {"weekly",
         At(7, 10, 1996, 9),
         Interval::FromUnit(kUnitWeek, 1),
         kNoDate,
         {At(7, 10, 1996, 9), At(14, 10, 1996, 9), At(21, 10, 1996, 9)}},
        {"monthly ends before 2031",
         At(15, 11, 2030),
         Interval::FromUnit(kUnitMonth, 1),
         kNoDate,
         {At(15, 11, 2030), At(15, 12, 2030), kNoDate}},
        {"no interval: only the first",
         At(7, 10, 1996),
         Interval::FromUnit(kUnitDay, 0),
         kNoDate,
         {At(7, 10, 1996), kNoDate}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A start at midnight has a time of day of 0, which is turned into kNoTime here, so those
        // cases test events without a time. Only the weekly case keeps its 9:00.
        const CRepeatingEvent event(Day(DateOf(c.start), TimeOfDay(c.start) ? TimeOfDay(c.start) : kNoTime),
                                    c.interval, c.until, nullptr);
        EXPECT_EQ(Starts(event, int(c.starts.size())), c.starts);
        for (TimeValue s : c.starts) {
            if (s == kNoDate)
                continue;
            // PreviousOccurrence counts an occurrence that starts exactly at the given moment,
            // whereas NextOccurrence skips it. An hour later the answer is still the same start,
            // because no series in the table repeats that soon.
            EXPECT_EQ(event.PreviousOccurrence(s), s);
            EXPECT_EQ(event.PreviousOccurrence(s + 3600), s);
        }
    }
}

TEST(RepeatingEventTest, EveryTwoDaysUntilFriday) {
    const TimeValue mon = At(7, 10, 1996);
    const CRepeatingEvent event(Day(mon, MakeSpan(0, 9, 0), MakeSpan(0, 10, 0)),
                                Interval::FromUnit(kUnitDay, 2), At(11, 10, 1996), nullptr);
    // The limit is midnight at the beginning of 11 October, yet the occurrence at 9:00 that day
    // still belongs to the series. The limit therefore covers its whole day, and End is the end of
    // the last occurrence, not the limit itself.
    EXPECT_EQ(event.End(), At(11, 10, 1996, 10)); // Friday's end
    // Days 0 to 6 run from Monday the 7th to Sunday the 13th. The 13th would fit the two-day step
    // but lies past the limit, so the last entry is false.
    const bool expected[] = {true, false, true, false, true, false, false};
    for (int d = 0; d < 7; ++d) {
        const TimeValue day = mon + d * kSecondsPerDay;
        EXPECT_EQ(event.OccursBetween(day, day + kSecondsPerDay), expected[d]) << "day " << d;
    }
}

TEST(RepeatingEventTest, WeeklyWithoutLimitEndsAtEndOfTime) {
    const TimeValue start = At(7, 10, 1996, 9);
    const CRepeatingEvent event(Day(DateOf(start), MakeSpan(0, 9, 0), MakeSpan(0, 10, 30)),
                                Interval::FromUnit(kUnitWeek, 1), kNoDate, nullptr);
    EXPECT_EQ(event.End(), kEndOfTime);
    // One occurrence lasts from 9:00 to 10:30, which is 90 minutes or 5400 seconds, however long
    // the series runs.
    EXPECT_EQ(event.Duration(), 5400);
    // Written with the end of one occurrence, then 9, 0, count 1, week code 1, 0, no repeat-until.
    const QByteArray bytes = Written(event);
    CArchive probe = CArchive::ForStoring();
    probe.WriteTime(start + 5400);
    EXPECT_TRUE(bytes.endsWith(probe.TakeBytes() + Hex("09 00 01 00 01 00 00 00 00 00")));
}

TEST(RepeatingEventTest, NextOccurrenceAtAnOccurrenceIsTheFollowingOne) {
    const TimeValue start = At(7, 10, 1996, 9);
    const CRepeatingEvent daily(Day(DateOf(start), MakeSpan(0, 9, 0)), Interval::FromUnit(kUnitDay, 1),
                                kNoDate, nullptr);
    EXPECT_EQ(daily.NextOccurrence(At(9, 10, 1996, 9)), At(10, 10, 1996, 9));
    // A minute before the first start, the next occurrence is the first one itself and there is no
    // previous one.
    EXPECT_EQ(daily.NextOccurrence(start - 60), start);
    EXPECT_EQ(daily.PreviousOccurrence(start - 60), kNoDate);
}

TEST(RepeatingEventTest, EveryOccurrenceCrossingMidnightShowsItsTimesOnItsOwnDays) {
    DiaryEventFields night = Day(At(1, 11, 2019), MakeSpan(0, 23, 0), MakeSpan(0, 1, 0));
    // The end time, 1:00, is earlier in the day than the start, 23:00, so the end date has to say
    // that the event runs into the next day.
    night.endDate = At(2, 11, 2019);
    const CRepeatingEvent series(night, Interval::FromUnit(kUnitDay, 3), kNoDate, nullptr);
    const struct {
        TimeValue day;
        const char* text;
    } rows[] = {
        {At(1, 11, 2019), "11:00 PM... Repeat"},  {At(2, 11, 2019), "...1:00 AM  Repeat"},
        {At(10, 11, 2019), "11:00 PM... Repeat"}, {At(11, 11, 2019), "...1:00 AM  Repeat"},
        {At(30, 12, 2030), "11:00 PM... Repeat"}, {At(31, 12, 2030), "...1:00 AM  Repeat"},
    };
    // Every three days from 1 November reaches the 10th after three steps and 30 December 2030
    // after 1359. Each second row is the morning after, whose text must come from the occurrence
    // begun the evening before.
    for (const auto& row : rows) {
        EXPECT_TRUE(series.OccursBetween(row.day, PlusDays(row.day, 1)));
        EXPECT_EQ(series.GetDayText(row.day).text.toStdString(), row.text) << DayOf(row.day);
    }
}

TEST(RepeatingEventTest, AllDaySeriesShowsOnEveryOccurrenceDay) {
    const TimeValue start = At(1, 1, 1997);
    const CRepeatingEvent birthday(Day(start), Interval::FromUnit(kUnitYear, 1), kNoDate, nullptr);
    const TimeValue later = At(1, 1, 1999);
    EXPECT_TRUE(birthday.OccursBetween(start, start + kSecondsPerDay));
    EXPECT_TRUE(birthday.OccursBetween(later, later + kSecondsPerDay));
    // An occurrence without times must not spill into the next day, even though the range asked
    // about begins exactly where its day ends.
    EXPECT_FALSE(birthday.OccursBetween(later + kSecondsPerDay, later + 2 * kSecondsPerDay));
}

TEST(RepeatingEventTest, ClearingRepeatsKeepsTheFirstOccurrence) {
    const TimeValue start = At(7, 10, 1996);
    const CRepeatingEvent series(Day(start, MakeSpan(0, 9, 0), MakeSpan(0, 10, 0)),
                                 Interval::FromUnit(kUnitWeek, 1), kNoDate,
                                 std::make_unique<CReminder>(Interval::FromUnit(kUnitMinute, 5), "", start));
    const auto single = series.FirstOccurrenceOnly();
    EXPECT_FALSE(single->IsRepeating());
    EXPECT_EQ(single->Start(), At(7, 10, 1996, 9));
    EXPECT_EQ(single->End(), At(7, 10, 1996, 10));
    ASSERT_NE(single->Reminder(), nullptr);
    // The reminder has to point at the new single event. A pointer to the series would dangle once
    // the series was destroyed.
    EXPECT_EQ(single->Reminder()->Event(), single.get());
}

TEST(RepeatingEventTest, MoveToDateMovesTheRepeatUntilDay) {
    CRepeatingEvent series(Day(At(7, 10, 1996)), Interval::FromUnit(kUnitDay, 1), At(10, 10, 1996), nullptr);
    series.MoveToDate(At(9, 10, 1996));
    EXPECT_EQ(series.Start(), At(9, 10, 1996));
    // The first day moves from the 7th to the 9th, so the limit moves by the same two days, from
    // the 10th to the 12th, and the series keeps its four occurrences.
    EXPECT_EQ(series.RepeatUntil(), At(12, 10, 1996));
    EXPECT_EQ(series.End(), At(12, 10, 1996));
}

TEST(RepeatingEventRecordTest, OccurrencesAreRegeneratedAfterReading) {
    const TimeValue start = At(31, 1, 1997, 18);
    const CRepeatingEvent series(Day(DateOf(start), MakeSpan(0, 18, 0), MakeSpan(0, 19, 0)),
                                 Interval::FromUnit(kUnitMonth, 1), At(30, 6, 1997), nullptr);
    const auto back = ReadBack<CRepeatingEvent>(Written(series));
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsSameAs(series));
    // Seven calls cover the whole series: six starts from 31 January to 30 June, then the kNoDate
    // that ends it.
    EXPECT_EQ(Starts(*back, 7), Starts(series, 7));
    EXPECT_EQ(back->End(), series.End());
}

TEST(RepeatingEventRecordTest, UnitCodesAndRepeatUntilRule) {
    const QByteArray event = Hex("FF FF 00 00 0F 00 43 52 65 70 65 61 74 69 6E 67 45 76 65 6E 74"
                                 "00 01 41 09 00 7C 00 68 0C 7C 00 68 0C");
    CArchive until = CArchive::ForStoring();
    until.WriteTime(At(27, 9, 1996, 9)); // the same moment as the event's end
    struct Case {
        QByteArray tail;
        // The amount is in months when monthBased is set and in minutes otherwise: 5 hours become
        // 300, one day 1440 and 2 years 24.
        qint32 amount;
        bool monthBased;
        TimeValue until;
    } const cases[] = {
        {Hex("09 00 5A 00 FE 00 00 00 00 00"), 90, false, kNoDate},           // 90 minutes
        {Hex("09 00 05 00 FF 00 00 00 00 00"), 300, false, kNoDate},          // 5 hours
        {Hex("09 00 02 00 03 00 00 00 00 00"), 24, true, kNoDate},            // 2 years
        {Hex("09 00 01 00 00 00") + until.TakeBytes(), 1440, false, kNoDate}, // until at the end: cleared
        // A damaged until far past 2038 wraps to 4 s after the end: the same stored minute, so cleared too.
        {Hex("09 00 01 00 00 00 6B EF 56 3B"), 1440, false, kNoDate},
    };
    for (const Case& c : cases) {
        const auto back = ReadBack<CRepeatingEvent>(event + c.tail);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->RepeatInterval().amount, c.amount);
        EXPECT_EQ(back->RepeatInterval().monthBased, c.monthBased);
        EXPECT_EQ(back->RepeatUntil(), c.until);
    }
}

} // namespace
