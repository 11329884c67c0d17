#pragma once

#include "data/item_store.h"

class CDiaryEvent;
class CTask;
class ReminderQueue;

// A store of events and tasks: queues the reminders of its records with the document's reminder queue
// while they are held, and never writes transient records.
class EventStore : public ItemStore {
public:
    void SetReminderQueue(ReminderQueue* queue) { queue_ = queue; }
    ReminderQueue* GetReminderQueue() const { return queue_; }
    CDiaryEvent* EventAt(int index) const;

    // A bare event takes about 100 bytes in memory: a million of them (a diary of fifty events a day for
    // fifty years) stay within 100 MB.
    static constexpr int kMaxEvents = 1000000;

protected:
    EventStore() : ItemStore(2, kMaxEvents) {}
    bool IsStored(const CItem& item) const override;
    void OnInserted(CItem& item) override;
    void OnInsertedAll(const std::vector<CItem*>& added) override;
    void OnRemoving(CItem& item) override;
    void OnClearing() override;

private:
    ReminderQueue* queue_ = nullptr;
};

// The Diary's events and repeating events, latest end first; among equal ends the newest comes last.
class DiaryStore : public EventStore {
public:
    bool Accepts(const CItem& item) const override;
    // Removes and destroys every transient record (the diary theme and national holiday entries); the
    // user's own events keep their order.
    void RemoveThemeEntries();

protected:
    bool Precedes(const CItem& a, const CItem& b) const override;
    void Sort(Items::iterator first, Items::iterator last) const override;
};

// The tasks: dated before undated, earlier due dates first, then by priority, Highest first.
class TaskStore : public EventStore {
public:
    bool Accepts(const CItem& item) const override;
    CTask* TaskAt(int index) const;

protected:
    bool Precedes(const CItem& a, const CItem& b) const override;
};
