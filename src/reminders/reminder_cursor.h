#pragma once
// A short-lived walk over the document's reminder queue for one alarm: it always stands at the queue's
// head and re-reads it after every change, so the alarm sees reminders in due order as they move.
#include "datetime/time_value.h"

class CReminder;
class ReminderQueue;

class ReminderCursor {
public:
    explicit ReminderCursor(ReminderQueue& queue);

    // The reminder at the head, or none.
    CReminder* Current() const { return current_; }
    // True when a second reminder after the head is due at `now` as well.
    bool AnotherDue(TimeValue now) const;
    // How many reminders from the head on are due at `now`, stopping at the first that is not.
    int CountDue(TimeValue now) const;
    // Takes the head out of the queue (the reminder survives).
    void RemoveCurrent();
    // Puts a reminder back in due order (one without a due time stays out).
    void Reinsert(CReminder* reminder);

private:
    void ReadHead();

    ReminderQueue& queue_;
    CReminder* current_ = nullptr;
};
