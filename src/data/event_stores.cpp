#include "data/event_stores.h"

#include "data/reminder_queue.h"
#include "data/repeating_event.h"
#include "data/task.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

namespace {

// Events longer than this are few; they are kept apart, so that the others can be found by their start.
constexpr qint64 kShortSpan = 7 * qint64(kSecondsPerDay);

// Calls `visit` with each day from the midnight `from` up to `to` on which a stretch from `start` to `end`
// falls as an event's day test counts it: the days it overlaps, and the day at whose midnight it starts
// even when it is empty.
template <class Visit>
void ForEachDayOfStretch(TimeValue start, TimeValue end, qint64 from, qint64 to, Visit visit) {
    for (qint64 day = std::max<qint64>(DateOf(start), from); day < to; day += kSecondsPerDay) {
        if (!((start < day + kSecondsPerDay && end > day) || start == day))
            break; // every later day lies past the end too
        visit(day);
    }
}

// Sets the flags of the days from `from` on which a stretch from `start` to `end` falls. Returns how many
// flags it set that were clear.
int MarkDays(TimeValue start, TimeValue end, TimeValue from, std::vector<bool>& marks) {
    const qint64 to = qint64(from) + qint64(marks.size()) * kSecondsPerDay;
    int set = 0;
    ForEachDayOfStretch(start, end, from, to, [&](qint64 day) {
        const size_t i = size_t((day - from) / kSecondsPerDay);
        if (!marks[i]) {
            marks[i] = true;
            ++set;
        }
    });
    return set;
}

// The end of the occurrence of `series` that starts at `start`.
TimeValue OccurrenceEnd(const CRepeatingEvent& series, TimeValue start) {
    return TimeValue(std::min<qint64>(qint64(start) + series.Duration(), kEndOfTime));
}

} // namespace

// The events by date: plain events of up to a week by their start, longer ones and repeating ones apart.
struct DiaryStore::DateIndex {
    struct Entry {
        TimeValue start;
        TimeValue end; // a series' last occurrence's end
        const CDiaryEvent* event;
    };
    std::vector<Entry> byStart;
    std::vector<Entry> longer;
    std::vector<Entry> series; // by start
};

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

DiaryStore::DiaryStore() = default;
DiaryStore::~DiaryStore() = default;

bool DiaryStore::Accepts(const CItem& item) const {
    return item.Kind() == ItemKind::DiaryEvent || item.Kind() == ItemKind::RepeatingEvent;
}

void DiaryStore::RemoveThemeEntries() {
    const auto gone =
        std::stable_partition(items_.begin(), items_.end(), [](const std::unique_ptr<CItem>& item) {
            return !static_cast<const CDiaryEvent&>(*item).IsTransient();
        });
    for (auto it = gone; it != items_.end(); ++it)
        OnRemoving(**it);
    items_.erase(gone, items_.end());
    NoteChanged();
}

bool DiaryStore::Precedes(const CItem& a, const CItem& b) const {
    return static_cast<const CDiaryEvent&>(a).CompareEnd(static_cast<const CDiaryEvent&>(b)) > 0;
}

void DiaryStore::Sort(Items::iterator first, Items::iterator last) const {
    SortByTimeKey(first, last,
                  [](const CItem& item) { return LatestFirst(static_cast<const CDiaryEvent&>(item).End()); });
}

void DiaryStore::OnInserted(CItem& item) {
    index_.reset();
    EventStore::OnInserted(item);
}

void DiaryStore::OnInsertedAll(const std::vector<CItem*>& added) {
    index_.reset();
    EventStore::OnInsertedAll(added);
}

void DiaryStore::OnRemoving(CItem& item) {
    index_.reset();
    EventStore::OnRemoving(item);
}

void DiaryStore::OnClearing() {
    index_.reset();
    EventStore::OnClearing();
}

const DiaryStore::DateIndex& DiaryStore::Index() const {
    if (index_)
        return *index_;
    index_ = std::make_unique<DateIndex>();
    for (const auto& item : items_) {
        const auto* event = static_cast<const CDiaryEvent*>(item.get());
        if (event->Start() == kNoDate)
            continue; // an undated event occurs on no day
        const DateIndex::Entry entry{event->Start(), event->End(), event};
        if (event->IsRepeating())
            index_->series.push_back(entry);
        else if (qint64(event->End()) - event->Start() > kShortSpan)
            index_->longer.push_back(entry);
        else
            index_->byStart.push_back(entry);
    }
    auto byStart = [](const DateIndex::Entry& a, const DateIndex::Entry& b) { return a.start < b.start; };
    std::sort(index_->byStart.begin(), index_->byStart.end(), byStart);
    std::sort(index_->series.begin(), index_->series.end(), byStart);
    return *index_;
}

std::vector<bool> DiaryStore::DaysWithEvents(TimeValue from, int days, bool withTransient) const {
    std::vector<bool> marks(size_t(std::max(days, 0)), false);
    if (days <= 0 || from == kNoDate)
        return marks;
    const qint64 to = qint64(from) + qint64(days) * kSecondsPerDay;
    const DateIndex& index = Index();
    int unmarked = days;
    auto counts = [withTransient](const DateIndex::Entry& e) {
        return withTransient || !e.event->IsTransient();
    };
    // Plain events first: they are cheap, and a busy diary has marked every day before the series.
    const qint64 earliest = qint64(from) - kShortSpan;
    auto first = std::lower_bound(index.byStart.begin(), index.byStart.end(), earliest,
                                  [](const DateIndex::Entry& e, qint64 t) { return e.start < t; });
    for (auto it = first; it != index.byStart.end() && it->start < to && unmarked > 0; ++it)
        if (counts(*it))
            unmarked -= MarkDays(it->start, it->end, from, marks);
    for (const DateIndex::Entry& e : index.longer)
        if (unmarked > 0 && e.start < to && counts(e))
            unmarked -= MarkDays(e.start, e.end, from, marks);
    // Each series from its last occurrence at or before `from`: an earlier one ends earlier still.
    for (const DateIndex::Entry& e : index.series) {
        if (unmarked == 0 || e.start >= to)
            break;
        if (e.end <= from && e.start != from)
            continue;
        if (!counts(e))
            continue;
        const auto* series = static_cast<const CRepeatingEvent*>(e.event);
        TimeValue s = series->PreviousOccurrence(from);
        if (s == kNoDate)
            s = series->Start();
        for (; s != kNoDate && s < to && unmarked > 0; s = series->NextOccurrence(s))
            unmarked -= MarkDays(s, OccurrenceEnd(*series, s), from, marks);
    }
    return marks;
}

void ForEachDayOf(const CDiaryEvent& event, TimeValue from, TimeValue to,
                  const std::function<void(TimeValue day)>& visit) {
    if (event.Start() == kNoDate || from == kNoDate)
        return;
    if (!event.IsRepeating()) {
        ForEachDayOfStretch(event.Start(), event.End(), from, to, [&](qint64 day) { visit(TimeValue(day)); });
        return;
    }
    // From the last occurrence at or before `from`: an earlier one ends earlier still. Occurrences come in
    // order, so a day several of them fall on is the last one visited.
    const auto& series = static_cast<const CRepeatingEvent&>(event);
    TimeValue s = series.PreviousOccurrence(from);
    if (s == kNoDate)
        s = series.Start();
    qint64 last = qint64(from) - kSecondsPerDay;
    for (; s != kNoDate && s < to; s = series.NextOccurrence(s)) {
        ForEachDayOfStretch(s, OccurrenceEnd(series, s), std::max<qint64>(from, last + kSecondsPerDay), to,
                            [&](qint64 day) {
                                visit(TimeValue(day));
                                last = day;
                            });
    }
}

bool TaskStore::Accepts(const CItem& item) const {
    return item.Kind() == ItemKind::Task;
}

CTask* TaskStore::TaskAt(int index) const {
    return static_cast<CTask*>(at(index));
}

bool TaskStore::Precedes(const CItem& a, const CItem& b) const {
    return static_cast<const CTask&>(a).CompareEnd(static_cast<const CTask&>(b)) < 0;
}
