#pragma once
// One day on a diary page: the day's number and weekday as its heading, then the day's events in the order
// of the times they show, scrolling when more events fall on the day than fit. Whenever lines are out of
// view (cut on paper, scrolled away on the screen) the heading says how many: "+N more". A box too short
// for its heading and a line under it puts the heading beside its lines.
#include "binder/pair_side.h"
#include "binder/scrolling_line_list.h"
#include "datetime/time_value.h"

#include <vector>

class CDiaryEvent;
struct DayEntry;
class DiarySelection;
class EventLine;
class ItemSelection;

class DayBox : public ScrollingLineList {
public:
    DayBox(BinderPage* page, PairSide side);

    // Makes the lines of the day `date` from its entries (see DayEntries), leaving out the first `skip`
    // (printed on an earlier page) and those after `limit` more (-1: none); notes today and the selected
    // date.
    void Fill(const std::vector<DayEntry>& entries, TimeValue date, const DiarySelection& selection,
              int skip = 0, int limit = -1);

    // A click on the box (not on a line or the arrows) selects its date with no event; a click on
    // "+N more" shows the day in Day per Page.
    Element* OnLButtonDown(MouseEvent& event) override;
    int GetHelpId() const override;
    void Layout(DrawContext& context, DrawFlag flag) override;
    void Draw(DrawContext& context, DrawFlag flag) override;
    void Describe(AccessibleDescription& description) const override;
    // Gives each line its tab stop, measures it and counts the lines that fit.
    void PlaceChild(ChildPlacement& placement, Rect& running) override;

    // Moves the highlight of a selection on or off this box's lines and date; redraws what changed.
    void SetHighlight(DrawContext& context, const DiarySelection& selection, bool on);

    TimeValue Date() const { return date_; }
    // A day after 31 December 2030 that the last week shows: drawn grey, with no events, not selectable.
    bool IsOutsideDiary() const;
    bool IsToday() const { return today_; }
    bool IsSelectedDate() const { return selected_; }
    bool IsRightSide() const { return right_; }
    int HeadingHeight() const { return headingHeight_; }
    int FittingLines() const { return fitting_; }
    // The lines not in view: those cut on paper, those whose first row is out of the visible rows on the
    // screen.
    int HiddenLines() const;
    // Where the last draw wrote "+N more"; empty when it wrote none.
    const Rect& MoreRect() const { return more_; }
    // True when the heading stands beside the lines rather than above them.
    bool HeadingBeside() const { return beside_; }
    // The width of the time column the lines of stored events hang under.
    void SetTimeColumn(int width) { timeColumn_ = width; }
    int TimeColumn() const { return timeColumn_; }
    EventLine* LineAt(int index) const;
    // Destroys the lines after the first `count`.
    void KeepLines(int count);

private:
    // The day number and weekday as drawn, and their widths in their fonts.
    struct Heading {
        QString number, weekday;
        int numberWidth = 0, weekdayWidth = 0, gap = 0;
        int Width() const { return numberWidth + gap + weekdayWidth; }
    };
    Heading MeasureHeading(DrawContext& context) const;
    QString MoreText(int hidden) const;
    void DrawHeading(DrawContext& context);

    TimeValue date_ = kNoDate;
    bool today_ = false;
    bool selected_ = false;
    bool right_;
    int headingHeight_ = 0;
    int fitting_ = 0;
    int timeColumn_ = 0;
    bool print_ = false;
    bool beside_ = false;
    bool small_ = false; // the heading in the text font
    Rect more_;
};
