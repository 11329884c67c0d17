/*
 * Checks ReminderCursor, which works on the head of a queue ordered by due time: what is current,
 * how many are due at a given time, and where a removed reminder goes when put back. Times are
 * passed in, so no test clock is needed.
 */
#include "alarm_test_support.h"
#include "reminders/reminder_cursor.h"

#include <gtest/gtest.h>

namespace {

const TimeValue k10am = MakeTime(3, 6, 1996, 10, 0);

TEST(ReminderCursor, EmptyQueueHasNothingDue) {
    ReminderQueue queue;
    ReminderCursor cursor(queue);
    EXPECT_EQ(cursor.Current(), nullptr);
    EXPECT_FALSE(cursor.AnotherDue(k10am));
    EXPECT_EQ(cursor.CountDue(k10am), 0);
    cursor.RemoveCurrent(); // harmless on an empty queue
    EXPECT_EQ(cursor.Current(), nullptr);
}

TEST(ReminderCursor, CountsConsecutiveDueRemindersFromTheHead) {
    CTessarineDoc doc;
    CReminder* a = AddEvent(doc, "a", k10am, 10); // due 09:50
    CReminder* b = AddEvent(doc, "b", k10am, 5);  // due 09:55
    AddEvent(doc, "c", k10am + 3600, 0);          // due 11:00
    ReminderCursor cursor(doc.Reminders());
    EXPECT_EQ(cursor.Current(), a);
    EXPECT_EQ(cursor.CountDue(k10am), 2);
    EXPECT_TRUE(cursor.AnotherDue(k10am));
    // One second before 09:55, when the second reminder falls due.
    EXPECT_FALSE(cursor.AnotherDue(k10am - 5 * 60 - 1)); // b not yet due
    // At 09:49 even the first reminder is still a minute away.
    EXPECT_EQ(cursor.CountDue(k10am - 11 * 60), 0);

    cursor.RemoveCurrent();
    EXPECT_EQ(cursor.Current(), b);
    EXPECT_FALSE(cursor.AnotherDue(k10am));
    EXPECT_EQ(a->Due(), k10am - 600); // the record survives, unchanged
    // Now due at 12:00, behind the one at 11:00, so it goes back in at the end, index 2.
    a->SetDue(k10am + 7200);
    cursor.Reinsert(a);
    EXPECT_EQ(cursor.Current(), b);
    EXPECT_EQ(doc.Reminders().at(2), a);
}

TEST(ReminderCursor, EqualDueTimesKeepInsertionOrder) {
    CTessarineDoc doc;
    CReminder* first = AddEvent(doc, "first", k10am, 0);
    CReminder* second = AddEvent(doc, "second", k10am, 0);
    ReminderCursor cursor(doc.Reminders());
    EXPECT_EQ(cursor.Current(), first);
    // Reinserting with the same due time puts it after the one already there.
    cursor.RemoveCurrent();
    cursor.Reinsert(first);
    EXPECT_EQ(cursor.Current(), second);
}

// Reinsert drops a reminder whose due time is kNoDate, which is how a cleared one leaves the
// queue.
TEST(ReminderCursor, ReinsertKeepsAReminderWithoutDueTimeOut) {
    CTessarineDoc doc;
    CReminder* a = AddEvent(doc, "a", k10am, 0);
    ReminderCursor cursor(doc.Reminders());
    cursor.RemoveCurrent();
    a->SetDue(kNoDate);
    cursor.Reinsert(a);
    EXPECT_EQ(cursor.Current(), nullptr);
    EXPECT_TRUE(doc.Reminders().empty());
}

} // namespace
