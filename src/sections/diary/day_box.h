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

    TimeValue Date() const { return mDate_; }
    bool IsToday() const { return mToday_; }
    bool IsSelectedDate() const { return mSelected_; }
    bool IsRightSide() const { return mRight_; }
    int HeadingHeight() const { return mHeadingHeight_; }
    int FittingLines() const { return mFitting_; }
    // The width of the time column the lines of stored events hang under.
    void SetTimeColumn(int width) { mTimeColumn_ = width; }
    int TimeColumn() const { return mTimeColumn_; }
    EventLine* LineAt(int index) const;
    // Destroys the lines after the first `count`.
    void KeepLines(int count);

private:
    void DrawHeading(DrawContext& context);

    TimeValue mDate_ = kNoDate;
    bool mToday_ = false;
    bool mSelected_ = false;
    bool mRight_;
    int mHeadingHeight_ = 0;
    int mFitting_ = 0;
    int mTimeColumn_ = 0;
};
