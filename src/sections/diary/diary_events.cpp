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

std::vector<std::vector<DayEntry>> DayEntries(const std::vector<CDiaryEvent*>& events, TimeValue first,
                                              int days, DayTexts& texts) {
    std::vector<std::vector<DayEntry>> entries(size_t(std::max(days, 0)));
    if (entries.empty())
        return entries;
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
        std::stable_sort(day.begin(), day.end(), [](const DayEntry& a, const DayEntry& b) {
            return a.text->minutes < b.text->minutes;
        });
    return entries;
}
