/*
 * Checks the passage of diary events and tasks between iCalendar text and the planner, in both
 * directions. The reading tests build small calendars or load a fixture, pass them to
 * ReadICalendar and look at the records and counters of the ImportResult. The writing tests fill a
 * CTessarineDoc, examine what WriteICalendar gives, mostly through libical's own parser, and
 * several read it back, so the two sides must change together. The last tests run the import
 * command on files and reopen the planner it saved. A fixed clock, shared through the fixture
 * class, decides which reminders have already passed.
 */
#include "data/icalendar.h"

#include "data/csv_reader.h"
#include "data/diary_event.h"
#include "data/event_stores.h"
#include "data/planner_exchange.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "support/capitals_translator.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <libical/ical.h>

namespace {

// London is on UTC in winter, so the January times written with a Z below keep their hour:
// 20270104T090000Z is 09:00 on 4 January.
const QTimeZone kLondon("Europe/London");

QByteArray Fixture(const char* name) {
    QFile file(QStringLiteral(TESSARINE_FIXTURES "/exchange/") + QLatin1String(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// One event inside a calendar, with the lines given.
QByteArray Calendar(const QByteArray& eventLines, const QByteArray& kind = "VEVENT") {
    // The bar separates the lines, so no value passed in may contain one: "DTSTART:x|SUMMARY:y"
    // gives two lines, each ended by CR LF as iCalendar requires. The UID is 1; tests that add
    // further entries must give them other UIDs.
    QByteArray text =
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:" + kind + "\r\nUID:1\r\n";
    for (const QByteArray& line : eventLines.split('|'))
        text += line + "\r\n";
    return text + "END:" + kind + "\r\nEND:VCALENDAR\r\n";
}

// Compares only the beginning, because a description goes on after the title with the location and
// notes. The pointers belong to the records in `result`, which must outlive them.
std::vector<const CDiaryEvent*> EventsNamed(const ImportResult& result, const QString& text) {
    std::vector<const CDiaryEvent*> found;
    for (const auto& item : result.diary) {
        const auto* event = static_cast<const CDiaryEvent*>(item.get());
        if (event->Description().startsWith(text))
            found.push_back(event);
    }
    return found;
}

// Also matches by prefix, so the text must be long enough to fit one record alone. The reference
// points into `result`.
const CDiaryEvent& EventNamed(const ImportResult& result, const QString& text) {
    const auto found = EventsNamed(result, text);
    EXPECT_EQ(found.size(), 1u) << text.toStdString();
    return *found.front();
}

class ICalendarTest : public ::testing::Test {
protected:
    // Noon on 20 December 2026 lies before the 2027 events of these tests, so their reminders are
    // still to come. With the real clock, results would change as those dates passed.
    ScopedTestClock clock_{MakeTime(20, 12, 2026, 12, 0)};
};

TEST_F(ICalendarTest, CalendarProgramFileImportsAsItsSummarySays) {
    const ImportResult result = ReadICalendar(Fixture("calendar_program.ics"), kLondon);
    EXPECT_EQ(result.events, 6);
    EXPECT_EQ(result.repeating, 2);
    EXPECT_EQ(result.expandedSeries, 2);
    // Fourteen swims and six book club evenings. The moved swim is a VEVENT of its own and counts
    // among the six events, beside the meeting, the call, the holiday, the stand-up and the
    // birthday; that is why 15 swims are found further down and the diary holds 26 records.
    EXPECT_EQ(result.expandedEvents, 14 + 6);
    EXPECT_EQ(result.diary.size(), 6u + 20u);
    // These are the meeting's and the stand-up's. `alarms` below counts the other kind, those that
    // could not be carried over.
    EXPECT_EQ(result.reminders, 2);
    EXPECT_EQ(result.tasks.size(), 2u);
    EXPECT_EQ(result.outsideCalendar, 1);
    EXPECT_EQ(result.alarms, 1); // the e-mail alarm
    EXPECT_EQ(result.taskTimes, 1);
    EXPECT_EQ(result.components.value("VJOURNAL"), 1);
    EXPECT_EQ(result.properties.value("ATTENDEE"), 2);
    const QString summary = result.Summary("calendar_program.ics");
    EXPECT_TRUE(summary.contains("Repeating events the planner cannot repeat: 2, added as single events: 20"))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("ATTENDEE properties: 2"));
    EXPECT_TRUE(summary.contains("VJOURNAL entries: 1")) << "reads right for one";

    // Berlin in winter is an hour ahead of London; the location and the description stay in the text.
    const CDiaryEvent& meeting = EventNamed(result, "Planning meeting");
    EXPECT_EQ(meeting.Start(), MakeTime(15, 3, 2027, 8, 30));
    EXPECT_EQ(meeting.End(), MakeTime(15, 3, 2027, 10, 0));
    EXPECT_EQ(meeting.Description(),
              "Planning meeting\r\nLocation: Room 4, Berlin office\r\nBudget for the second quarter.\r\n"
              "Bring the figures.");
    ASSERT_NE(meeting.Reminder(), nullptr);
    EXPECT_EQ(meeting.Reminder()->GetInterval(), Interval::FromUnit(kUnitMinute, 15));
    EXPECT_EQ(meeting.Reminder()->Due(), MakeTime(15, 3, 2027, 8, 15));

    // New York is already on summer time on 16 March, London not yet.
    EXPECT_EQ(EventNamed(result, "Call with").Start(), MakeTime(16, 3, 2027, 18, 0));

    // An all-day event across the month end ends at midnight after its last day.
    const CDiaryEvent& holiday = EventNamed(result, "Holiday in Lisbon");
    EXPECT_FALSE(holiday.IsTimed());
    EXPECT_EQ(holiday.Fields().date, MakeTime(29, 3, 2027));
    // The holiday's last day is 1 April; the end is held as the day after, as iCalendar's DTEND
    // gives it.
    EXPECT_EQ(holiday.Fields().endDate, MakeTime(2, 4, 2027));

    // A weekly rule the planner can hold, its count turned into a repeat-until day.
    const auto& standup = dynamic_cast<const CRepeatingEvent&>(EventNamed(result, "Team stand-up"));
    EXPECT_EQ(standup.Start(), MakeTime(5, 1, 2027, 8, 0));
    EXPECT_EQ(standup.RepeatInterval(), Interval::FromUnit(kUnitWeek, 1));
    // The until day is the last start itself: 9 March is nine weeks after 5 January, so the series
    // has ten starts.
    EXPECT_EQ(standup.RepeatUntil(), MakeTime(9, 3, 2027));
    ASSERT_NE(standup.Reminder(), nullptr);
    EXPECT_EQ(standup.Reminder()->Due(), MakeTime(5, 1, 2027, 7, 55));

    // A birthday begun before the planner's calendar is joined in 1985 and repeats without end.
    const auto& birthday = dynamic_cast<const CRepeatingEvent&>(EventNamed(result, "Mia's birthday"));
    EXPECT_EQ(birthday.Start(), MakeTime(12, 6, 1985));
    EXPECT_EQ(birthday.RepeatUntil(), kNoDate);
    // The window is the single day 12 June 2030, near the end of the planner's calendar, and shows
    // that the series really runs on that far.
    EXPECT_TRUE(birthday.OccursBetween(MakeTime(12, 6, 2030), MakeTime(13, 6, 2030)));

    // Mondays and Wednesdays without the excluded Wednesday, one Monday moved an hour on; second
    // Tuesdays of six months.
    const auto swims = EventsNamed(result, "Swimming");
    ASSERT_EQ(swims.size(), 15u);
    for (const CDiaryEvent* swim : swims) {
        EXPECT_NE(DateOf(swim->Start()), MakeTime(13, 1, 2027));
        // Weekdays count from Monday as 1, so 3 is Wednesday. The excluded 13 January was a
        // Wednesday and the moved 18 January is a Monday.
        EXPECT_TRUE(WeekdayOf(swim->Start()) == 1 || WeekdayOf(swim->Start()) == 3);
        EXPECT_EQ(TimeOfDay(swim->Start()),
                  DateOf(swim->Start()) == MakeTime(18, 1, 2027) ? MakeSpan(0, 8, 0) : MakeSpan(0, 7, 0));
    }
    std::vector<TimeValue> clubs;
    for (const CDiaryEvent* club : EventsNamed(result, "Book club"))
        clubs.push_back(club->Start());
    // Sorted so that the comparison does not depend on the order in which the importer stores the
    // expanded records.
    std::sort(clubs.begin(), clubs.end());
    // London's clocks go forward on 28 March 2027. The three evenings after it must still begin at
    // 18:00 on the wall clock, not an hour later.
    const std::vector<TimeValue> expected = {MakeTime(12, 1, 2027, 18, 0), MakeTime(9, 2, 2027, 18, 0),
                                             MakeTime(9, 3, 2027, 18, 0),  MakeTime(13, 4, 2027, 18, 0),
                                             MakeTime(11, 5, 2027, 18, 0), MakeTime(8, 6, 2027, 18, 0)};
    EXPECT_EQ(clubs, expected);

    const auto& tax = static_cast<const CTask&>(*result.tasks[0]);
    EXPECT_EQ(tax.DueDate(), MakeTime(31, 5, 2027));
    EXPECT_EQ(tax.Priority(), CTask::Highest);
    EXPECT_FALSE(tax.IsCompleted());
    const auto& tyres = static_cast<const CTask&>(*result.tasks[1]);
    EXPECT_EQ(tyres.DueDate(), MakeTime(10, 4, 2027));
    EXPECT_EQ(tyres.Priority(), CTask::Lowest);
    EXPECT_TRUE(tyres.IsCompleted());
}

// A rule becomes one CRepeatingEvent only if the planner's own repeat gives the same starts.
// Otherwise each start becomes a plain record, so the number of records tells the two outcomes
// apart.
TEST_F(ICalendarTest, RulesTheRepeatModelHoldsStayOneEventOthersAreExpanded) {
    struct Row {
        const char* name;
        QByteArray lines;
        QTimeZone zone;
        bool repeating;
        // The number of diary records: 1 for a rule kept as a series, else one for each start.
        int events;
    };
    const QTimeZone newYork("America/New_York");
    // The rule on the 31st has no end yet gives 7 records: January, March, May, July, August,
    // October and December of 2030, where the planner's calendar stops. The New York rule at 09:00
    // falls at 14:00 in London on 1 and 8 March, at 13:00 on 15 and 22 March and at 14:00 again on
    // 29 March and 5 April, so no single series with one time of day can hold it.
    const Row rows[] = {
        {"every other day, counted", "DTSTART:20270104T090000Z|RRULE:FREQ=DAILY;INTERVAL=2;COUNT=3", kLondon,
         true, 1},
        {"yearly until", "DTSTART;VALUE=DATE:20270704|RRULE:FREQ=YEARLY;UNTIL=20300101", kLondon, true, 1},
        {"monthly by day", "DTSTART;VALUE=DATE:20270115|RRULE:FREQ=MONTHLY", kLondon, true, 1},
        // The planner rolls a missing 31st into the next month; iCalendar skips the month.
        {"monthly on the 31st", "DTSTART;VALUE=DATE:20300131|RRULE:FREQ=MONTHLY", kLondon, false, 7},
        {"two weekdays", "DTSTART:20270104T090000Z|RRULE:FREQ=WEEKLY;BYDAY=MO,WE;COUNT=4", kLondon, false, 4},
        {"by weekday of month", "DTSTART:20270112T090000Z|RRULE:FREQ=MONTHLY;BYDAY=2TU;COUNT=3", kLondon,
         false, 3},
        {"hourly", "DTSTART:20270104T090000Z|RRULE:FREQ=HOURLY;COUNT=3", kLondon, false, 3},
        {"with an excluded date", "DTSTART:20270104T090000Z|RRULE:FREQ=DAILY;COUNT=3|EXDATE:20270105T090000Z",
         kLondon, false, 2},
        {"with an extra date", "DTSTART:20270104T090000Z|RRULE:FREQ=DAILY;COUNT=2|RDATE:20270110T090000Z",
         kLondon, false, 3},
        // Summer time starts two weeks apart in America and Europe: the wall-clock time moves.
        {"weekly in another zone", "DTSTART;TZID=America/New_York:20270301T090000|RRULE:FREQ=WEEKLY;COUNT=6",
         kLondon, false, 6},
        {"weekly in the same zone", "DTSTART;TZID=America/New_York:20270301T090000|RRULE:FREQ=WEEKLY;COUNT=6",
         newYork, true, 1},
        {"single occurrence", "DTSTART:20270104T090000Z|RRULE:FREQ=DAILY;COUNT=1", kLondon, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const ImportResult result = ReadICalendar(Calendar(row.lines + "|SUMMARY:x"), row.zone);
        ASSERT_EQ(int(result.diary.size()), row.events);
        // A rule with COUNT=1 has nothing to repeat and must come in as a plain event, which the
        // number of records alone would not show.
        EXPECT_EQ(static_cast<const CDiaryEvent&>(*result.diary[0]).IsRepeating(), row.repeating);
        EXPECT_EQ(result.repeating, row.repeating ? 1 : 0);
    }
    const ImportResult counted =
        ReadICalendar(Calendar("DTSTART:20270104T090000Z|RRULE:FREQ=DAILY;INTERVAL=2;COUNT=3"), kLondon);
    // Three starts two days apart fall on 4, 6 and 8 January, so the count becomes an until day of
    // 8 January. Counting days instead of starts would give 6 January.
    EXPECT_EQ(static_cast<const CRepeatingEvent&>(*counted.diary[0]).RepeatUntil(), MakeTime(8, 1, 2027));
}

TEST_F(ICalendarTest, AlarmsBecomeRemindersOnlyWhenTheyCountBackFromTheStart) {
    struct Row {
        QByteArray alarm;
        // False where the alarm is left out and only counted: one after the start, one measured
        // from the end, one at a fixed moment, or one whose action is not DISPLAY.
        bool carried;
        Interval interval;
    };
    // The event starts at 09:00 on 4 January. -P1DT9H reaches midnight on 3 January and becomes a
    // reminder of one day; -P1D reaches 09:00 on 3 January, which a day reminder cannot express,
    // so it is held as 24 hours. -P7DT9H reaches midnight on 28 December 2026, still after the
    // test clock's noon on the 20th.
    const Row rows[] = {
        {"ACTION:DISPLAY|TRIGGER:-PT15M", true, Interval::FromUnit(kUnitMinute, 15)},
        {"ACTION:DISPLAY|TRIGGER:-PT2H", true, Interval::FromUnit(kUnitHour, 2)},
        // Day reminders fall on a midnight: a day and the start's nine hours before it.
        {"ACTION:DISPLAY|TRIGGER:-P1DT9H", true, Interval::FromUnit(kUnitDay, 1)},
        {"ACTION:DISPLAY|TRIGGER:-P1D", true, Interval::FromUnit(kUnitHour, 24)},
        {"ACTION:DISPLAY|TRIGGER:-P7DT9H", true, Interval::FromUnit(kUnitWeek, 1)},
        {"ACTION:DISPLAY|TRIGGER:PT15M", false, {}},
        {"ACTION:DISPLAY|TRIGGER;RELATED=END:-PT15M", false, {}},
        {"ACTION:DISPLAY|TRIGGER;VALUE=DATE-TIME:20270104T080000Z", false, {}},
        {"ACTION:AUDIO|TRIGGER:-PT15M", false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.alarm.toStdString());
        const ImportResult result = ReadICalendar(
            Calendar("DTSTART:20270104T090000Z|SUMMARY:x|BEGIN:VALARM|" + row.alarm + "|END:VALARM"),
            kLondon);
        const CReminder* reminder = static_cast<const CDiaryEvent&>(*result.diary[0]).Reminder();
        // Stops a row whose outcome is wrong before the pointer is used; rows without a reminder
        // then skip the block below.
        ASSERT_EQ(reminder != nullptr, row.carried);
        EXPECT_EQ(result.alarms, row.carried ? 0 : 1);
        if (reminder) {
            EXPECT_EQ(reminder->GetInterval(), row.interval);
            EXPECT_EQ(reminder->Due(), CReminder::DueFor(MakeTime(4, 1, 2027, 9, 0), row.interval));
        }
    }
    // A reminder whose time has passed is kept without an alarm.
    const ImportResult past = ReadICalendar(
        Calendar("DTSTART:20260104T090000Z|BEGIN:VALARM|ACTION:DISPLAY|TRIGGER:-PT5M|END:VALARM"), kLondon);
    // The event is of January 2026 and the clock stands in December of that year. The interval
    // must survive although nothing is due any more, so a passed alarm is not treated like one
    // that cannot be carried.
    ASSERT_NE(static_cast<const CDiaryEvent&>(*past.diary[0]).Reminder(), nullptr);
    EXPECT_EQ(static_cast<const CDiaryEvent&>(*past.diary[0]).Reminder()->Due(), kNoDate);
}

// Here the whole file is refused by an ImportDamage and no result comes back. Damage confined to
// one entry is the subject of the next test.
TEST_F(ICalendarTest, DamagedFilesAreRefusedWithTheirReason) {
    struct Row {
        const char* name;
        QByteArray bytes;
        const char* reason;
    };
    // The NUL row gives its length, 11, because a QByteArray made from a plain literal ends at the
    // first NUL and would leave the calendar unharmed. The nested row opens 100,000 alarms without
    // closing them, and the last row asks for an entry every second without end.
    const Row rows[] = {
        {"not a calendar", "hello world\r\n", "not an iCalendar file"},
        {"a vCard", "BEGIN:VCARD\r\nEND:VCARD\r\n", "not an iCalendar file"},
        {"a NUL byte",
         Calendar("DTSTART:20270104T090000Z|SUMMARY:a").replace("SUMMARY:a", QByteArray("SUMMARY:a\0b", 11)),
         "not an iCalendar file"},
        {"nested beyond any calendar", Calendar(QByteArray("BEGIN:VALARM|").repeated(100000)),
         "a line is damaged"},
        {"endless seconds", Calendar("DTSTART:20270104T090000Z|RRULE:FREQ=SECONDLY"),
         "more entries than the planner can take"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            // The path is passed because the message shown to the user begins with it, while
            // Reason() holds just the cause between that beginning and the closing sentence.
            ReadICalendar(row.bytes, kLondon, "/tmp/x.ics");
            ADD_FAILURE() << "no error";
        } catch (const ImportDamage& e) {
            EXPECT_TRUE(e.Reason().contains(QLatin1String(row.reason))) << e.Reason().toStdString();
            EXPECT_TRUE(e.Message().startsWith("/tmp/x.ics cannot be imported: "));
            EXPECT_TRUE(e.Message().endsWith("Nothing was imported."));
        }
    }
}

TEST_F(ICalendarTest, ADamagedEntryIsLeftOutAndTheRestIsRead) {
    const struct {
        const char* name;
        QByteArray lines;
    } rows[] = {
        {"a line without a name", "DTSTART:20270104T090000Z|this is no property"},
        {"a date that cannot be read", "DTSTART:20271304T250000Z"},
        {"an event without a start", "SUMMARY:x"},
        {"an empty start", "DTSTART:|SUMMARY:x"},
        {"a rule that cannot be read", "DTSTART:20270104T090000Z|RRULE:FREQ=SOMETIMES"},
        {"a damaged alarm", "DTSTART:20270104T090000Z|BEGIN:VALARM|TRIGGER:soon|END:VALARM"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The event with UID 1 is the damaged one. A good event and a good task are put in after
        // it, to show that reading goes on past the damage.
        QByteArray file = Calendar(row.lines);
        file.replace("END:VCALENDAR",
                     "BEGIN:VEVENT\r\nUID:2\r\nDTSTART:20270105T090000Z\r\nSUMMARY:Kept\r\n"
                     "END:VEVENT\r\nBEGIN:VTODO\r\nUID:3\r\nSUMMARY:Task kept\r\nEND:VTODO\r\n"
                     "END:VCALENDAR");
        const ImportResult result = ReadICalendar(file, kLondon, "/tmp/x.ics");
        // The damaged event must be gone as a whole, even in the rows where its start can be read.
        // An event kept without its broken rule or alarm would look complete to the user and yet
        // be wrong.
        ASSERT_EQ(result.diary.size(), 1u);
        EXPECT_EQ(EventNamed(result, "Kept").Start(), MakeTime(5, 1, 2027, 9, 0));
        EXPECT_EQ(result.tasks.size(), 1u);
        // However many lines of the entry are affected, it counts once.
        EXPECT_EQ(result.damaged, 1);
        EXPECT_TRUE(result.Summary("/tmp/x.ics").contains("Entries and lines too damaged to read: 1"));
    }
}

TEST_F(ICalendarTest, ARuleSteppingTooFinelyIsFollowedOnlyWithinTheBudgetOfSteps) {
    // Each rule steps by seconds or minutes through years to find a start that comes rarely or never.
    const struct {
        const char* name;
        QByteArray rule;
        // How many rules are expected to be cut short, 1 or 0, as each row has one rule.
        int cut;
    } rows[] = {
        {"seconds to a leap day", "FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=29;BYHOUR=3", 1},
        {"minutes to a day no month has", "FREQ=MINUTELY;BYMONTH=2;BYMONTHDAY=30", 1},
        {"hours to a leap day", "FREQ=HOURLY;BYMONTH=2;BYMONTHDAY=29;BYHOUR=3", 0},
        {"minutes, counted", "FREQ=MINUTELY;COUNT=10", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const ImportResult result =
            ReadICalendar(Calendar("DTSTART:20270104T090000Z|SUMMARY:Fine|RRULE:" + row.rule), kLondon);
        EXPECT_EQ(result.cutRules, row.cut);
        EXPECT_EQ(result.Summary("x.ics").contains("followed part of the way: 1"), row.cut == 1);
        // The first start is the event's own; the hourly rule also finds 29 February 2028 and 2030's end.
        ASSERT_FALSE(result.diary.empty());
        EXPECT_EQ(static_cast<const CDiaryEvent&>(*result.diary.front()).Start(), MakeTime(4, 1, 2027, 9, 0));
    }
    // The budget is the file's: a rule that ends on its own takes only the steps to its end, and many
    // rules that step too finely together take no more steps than one.
    QByteArray many = Calendar("DTSTART:20270104T090000Z|SUMMARY:Fine|RRULE:FREQ=SECONDLY;COUNT=100");
    // Puts an event just before the calendar's end, so the events stand in the file in the order
    // of the calls: the two rules that end by themselves come before the fifty that do not.
    const auto add = [&](const QByteArray& uid, const QByteArray& rule) {
        many.replace("END:VCALENDAR", "BEGIN:VEVENT\r\nUID:" + uid +
                                          "\r\nDTSTART:20270104T090000Z\r\nRRULE:" + rule +
                                          "\r\nEND:VEVENT\r\nEND:VCALENDAR");
    };
    add("minutes", "FREQ=MINUTELY;BYMONTHDAY=30;BYMONTH=2;UNTIL=20270901T000000Z"); // 345,000 steps
    for (int i = 0; i < 50; ++i)
        add("u" + QByteArray::number(i), "FREQ=SECONDLY;BYMONTH=2;BYMONTHDAY=29");
    // All fifty leap-day rules are cut, and neither the hundred counted seconds nor the minutes up
    // to September are.
    EXPECT_EQ(ReadICalendar(many, kLondon).cutRules, 50);
}

// A long-lived diary's reminders, as a calendar program writes them: hundreds of series that repeat every
// day or every few weeks without end, on floating times and on dates. The planner's repeat counts them
// itself, so such a calendar neither runs out of its budget of steps nor reads them as anything but
// endless series.
TEST_F(ICalendarTest, ManyEndlessDailyAndWeeklyRulesImportAsSeriesWithoutWalkingThem) {
    // Written out by hand because Calendar() makes a calendar with one entry.
    QByteArray text = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n";
    const struct {
        const char* start;
        const char* end;
        const char* rule;
        int unit;
        int every;
    } rows[] = {
        {"DTSTART:20170102T080000", "DTEND:20170102T081500", "FREQ=DAILY", kUnitDay, 1},
        {"DTSTART;VALUE=DATE:20170103", "DTEND;VALUE=DATE:20170104", "FREQ=DAILY;INTERVAL=3", kUnitDay, 3},
        {"DTSTART:20170104T193000", "DTEND:20170104T203000", "FREQ=WEEKLY;INTERVAL=2;WKST=MO", kUnitWeek, 2},
    };
    constexpr int kSeries = 600;
    // The three rules take turns, 200 series each. Walked to the end of 2030, a daily one from 2
    // January 2017 alone has 5,112 starts, so the 200 daily ones would take over a million steps
    // and the other two kinds some 400,000 more.
    for (int i = 0; i < kSeries; ++i) {
        const auto& row = rows[i % 3];
        text += "BEGIN:VEVENT\r\nUID:r" + QByteArray::number(i) + "\r\n" + row.start + "\r\n" + row.end +
                "\r\nSUMMARY:Pills " + QByteArray::number(i) + " daily\r\nRRULE:" + row.rule +
                "\r\nEND:VEVENT\r\n";
    }
    text += "END:VCALENDAR\r\n";
    const ImportResult result = ReadICalendar(text, kLondon);
    ASSERT_EQ(result.diary.size(), size_t(kSeries));
    EXPECT_EQ(result.repeating, kSeries);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(rows[i].rule);
        // The space after the number matters: "Pills 1" would also match "Pills 10" and "Pills
        // 100", and EventNamed expects a single record.
        const auto* series =
            dynamic_cast<const CRepeatingEvent*>(&EventNamed(result, QStringLiteral("Pills %1 ").arg(i)));
        ASSERT_NE(series, nullptr);
        EXPECT_EQ(series->RepeatInterval(), Interval::FromUnit(rows[i].unit, rows[i].every));
        EXPECT_EQ(series->RepeatUntil(), kNoDate);
        // The last start before 2031 must still fall in 2030, so the series was not cut off on the
        // way, and it keeps the time of day of the first.
        const TimeValue last = series->PreviousOccurrence(MakeTime(1, 1, 2031));
        EXPECT_EQ(YearOf(last), 2030);
        EXPECT_EQ(TimeOfDay(last), TimeOfDay(series->Start()));
    }
}

TEST_F(ICalendarTest, AReadingAskedToStopGivesNothing) {
    // Set before the reading begins, so the test needs no second thread and its outcome does not
    // depend on timing.
    std::atomic_bool cancelled = true;
    try {
        ReadICalendar(Fixture("calendar_program.ics"), kLondon, "/tmp/x.ics", &cancelled);
        ADD_FAILURE() << "read";
    } catch (const ImportDamage& e) {
        EXPECT_EQ(e.Reason(), QStringLiteral("the import was cancelled."));
    }
    // The same file with the flag lowered is read, so the refusal above came from the flag and not
    // from the contents.
    cancelled = false;
    EXPECT_FALSE(
        ReadICalendar(Fixture("calendar_program.ics"), kLondon, "/tmp/x.ics", &cancelled).diary.empty());
}

// A planner with one of each thing the file carries.
void FillPlanner(CTessarineDoc& doc) {
    // The due time is worked out from `start`, so callers must pass the very start of the record
    // the reminder goes to, with its time of day if it has one.
    auto reminder = [](int unit, int count, TimeValue start) {
        const Interval interval = Interval::FromUnit(unit, count);
        return std::make_unique<CReminder>(interval, QString(), CReminder::DueFor(start, interval));
    };
    // A one-day event leaves its end date at kNoDate. Its reminder of 20 minutes is due at 09:10.
    // The line break in the text must survive being split into title and description and joined
    // again.
    DiaryEventFields timed{"Dentist\r\nBring the card", MakeTime(3, 2, 2027), kNoDate, MakeSpan(0, 9, 30),
                           MakeSpan(0, 10, 15)};
    doc.Diary().Insert(
        std::make_unique<CDiaryEvent>(timed, reminder(kUnitMinute, 20, MakeTime(3, 2, 2027, 9, 30))));
    DiaryEventFields span{"Conference", MakeTime(30, 6, 2027), MakeTime(2, 7, 2027)};
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(span, nullptr));
    // Ends on the day after it begins, at 01:30, so the end date has to be carried along with the
    // end time.
    DiaryEventFields evening{"Late show", MakeTime(8, 7, 2027), MakeTime(9, 7, 2027), MakeSpan(0, 22, 0),
                             MakeSpan(0, 1, 30)};
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(evening, nullptr));
    // The until day, 30 June, is itself a start: 25 weeks after 6 January. The day reminder
    // belongs to the first start.
    DiaryEventFields weekly{"Choir", MakeTime(6, 1, 2027), kNoDate, MakeSpan(0, 19, 0), MakeSpan(0, 21, 0)};
    doc.Diary().Insert(std::make_unique<CRepeatingEvent>(weekly, Interval::FromUnit(kUnitWeek, 1),
                                                         MakeTime(30, 6, 2027),
                                                         reminder(kUnitDay, 1, MakeTime(6, 1, 2027, 19, 0))));
    // Without an end and without times. The reminder a week ahead falls on 25 December 2026, still
    // after the test clock, so it has a due time to compare.
    DiaryEventFields monthly{"Rent", MakeTime(1, 1, 2027)};
    doc.Diary().Insert(std::make_unique<CRepeatingEvent>(monthly, Interval::FromUnit(kUnitMonth, 1), kNoDate,
                                                         reminder(kUnitWeek, 1, MakeTime(1, 1, 2027))));
    DiaryEventFields yearly{"Anniversary", MakeTime(14, 2, 2027)};
    doc.Diary().Insert(
        std::make_unique<CRepeatingEvent>(yearly, Interval::FromUnit(kUnitYear, 1), kNoDate, nullptr));
    // Has a start time but no end time. The until day is not a start here: 25 steps of 14 days
    // from 5 January lead to 21 December, a week before it.
    DiaryEventFields fortnightly{"Bins", MakeTime(5, 1, 2027), kNoDate, MakeSpan(0, 7, 0)};
    doc.Diary().Insert(std::make_unique<CRepeatingEvent>(fortnightly, Interval::FromUnit(kUnitDay, 14),
                                                         MakeTime(28, 12, 2027), nullptr));
    // Covers the five priorities, due from 8 to 12 March. Only the task of priority 1 is
    // completed, and only that of priority 0 has a reminder.
    for (int priority = -2; priority <= 2; ++priority) {
        DiaryEventFields task{QStringLiteral("Task %1").arg(priority), MakeTime(10 + priority, 3, 2027)};
        task.priority = qint8(priority);
        auto made = std::make_unique<CTask>(task, priority == 1);
        if (priority == 0)
            made->SetReminder(reminder(kUnitDay, 2, MakeTime(10, 3, 2027)));
        doc.Tasks().Insert(std::move(made));
    }
    // A task without a due date, which must not gain one on the way.
    doc.Tasks().Insert(std::make_unique<CTask>(DiaryEventFields{"Someday"}, false));
}

TEST_F(ICalendarTest, PlannerToFileToPlannerKeepsEveryEventRepeatReminderAndTask) {
    // One zone with summer time, one without, and one well behind UTC, where a date taken for
    // midnight UTC would slip to the day before.
    for (const char* zoneName : {"Europe/London", "UTC", "America/New_York"}) {
        SCOPED_TRACE(zoneName);
        const QTimeZone zone(zoneName);
        CTessarineDoc doc;
        FillPlanner(doc);
        const QByteArray file = WriteICalendar(doc.Diary(), doc.Tasks(), zone);

        // The library's own validator finds nothing missing and nothing it cannot read.
        icalcomponent* parsed = icalparser_parse_string(file.constData());
        ASSERT_NE(parsed, nullptr);
        // icalrestriction_check gives 1 when the components carry the properties the standard
        // demands of them; parsing alone would not notice a missing one.
        EXPECT_EQ(icalrestriction_check(parsed), 1);
        EXPECT_EQ(icalcomponent_count_errors(parsed), 0);
        icalcomponent_free(parsed);

        CTessarineDoc back;
        ImportResult read = ReadICalendar(file, zone);
        back.ImportChange(read).Apply(back);
        // The sizes are asserted first because the loops below use one index for both planners.
        // Comparing by position also requires both to hold their records in the same order.
        ASSERT_EQ(back.Diary().size(), doc.Diary().size());
        ASSERT_EQ(back.Tasks().size(), doc.Tasks().size());
        for (int i = 0; i < doc.Diary().size(); ++i) {
            EXPECT_TRUE(back.Diary().EventAt(i)->IsSameAs(*doc.Diary().EventAt(i)))
                << doc.Diary().EventAt(i)->Description().toStdString();
        }
        for (int i = 0; i < doc.Tasks().size(); ++i) {
            EXPECT_TRUE(back.Tasks().TaskAt(i)->IsSameAs(*doc.Tasks().TaskAt(i)))
                << doc.Tasks().TaskAt(i)->Description().toStdString();
        }
    }
}

// The exported rule of the file's event, unfolded.
QByteArray RuleLine(const QByteArray& file) {
    // iCalendar folds long lines by a line break and a space, which could fall in the middle of
    // BYMONTHDAY and hide it from a plain search.
    QByteArray unfolded = file;
    unfolded.replace("\r\n ", "");
    // The search starts at the event because a VTIMEZONE before it may have RRULE lines of its own
    // for the change to summer time.
    const qsizetype at = unfolded.indexOf("RRULE:", unfolded.indexOf("BEGIN:VEVENT"));
    return at < 0 ? QByteArray() : unfolded.mid(at, unfolded.indexOf("\r\n", at) - at);
}

TEST_F(ICalendarTest, ASeriesFromADayShortMonthsLackIsWrittenAsTheLastDayRuleItFollows) {
    // BYSETPOS=-1 picks the last of the listed days that the month has: for 28,29,30,31 in 2027
    // that is 31 January, 28 February, 31 March, 30 April. The semicolon after 28,29,30 in the
    // second row makes sure that 31 is not listed too. The last two rows need no such rule, as
    // every month has a 28th and every March a 31st.
    const struct {
        const char* name;
        DiaryEventFields fields;
        Interval interval;
        TimeValue until;
        std::vector<QByteArray> parts; // of the written rule; none: a plain rule
    } rows[] = {
        {"monthly from the 31st",
         {"Rent", MakeTime(31, 1, 2027), kNoDate, MakeSpan(0, 10, 0)},
         Interval::FromUnit(kUnitMonth, 1),
         kNoDate,
         {"FREQ=MONTHLY", "BYMONTHDAY=28,29,30,31", "BYSETPOS=-1"}},
        {"every two months from the 30th until a day",
         {"Rent", MakeTime(30, 12, 2027)},
         Interval::FromUnit(kUnitMonth, 2),
         MakeTime(30, 12, 2028),
         {"INTERVAL=2", "BYMONTHDAY=28,29,30;", "BYSETPOS=-1", "UNTIL=20281230"}},
        {"yearly from 29 February",
         {"Leap day", MakeTime(29, 2, 2028)},
         Interval::FromUnit(kUnitYear, 1),
         kNoDate,
         {"FREQ=YEARLY", "BYMONTH=2", "BYMONTHDAY=28,29", "BYSETPOS=-1"}},
        {"monthly from the 28th",
         {"Rent", MakeTime(28, 1, 2027)},
         Interval::FromUnit(kUnitMonth, 1),
         kNoDate,
         {}},
        {"yearly from 31 March",
         {"Rent", MakeTime(31, 3, 2027)},
         Interval::FromUnit(kUnitYear, 1),
         kNoDate,
         {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        CTessarineDoc doc;
        // Insert hands back the record the diary now owns; the pointer is used below for as long
        // as `doc` lives.
        auto* series = static_cast<CRepeatingEvent*>(doc.Diary().Insert(
            std::make_unique<CRepeatingEvent>(row.fields, row.interval, row.until, nullptr)));
        const QByteArray file = WriteICalendar(doc.Diary(), doc.Tasks(), kLondon);
        const QByteArray rule = RuleLine(file);
        for (const QByteArray& part : row.parts)
            EXPECT_TRUE(rule.contains(part)) << rule.toStdString();
        // Also the check for the rows without parts, where the rule must stay plain.
        EXPECT_EQ(rule.contains("BYMONTHDAY"), !row.parts.empty()) << rule.toStdString();

        // Another program following the rule finds the planner's days.
        icalcomponent* parsed = icalparser_parse_string(file.constData());
        icalcomponent* event = icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT);
        icalrecur_iterator* it = icalrecur_iterator_new(
            icalproperty_get_rrule(icalcomponent_get_first_property(event, ICAL_RRULE_PROPERTY)),
            icalcomponent_get_dtstart(event));
        TimeValue expected = series->Start();
        // Fourteen monthly starts pass through a February and all the 30-day months. The series
        // with an until day ends sooner, after seven: 30 December 2027, 29 February 2028, then the
        // 30th of every other month to December 2028.
        for (int i = 0; i < 14 && expected != kNoDate; ++i, expected = series->NextOccurrence(expected)) {
            const icaltimetype t = icalrecur_iterator_next(it);
            // Only the days are compared; the time of day is covered by the comparison after
            // reading back.
            EXPECT_EQ(MakeTime(t.day, t.month, t.year), DateOf(expected)) << i;
        }
        icalrecur_iterator_free(it);
        icalcomponent_free(parsed);

        ImportResult back = ReadICalendar(file, kLondon);
        ASSERT_EQ(back.diary.size(), 1u);
        // The importer must recognise the last-day rule as the planner's own repeat. Expanding it
        // into single events would fail the check of one record above.
        EXPECT_TRUE(static_cast<const CDiaryEvent&>(*back.diary.front()).IsSameAs(*series));
    }
}

// An event imported under one language and exported under another keeps its location.
TEST_F(ICalendarTest, ALocationLineOfEitherLanguageIsWrittenAsTheLocation) {
    // While this object lives, the location label is the capital one, so the first description
    // carries the untranslated label and the second the translated one. Both must be recognised.
    const CapitalsTranslator translated;
    for (const char* description : {"Dentist\r\nLocation: Room 4", "Dentist\r\nLOCATION: Room 4"}) {
        SCOPED_TRACE(description);
        CTessarineDoc doc;
        doc.Diary().Insert(std::make_unique<CDiaryEvent>(
            DiaryEventFields{QString::fromUtf8(description), MakeTime(3, 2, 2027)}, nullptr));
        const QByteArray file = WriteICalendar(doc.Diary(), doc.Tasks(), kLondon);
        icalcomponent* parsed = icalparser_parse_string(file.constData());
        icalcomponent* event = icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT);
        const char* location = icalcomponent_get_location(event);
        EXPECT_STREQ(location ? location : "", "Room 4");
        // Besides the title there was only the location line. Once that is written as LOCATION,
        // nothing may remain to repeat it in the description.
        EXPECT_EQ(icalcomponent_get_description(event), nullptr);
        icalcomponent_free(parsed);
    }
}

TEST_F(ICalendarTest, AnImportedLocationIsWrittenAsTheLocationAgain) {
    // A location is recognised only on the line right after the title and only with text behind
    // the label. The third row has it a line too late and the fourth has nothing after it, so both
    // stay in the description. The first carries a letter outside ASCII through the UTF-8 of the
    // file.
    const struct {
        const char* description;
        const char* location; // written, or none
        const char* rest;     // the written description, or none
    } rows[] = {
        {"Dentist\r\nLocation: Praxis Wei\u00DF\r\nBring the card", "Praxis Wei\u00DF", "Bring the card"},
        {"Dentist\r\nLocation: Room 4", "Room 4", nullptr},
        {"Dentist\r\nBring the card\r\nLocation: Room 4", nullptr, "Bring the card\nLocation: Room 4"},
        {"Dentist\r\nLocation:", nullptr, "Location:"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        CTessarineDoc doc;
        const QString text = QString::fromUtf8(row.description);
        doc.Diary().Insert(
            std::make_unique<CDiaryEvent>(DiaryEventFields{text, MakeTime(3, 2, 2027)}, nullptr));
        const QByteArray file = WriteICalendar(doc.Diary(), doc.Tasks(), kLondon);
        icalcomponent* parsed = icalparser_parse_string(file.constData());
        icalcomponent* event = icalcomponent_get_first_component(parsed, ICAL_VEVENT_COMPONENT);
        const char* location = icalcomponent_get_location(event);
        const char* rest = icalcomponent_get_description(event);
        EXPECT_EQ(QString::fromUtf8(location ? location : ""),
                  QString::fromUtf8(row.location ? row.location : ""));
        // libical gives the description with single line feeds, while the planner's text has CR
        // LF. The last check shows that reading puts the pairs back, along with the title and the
        // label.
        EXPECT_EQ(QString::fromUtf8(rest ? rest : ""), QString::fromUtf8(row.rest ? row.rest : ""));
        icalcomponent_free(parsed);
        ImportResult back = ReadICalendar(file, kLondon);
        ASSERT_EQ(back.diary.size(), 1u);
        EXPECT_EQ(static_cast<const CDiaryEvent&>(*back.diary.front()).Description(), text);
    }
}

TEST_F(ICalendarTest, ThemeEntriesAreNotExported) {
    CTessarineDoc doc;
    auto theme =
        std::make_unique<CDiaryEvent>(DiaryEventFields{"Bank holiday", MakeTime(3, 5, 2027)}, nullptr);
    // The mark is what keeps the entry out of the export; in every other respect it is an ordinary
    // event of the diary.
    theme->SetTransient(true);
    doc.Diary().Insert(std::move(theme));
    EXPECT_FALSE(WriteICalendar(doc.Diary(), doc.Tasks(), kLondon).contains("Bank holiday"));
}

class ImportCommandTest : public ICalendarTest {
protected:
    // Runs the import command as a user would and gives its exit code, 0 for success and 1 for a
    // refusal. The texts are cleared first, so a check after it sees the output of this run alone.
    int Run(const QString& file, const QString& planner) {
        out_.clear();
        err_.clear();
        QTextStream o(&out_), e(&err_);
        return RunImport(file, planner, o, e);
    }
    // The file is closed when the function returns, so its bytes are on disk before a Run given
    // the path opens it.
    QString Write(const char* name, const QByteArray& bytes) {
        const QString path = dir_.filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
    QString out_, err_;
};

TEST_F(ImportCommandTest, ImportsIntoThePlannerAndSavesIt) {
    const QString planner = dir_.filePath("diary.zmt");
    const QString ics = QStringLiteral(TESSARINE_FIXTURES "/exchange/calendar_program.ics");
    EXPECT_EQ(Run(ics, planner), 0) << err_.toStdString();
    EXPECT_TRUE(out_.contains("Diary events: 6, repeating: 2"));
    // The second import goes into the planner the first one saved. The 26 diary records counted
    // below show that it added the contacts without replacing what was there.
    EXPECT_EQ(Run(QStringLiteral(TESSARINE_FIXTURES "/exchange/contacts.vcf"), planner), 0);
    CTessarineDoc doc;
    doc.Open(planner);
    EXPECT_EQ(doc.Diary().size(), 6 + 20);
    EXPECT_EQ(doc.Tasks().size(), 2);
    EXPECT_EQ(doc.Addresses().size(), 3);
}

TEST_F(ImportCommandTest, ADamagedFileLeavesThePlannerAsItWas) {
    const QString planner = dir_.filePath("diary.zmt");
    // The planner needs some contents first, or there would be nothing for a failed import to
    // spoil.
    ASSERT_EQ(Run(Write("one.ics", Calendar("DTSTART:20270104T090000Z|SUMMARY:x")), planner), 0);
    QFile before(planner);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray saved = before.readAll();
    // Without its colon the line no longer closes the event. That breaks the structure of the
    // calendar, so the file is refused instead of losing a single entry.
    const QString damaged =
        Write("bad.ics", Calendar("DTSTART:20270104T090000Z|SUMMARY:y").replace("END:VEVENT", "END VEVENT"));
    EXPECT_EQ(Run(damaged, planner), 1);
    EXPECT_TRUE(err_.contains("cannot be imported")) << err_.toStdString();
    QFile after(planner);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), saved);
    // The same text fails in two ways, chosen by the file's ending: .txt is taken for a format the
    // command reads and found wrong inside, .doc is turned down as a kind it does not import.
    EXPECT_EQ(Run(Write("x.txt", "hello"), planner), 1);
    EXPECT_TRUE(err_.contains("Unexpected file format")) << err_.toStdString();
    EXPECT_EQ(Run(Write("x.doc", "hello"), planner), 1);
    EXPECT_TRUE(err_.contains("is not an iCalendar")) << err_.toStdString();
    EXPECT_EQ(Run(dir_.filePath("missing.ics"), planner), 1);
    // A CSV file with a line past the reading window gives none of its addresses, not those before it.
    const QByteArray longLine = "Ada,Lovelace\n" + QByteArray(kCsvWindow + 10, 'x') + ",y\n";
    EXPECT_EQ(Run(Write("book.csv", "FirstName,LastName\n" + longLine), planner), 1);
    EXPECT_FALSE(err_.isEmpty());
    QFile unchanged(planner);
    ASSERT_TRUE(unchanged.open(QIODevice::ReadOnly));
    // Compared byte for byte after all the refused files, so none of them, nor the missing one,
    // may have caused the planner to be written again.
    EXPECT_EQ(unchanged.readAll(), saved);
}

TEST_F(ImportCommandTest, ImportsTheAddressesOfACsvFile) {
    const QString planner = dir_.filePath("book.zmt");
    EXPECT_EQ(Run(QStringLiteral(TESSARINE_FIXTURES "/mail_address_book.csv"), planner), 0)
        << err_.toStdString();
    // Opened afresh from disk, so the addresses counted are those saved and not just those
    // reported in the output.
    CTessarineDoc doc;
    doc.Open(planner);
    EXPECT_EQ(doc.Addresses().size(), 3);
    EXPECT_TRUE(out_.contains("Addresses: 3")) << out_.toStdString();
}

} // namespace
