#pragma once
// The Calendar's two pages. The months per pair follow the pages' shape at each layout; the pair always
// shows a block of that many months (see CompareWithFirst), turns by whole blocks, and carries out This
// Month and Show/Hide Events.
#include "binder/command_router.h"
#include "binder/page_pair.h"
#include "datetime/time_value.h"

#include <vector>

class CalendarPage;
class MonthElement;

class CalendarPagePair : public PagePair, public CommandTarget {
public:
    // Shows the months around `date`; whether days with events are marked comes from
    // "Settings"/"CalendarShowEvents".
    CalendarPagePair(const PageContext& context, TimeValue date);
    // Remembers whether events are shown.
    ~CalendarPagePair() override;

    // Places and lays out the pages, takes the months per pair from them and fills again from the first
    // month shown, realigned to the new block.
    void Layout(DrawContext& context, DrawFlag flag) override;
    // Makes today the day of "Insert Diary Event...".
    Element* OnRButtonDown(MouseEvent& event) override;
    // Step 1 moves a block of months forwards from the first month shown, step 2 a block back.
    void StepPosition(PagePosition& position, PositionStep step) override;
    // Moves the position to the first month of its block, then compares it with the first position.
    int CompareWithFirst(PagePosition& position) override;
    bool IsStart(const PagePosition&) const override { return false; }
    bool IsEnd(const PagePosition&) const override { return false; }

    // The arrows move the framed day (a day, a week), turning the pages past the months shown; Page Up and
    // Page Down move it by the months of a pair; Enter opens the Diary at it.
    void OnKeyDown(KeyEvent& event) override;
    // The framed day: the one the keys moved to, else today when it is shown, else the first day shown.
    TimeValue KeyDate() const;

    // This Month and Show/Hide Events (with the menu item that does not apply removed).
    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, CommandState& state) override;

    // Marks (or stops marking) the days with events, and shows the same months again.
    void ToggleEvents();
    bool ShowsEvents() const { return showEvents_; }
    int MonthsPerPair() const { return monthsPerPair_; }
    TimeValue FirstMonth() const;
    TimeValue ShownDate() const override { return FirstMonth(); }
    CalendarPage* CalendarPageAt(PairSide side) const {
        return side == PairSide::Left ? leftPage_ : rightPage_;
    }

private:
    // Frames `date` (within the diary's years), after turning to the months that hold it.
    void MoveKeyDate(TimeValue date);
    // The month shown that holds `date`, or none.
    MonthElement* MonthShowing(TimeValue date) const;
    // Every month shown, left page first.
    std::vector<MonthElement*> Months() const;

    bool showEvents_;
    int monthsPerPair_ = 0;
    CalendarPage* leftPage_ = nullptr;
    CalendarPage* rightPage_ = nullptr;
};
