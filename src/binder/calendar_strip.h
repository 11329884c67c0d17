#pragma once
// The column of months at the right of the view. It follows the page shown (today's month where a page
// shows no date), scrolls a month at a time with its arrows or the mouse wheel within the diary's years,
// and marks the days that have the user's own events.
#include "binder/container_element.h"
#include "binder/scroll_arrows.h"
#include "datetime/time_value.h"

#include <memory>

class DiaryStore;
class MonthElement;
class ViewHost;

class CalendarStrip : public ContainerElement, public ScrollTarget {
public:
    static constexpr int kArrowWidth = 11;
    static constexpr int kArrowHeight = 10;

    CalendarStrip();
    ~CalendarStrip() override;

    // The store whose events mark their days (theme and holiday entries do not); none marks nothing.
    void SetStore(const DiaryStore* store) { store_ = store; }
    // The page shown begins on `date` (kNoDate: a page without dates, which follows today). When its month
    // is another than the one followed before and the strip does not show it, the strip centres on it.
    // True when the months shown change.
    bool Follow(TimeValue date);
    // Moves the months by `months` (earlier when negative); true when they moved.
    bool Scroll(int months);
    // The first month shown, as the first day of that month.
    TimeValue FirstMonth() const;

    // As many whole months as fit between the arrows, centred across the strip.
    void Layout(DrawContext& context, DrawFlag flag) override;
    void Draw(DrawContext& context, DrawFlag flag) override;
    Element* HitTest(int x, int y) override;
    // The arrows scroll; a right click outside every day makes today the day of "Insert Diary Event...".
    Element* OnLButtonDown(MouseEvent& event) override;
    Element* OnRButtonDown(MouseEvent& event) override;
    int GetHelpId() const override;
    void Describe(AccessibleDescription& description) const override;
    void ShowScrollPosition(int position) override;

    MonthElement* MonthAt(int index) const;
    int MonthCount() const { return ChildCount(); }
    const ScrollArrows& Arrows() const { return *arrows_; }

private:
    void ShowMonths();
    int LastFirst() const;

    const DiaryStore* store_ = nullptr;
    std::unique_ptr<ScrollArrows> arrows_;
    ViewHost* view_ = nullptr; // the window the arrows were last pressed in
    int first_ = -1;           // the month shown at the top, counted from December 1979; -1 until laid out
    int followed_ = -1;        // the month of the page followed last
    bool centre_ = true;       // the next layout centres on the month followed
};
