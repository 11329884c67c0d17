/*
 * Collects the events of a date range in one pass down the store. The pointers returned are
 * borrowed: the store keeps ownership, so a list must not be used after one of its events is
 * destroyed.
 */
#include "sections/diary/diary_events.h"

#include "data/diary_event.h"
#include "data/event_stores.h"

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
