#pragma once

#include "datetime/time_value.h"

#include <unordered_set>
#include <vector>

class CReminder;

// The document's pending reminders, earliest due first; reminders due at the same time stay in the order
// they were queued. The queue only refers to reminders: their events own them.
class ReminderQueue {
public:
    // Queues a reminder that has a due time (one without is not queued) after those due at the same time.
    void Insert(CReminder* reminder);
    // Queues many reminders with one sort, as Insert would one by one in the order given.
    void InsertAll(const std::vector<CReminder*>& reminders);
    // Takes a reminder out of the queue (it survives); false when it was not queued.
    bool Remove(const CReminder* reminder);
    // Takes out every reminder of the set in one pass.
    void RemoveAll(const std::unordered_set<const CReminder*>& reminders);
    void Clear() { queue_.clear(); }

    CReminder* Head() const { return queue_.empty() ? nullptr : queue_.front(); }
    // The head when it is due at `now`, else none.
    CReminder* DueReminder(TimeValue now) const;
    bool Contains(const CReminder* reminder) const;

    int size() const { return static_cast<int>(queue_.size()); }
    bool empty() const { return queue_.empty(); }
    CReminder* at(int index) const { return queue_[static_cast<size_t>(index)]; }

private:
    std::vector<CReminder*> queue_;
};
