#pragma once
// The events a stretch of diary pages shows, gathered from the diary store.
#include "datetime/time_value.h"

#include <vector>

class CDiaryEvent;
class DiaryStore;

// The events that occur between `from` and `to`, in store order (latest end first). The store is walked
// from its head and the walk stops at the first event outside the range that ends before `from`: every
// later one ends earlier still. A repeating event is taken once however often it occurs. Theme and holiday
// events are taken only when `withTransient` is set.
std::vector<CDiaryEvent*> GatherEvents(const DiaryStore& store, TimeValue from, TimeValue to,
                                       bool withTransient = true);
