#pragma once
// The day lines of the events a few days show, the times before the description written once for all
// events with the same times, and the line of a repeating event that reads the same every day made once
// (a full diary shows the same daily series on each of its days). Made for one filling of pages or one
// listing: the events and the time formats must not change while it lives.
#include "data/diary_event.h"

#include <deque>
#include <map>
#include <tuple>
#include <unordered_map>

class DayTexts {
public:
    // The line of `event` on `day`, kept as long as this is.
    const DayLineText& Of(const CDiaryEvent& event, TimeValue day);
    // The line of `event` on `day`, not kept: for a caller that asks once for each event.
    DayLineText Line(const CDiaryEvent& event, TimeValue day);
    // Room for the lines of `events` events, each series among them kept once.
    void Reserve(size_t events) { series_.reserve(events); }

private:
    std::deque<DayLineText> lines_;
    std::unordered_map<const CDiaryEvent*, const DayLineText*> series_;
    // The line of an event with no description, by start time, end time and whether it is transient.
    std::map<std::tuple<TimeSpan, TimeSpan, bool>, DayLineText> times_;
};
