// The diary store's days with events: the same days that asking every event about every day finds, for
// plain, long, timed and repeating events and theme entries, and still after the store changes.
#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/repeating_event.h"

#include <gtest/gtest.h>

namespace {

TimeValue Day(int day, int month, int year) {
    return MakeTime(day, month, year);
}

// Only the start date is required; a case that leaves out the end date and the times gets an
// untimed single day.
DiaryEventFields Fields(TimeValue date, TimeValue endDate = kNoDate, TimeSpan start = kNoTime,
                        TimeSpan end = kNoTime) {
    DiaryEventFields fields;
    fields.description = QStringLiteral("event");
    fields.date = date;
    fields.endDate = endDate;
    fields.startTime = start;
    fields.endTime = end;
    return fields;
}

// What the days are by asking each event about each day.
std::vector<bool> AskEveryEvent(const DiaryStore& store, TimeValue from, int days, bool withTransient) {
    // This is the slow answer that the store has to match. Each day is tested as the range from
    // its midnight to the next one, so an event over several days marks each day it touches.
    // Transient events are passed over unless withTransient is set.
    std::vector<bool> marks(size_t(days), false);
    for (int i = 0; i < days; ++i)
        for (int e = 0; e < store.size(); ++e) {
            const CDiaryEvent* event = store.EventAt(e);
            if ((withTransient || !event->IsTransient()) &&
                event->OccursBetween(PlusDays(from, i), PlusDays(from, i + 1)))
                marks[size_t(i)] = true;
        }
    return marks;
}

class DiaryDaysTest : public ::testing::Test {
protected:
    void Add(const DiaryEventFields& fields, bool transient = false) {
        auto event = std::make_unique<CDiaryEvent>(fields, nullptr);
        event->SetTransient(transient);
        store_.Insert(std::move(event));
    }
    void AddSeries(const DiaryEventFields& fields, int unit, int count, TimeValue until = kNoDate) {
        store_.Insert(
            std::make_unique<CRepeatingEvent>(fields, Interval::FromUnit(unit, count), until, nullptr));
    }
    // Every month from 1995 to 1998, with and without theme entries.
    void ExpectSameAsAskingEveryEvent() {
        // Months past 12 run on into later years: m = 12 asks for month 13 of 1995, which is
        // January 1996. The span takes in a leap February, so the number of days is worked out for
        // each month.
        for (int m = 0; m < 48; ++m) {
            const TimeValue first = MakeTime(1, 1 + m, 1995);
            const int days = DaysInMonth(MonthOf(first), YearOf(first));
            for (bool transient : {true, false})
                ASSERT_EQ(store_.DaysWithEvents(first, days, transient),
                          AskEveryEvent(store_, first, days, transient))
                    << YearOf(first) << "-" << MonthOf(first) << (transient ? " with" : " without")
                    << " theme entries";
        }
    }

    DiaryStore store_;
};

TEST_F(DiaryDaysTest, FindsTheDaysOfEveryKindOfEvent) {
    Add(Fields(Day(3, 1, 1995)));                                                   // a whole day
    Add(Fields(Day(9, 2, 1995), kNoDate, MakeSpan(0, 23, 0), MakeSpan(0, 23, 30))); // late evening
    // The marks fall into two queries, 27 and 28 February in one and 1 and 2 March in the other,
    // so each query has to cut the event at the month's edge.
    Add(Fields(Day(27, 2, 1995), Day(2, 3, 1995)));                                 // across a month's end
    // April lies wholly inside this event, so a search for events that start or end within the
    // month would miss it.
    Add(Fields(Day(20, 3, 1995), Day(10, 5, 1995)));                                // longer than a week
    Add(Fields(Day(30, 6, 1995), Day(1, 7, 1995), MakeSpan(0, 22, 0), MakeSpan(0, 1, 0))); // past midnight
    Add(Fields(Day(25, 12, 1995)), true);                                                  // a holiday
    AddSeries(Fields(Day(31, 1, 1996)), kUnitMonth, 1); // rolls over short months
    // Counting every second week from 4 July, the last occurrence is 21 November; the next, 5
    // December, falls after the limit, so the series must not mark it.
    AddSeries(Fields(Day(4, 7, 1995), kNoDate, MakeSpan(0, 9, 0), MakeSpan(0, 10, 0)), kUnitWeek, 2,
              Day(30, 11, 1995));
    AddSeries(Fields(Day(14, 2, 1996), Day(15, 2, 1996)), kUnitYear, 1); // two days every year
    AddSeries(Fields(Day(1, 5, 1997)), kUnitDay, 3, Day(20, 6, 1997));
    // An occurrence of five days starts every two days: 10 to 14 August overlaps 12 to 16 August,
    // so one day can belong to several occurrences.
    AddSeries(Fields(Day(10, 8, 1998), Day(14, 8, 1998)), kUnitDay, 2); // each lasts past the next
    ExpectSameAsAskingEveryEvent();
}

TEST_F(DiaryDaysTest, AHolidayAloneMarksItsDayOnlyWhenThemeEntriesCount) {
    Add(Fields(Day(25, 12, 1996)), true);
    const std::vector<bool> with = store_.DaysWithEvents(Day(1, 12, 1996), 31);
    // Index 0 is 1 December, so 25 December is index 24. The count below then shows that no other
    // day is marked.
    EXPECT_TRUE(with[24]);
    EXPECT_EQ(std::count(with.begin(), with.end(), true), 1);
    const std::vector<bool> without = store_.DaysWithEvents(Day(1, 12, 1996), 31, false);
    EXPECT_EQ(std::count(without.begin(), without.end(), true), 0);
}

TEST_F(DiaryDaysTest, FollowsTheStoreAsItChanges) {
    const TimeValue july = Day(1, 7, 1996);
    // Each change below comes after a query for the same month, so an answer kept from before the
    // change would fail the next check.
    EXPECT_EQ(store_.DaysWithEvents(july, 31), std::vector<bool>(31, false));
    Add(Fields(Day(17, 7, 1996)));
    EXPECT_TRUE(store_.DaysWithEvents(july, 31)[16]) << "an insert after a query is seen";
    store_.Take(store_.at(0));
    EXPECT_FALSE(store_.DaysWithEvents(july, 31)[16]) << "and so is a removal";
    std::vector<std::unique_ptr<CItem>> many;
    many.push_back(std::make_unique<CDiaryEvent>(Fields(Day(4, 7, 1996)), nullptr));
    store_.InsertAll(std::move(many));
    EXPECT_TRUE(store_.DaysWithEvents(july, 31)[3]);
    store_.Clear();
    EXPECT_FALSE(store_.DaysWithEvents(july, 31)[3]);
    EXPECT_TRUE(store_.DaysWithEvents(july, 0).empty());
}

} // namespace
