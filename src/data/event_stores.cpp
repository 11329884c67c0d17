#include "data/event_stores.h"

#include "data/reminder_queue.h"
#include "data/task.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

CDiaryEvent* EventStore::EventAt(int index) const {
    return static_cast<CDiaryEvent*>(at(index));
}

bool EventStore::IsStored(const CItem& item) const {
    return !static_cast<const CDiaryEvent&>(item).IsTransient();
}

void EventStore::OnInserted(CItem& item) {
    if (queue_)
        queue_->Insert(static_cast<CDiaryEvent&>(item).Reminder());
}

void EventStore::OnInsertedAll(const std::vector<CItem*>& added) {
    if (!queue_)
        return;
    std::vector<CReminder*> reminders;
    reminders.reserve(added.size());
    for (CItem* item : added)
        reminders.push_back(static_cast<CDiaryEvent&>(*item).Reminder());
    queue_->InsertAll(reminders);
}

void EventStore::OnRemoving(CItem& item) {
    if (const CReminder* reminder = static_cast<CDiaryEvent&>(item).Reminder(); queue_ && reminder)
        queue_->Remove(reminder);
}

void EventStore::OnClearing() {
    if (!queue_)
        return;
    std::unordered_set<const CReminder*> reminders;
    for (const auto& item : items_) {
        if (const CReminder* reminder = static_cast<const CDiaryEvent&>(*item).Reminder())
            reminders.insert(reminder);
    }
    queue_->RemoveAll(reminders);
}

bool DiaryStore::Accepts(const CItem& item) const {
    return dynamic_cast<const CDiaryEvent*>(&item) && !dynamic_cast<const CTask*>(&item);
}

void DiaryStore::RemoveThemeEntries() {
    const auto gone =
        std::stable_partition(items_.begin(), items_.end(), [](const std::unique_ptr<CItem>& item) {
            return !static_cast<const CDiaryEvent&>(*item).IsTransient();
        });
    for (auto it = gone; it != items_.end(); ++it)
        OnRemoving(**it);
    items_.erase(gone, items_.end());
}

bool DiaryStore::Precedes(const CItem& a, const CItem& b) const {
    return static_cast<const CDiaryEvent&>(a).CompareEnd(static_cast<const CDiaryEvent&>(b)) > 0;
}

void DiaryStore::Sort(Items::iterator first, Items::iterator last) const {
    SortByKey(
        first, last, [](const CItem& item) { return static_cast<const CDiaryEvent&>(item).End(); },
        std::greater<TimeValue>());
}

bool TaskStore::Accepts(const CItem& item) const {
    return dynamic_cast<const CTask*>(&item) != nullptr;
}

CTask* TaskStore::TaskAt(int index) const {
    return static_cast<CTask*>(at(index));
}

bool TaskStore::Precedes(const CItem& a, const CItem& b) const {
    return static_cast<const CTask&>(a).CompareEnd(static_cast<const CTask&>(b)) < 0;
}
