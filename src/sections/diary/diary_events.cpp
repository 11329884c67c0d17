#include "sections/diary/diary_events.h"

#include "data/day_texts.h"
#include "data/event_stores.h"

#include <algorithm>

std::vector<CDiaryEvent*> GatherEvents(const DiaryStore& store, TimeValue from, TimeValue to,
                                       bool withTransient) {
    std::vector<CDiaryEvent*> events;
    for (const auto& item : store) {
        // The diary store holds diary events only.
        auto* event = static_cast<CDiaryEvent*>(item.get());
        if (event->OccursBetween(from, to)) {
            if (withTransient || !event->IsTransient())
                events.push_back(event);
        } else if (event->EndsBefore(from)) {
            break;
        }
    }
    return events;
}

namespace {

constexpr int kMinutesPerDay = 24 * 60;

// Stable, by the minutes of the time shown first: one count and one placing pass, as a full day holds
// hundreds of entries over a few hundred distinct minutes.
void SortByMinutes(std::vector<DayEntry>& day) {
    const bool inDay = std::all_of(day.begin(), day.end(), [](const DayEntry& e) {
        return e.text->minutes >= 0 && e.text->minutes < kMinutesPerDay;
    });
    if (!inDay) {
        std::stable_sort(day.begin(), day.end(), [](const DayEntry& a, const DayEntry& b) {
            return a.text->minutes < b.text->minutes;
        });
        return;
    }
    std::vector<int> at(kMinutesPerDay + 1, 0);
    for (const DayEntry& e : day)
        ++at[size_t(e.text->minutes) + 1];
    for (int m = 1; m <= kMinutesPerDay; ++m)
        at[size_t(m)] += at[size_t(m) - 1];
    std::vector<DayEntry> sorted(day.size());
    for (const DayEntry& e : day)
        sorted[size_t(at[size_t(e.text->minutes)]++)] = e;
    day = std::move(sorted);
}

} // namespace

std::vector<std::vector<DayEntry>> DayEntries(const std::vector<CDiaryEvent*>& events, TimeValue first,
                                              int days, DayTexts& texts) {
    std::vector<std::vector<DayEntry>> entries(size_t(std::max(days, 0)));
    if (entries.empty())
        return entries;
    // No day holds more than every event: room for that once, rather than growing as they come.
    for (std::vector<DayEntry>& day : entries)
        day.reserve(events.size());
    texts.Reserve(events.size());
    struct Walk {
        std::vector<std::vector<DayEntry>>& entries;
        DayTexts& texts;
        TimeValue first;
        CDiaryEvent* event = nullptr;
    } walk{entries, texts, first};
    const TimeValue end = PlusDays(first, days);
    for (CDiaryEvent* event : events) {
        walk.event = event;
        // One pointer captured, so that the visit needs no allocation of its own.
        ForEachDayOf(*event, first, end, [w = &walk](TimeValue day) {
            w->entries[size_t((qint64(day) - w->first) / kSecondsPerDay)].push_back(
                {w->event, &w->texts.Of(*w->event, day)});
        });
    }
    for (std::vector<DayEntry>& day : entries)
        SortByMinutes(day);
    return entries;
}
