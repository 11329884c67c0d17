/*
 * Stacks month calendars between two scroll arrows and keeps track of which months they show. The
 * range is held as month numbers: first_ is the month at the top, followed_ the one to centre on.
 * Follow only records a month and asks for a layout, which then centres on it, while Scroll moves
 * first_ at once. Both paths end in ShowMonths, which gives the months their dates and marked days
 * and keeps the arrows in step.
 */
#include "binder/calendar_strip.h"

#include "binder/draw_context.h"
#include "binder/month_element.h"
#include "binder/surface_scopes.h"
#include "data/event_stores.h"
#include "datetime/clock.h"
#include "resources/commands.h"
#include "resources/help_ids.h"
#include "resources/menus.h"

#include <algorithm>

namespace {

// Months are counted from the diary's first, December 1979, to its last, December 2030.
int MonthIndex(TimeValue date) {
    // A date outside the diary counts as its first or last month. December 1979 gives 0 and
    // January 1980 gives 12 + 1 - 12 = 1.
    const TimeValue limited = std::clamp(date, kEarliestDate, kLatestDate);
    return (YearOf(limited) - 1979) * 12 + MonthOf(limited) - 12;
}
const int kMonthsInDiary = MonthIndex(kLatestDate) + 1;

TimeValue MonthStart(int index) {
    // The inverse of MonthIndex: 0 gives month 11 + 1 = 12 of 1979, and 1 gives month 0 + 1 = 1 of
    // 1980.
    return MakeTime(1, (index + 11) % 12 + 1, 1979 + (index + 11) / 12);
}

} // namespace

CalendarStrip::CalendarStrip() : arrows_(std::make_unique<ScrollArrows>(this)) {
    SetContextMenu(MenuId::CalendarStrip, Cmd::CalendarInsertDiaryEvent);
}

CalendarStrip::~CalendarStrip() = default;

int CalendarStrip::GetHelpId() const {
    return HelpId::Calendar;
}

TimeValue CalendarStrip::FirstMonth() const {
    return first_ < 0 ? kNoDate : MonthStart(first_);
}

int CalendarStrip::LastFirst() const {
    return std::max(0, kMonthsInDiary - MonthCount());
}

bool CalendarStrip::Follow(TimeValue date) {
    const int month = MonthIndex(date == kNoDate ? Today() : date);
    // The same month again changes nothing, so a strip that has been scrolled away stays put while
    // pages of one month are turned.
    if (month == followed_)
        return false;
    followed_ = month;
    const bool shown = first_ >= 0 && month >= first_ && month < first_ + MonthCount();
    // A page without dates centres on today's month even when that month is already in view.
    if (shown && date != kNoDate)
        return false;
    centre_ = true;
    needsLayout_ = true;
    return true;
}

bool CalendarStrip::Scroll(int months) {
    if (first_ < 0)
        return false;
    const int first = std::clamp(first_ + months, 0, LastFirst());
    if (first == first_)
        return false;
    first_ = first;
    // Drops a centring still waiting for a layout, which would otherwise undo the scroll.
    centre_ = false;
    ShowMonths();
    return true;
}

void CalendarStrip::Layout(DrawContext& context, DrawFlag flag) {
    const QSize size = MonthElement::MeasureMonth(context);
    const int room = rect_.bottom - rect_.top - 2 * kArrowHeight;
    const int count = size.height() > 0 ? std::max(0, room / size.height()) : 0;
    if (count != ChildCount()) {
        // The month in the middle stays there when the height changes.
        if (first_ >= 0 && !centre_)
            followed_ = first_ + (ChildCount() - 1) / 2;
        centre_ = true;
        DeleteChildren();
        for (int i = 0; i < count; ++i) {
            MonthElement* month = AddNew<MonthElement>();
            month->SetContextMenu(MenuId::CalendarStrip, Cmd::CalendarInsertDiaryEvent);
            month->SetHelpId(HelpId::Calendar);
        }
    }
    if (followed_ < 0)
        followed_ = MonthIndex(Today());
    // With four months shown and month 100 followed, first_ becomes 100 - 3 / 2 = 99, so months 99
    // to 102 appear.
    if (centre_ || first_ < 0)
        first_ = followed_ - (count - 1) / 2; // with an even count, one more after it than before
    // Near either end of the diary the followed month lies off centre, because the column may not
    // run past the end.
    first_ = std::clamp(first_, 0, LastFirst());
    centre_ = false;

    const int x = rect_.left + (rect_.right - rect_.left) / 2 - size.width() / 2;
    // The months are stacked in the middle of the room between the arrows.
    int y = rect_.top + kArrowHeight + (room - count * size.height()) / 2;
    for (int i = 0; i < count; ++i) {
        MonthAt(i)->SetRect(Rect(x, y, x + size.width(), y + size.height()));
        y += size.height();
    }
    const int arrowLeft = rect_.left + (rect_.right - rect_.left - kArrowWidth) / 2;
    arrows_->SetRect(Rect(arrowLeft, rect_.top, arrowLeft + kArrowWidth, rect_.bottom));
    arrows_->SetEnabled(count > 0);
    arrows_->Layout(context, flag);
    ShowMonths();
    for (int i = 0; i < count; ++i)
        MonthAt(i)->Layout(context, flag);
    needsLayout_ = false;
}

void CalendarStrip::ShowMonths() {
    arrows_->SetMaximum(LastFirst());
    arrows_->SetPosition(first_);
    for (int i = 0; i < MonthCount(); ++i) {
        const TimeValue first = MonthStart(first_ + i);
        const int days = DaysInMonth(MonthOf(first), YearOf(first));
        MonthAt(i)->SetMonth(first,
                             store_ ? store_->DaysWithEvents(first, days, false) : std::vector<bool>{});
    }
}

void CalendarStrip::Draw(DrawContext& context, DrawFlag flag) {
    ContainerElement::Draw(context, flag);
    arrows_->Update(context, flag);
}

Element* CalendarStrip::HitTest(int x, int y) {
    // The arrows are not among the children, so they are asked separately, and first because their
    // rectangle runs the full height across the months.
    if (Element* arrows = arrows_->HitTest(x, y))
        return arrows;
    return ContainerElement::HitTest(x, y);
}

Element* CalendarStrip::OnLButtonDown(MouseEvent& event) {
    if (arrows_->HitTest(event.x, event.y)) {
        // Kept before the arrows get the press, because ShowScrollPosition redraws in this window.
        view_ = event.view;
        arrows_->OnLButtonDown(event);
    }
    return nullptr;
}

Element* CalendarStrip::OnRButtonDown(MouseEvent& event) {
    if (auto* host = CalendarHostOf(event))
        host->SetLastPickedCalendarDate(Today());
    return nullptr;
}

void CalendarStrip::ShowScrollPosition(int position) {
    // The arrows give an absolute month number, while Scroll takes a step.
    Scroll(position - first_);
    if (view_) {
        WindowSurfaceScope scope(*view_);
        Update(scope.Context(), DrawFlag::Immediate);
    }
}

MonthElement* CalendarStrip::MonthAt(int index) const {
    return static_cast<MonthElement*>(ChildAt(index));
}
