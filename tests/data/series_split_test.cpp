// Splitting a series at one occurrence, read back as a planner file reads its records.
#include "data/repeating_event.h"
#include "data/series_split.h"
#include "datetime/clock.h"
#include "record_test_support.h"

#include <gtest/gtest.h>

#include <vector>

using namespace testing_records;

namespace {

// With the defaults the event has neither times nor an end date. The end date is needed for events
// that cover whole days up to a given one.
DiaryEventFields Fields(TimeValue date, TimeSpan start = kNoTime, TimeSpan end = kNoTime,
                        TimeValue endDate = kNoDate) {
    DiaryEventFields f;
    f.description = "Meeting";
    f.date = date;
    f.startTime = start;
    f.endTime = end;
    f.endDate = endDate;
    return f;
}

// The weekly meeting of the examples: Mondays 10:00-11:00 from 4 January to 1 February 2027.
CRepeatingEvent Weekly() {
    // The limit is the day of the last meeting, and the one at 10:00 that day is included, which
    // makes five occurrences.
    return CRepeatingEvent(Fields(At(4, 1, 2027), MakeSpan(0, 10, 0), MakeSpan(0, 11, 0)),
                           Interval::FromUnit(kUnitWeek, 1), At(1, 2, 2027), nullptr);
}

// Every occurrence start the records have before `to`, each record as a file would read it back.
std::vector<TimeValue> StartsReadBack(const std::vector<std::unique_ptr<CDiaryEvent>>& pieces, TimeValue to) {
    std::vector<TimeValue> starts;
    for (const auto& piece : pieces) {
        // Going through the bytes matters because reading can change a record: a limit no later
        // than the first occurrence's end is dropped, so a piece that looks right in memory could
        // come back endless.
        std::unique_ptr<CDiaryEvent> read = ReadBack<CDiaryEvent>(Written(*piece));
        EXPECT_NE(read, nullptr);
        if (!read)
            continue;
        auto* series = dynamic_cast<CRepeatingEvent*>(read.get());
        // A piece that is not a series has a single start, which is taken without regard to `to`.
        if (!series) {
            starts.push_back(read->Start());
            continue;
        }
        // The bound is exclusive and keeps the walk over an endless series short: with `to` at 7
        // March, a daily series gives 6 March as its last start.
        for (TimeValue t = series->Start(); t != kNoDate && t < to; t = series->NextOccurrence(t))
            starts.push_back(t);
    }
    // Sorting makes the result independent of the order of the pieces. Duplicates stay in, so an
    // occurrence held by two pieces fails the comparison.
    std::sort(starts.begin(), starts.end());
    return starts;
}

TEST(SeriesSplitTest, ThePiecesHoldEveryOccurrenceButTheOnesChanged) {
    const CRepeatingEvent weekly = Weekly();
    const CRepeatingEvent daily(Fields(At(1, 3, 2027)), Interval::FromUnit(kUnitDay, 1), kNoDate, nullptr);
    // A whole day that ends at the next midnight: the day before an occurrence is no later than the first
    // one's end, which a reader takes for no limit at all.
    const CRepeatingEvent wholeDays(Fields(At(1, 3, 2027), kNoTime, kNoTime, At(1, 3, 2027)),
                                    Interval::FromUnit(kUnitDay, 1), At(6, 3, 2027), nullptr);
    // Makes a new event on each call, because SplitSeries takes its replacement as a unique_ptr
    // and a shared one could be handed over only once.
    const auto moved = [] {
        return std::make_unique<CDiaryEvent>(Fields(At(12, 1, 2027), MakeSpan(0, 14, 0)), nullptr);
    };
    struct Case {
        const char* name;
        const CRepeatingEvent& series;
        TimeValue occurrence;
        OccurrenceScope scope;
        bool replaced;
        // Starts from this moment on are not collected. Only the endless series needs an early
        // bound; the others use 2031, well past their last occurrence.
        TimeValue to;
        std::vector<TimeValue> starts;
    } const cases[] = {
        {"the second occurrence moved",
         weekly,
         At(11, 1, 2027, 10),
         OccurrenceScope::This,
         true,
         At(1, 1, 2031),
         {At(4, 1, 2027, 10), At(12, 1, 2027, 14), At(18, 1, 2027, 10), At(25, 1, 2027, 10),
          At(1, 2, 2027, 10)}},
        {"a middle occurrence deleted",
         weekly,
         At(18, 1, 2027, 10),
         OccurrenceScope::This,
         false,
         At(1, 1, 2031),
         {At(4, 1, 2027, 10), At(11, 1, 2027, 10), At(25, 1, 2027, 10), At(1, 2, 2027, 10)}},
        {"a middle occurrence and the following deleted",
         weekly,
         At(18, 1, 2027, 10),
         OccurrenceScope::ThisAndFollowing,
         false,
         At(1, 1, 2031),
         {At(4, 1, 2027, 10), At(11, 1, 2027, 10)}},
        {"the first occurrence deleted",
         weekly,
         At(4, 1, 2027, 10),
         OccurrenceScope::This,
         false,
         At(1, 1, 2031),
         {At(11, 1, 2027, 10), At(18, 1, 2027, 10), At(25, 1, 2027, 10), At(1, 2, 2027, 10)}},
        {"the last occurrence deleted",
         weekly,
         At(1, 2, 2027, 10),
         OccurrenceScope::This,
         false,
         At(1, 1, 2031),
         {At(4, 1, 2027, 10), At(11, 1, 2027, 10), At(18, 1, 2027, 10), At(25, 1, 2027, 10)}},
        {"a day of an endless series deleted",
         daily,
         At(3, 3, 2027),
         OccurrenceScope::This,
         false,
         At(7, 3, 2027),
         {At(1, 3, 2027), At(2, 3, 2027), At(4, 3, 2027), At(5, 3, 2027), At(6, 3, 2027)}},
        {"a whole-day series ended before an occurrence",
         wholeDays,
         At(3, 3, 2027),
         OccurrenceScope::ThisAndFollowing,
         false,
         At(1, 1, 2031),
         {At(1, 3, 2027), At(2, 3, 2027)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A null replacement means that the occurrence is deleted rather than changed.
        const auto pieces = SplitSeries(c.series, c.occurrence, c.scope, c.replaced ? moved() : nullptr);
        EXPECT_EQ(StartsReadBack(pieces, c.to), c.starts);
    }
}

TEST(SeriesSplitTest, TheOccurrenceOnADay) {
    const CRepeatingEvent weekly = Weekly();
    // Monday to Wednesday, every week.
    const CRepeatingEvent span(Fields(At(4, 1, 2027), kNoTime, kNoTime, At(6, 1, 2027)),
                               Interval::FromUnit(kUnitWeek, 1), kNoDate, nullptr);
    struct Case {
        const CRepeatingEvent& series;
        TimeValue day;
        // The start of the occurrence that covers the day, or kNoDate. Tuesday the 12th lies
        // inside the Monday to Wednesday span begun on the 11th, while Thursday the 14th falls in
        // the gap. For the weekly meeting, 3 January comes before the first occurrence and 8
        // February after the limit.
        TimeValue occurrence;
    } const cases[] = {
        {weekly, At(11, 1, 2027), At(11, 1, 2027, 10)},
        {weekly, At(12, 1, 2027), kNoDate},
        {weekly, At(3, 1, 2027), kNoDate},
        {weekly, At(8, 2, 2027), kNoDate},
        {span, At(12, 1, 2027), At(11, 1, 2027)},
        {span, At(14, 1, 2027), kNoDate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        EXPECT_EQ(OccurrenceOnDay(c.series, c.day), c.occurrence);
    }
}

TEST(SeriesSplitTest, EachPieceRemindsOfItsOwnFirstOccurrence) {
    // Sets the time to 1 January, before every due time expected below, so the result does not
    // depend on the day the test is run.
    ScopedTestClock clock(At(1, 1, 2027, 8));
    DiaryEventFields fields = Fields(At(4, 1, 2027), MakeSpan(0, 10, 0), MakeSpan(0, 11, 0));
    const Interval quarter = Interval::FromUnit(kUnitMinute, 15);
    const CRepeatingEvent series(fields, Interval::FromUnit(kUnitWeek, 1), At(1, 2, 2027),
                                 std::make_unique<CReminder>(quarter, QString(), At(4, 1, 2027, 9, 45)));
    const auto pieces = SplitSeries(series, At(11, 1, 2027, 10), OccurrenceScope::This, nullptr);
    // Without the 11th, one piece holds 4 January and the other runs from the 18th. The count is
    // asserted because pieces[1] is used further down.
    ASSERT_EQ(pieces.size(), 2u);
    for (const auto& piece : pieces) {
        ASSERT_NE(piece->Reminder(), nullptr);
        EXPECT_EQ(piece->Reminder()->Event(), piece.get());
        // The due time has to follow each piece's own start: 9:45 on 4 January for the first and
        // 9:45 on 18 January for the second, not the series' original due time in both.
        EXPECT_EQ(piece->Reminder()->Due(), AddSpan(piece->Start(), -15 * 60));
    }
    EXPECT_EQ(pieces[1]->Start(), At(18, 1, 2027, 10));
}

TEST(SeriesSplitTest, ThePieceThatCarriesTheSeriesOnKeepsItsUid) {
    CRepeatingEvent series = Weekly();
    series.SetUid("meeting@example.com");
    const auto replacement = [] { return std::make_unique<CDiaryEvent>(Fields(At(18, 1, 2027)), nullptr); };
    struct Case {
        const char* name;
        TimeValue occurrence;
        OccurrenceScope scope;
        // The UID goes to the earliest piece left of the series itself: the part before the 18th,
        // or the part from the 11th on when the first occurrence is replaced. If nothing of the
        // series remains, the replacement inherits it, here an event on 18 January without a time.
        TimeValue heirStart; // the start of the piece with the UID
    } const cases[] = {
        {"a middle occurrence", At(18, 1, 2027, 10), OccurrenceScope::This, At(4, 1, 2027, 10)},
        {"the first occurrence", At(4, 1, 2027, 10), OccurrenceScope::This, At(11, 1, 2027, 10)},
        {"the first and the following", At(4, 1, 2027, 10), OccurrenceScope::ThisAndFollowing,
         At(18, 1, 2027)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gathers the start of every piece that has a UID, so comparing with a list of one fails
        // both when the UID is lost and when two pieces carry it.
        std::vector<TimeValue> heirs;
        for (const auto& piece : SplitSeries(series, c.occurrence, c.scope, replacement()))
            if (!piece->Uid().isEmpty()) {
                EXPECT_EQ(piece->Uid(), QByteArray("meeting@example.com"));
                heirs.push_back(piece->Start());
            }
        EXPECT_EQ(heirs, std::vector<TimeValue>{c.heirStart});
    }
}

} // namespace
