/*
 * Keeps a pointer to the queue's head that is re-read at construction and after each change made
 * through this class; the due checks ask the queue itself.
 */
#include "reminders/reminder_cursor.h"

#include "data/reminder.h"
#include "data/reminder_queue.h"

ReminderCursor::ReminderCursor(ReminderQueue& queue) : queue_(queue) {
    ReadHead();
}

bool ReminderCursor::AnotherDue(TimeValue now) const {
    // The size is checked first so that at(1) is not asked of a shorter queue.
    return current_ && queue_.size() >= 2 && queue_.at(1) && queue_.at(1)->IsDue(now);
}

int ReminderCursor::CountDue(TimeValue now) const {
    int count = 0;
    while (count < queue_.size() && queue_.at(count) && queue_.at(count)->IsDue(now))
        ++count;
    return count;
}

void ReminderCursor::RemoveCurrent() {
    if (current_)
        queue_.Remove(current_);
    ReadHead();
}

void ReminderCursor::Reinsert(CReminder* reminder) {
    queue_.Insert(reminder);
    ReadHead();
}

void ReminderCursor::ReadHead() {
    current_ = queue_.Head();
}
