#include "binder/calendar_strip.h"

#include "binder/month_element.h"
#include "datetime/clock.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"

namespace {} // namespace

CalendarStrip::CalendarStrip() {
    SetContextMenu(MenuId::CalendarStrip, Cmd::CalendarInsertDiaryEvent);
}

int CalendarStrip::GetHelpId() const {
    return HelpId::Calendar;
}

void CalendarStrip::Layout(DrawContext& context, int flag) {
    const QSize size = MonthElement::MeasureMonth(context);
    const int count = size.height() > 0 ? std::max(0, (rect_.bottom - rect_.top) / size.height()) : 0;
    if (count != ChildCount()) {
        DeleteChildren();
        for (int i = 0; i < count; ++i) {
            MonthElement* month = AddNew<MonthElement>();
            month->SetContextMenu(MenuId::CalendarStrip, Cmd::CalendarInsertDiaryEvent);
            month->SetHelpId(HelpId::Calendar);
        }
    }
    const TimeValue today = Today();
    const TimeValue first = AddMonths(MakeTime(1, MonthOf(today), YearOf(today)), -((count - 1) / 2));
    const int x = rect_.left + (rect_.right - rect_.left) / 2 - size.width() / 2;
    int y = rect_.top;
    for (int i = 0; i < count; ++i) {
        MonthElement* month = MonthAt(i);
        month->SetRect(Rect(x, y, x + size.width(), y + size.height()));
        month->SetMonth(MakeTime(1, MonthOf(first) + i, YearOf(first)));
        month->Layout(context, flag);
        y += size.height();
    }
    needsLayout_ = false;
}

Element* CalendarStrip::OnRButtonDown(MouseEvent& event) {
    if (auto* host = CalendarHostOf(event))
        host->SetLastPickedCalendarDate(Today());
    return nullptr;
}

MonthElement* CalendarStrip::MonthAt(int index) const {
    return static_cast<MonthElement*>(ChildAt(index));
}
