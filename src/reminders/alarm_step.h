#pragma once
// What an alarm or a notification's answer did to reminders, kept as one undoable step.
#include "datetime/time_value.h"

#include <vector>

class CReminder;
class CTessarineDoc;
class ReminderQueue;
class UndoHistory;

// A reminder's due time and whether it waits in the queue.
struct ReminderState {
    CReminder* reminder;
    TimeValue due;
    bool queued;

    bool operator==(const ReminderState&) const = default;
};

// How `reminder` stands in `document` now.
ReminderState StateOf(const CTessarineDoc& document, CReminder& reminder);

// The reminders at the head of the queue that are due at `now`, as they stand.
std::vector<ReminderState> DueStates(const ReminderQueue& queue, TimeValue now);

// Pushes onto `history` (when there is one) the step that holds what happened to the reminders of
// `before` since (snoozed, moved on or dismissed), to take it back and make it again. Reminders left as
// they were are not part of it.
void RecordAlarmStep(UndoHistory* history, CTessarineDoc& document, std::vector<ReminderState> before);
