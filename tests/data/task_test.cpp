/*
 * Checks tasks as values and as stored records: the wording of their status, their agenda line and
 * clipboard text, their order in a store, their conversion to and from text and diary events, and
 * the bytes they are written as. Tasks come mostly from one helper, and the methods that depend on
 * the day get it as an argument, so the expected counts of days are fixed. Clipboard text takes no
 * day, so the test that compares it in full sets a test clock first.
 */
#include "data/event_stores.h"
#include "data/task.h"
#include "datetime/clock.h"
#include "record_test_support.h"
#include "support/translation_marks.h"

#include <gtest/gtest.h>

using namespace testing_records;

namespace {

// Passing kNoDate as due makes a task without a due date. Fields not set here keep the defaults of
// DiaryEventFields.
std::unique_ptr<CTask> Task(const char* text, TimeValue due, qint8 priority, bool completed = false) {
    DiaryEventFields f;
    f.description = text;
    f.date = due;
    f.priority = priority;
    return std::make_unique<CTask>(f, completed);
}

// At takes the day before the month. Cases step away from this moment by whole days, or by seconds
// to stay within the day.
const TimeValue kToday = At(10, 10, 1996);

// Only an open task with a past due day counts as overdue: the completed one five days late gives
// 0 and keeps just its priority. Normal priority is not named, and when neither part applies the
// suffix is empty, without parentheses.
TEST(TaskTest, StatusSuffix) {
    struct Case {
        TimeValue due;
        qint8 priority;
        bool completed;
        int overdue;
        const char* suffix;
    } const cases[] = {
        {kToday - 3 * kSecondsPerDay, CTask::High, false, 3, " (High Priority, 3 days overdue)"},
        {kToday - kSecondsPerDay, CTask::Normal, false, 1, " (1 day overdue)"},
        {kToday - 5 * kSecondsPerDay, CTask::Low, true, 0, " (Low Priority)"},
        {kToday, CTask::Normal, false, 0, ""},
        {kNoDate, CTask::Highest, false, 0, " (Highest Priority)"},
        {kToday + kSecondsPerDay, CTask::Lowest, false, 0, " (Lowest Priority)"},
    };
    for (const Case& c : cases) {
        const auto task = Task("Report", c.due, c.priority, c.completed);
        EXPECT_EQ(task->DaysOverdue(kToday), c.overdue) << c.suffix;
        EXPECT_EQ(task->StatusSuffix(kToday), QString::fromUtf8(c.suffix));
    }
}

// The words of the suffix come through the translation; the count stays a number.
TEST(TaskTest, TheStatusSuffixIsTranslated) {
    const MarkingTranslator marks;
    // One and three days need the singular and the plural wording, so both forms are seen to pass
    // through the translation.
    for (const int days : {1, 3}) {
        const auto task = Task("Report", kToday - days * kSecondsPerDay, CTask::High);
        const QString suffix = task->StatusSuffix(kToday);
        EXPECT_EQ(suffix.count(kMark), 2) << suffix.toStdString(); // the priority and the days
    }
}

// The Tasks pages say when an open task is due today; the agenda and the clipboard leave it as it was.
TEST(TaskTest, AnOpenTaskDueTodaySaysSoWhereAsked) {
    // The time of day must not matter: 17 hours after kToday is still due today. A completed task
    // gets no mark, and an overdue one keeps its count of days instead.
    const struct {
        TimeValue due;
        qint8 priority;
        bool completed;
        const char* marked;
    } cases[] = {
        {kToday, CTask::Normal, false, " (due today)"},
        {kToday + 3600 * 17, CTask::High, false, " (High Priority, due today)"},
        {kToday, CTask::Normal, true, ""},
        {kToday + kSecondsPerDay, CTask::Normal, false, ""},
        {kToday - kSecondsPerDay, CTask::Low, false, " (Low Priority, 1 day overdue)"},
    };
    for (const auto& c : cases) {
        const auto task = Task("Report", c.due, c.priority, c.completed);
        EXPECT_EQ(task->StatusSuffix(kToday, CTask::DueToday::Marked), QString::fromUtf8(c.marked))
            << c.marked;
        // endsInTab is a flag of its own: it is set for a dated task even though the text ends
        // with the suffix.
        const DayLineText line = task->DayLine(kToday, CTask::DueToday::Marked);
        EXPECT_TRUE(line.text.endsWith(QString::fromUtf8(c.marked)));
        EXPECT_TRUE(line.endsInTab);
    }
    // Without the DueToday argument the mark is left out, so existing callers see no change.
    const auto today = Task("Report", kToday, CTask::Normal, false);
    EXPECT_EQ(today->StatusSuffix(kToday), QString());
    EXPECT_FALSE(today->CopyAsText().contains(QStringLiteral("due today")));
}

TEST(TaskTest, DayLineAndClipboardText) {
    EnglishNames english;
    // CopyAsText reads the current time itself, so the clock has to be set before it is called.
    // From 27 September to 10 October is 3 + 10 = 13 days, and the extra hour must not alter that.
    ScopedTestClock clock(kToday + 3600);
    const auto dated = Task("Buy milk\nand bread", At(27, 9, 1996), CTask::High);
    DayLineText line = dated->GetDayText(kToday);
    EXPECT_EQ(line.minutes, 0);
    EXPECT_EQ(line.text, "Sep 27, 96\t Buy milk\nand bread (High Priority, 13 days overdue)");
    EXPECT_TRUE(line.endsInTab);
    EXPECT_EQ(dated->CopyAsText(),
              "Friday 27 September 1996\r\nBuy milk\r\nand bread (High Priority, 13 days overdue)\r\n");

    // Without a due date the agenda line has no date column and no tab, and the clipboard text has
    // no heading line.
    const auto undated = Task("Call", kNoDate, CTask::Normal);
    line = undated->GetDayText(kToday);
    EXPECT_EQ(line.minutes, 0);
    EXPECT_EQ(line.text, "Call");
    EXPECT_FALSE(line.endsInTab);
    EXPECT_EQ(undated->CopyAsText(), "Call\r\n");
}

// Due day decides first, then the higher priority, and equal tasks stay as inserted. So "late"
// follows the tasks of 1 October despite its highest priority, and undated tasks come after all
// dated ones.
TEST(TaskTest, StoreOrder) {
    // Inserted in this order; the store's order follows.
    TaskStore store;
    store.Insert(Task("low undated", kNoDate, CTask::Low));
    store.Insert(Task("highest undated", kNoDate, CTask::Highest));
    store.Insert(Task("late", At(20, 10, 1996), CTask::Highest));
    store.Insert(Task("early normal", At(1, 10, 1996), CTask::Normal));
    store.Insert(Task("early high", At(1, 10, 1996), CTask::High));
    store.Insert(Task("early normal 2", At(1, 10, 1996), CTask::Normal));
    store.Insert(Task("normal undated", kNoDate, CTask::Normal));
    QStringList order;
    for (int i = 0; i < store.size(); ++i)
        order << store.TaskAt(i)->Description();
    EXPECT_EQ(order, QStringList({"early high", "early normal", "early normal 2", "late", "highest undated",
                                  "normal undated", "low undated"}));
}

TEST(TaskTest, Conversions) {
    // Empty text gives no task at all, so a caller must check the result before using it.
    EXPECT_EQ(CTask::FromText(""), nullptr);
    const auto pasted = CTask::FromText("Pasted");
    EXPECT_EQ(pasted->Description(), "Pasted");
    EXPECT_FALSE(pasted->HasDueDate());
    EXPECT_EQ(pasted->Priority(), CTask::Normal);

    DiaryEventFields f;
    f.description = "Dentist";
    f.date = At(27, 9, 1996);
    f.startTime = MakeSpan(0, 9, 0);
    const CDiaryEvent event(f, nullptr);
    // The task takes over the day but not the 9:00 start, so the event made from it again is
    // untimed.
    const auto task = CTask::FromDiaryEvent(event);
    EXPECT_EQ(task->DueDate(), At(27, 9, 1996));
    EXPECT_FALSE(task->IsCompleted());

    // The argument is only a fallback day: a task with a due date keeps its own, while the undated
    // one lands on the given day, with the 600 seconds cut off.
    const auto back = task->ToDiaryEvent(At(1, 1, 1997));
    EXPECT_EQ(back->Start(), At(27, 9, 1996));
    EXPECT_FALSE(back->IsTimed());
    EXPECT_EQ(pasted->ToDiaryEvent(At(1, 1, 1997) + 600)->Start(), At(1, 1, 1997));
    // Clone gives null even for a complete task, so a copy cannot be had this way.
    EXPECT_EQ(task->Clone(), nullptr);
}

TEST(TaskRecordTest, PriorityAndCompletedBytes) {
    const auto task = Task("Tax", At(27, 9, 1996), CTask::Highest, true);
    // The first and last bytes are compared literally because a round trip alone would miss a
    // change made to the writer and the reader together, which would leave older records
    // unreadable.
    const QByteArray bytes = Written(*task);
    EXPECT_TRUE(bytes.startsWith(Hex("FF FF 00 00 05 00 43 54 61 73 6B 00 03 54 61 78 09 00")));
    EXPECT_TRUE(bytes.endsWith(Hex("02 FE 01")));
    const auto back = ReadBack<CTask>(bytes);
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->IsSameAs(*task));
    EXPECT_EQ(back->Priority(), CTask::Highest);
    EXPECT_TRUE(back->IsCompleted());
    // Changing completion alone must make the tasks differ, so IsSameAs has to compare it.
    back->SetCompleted(false);
    EXPECT_FALSE(back->IsSameAs(*task));
}

} // namespace
