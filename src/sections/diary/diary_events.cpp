#include "sections/diary/diary_events.h"

#include "data/diary_event.h"
#include "data/item_store.h"

std::vector<CDiaryEvent*> GatherEvents(const ItemStore& store, TimeValue from, TimeValue to,
                                       bool withTransient) {
    std::vector<CDiaryEvent*> events;
    for (const auto& item : store) {
        auto* event = dynamic_cast<CDiaryEvent*>(item.get());
        if (!event)
            continue;
        if (event->OccursBetween(from, to)) {
            if (withTransient || !event->IsTransient())
                events.push_back(event);
        } else if (event->EndsBefore(from)) {
            break;
        }
    }
    return events;
}
