#pragma once
// One diary event as it reads on one day: its times (in the hanging time column) and its description.
// Theme and holiday events are drawn grey, have their own menu and do not hang under the time column.
#include "binder/text_line.h"
#include "datetime/time_value.h"

class CDiaryEvent;
struct DayLineText;

class EventLine : public TextLine {
public:
    // The event's day line `line` for `day`; highlighted when it shows the selected event.
    EventLine(CDiaryEvent* event, TimeValue day, const DayLineText& line, bool highlighted);
    // Makes the line over to show `line` of `event` on `day`, as a line newly made for it would.
    void Show(CDiaryEvent* event, TimeValue day, const DayLineText& line, bool highlighted);

    // Selects the line's event on its day; returns none (the selection may refill the page).
    Element* OnLButtonDown(MouseEvent& event) override;
    Element* OnRButtonDown(MouseEvent& event) override;
    int GetHelpId() const override;
    void Draw(DrawContext& context, DrawFlag flag) override;
    void Describe(AccessibleDescription& description) const override;

    CDiaryEvent* Event() const;
    TimeValue Day() const { return day_; }
    int SortKey() const { return sortKey_; }
    // The line begins with a time (or a time range) before the description.
    bool ShowsTime() const { return showsTime_; }
    bool IsTransient() const { return transient_; }

private:
    // Takes what the line knows of its event beyond the text line's own state.
    void Take(CDiaryEvent* event, TimeValue day, const DayLineText& line);

    TimeValue day_;
    int sortKey_ = 0;
    bool showsTime_ = false;
    bool transient_ = false;
};
