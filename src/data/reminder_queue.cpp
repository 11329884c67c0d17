/*
 * Keeps pointers to pending reminders sorted by due time, so the head alone tells whether an alert
 * is due. The order is set when a reminder is queued and is not updated afterwards. A reminder
 * whose due time changes therefore has to be removed and inserted again, or later insertions
 * search a list that is out of order.
 */
#include "data/reminder_queue.h"

#include "data/reminder.h"
#include "data/time_key_sort.h"

#include <algorithm>
#include <utility>

namespace {

bool DueBefore(TimeValue due, const CReminder* reminder) {
    return due < reminder->Due();
}

} // namespace

void ReminderQueue::Insert(CReminder* reminder) {
    if (!reminder || reminder->Due() == kNoDate)
        return;
    const TimeValue due = reminder->Due();
    // Appending is enough when nothing queued is due later. Otherwise upper_bound finds the place
    // after equal times: 20 put into 10, 20, 20, 30 goes just before 30.
    if (queue_.empty() || queue_.back()->Due() <= due) {
        queue_.push_back(reminder);
        return;
    }
    queue_.insert(std::upper_bound(queue_.begin(), queue_.end(), due, DueBefore), reminder);
}

void ReminderQueue::InsertAll(const std::vector<CReminder*>& reminders) {
    // The new ones sorted alone by their due times side by side, then merged: stable both times, as if
    // queued one by one.
    std::vector<std::pair<std::uint32_t, CReminder*>> added;
    added.reserve(reminders.size());
    for (CReminder* reminder : reminders) {
        if (reminder && reminder->Due() != kNoDate)
            added.emplace_back(EarliestFirst(reminder->Due()), reminder);
    }
    const auto earlier = [](const auto& a, const auto& b) { return a.first < b.first; };
    if (!std::is_sorted(added.begin(), added.end(), earlier))
        SortByTimeKey(added);
    // Kept as an offset, since growing the vector invalidates iterators.
    const auto held = static_cast<std::ptrdiff_t>(queue_.size());
    queue_.reserve(queue_.size() + added.size());
    for (const auto& [due, reminder] : added)
        queue_.push_back(reminder);
    // On equal due times the merge puts the first range ahead, so reminders already queued stay
    // before the new ones.
    std::inplace_merge(queue_.begin(), queue_.begin() + held, queue_.end(),
                       [](const CReminder* a, const CReminder* b) { return a->Due() < b->Due(); });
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
    // A single pass with set lookups avoids searching the queue once for each reminder.
    std::erase_if(queue_, [&](const CReminder* r) { return reminders.count(r) != 0; });
}

CReminder* ReminderQueue::DueReminder(TimeValue now) const {
    CReminder* head = Head();
    return head && head->IsDue(now) ? head : nullptr;
}

bool ReminderQueue::Contains(const CReminder* reminder) const {
    return std::find(queue_.begin(), queue_.end(), reminder) != queue_.end();
}
