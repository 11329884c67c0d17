#pragma once

#include "data/item_store.h"
#include "datetime/time_value.h"

#include <functional>
#include <vector>

class CDiaryEvent;
class CRepeatingEvent;
class CTask;
class ReminderQueue;

// Calls `visit` once for each day, from the midnight `from` to the midnight `to`, on which `event` occurs
// (a repeating event on any of its occurrences), earliest first: the days whose day test it passes.
void ForEachDayOf(const CDiaryEvent& event, TimeValue from, TimeValue to,
                  const std::function<void(TimeValue day)>& visit);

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
    DiaryStore();
    ~DiaryStore() override;
    bool Accepts(const CItem& item) const override;
    // Removes and destroys every transient record (the diary theme and national holiday entries); the
    // user's own events keep their order.
    void RemoveThemeEntries();

    // One flag for each of the `days` days from the midnight `from`: set when an event occurs on that day
    // (a repeating event on any of its occurrences). Theme and holiday entries count when `withTransient`
    // is set. Answered from an index by date that is built on first use after the store changes.
    std::vector<bool> DaysWithEvents(TimeValue from, int days, bool withTransient = true) const;

protected:
    bool Precedes(const CItem& a, const CItem& b) const override;
    void Sort(Items::iterator first, Items::iterator last) const override;
    void OnInserted(CItem& item) override;
    void OnInsertedAll(const std::vector<CItem*>& added) override;
    void OnRemoving(CItem& item) override;
    void OnClearing() override;

private:
    struct DateIndex;
    const DateIndex& Index() const;

    mutable std::unique_ptr<DateIndex> index_;
};

// The tasks: dated before undated, earlier due dates first, then by priority, Highest first.
class TaskStore : public EventStore {
public:
    bool Accepts(const CItem& item) const override;
    CTask* TaskAt(int index) const;

protected:
    bool Precedes(const CItem& a, const CItem& b) const override;
};
