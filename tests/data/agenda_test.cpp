#include "data/agenda.h"

#include "data/diary_event.h"
#include "data/repeating_event.h"
#include "data/task.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"

#include <QTemporaryDir>
#include <QTextStream>
#include <gtest/gtest.h>

#include <tuple>

namespace {

DiaryEventFields Event(const QString& text, int day, int month, int year, TimeSpan start = kNoTime,
                       TimeSpan end = kNoTime) {
    DiaryEventFields f;
    f.description = text;
    f.date = MakeTime(day, month, year);
    f.startTime = start;
    f.endTime = end;
    return f;
}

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
    QString path_ = dir_.filePath("planner.zmt");
    ScopedTestClock clock_{MakeTime(27, 9, 1996, 10, 30)};

    void SetUp() override {
        CTessarineDoc doc;
        auto& diary = doc.Diary();
        diary.Insert(std::make_unique<CDiaryEvent>(
            Event("Dentist", 27, 9, 1996, MakeSpan(0, 9, 0), MakeSpan(0, 10, 0)), nullptr));
        diary.Insert(std::make_unique<CDiaryEvent>(Event("Payday", 27, 9, 1996), nullptr));
        diary.Insert(std::make_unique<CDiaryEvent>(Event("Holiday\r\nby the sea", 28, 9, 1996), nullptr));
        diary.Insert(std::make_unique<CDiaryEvent>(Event("Too early", 25, 9, 1996), nullptr));
        diary.Insert(std::make_unique<CDiaryEvent>(Event("Too late", 1, 10, 1996), nullptr));
        // Weekly on Fridays from 6 September: one occurrence in the range.
        diary.Insert(std::make_unique<CRepeatingEvent>(Event("Choir", 6, 9, 1996, MakeSpan(0, 19, 30)),
                                                       Interval::FromUnit(kUnitWeek, 1), kNoDate, nullptr));
        auto& tasks = doc.Tasks();
        tasks.Insert(Task("Pay bills", MakeTime(26, 9, 1996), CTask::High));
        tasks.Insert(Task("Renew passport", MakeTime(20, 9, 1996), CTask::Normal));
        tasks.Insert(Task("Call Bob", MakeTime(29, 9, 1996), CTask::Normal));
        tasks.Insert(Task("Filed", MakeTime(28, 9, 1996), CTask::Normal, true));
        tasks.Insert(Task("Next month", MakeTime(10, 10, 1996), CTask::Low));
        tasks.Insert(Task("Someday", kNoDate, CTask::Normal));
        doc.SaveAs(path_);
    }

    int Run(const QString& from, const QString& days, QString& out, QString& err) {
        QTextStream o(&out), e(&err);
        const int code = RunAgenda(path_, from, days, o, e);
        o.flush();
        e.flush();
        return code;
    }
};

TEST_F(AgendaTest, PrintsDaysWithEventsInTimeOrderThenTasks) {
    QString out, err;
    ASSERT_EQ(Run("1996-09-26", "4", out, err), 0) << err.toStdString();
    EXPECT_EQ(out.toStdString(), "Friday 27 September 1996\n"
                                 "  Payday\n"
                                 "  9:00-10:00 AM  Dentist\n"
                                 "  7:30 PM Choir\n"
                                 "Saturday 28 September 1996\n"
                                 "  Holiday\n"
                                 "    by the sea\n"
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
    EXPECT_TRUE(out.contains("Tuesday 1 October 1996\n  Too late\n"));
    EXPECT_FALSE(out.contains("Too early"));
    EXPECT_EQ(out.count("Choir"), 1);
    EXPECT_FALSE(out.contains("Next month"));
    EXPECT_FALSE(out.contains("Filed"));
    EXPECT_FALSE(out.contains("Someday"));
}

TEST_F(AgendaTest, RepeatingEventsShowEveryOccurrence) {
    QString out, err;
    ASSERT_EQ(Run("1996-10-01", "28", out, err), 0);
    EXPECT_EQ(out.count("7:30 PM Choir"), 4);
    for (const char* day : {"Friday 4 October 1996", "Friday 11 October 1996", "Friday 18 October 1996",
                            "Friday 25 October 1996"})
        EXPECT_TRUE(out.contains(day)) << day;
}

TEST(AgendaNights, ARepeatCrossingMidnightShowsItsTimesOnEveryOccurrence) {
    CTessarineDoc doc;
    DiaryEventFields night = Event("Night watch", 1, 10, 1996, MakeSpan(0, 23, 0), MakeSpan(0, 1, 0));
    night.endDate = MakeTime(2, 10, 1996);
    doc.Diary().Insert(
        std::make_unique<CRepeatingEvent>(night, Interval::FromUnit(kUnitDay, 3), kNoDate, nullptr));
    QString out;
    QTextStream stream(&out);
    WriteAgenda(doc, MakeTime(10, 10, 1996), 2, MakeTime(1, 10, 1996), stream);
    stream.flush();
    EXPECT_EQ(out.toStdString(), "Thursday 10 October 1996\n"
                                 "  11:00 PM... Night watch\n"
                                 "Friday 11 October 1996\n"
                                 "  ...1:00 AM  Night watch\n");
}

TEST(AgendaEnds, TheCalendarsFirstAndLastDaysAreListed) {
    CTessarineDoc doc;
    for (const auto& [text, day, month, year] :
         {std::tuple{"New Year", 1, 1, 1980}, std::tuple{"Second", 2, 1, 1980},
          std::tuple{"Eve", 30, 12, 2030}, std::tuple{"Last", 31, 12, 2030}})
        doc.Diary().Insert(std::make_unique<CDiaryEvent>(Event(text, day, month, year), nullptr));
    doc.Tasks().Insert(Task("Last task", MakeTime(31, 12, 2030), CTask::Normal));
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
        WriteAgenda(doc, c.from, c.days, MakeTime(1, 1, 1980), stream);
        stream.flush();
        EXPECT_EQ(out.toStdString(), c.expected);
    }
}

TEST_F(AgendaTest, BadArgumentsAndFilesGiveAMessageAndExitCode1) {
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
    damaged.write(QByteArray("\x00\x00\x09\x00\x08"
                             "Calendar",
                             13));
    damaged.close();
    for (const auto& c : cases) {
        if (!c.file.isEmpty())
            path_ = dir_.filePath(c.file);
        QString out, err;
        EXPECT_EQ(Run(c.from, c.days, out, err), 1) << c.message.toStdString();
        EXPECT_TRUE(err.contains(c.message)) << err.toStdString();
        EXPECT_TRUE(out.isEmpty());
    }
}

// A planner's text cannot drive the terminal: control characters other than the line break are shown as
// escapes, in events and tasks alike.
TEST(AgendaText, ControlCharactersAreWrittenAsVisibleEscapes) {
    ScopedTestClock clock(MakeTime(27, 9, 1996, 10, 30));
    CTessarineDoc doc;
    const QString title = QStringLiteral("\x1b]0;owned\x07Lunch\x1b[2J");
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(Event(title, 27, 9, 1996), nullptr));
    doc.Diary().Insert(std::make_unique<CDiaryEvent>(
        Event(QStringLiteral("a\rb\r\nc\x7f\u009b2J\u00e9"), 28, 9, 1996), nullptr));
    doc.Tasks().Insert(Task(QStringLiteral("Pay\x1b[31m"), MakeTime(27, 9, 1996), CTask::Normal));
    QString out;
    QTextStream stream(&out);
    WriteAgenda(doc, MakeTime(27, 9, 1996), 2, MakeTime(27, 9, 1996), stream);
    stream.flush();
    EXPECT_EQ(out, QStringLiteral("Friday 27 September 1996\n"
                                  "  \\x1B]0;owned\\x07Lunch\\x1B[2J\n"
                                  "Saturday 28 September 1996\n"
                                  "  a\\x0Db\n"
                                  "    c\\x7F\\x9B2J\u00e9\n"
                                  "Tasks\n"
                                  "  27 Sep 96  Pay\\x1B[31m\n"));
}

TEST(AgendaDate, IsoOrThePlannersOwnForms) {
    const TimeValue today = MakeTime(27, 9, 1996);
    ScopedTestClock clock(today + 3600);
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

} // namespace
