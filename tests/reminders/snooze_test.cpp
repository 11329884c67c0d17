/*
 * Checks the functions behind the alarm without opening a dialog. SnoozeTime turns a time, a count
 * and a unit into a new due time; AlarmOccurrence finds the event occurrence a reminder stands
 * for, and AlarmDateLine and AlarmDetails turn its fields into text.
 */
#include "alarm_test_support.h"
#include "datetime/date_format.h"
#include "reminders/snooze.h"

#include <gtest/gtest.h>

namespace {

struct SnoozeCase {
    const char* name;
    TimeValue now;
    int count;
    // A kUnit constant, or 0 for no unit, which counts as minutes.
    int unit;
    TimeValue expected;
};

// Minutes and hours may cross midnight and keep their exact time: 23:58 plus 5 minutes is 00:03.
// From days upwards the time of day is dropped, so a week from 23:59 on 3 June is 00:00 on 10
// June.
TEST(SnoozeTime, FollowsTheUnitAndCutsLongDelaysToMidnight) {
    const SnoozeCase cases[] = {
        {"1 hour", MakeTime(3, 6, 1996, 10, 17), 1, kUnitHour, MakeTime(3, 6, 1996, 11, 17)},
        {"5 minutes", MakeTime(3, 6, 1996, 10, 17), 5, kUnitMinute, MakeTime(3, 6, 1996, 10, 22)},
        {"2 days", MakeTime(3, 6, 1996, 10, 17), 2, kUnitDay, MakeTime(5, 6, 1996)},
        {"1 week", MakeTime(3, 6, 1996, 23, 59), 1, kUnitWeek, MakeTime(10, 6, 1996)},
        // The month rule cuts the day to the month's length: 1996 is a leap year.
        {"1 month from 31 January", MakeTime(31, 1, 1996, 10, 17), 1, kUnitMonth, MakeTime(29, 2, 1996)},
        {"1 month from 31 January 1997", MakeTime(31, 1, 1997, 8, 0), 1, kUnitMonth, MakeTime(28, 2, 1997)},
        {"1 year", MakeTime(29, 2, 1996, 9, 0), 1, kUnitYear, MakeTime(28, 2, 1997)},
        {"no unit counts minutes", MakeTime(3, 6, 1996, 10, 17), 3, 0, MakeTime(3, 6, 1996, 10, 20)},
        {"minutes across midnight", MakeTime(3, 6, 1996, 23, 58), 5, kUnitMinute, MakeTime(4, 6, 1996, 0, 3)},
    };
    for (const SnoozeCase& c : cases)
        EXPECT_EQ(SnoozeTime(c.now, c.count, c.unit), c.expected)
            << c.name << ": "
            << FormatTimeValue(SnoozeTime(c.now, c.count, c.unit), u"%#d %B %Y %H:%M").toStdString();
}

// The fields are filled in step by step. With no start time the details are the bare description,
// an end time adds a dash, and an end on another day brings in dots.
TEST(AlarmText, DateLineAndDetailsOfTimedAndUntimedEvents) {
    DiaryEventFields f;
    f.description = QStringLiteral("Dentist");
    f.date = MakeTime(3, 6, 1996);
    EXPECT_EQ(AlarmDateLine(f), QStringLiteral("Monday 3 June 1996"));
    EXPECT_EQ(AlarmDetails(f), QStringLiteral("Dentist"));

    f.startTime = MakeSpan(0, 9, 30);
    EXPECT_EQ(AlarmDetails(f), TimeRangeText(f) + QStringLiteral(" Dentist"));
    EXPECT_TRUE(AlarmDetails(f).startsWith(QStringLiteral("9:30")));

    f.endTime = MakeSpan(0, 10, 0);
    EXPECT_TRUE(AlarmDetails(f).contains(QStringLiteral(" - "))) << AlarmDetails(f).toStdString();
    f.endDate = MakeTime(4, 6, 1996);
    EXPECT_TRUE(AlarmDetails(f).contains(QStringLiteral("..."))) << AlarmDetails(f).toStdString();
}

// The series starts at 09:00 each day with its alert at 08:45. A due time belongs to the latest
// occurrence whose alert has been reached: 08:44 on 7 June still means 6 June, one minute before
// the next alert. A time before the first alert gives the first occurrence.
TEST(AlarmText, ARepeatingReminderShowsTheOccurrenceItServes) {
    struct Case {
        const char* name;
        TimeValue due;
        TimeValue date;
    } const cases[] = {
        {"its own alert", MakeTime(6, 6, 1996, 8, 45), MakeTime(6, 6, 1996)},
        {"snoozed past the start", MakeTime(6, 6, 1996, 9, 5), MakeTime(6, 6, 1996)},
        {"snoozed to just before the next alert", MakeTime(7, 6, 1996, 8, 44), MakeTime(6, 6, 1996)},
        {"before the first alert", MakeTime(1, 6, 1996), MakeTime(3, 6, 1996)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTessarineDoc doc;
        CReminder* reminder =
            AddSeries(doc, "Stand-up", MakeTime(3, 6, 1996, 9, 0), Interval::FromUnit(kUnitDay, 1), 15);
        reminder->SetDue(c.due);
        const DiaryEventFields f = AlarmOccurrence(*reminder);
        EXPECT_EQ(f.date, c.date);
        EXPECT_EQ(f.startTime, MakeSpan(0, 9, 0));
        EXPECT_EQ(f.description, QStringLiteral("Stand-up"));
    }
}

// With no event behind the reminder the fields stay blank, and both text functions must cope with
// that.
TEST(AlarmText, AReminderWithoutEventHasEmptyText) {
    CReminder orphan(Interval::FromUnit(kUnitMinute, 5), {}, MakeTime(3, 6, 1996));
    const DiaryEventFields f = AlarmOccurrence(orphan);
    EXPECT_TRUE(AlarmDateLine(f).isEmpty());
    EXPECT_TRUE(AlarmDetails(f).isEmpty());
}

} // namespace
