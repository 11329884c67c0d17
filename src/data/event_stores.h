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

protected:
    EventStore() : ItemStore(2) {}
    bool IsStored(const CItem& item) const override;
    void OnInserted(CItem& item) override;
    void OnRemoving(CItem& item) override;
    void OnClearing() override;

private:
    ReminderQueue* queue_ = nullptr;
};

// The Diary's events and repeating events, latest end first; among equal ends the newest comes last.
class DiaryStore : public EventStore {
public:
    bool Accepts(const CItem& item) const override;

protected:
    bool Precedes(const CItem& a, const CItem& b) const override;
};

// The tasks: dated before undated, earlier due dates first, then by priority, Highest first.
class TaskStore : public EventStore {
public:
    bool Accepts(const CItem& item) const override;
    CTask* TaskAt(int index) const;

protected:
    bool Precedes(const CItem& a, const CItem& b) const override;
};
