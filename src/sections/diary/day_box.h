#pragma once
// One day on a diary page: the day's number and weekday as its heading, then the day's events in the order
// of the times they show, scrolling when more events fall on the day than fit.
#include "binder/scrolling_line_list.h"
#include "datetime/time_value.h"

#include <vector>

class CDiaryEvent;
class DiarySelection;
class EventLine;
class ItemSelection;

class DayBox : public ScrollingLineList {
public:
    DayBox(BinderPage* page, bool rightSide);

    // Makes the lines of the events in `events` that occur on `date`, in the order of their times, and
    // leaves out the first `skip` of those lines (printed on an earlier page); notes today and the selected
    // date.
    void Fill(const std::vector<CDiaryEvent*>& events, TimeValue date, const DiarySelection& selection,
              int skip = 0);

    // A click on the box (not on a line or the arrows) selects its date with no event.
    Element* OnLButtonDown(MouseEvent& event) override;
    int GetHelpId() const override;
    void Layout(DrawContext& context, int flag) override;
    void Draw(DrawContext& context, int flag) override;
    // Gives each line its tab stop, measures it and counts the lines that fit.
    void PlaceChild(ChildPlacement& placement, Rect& running) override;

    // Moves the highlight of a selection on or off this box's lines and date; redraws what changed.
    void SetHighlight(DrawContext& context, const DiarySelection& selection, bool on);

    TimeValue Date() const { return m_date; }
    bool IsToday() const { return m_today; }
    bool IsSelectedDate() const { return m_selected; }
    bool IsRightSide() const { return m_right; }
    int HeadingHeight() const { return m_headingHeight; }
    int FittingLines() const { return m_fitting; }
    // The width of the time column the lines of stored events hang under.
    void SetTimeColumn(int width) { m_timeColumn = width; }
    int TimeColumn() const { return m_timeColumn; }
    EventLine* LineAt(int index) const;

private:
    void DrawHeading(DrawContext& context);

    TimeValue m_date = kNoDate;
    bool m_today = false;
    bool m_selected = false;
    int m_skip = 0;
    bool m_right;
    int m_headingHeight = 0;
    int m_fitting = 0;
    int m_timeColumn = 0;
};
