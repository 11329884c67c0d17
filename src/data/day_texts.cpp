#include "data/day_texts.h"

const DayLineText& DayTexts::Of(const CDiaryEvent& event, TimeValue day) {
    if (const auto found = same_.find(&event); found != same_.end())
        return *found->second;
    if (!event.ShowsSameTextEachDay())
        return lines_.emplace_back(event.GetDayText(day));
    // Such a line is its times, then the description.
    const DiaryEventFields f = event.Fields();
    const auto key = std::make_tuple(f.startTime, f.endTime, event.IsTransient());
    DayLineText line;
    if (const auto times = times_.find(key); times != times_.end()) {
        line = times->second;
        line.text += event.Description();
    } else {
        line = event.GetDayText(day);
        DayLineText& bare = times_[key];
        bare = line;
        bare.text.chop(event.Description().size());
    }
    const DayLineText& kept = lines_.emplace_back(std::move(line));
    same_.emplace(&event, &kept);
    return kept;
}
