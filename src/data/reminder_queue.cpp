#include "data/reminder_queue.h"

#include "data/reminder.h"

#include <algorithm>

namespace {

bool DueBefore(TimeValue due, const CReminder* reminder) {
    return due < reminder->Due();
}

} // namespace

void ReminderQueue::Insert(CReminder* reminder) {
    if (!reminder || reminder->Due() == kNoDate)
        return;
    const TimeValue due = reminder->Due();
    if (queue_.empty() || queue_.back()->Due() <= due) {
        queue_.push_back(reminder);
        return;
    }
    queue_.insert(std::upper_bound(queue_.begin(), queue_.end(), due, DueBefore), reminder);
}

bool ReminderQueue::Remove(const CReminder* reminder) {
    // The due time may have changed since the reminder was queued, so look it up by identity.
    const auto found = std::find(queue_.begin(), queue_.end(), reminder);
    if (found == queue_.end())
        return false;
    queue_.erase(found);
    return true;
}

void ReminderQueue::RemoveAll(const std::unordered_set<const CReminder*>& reminders) {
    if (reminders.empty())
        return;
    std::erase_if(queue_, [&](const CReminder* r) { return reminders.count(r) != 0; });
}

CReminder* ReminderQueue::DueReminder(TimeValue now) const {
    CReminder* head = Head();
    return head && head->IsDue(now) ? head : nullptr;
}

bool ReminderQueue::Contains(const CReminder* reminder) const {
    return std::find(queue_.begin(), queue_.end(), reminder) != queue_.end();
}
