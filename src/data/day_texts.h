#pragma once
// The day lines of the events a few days show, each made once where it reads the same on every day (a
// full diary shows the same daily series on each of its days), and the times before the description
// written once for all events with the same times. Made for one filling of pages: the events and the
// time formats must not change while it lives.
#include "data/diary_event.h"

#include <deque>
#include <map>
#include <tuple>
#include <unordered_map>

class DayTexts {
public:
    // The line of `event` on `day`, kept as long as this is.
    const DayLineText& Of(const CDiaryEvent& event, TimeValue day);

private:
    std::deque<DayLineText> lines_;
    std::unordered_map<const CDiaryEvent*, const DayLineText*> same_;
    // The line of an event with no description, by start time, end time and whether it is transient.
    std::map<std::tuple<TimeSpan, TimeSpan, bool>, DayLineText> times_;
};
