#include "data/day_texts.h"

const DayLineText& DayTexts::Of(const CDiaryEvent& event, TimeValue day) {
    // Only a series falls on several days with the same line: an event of its own falls on one day, or
    // reads differently on each of its days.
    if (event.IsRepeating()) {
        if (const auto found = series_.find(&event); found != series_.end())
            return *found->second;
        if (event.ShowsSameTextEachDay()) {
            const DayLineText& kept = lines_.emplace_back(Line(event, day));
            series_.emplace(&event, &kept);
            return kept;
        }
    }
    return lines_.emplace_back(Line(event, day));
}

DayLineText DayTexts::Line(const CDiaryEvent& event, TimeValue day) {
    if (!event.ShowsSameTextEachDay())
        return event.GetDayText(day);
    // Such a line is its times, then the description.
    const DiaryEventFields f = event.Fields();
    const auto key = std::make_tuple(f.startTime, f.endTime, event.IsTransient());
    if (const auto times = times_.find(key); times != times_.end()) {
        DayLineText line = times->second;
        line.text += event.Description();
        return line;
    }
    DayLineText line = event.GetDayText(day);
    DayLineText& bare = times_[key];
    bare = line;
    bare.text.chop(event.Description().size());
    return line;
}
