#pragma once
// The column of months at the right of the view, centred on the current month. It is rebuilt at every
// layout, so it follows the window's height and the date.
#include "binder/container_element.h"

class MonthElement;

class CalendarStrip : public ContainerElement {
public:
    CalendarStrip();

    // As many months as the height holds, the current month in the middle (with an even count, one more
    // after it than before), centred across the strip.
    void Layout(DrawContext& context, int flag) override;
    // A right click outside every day makes today the day of "Insert Diary Event...".
    Element* OnRButtonDown(MouseEvent& event) override;
    int GetHelpId() const override;

    MonthElement* MonthAt(int index) const;
    int MonthCount() const { return ChildCount(); }
};
