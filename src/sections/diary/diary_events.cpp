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

std::vector<DayEntry> DayEntries(const std::vector<CDiaryEvent*>& events, TimeValue date, DayTexts& texts) {
    const TimeValue next = PlusDays(date, 1);
    std::vector<DayEntry> entries;
    for (CDiaryEvent* event : events)
        if (event->OccursBetween(date, next))
            entries.push_back({event, texts.Of(*event, date)});
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DayEntry& a, const DayEntry& b) { return a.text.minutes < b.text.minutes; });
    return entries;
}
