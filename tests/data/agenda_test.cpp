/*
 * Checks the agenda listing in two ways. The AgendaTest fixture saves a small planner to a
 * temporary file and reads it back through RunAgenda, so its tests cover the loading, the
 * arguments, the messages and the exit code. The other listing tests fill a CTessarineDoc in
 * memory and pass it straight to WriteAgenda with a start date, a number of days and the date to
 * take as today. Output is mostly compared as whole text, so headings, column padding and order
 * all count. ParseAgendaDate has a table of its own.
 */
#include "data/agenda.h"

#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "datetime/date_format.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <tuple>

namespace {

// Leaves endDate at its default. Tests that need an event to run into a later day set endDate on
// the result before they build the event.
DiaryEventFields Event(const QString& text, int day, int month, int year, TimeSpan start = kNoTime,
                       TimeSpan end = kNoTime) {
    DiaryEventFields f;
    f.description = text;
    f.date = MakeTime(day, month, year);
    f.startTime = start;
    f.endTime = end;
    return f;
}

// The due date travels in the date field, the one events use for their day; kNoDate makes a task
// without a due date.
std::unique_ptr<CTask> Task(const QString& text, TimeValue due, qint8 priority, bool completed = false) {
    DiaryEventFields f;
    f.description = text;
    f.date = due;
    f.priority = priority;
    return std::make_unique<CTask>(f, completed);
}

class AgendaTest : public ::testing::Test {
protected:
    QTemporaryDir dir_;
    // Built from dir_, so it must stay declared after it: members are initialised in the order of
    // declaration. It is not const because the test of bad files points it elsewhere.
    QString path_ = dir_.filePath("planner.zmt");
    // Friday 27 September 1996, half past ten. Overdue counts and the default start of the range
    // both follow from this day.
    ScopedTestClock clock_{MakeTime(27, 9, 1996, 10, 30)};

    // The document lives only in this method, so the tests see just what SaveAs wrote and
    // RunAgenda read back. The dates are chosen around two ranges: 26 to 29 September, and the
    // default seven days, 27 September to 3 October.
    void SetUp() override {
        CTessarineDoc doc;
        auto& diary = doc.Diary();
        // Goes in ahead of the untimed Payday of the same day, although the listing is expected to
        // put Payday first.
        diary.Insert(std::make_unique<CDiaryEvent>(
            Event("Dentist", 27, 9, 1996, MakeSpan(0, 9, 0), MakeSpan(0, 10, 0)), nullptr));
        diary.Insert(std::make_unique<CDiaryEvent>(Event("Payday", 27, 9, 1996), nullptr));
        // The line break in the description becomes a second output line, indented two further
        // than the first.
        diary.Insert(std::make_unique<CDiaryEvent>(Event("Holiday\r\nby the sea", 28, 9, 1996), nullptr));
        // One day before the earlier of the two ranges starts.
        diary.Insert(std::make_unique<CDiaryEvent>(Event("Too early", 25, 9, 1996), nullptr));
        // Outside the four days up to 29 September but inside the default seven, so it tells the
        // two ranges apart.
        diary.Insert(std::make_unique<CDiaryEvent>(Event("Too late", 1, 10, 1996), nullptr));
        // Weekly on Fridays from 6 September: one occurrence in the range.
        diary.Insert(std::make_unique<CRepeatingEvent>(Event("Choir", 6, 9, 1996, MakeSpan(0, 19, 30)),
                                                       Interval::FromUnit(kUnitWeek, 1), kNoDate, nullptr));
        auto& tasks = doc.Tasks();
        tasks.Insert(Task("Pay bills", MakeTime(26, 9, 1996), CTask::High));
        // Due before either range starts and still expected in the listing: an open task that is
        // overdue is carried along.
        tasks.Insert(Task("Renew passport", MakeTime(20, 9, 1996), CTask::Normal));
        tasks.Insert(Task("Call Bob", MakeTime(29, 9, 1996), CTask::Normal));
        // Due inside both ranges, so only its completed state can keep it out.
        tasks.Insert(Task("Filed", MakeTime(28, 9, 1996), CTask::Normal, true));
        // Due after the end of both ranges, and not yet overdue on the clock's day.
        tasks.Insert(Task("Next month", MakeTime(10, 10, 1996), CTask::Low));
        tasks.Insert(Task("Someday", kNoDate, CTask::Normal));
        doc.SaveAs(path_);
    }

    // Empty strings for from and days ask RunAgenda for its defaults. The result is its exit code,
    // 0 on success and 1 on failure, with the listing in out and the messages in err.
    int Run(const QString& from, const QString& days, QString& out, QString& err) {
        QTextStream o(&out), e(&err);
        const int code = RunAgenda(path_, from, days, o, e);
        o.flush();
        e.flush();
        return code;
    }
};

// Times and due dates stand in a column of their own, the descriptions lined up after them.
TEST_F(AgendaTest, PrintsDaysWithEventsInTimeOrderThenTasks) {
    // The range covers 26 to 29 September. The 26th and 29th have no events and so get no heading.
    // Overdue days count from the clock's day, not from the start of the range: 27 less 20 gives
    // 7, and 27 less 26 gives 1.
    QString out, err;
    ASSERT_EQ(Run("1996-09-26", "4", out, err), 0) << err.toStdString();
    // The widest time, "9:00-10:00 AM", has 13 characters; with an indent of 2 and a gap of 2,
    // descriptions start after 17. Saturday has no times at all but keeps the same column, so the
    // width is worked out over the whole listing.
    EXPECT_EQ(out.toStdString(), "Friday 27 September 1996\n"
                                 "                 Payday\n"
                                 "  9:00-10:00 AM  Dentist\n"
                                 "  7:30 PM        Choir\n"
                                 "Saturday 28 September 1996\n"
                                 "                 Holiday\n"
                                 "                   by the sea\n"
                                 "Tasks\n"
                                 "  20 Sep 96  Renew passport (7 days overdue)\n"
                                 "  26 Sep 96  Pay bills (High Priority, 1 day overdue)\n"
                                 "  29 Sep 96  Call Bob\n");
    EXPECT_TRUE(err.isEmpty());
}

TEST_F(AgendaTest, DefaultsToSevenDaysFromToday) {
    QString out, err;
    ASSERT_EQ(Run({}, {}, out, err), 0);
    // 27 September to 3 October: the repeating event's next Friday is outside, "Too late" is inside.
    EXPECT_TRUE(out.startsWith("Friday 27 September 1996\n"));
    // The 17 spaces come from the Dentist line days earlier, again because the days share one
    // column.
    EXPECT_TRUE(out.contains("Tuesday 1 October 1996\n                 Too late\n"));
    EXPECT_FALSE(out.contains("Too early"));
    // Choir falls on 27 September and next on 4 October, one day past the end of the range.
    EXPECT_EQ(out.count("Choir"), 1);
    EXPECT_FALSE(out.contains("Next month"));
    EXPECT_FALSE(out.contains("Filed"));
    EXPECT_FALSE(out.contains("Someday"));
}

TEST_F(AgendaTest, RepeatingEventsShowEveryOccurrence) {
    QString out, err;
    // 28 days from 1 October end on the 28th, which takes in four Fridays.
    ASSERT_EQ(Run("1996-10-01", "28", out, err), 0);
    // Two spaces are enough here: Dentist is out of range, so "7:30 PM" is itself the widest time.
    EXPECT_EQ(out.count("7:30 PM  Choir"), 4);
    for (const char* day : {"Friday 4 October 1996", "Friday 11 October 1996", "Friday 18 October 1996",
                            "Friday 25 October 1996"})
        EXPECT_TRUE(out.contains(day)) << day;
}

TEST(AgendaNights, ARepeatCrossingMidnightShowsItsTimesOnEveryOccurrence) {
    CTessarineDoc doc;
    // Runs from 23:00 on the 1st to 01:00 on the 2nd. Repeated every third day it starts on 1, 4,
    // 7 and 10 October, so the two days listed hold the start and the end of one occurrence.
    DiaryEventFields night = Event("Night watch", 1, 10, 1996, MakeSpan(0, 23, 0), MakeSpan(0, 1, 0));
    night.endDate = MakeTime(2, 10, 1996);
    doc.Diary().Insert(
        std::make_unique<CRepeatingEvent>(night, Interval::FromUnit(kUnitDay, 3), kNoDate, nullptr));
    QString out;
    QTextStream stream(&out);
    WriteAgenda(doc, MakeTime(10, 10, 1996), 2, MakeTime(1, 10, 1996), stream);
    stream.flush();
    // The dots stand on the side where the event goes on into the other day. "11:00 PM..." is one
    // character longer than "...1:00 AM", hence the third space on the last line.
    EXPECT_EQ(out.toStdString(), "Thursday 10 October 1996\n"
                                 "  11:00 PM...  Night watch\n"
                                 "Friday 11 October 1996\n"
                                 "  ...1:00 AM   Night watch\n");
}

TEST(AgendaEnds, TheCalendarsFirstAndLastDaysAreListed) {
    CTessarineDoc doc;
    for (const auto& [text, day, month, year] :
         {std::tuple{"New Year", 1, 1, 1980}, std::tuple{"Second", 2, 1, 1980},
          std::tuple{"Eve", 30, 12, 2030}, std::tuple{"Last", 31, 12, 2030}})
        doc.Diary().Insert(std::make_unique<CDiaryEvent>(Event(text, day, month, year), nullptr));
    // Due on the very last day, so it must appear in each range that reaches 31 December 2030 and
    // not in the one from 1980.
    doc.Tasks().Insert(Task("Last task", MakeTime(31, 12, 2030), CTask::Normal));
    // The last case asks for seven days from the final day of the calendar: the listing must stop
    // after that one day instead of running past the end. No event has a time, so descriptions
    // follow the indent of two directly.
    const struct {
        TimeValue from;
        int days;
        const char* expected;
    } cases[] = {
        {MakeTime(1, 1, 1980), 2, "Tuesday 1 January 1980\n  New Year\nWednesday 2 January 1980\n  Second\n"},
        {MakeTime(30, 12, 2030), 2,
         "Monday 30 December 2030\n  Eve\nTuesday 31 December 2030\n  Last\nTasks\n  31 Dec 30  Last task\n"},
        {MakeTime(31, 12, 2030), 7, "Tuesday 31 December 2030\n  Last\nTasks\n  31 Dec 30  Last task\n"},
    };
    for (const auto& c : cases) {
        QString out;
        QTextStream stream(&out);
        // Taking 1 January 1980 as today keeps the task of 2030 from being marked overdue.
        WriteAgenda(doc, c.from, c.days, MakeTime(1, 1, 1980), stream);
        stream.flush();
        EXPECT_EQ(out.toStdString(), c.expected);
    }
}

TEST_F(AgendaTest, BadArgumentsAndFilesGiveAMessageAndExitCode1) {
    // An empty file name leaves path_ as it is. 2031-01-01 is well formed but lies past the last
    // day of the calendar, so it gets the same message as text that is no date.
    const struct {
        QString file, from, days, message;
    } cases[] = {
        {"missing.zmt", {}, {}, "Cannot find this file."},
        {"damaged.zmt", {}, {}, "Unexpected file format."},
        {{}, "not a date at all", {}, "cannot read the date"},
        {{}, "2031-01-01", {}, "cannot read the date"},
        {{}, {}, "0", "number of days"},
        {{}, {}, "x", "number of days"},
    };
    QFile damaged(dir_.filePath("damaged.zmt"));
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The length is given because the data holds zero bytes, at which a plain C string would end:
    // 5 bytes and the 8 letters make 13. The literal is split since C and a are hex digits and
    // would be read as part of the escape before them.
    damaged.write(QByteArray("\x00\x00\x09\x00\x08"
                             "Calendar",
                             13));
    damaged.close();
    for (const auto& c : cases) {
        // path_ is not set back, so the argument cases still run against damaged.zmt and yet
        // expect the message about the argument.
        if (!c.file.isEmpty())
            path_ = dir_.filePath(c.file);
        QString out, err;
        EXPECT_EQ(Run(c.from, c.days, out, err), 1) << c.message.toStdString();
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
        EXPECT_TRUE(out.isEmpty());
    }
}

// Columns of different widths line up: a short date under a long one, a time that runs into the next day
// beside a time range.
TEST(AgendaColumns, LineUpWhateverTheirWidths) {
    CTessarineDoc doc;
    DiaryEventFields night = Event("Night shift", 1, 10, 1996, MakeSpan(0, 22, 0), MakeSpan(0, 6, 0));
    night.endDate = MakeTime(2, 10, 1996);
    // Stored before Standup but listed after it, as 22:00 comes after 9:00.
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(night, nullptr));
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(
        Event("Standup", 1, 10, 1996, MakeSpan(0, 9, 0), MakeSpan(0, 9, 15)), nullptr));
    doc.Tasks().Insert(Task("Post", MakeTime(1, 10, 1996), CTask::Normal));
    doc.Tasks().Insert(Task("Call", MakeTime(10, 10, 1996), CTask::Normal));
    QString out;
    QTextStream stream(&out);
    // Ten days from 1 October reach the 10th, which brings in the second task with its longer
    // date.
    WriteAgenda(doc, MakeTime(1, 10, 1996), 10, MakeTime(1, 10, 1996), stream);
    stream.flush();
    // The times are 12, 11 and 10 characters wide and are followed by 2, 3 and 4 spaces. The tasks
    // have their own column, set by the 9 characters of "10 Oct 96".
    EXPECT_EQ(out.toStdString(), "Tuesday 1 October 1996\n"
                                 "  9:00-9:15 AM  Standup\n"
                                 "  10:00 PM...   Night shift\n"
                                 "Wednesday 2 October 1996\n"
                                 "  ...6:00 AM    Night shift\n"
                                 "Tasks\n"
                                 "  1 Oct 96   Post\n"
                                 "  10 Oct 96  Call\n");
}

// A planner's text cannot drive the terminal: control characters other than the line break, and marks that
// turn the text's direction, are shown as escapes, in events and tasks alike.
TEST(AgendaText, ControlCharactersAreWrittenAsVisibleEscapes) {
    ScopedTestClock clock(MakeTime(27, 9, 1996, 10, 30));
    CTessarineDoc doc;
    const QString title = QStringLiteral("\x1b]0;owned\x07Lunch\x1b[2J");
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Event(title, 27, 9, 1996), nullptr));
    // A lone carriage return is escaped, while the pair with a line feed counts as a line break.
    // The accented letter is ordinary text and must come through unchanged.
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(
        Event(QStringLiteral("a\rb\r\nc\x7f\u009b2J\u00e9"), 28, 9, 1996), nullptr));
    doc.Tasks().Insert(Task(QStringLiteral("Pay\x1b[31m"), MakeTime(27, 9, 1996), CTask::Normal));
    doc.Tasks().Insert(
        Task(QStringLiteral("Refund \u202Egnp.exe\u2066"), MakeTime(27, 9, 1996), CTask::Normal));
    QString out;
    QTextStream stream(&out);
    WriteAgenda(doc, MakeTime(27, 9, 1996), 2, MakeTime(27, 9, 1996), stream);
    stream.flush();
    // The doubled backslashes stand for single ones: the output holds the escape as readable
    // characters, not the control character.
    EXPECT_EQ(out, QStringLiteral("Friday 27 September 1996\n"
                                  "  \\x1B]0;owned\\x07Lunch\\x1B[2J\n"
                                  "Saturday 28 September 1996\n"
                                  "  a\\x0Db\n"
                                  "    c\\x7F\\x9B2J\u00e9\n"
                                  "Tasks\n"
                                  "  27 Sep 96  Pay\\x1B[31m\n"
                                  "  27 Sep 96  Refund \\u202Egnp.exe\\u2066\n"));
}

TEST(AgendaDate, IsoOrThePlannersOwnForms) {
    const TimeValue today = MakeTime(27, 9, 1996);
    // The clock stands later than the start of the day, so "today" must give the day itself and
    // not the current time.
    ScopedTestClock clock(today + 3600);
    // Spaces around a date are ignored. A day that does not exist, such as 30 February, and days
    // outside 1980 to 2030 give kNoDate. So does empty text, although RunAgenda takes an empty
    // start as today.
    const struct {
        const char* text;
        TimeValue date;
    } cases[] = {
        {"1996-09-30", MakeTime(30, 9, 1996)},
        {" 2030-12-31 ", MakeTime(31, 12, 2030)},
        {"today", today},
        {"1996-02-30", kNoDate},
        {"1979-12-31", kNoDate},
        {"2031-01-01", kNoDate},
        {"", kNoDate},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAgendaDate(c.text, today), c.date) << c.text;
}

// The agenda lists, day by day, just the events whose day test passes, in the order of their times: for
// plain, timed and untimed events, ones spanning days and the range's ends, and series of every kind.
TEST(AgendaDays, ListEachEventOnTheDaysItOccursOn) {
    ScopedTestClock clock(MakeTime(1, 3, 2027));
    CTessarineDoc doc;
    auto& diary = doc.Diary();
    auto add = [&](DiaryEventFields f) { diary.Insert(std::make_unique<CDiaryEvent>(f, nullptr)); };
    // Without an until date the series has no end.
    auto series = [&](DiaryEventFields f, int unit, int count, TimeValue until = kNoDate) {
        diary.Insert(std::make_unique<CRepeatingEvent>(f, Interval::FromUnit(unit, count), until, nullptr));
    };
    add(Event("Plain", 3, 3, 2027));
    add(Event("Timed", 3, 3, 2027, MakeSpan(0, 8, 0), MakeSpan(0, 9, 0)));
    // Starts before the range and ends at 02:00 on 2 March, so it is met on the range's first two
    // days without its start being seen.
    DiaryEventFields across = Event("Across", 27, 2, 2027, MakeSpan(0, 22, 0), MakeSpan(0, 2, 0));
    across.endDate = MakeTime(2, 3, 2027);
    add(across);
    DiaryEventFields week = Event("Week", 10, 3, 2027);
    week.endDate = MakeTime(16, 3, 2027);
    add(week);
    // Begins inside the range and ends after it, so it shows on 29, 30 and 31 March.
    DiaryEventFields pastEnd = Event("PastEnd", 29, 3, 2027);
    pastEnd.endDate = MakeTime(5, 4, 2027);
    add(pastEnd);
    // This and the next event lie one day outside either end of the range, 28 February and 1
    // April.
    add(Event("Before", 28, 2, 2027));
    add(Event("After", 1, 4, 2027));
    // Every second day from 25 February gives 1, 3, 5, 7, 9 and 11 March; the end date of the 12th
    // is not itself a day of the series.
    series(Event("Daily", 25, 2, 2027, MakeSpan(0, 7, 0)), kUnitDay, 2, MakeTime(12, 3, 2027));
    series(Event("Weekly", 5, 1, 2027, MakeSpan(0, 18, 0), MakeSpan(0, 19, 0)), kUnitWeek, 1);
    series(Event("Monthly", 31, 1, 2027), kUnitMonth, 1);
    // Every five hours from 00:30 gives several occurrences a day. The expected list has one line
    // per event and day, so the agenda must not repeat it.
    series(Event("Hourly", 20, 3, 2027, MakeSpan(0, 0, 30), MakeSpan(0, 1, 0)), kUnitHour, 5,
           MakeTime(22, 3, 2027));
    // Each occurrence spans a night from Saturday to Sunday, so every week must show it on two
    // days.
    DiaryEventFields twoDays = Event("TwoDays", 27, 2, 2027, MakeSpan(0, 20, 0), MakeSpan(0, 10, 0));
    twoDays.endDate = MakeTime(28, 2, 2027);
    series(twoDays, kUnitWeek, 1);
    const TimeValue from = MakeTime(1, 3, 2027);
    constexpr int kDays = 31;

    // What each day shows, by the day test alone: the events whose test passes, by time, then store order.
    QStringList expected;
    for (int d = 0; d < kDays; ++d) {
        const TimeValue day = PlusDays(from, d), next = PlusDays(day, 1);
        std::vector<std::pair<int, QString>> shown;
        for (int i = 0; i < diary.size(); ++i) {
            const CDiaryEvent* event = diary.EventAt(i);
            // Asks each event about each day in turn, which is slow but does not depend on how
            // WriteAgenda finds its events.
            if (event->OccursBetween(day, next))
                shown.emplace_back(event->GetDayText(day).minutes, event->Description());
        }
        // The sort must be stable: events with equal minutes, such as the untimed ones, have to
        // stay in store order.
        std::stable_sort(shown.begin(), shown.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [minutes, description] : shown)
            expected << FormatDate(day, kDateFormLong) + QStringLiteral(": ") + description;
    }
    QString out;
    QTextStream stream(&out);
    WriteAgenda(doc, from, kDays, from, stream);
    stream.flush();
    QStringList listed;
    QString heading;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        // Lines without an indent are day headings; the others belong to the heading above. Only
        // the last word of a line is kept, so the descriptions in this test must be single words.
        if (!line.startsWith(u' '))
            heading = line;
        else
            listed << heading + QStringLiteral(": ") + line.split(u' ', Qt::SkipEmptyParts).last();
    }
    EXPECT_EQ(listed, expected);
    // Guards against a match between two lists that are empty or nearly so.
    EXPECT_GT(expected.size(), 30) << "the events fall on many days";
    for (const char* never : {"Before", "After"})
        EXPECT_FALSE(out.contains(never)) << never;
}

} // namespace
