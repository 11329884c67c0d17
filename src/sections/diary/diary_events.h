#pragma once
// The events a stretch of diary pages shows, gathered from the diary store.
#include "data/diary_event.h"
#include "datetime/time_value.h"

#include <vector>

class DayTexts;
class DiaryStore;

// The events that occur between `from` and `to`, in store order (latest end first). The store is walked
// from its head and the walk stops at the first event outside the range that ends before `from`: every
// later one ends earlier still. A repeating event is taken once however often it occurs. Theme and holiday
// events are taken only when `withTransient` is set.
std::vector<CDiaryEvent*> GatherEvents(const DiaryStore& store, TimeValue from, TimeValue to,
                                       bool withTransient = true);

// One event as a day shows it, before it is made into a line.
struct DayEntry {
    CDiaryEvent* event;
    const DayLineText* text; // kept by the DayTexts that made it
};

// Day by day from `first`, for `days` days, the events of `events` that occur on the day with their lines'
// texts (made by `texts`, which must outlive the entries), in the order of the times they show: untimed
// events first, equal times in the order the events came. One walk over the events, not one per day.
std::vector<std::vector<DayEntry>> DayEntries(const std::vector<CDiaryEvent*>& events, TimeValue first,
                                              int days, DayTexts& texts);
