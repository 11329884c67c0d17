/*
 * Checks that DayTexts, which makes the text of an event for a day and may hand it out again,
 * agrees with what the event's own GetDayText returns. Reuse is right only where an event reads
 * the same on each day, which ShowsSameTextEachDay tells, so that answer is tested separately.
 * Both tests build their records through Event.
 */
#include "data/day_texts.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "record_test_support.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace testing_records;

namespace {

// Without an end date the event lies within one day; passing a later one makes it run over
// several.
DiaryEventFields Event(const char* text, TimeValue date, TimeSpan start, TimeSpan end,
                       TimeValue endDate = kNoDate) {
    DiaryEventFields f;
    f.description = QString::fromUtf8(text);
    f.date = date;
    f.endDate = endDate;
    f.startTime = start;
    f.endTime = end;
    return f;
}

// Whatever an event and its day, the line made once and handed out again reads as the event's own line
// for that day: one-day events of equal times share their times but not their descriptions, events over
// several days and tasks are made for each day.
TEST(DayTextsTest, EveryLineReadsAsTheEventsOwnLineForItsDay) {
    EnglishNames english;
    // The arguments are day, month and year: 4 November 2019, a Monday.
    const TimeValue mon = At(4, 11, 2019);
    const TimeSpan nine = MakeSpan(0, 9, 0);
    const TimeSpan ten = MakeSpan(0, 10, 0);
    std::vector<std::unique_ptr<CDiaryEvent>> events;
    // Pills and Standup have equal times but different descriptions, so a line kept by its times
    // alone would show the wrong text.
    events.push_back(std::make_unique<CRepeatingEvent>(Event("Pills", mon, nine, ten),
                                                       Interval::FromUnit(kUnitDay, 1), kNoDate, nullptr));
    events.push_back(std::make_unique<CDiaryEvent>(Event("Standup", mon, nine, ten), nullptr));
    events.push_back(std::make_unique<CDiaryEvent>(Event("Standup", PlusDays(mon, 1), nine, ten), nullptr));
    events.push_back(std::make_unique<CDiaryEvent>(Event("Opening", mon, nine, kNoTime), nullptr));
    events.push_back(std::make_unique<CDiaryEvent>(Event("Moon", mon, nine, kNoTime), nullptr));
    events.back()->SetTransient(true);
    events.push_back(std::make_unique<CDiaryEvent>(
        Event("Trip", mon, nine, MakeSpan(0, 17, 0), PlusDays(mon, 2)), nullptr));
    // Each occurrence runs from 23:00 to 01:00 the next day, so from Tuesday on a day can hold the
    // end of one and the start of another.
    events.push_back(std::make_unique<CRepeatingEvent>(
        Event("Night", mon, MakeSpan(0, 23, 0), MakeSpan(0, 1, 0), PlusDays(mon, 1)),
        Interval::FromUnit(kUnitDay, 1), kNoDate, nullptr));
    events.push_back(std::make_unique<CDiaryEvent>(Event("Holiday", mon, kNoTime, kNoTime), nullptr));
    events.push_back(std::make_unique<CTask>(Event("Report", PlusDays(mon, 1), kNoTime, kNoTime), false));

    // One object serves both passes. Creating it inside the loops would leave nothing to hand out
    // again.
    DayTexts texts;
    // Day by day and then again, so that lines made on one day are handed out on the others.
    for (int pass = 0; pass < 2; ++pass) {
        // Monday to Wednesday covers the first, middle and last day of Trip. Events are also asked
        // about days on which they do not occur, and the two texts must agree there too.
        for (int d = 0; d < 3; ++d) {
            const TimeValue day = PlusDays(mon, d);
            for (const auto& event : events) {
                SCOPED_TRACE(event->Description().toStdString() + " on day " + std::to_string(d));
                const DayLineText expected = event->GetDayText(day);
                const DayLineText& made = texts.Of(*event, day);
                // The reference is compared before Of is called again, so nothing here depends on
                // how long a returned line stays valid.
                EXPECT_EQ(made.text, expected.text);
                EXPECT_EQ(made.minutes, expected.minutes);
                EXPECT_EQ(made.endsInTab, expected.endsInTab);
            }
        }
    }
}

// The end date decides, not the times: 9:00 to 10:00 on one day reads the same each day, while an
// event without times that ends two days later does not.
TEST(DayTextsTest, OnlyEventsWithinOneDayReadTheSameEachDay) {
    const TimeValue mon = At(4, 11, 2019);
    const TimeSpan nine = MakeSpan(0, 9, 0);
    const struct {
        const char* name;
        DiaryEventFields fields;
        bool same;
    } cases[] = {
        {"timed within a day", Event("a", mon, nine, nine + 3600), true},
        {"start only", Event("a", mon, nine, kNoTime), true},
        {"untimed", Event("a", mon, kNoTime, kNoTime), true},
        {"over two days", Event("a", mon, nine, nine, PlusDays(mon, 1)), false},
        {"untimed over three days", Event("a", mon, kNoTime, kNoTime, PlusDays(mon, 2)), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDiaryEvent(c.fields, nullptr).ShowsSameTextEachDay(), c.same) << c.name;
    // A task answers false even when it has no end date and no times.
    EXPECT_FALSE(CTask(Event("a", mon, kNoTime, kNoTime), false).ShowsSameTextEachDay());
}

} // namespace
