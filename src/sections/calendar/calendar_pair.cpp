/*
 * Runs the two calendar pages as one block of months. Layout learns the block's length from the
 * pages, CompareWithFirst pulls a date back to the start of its block, and StepPosition moves by
 * whole blocks. Keys and commands end in GoTo or a redraw. The framed day is kept by the month
 * elements, not here, so KeyDate asks them for it and MoveKeyDate must leave it set in one month
 * at most.
 */
#include "sections/calendar/calendar_pair.h"

#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "binder/element_events.h"
#include "binder/item_selection.h"
#include "binder/month_element.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "sections/calendar/calendar_page.h"
#include "sections/calendar/calendar_section.h"
#include "sections/diary/diary_position.h"

#include <algorithm>

namespace {

// Months from January of year 0 to January 1900.
constexpr int kMonthsBefore1900 = 22800;

// Returns a reference, so assigning to it moves the position. The DateOf that takes a TimeValue,
// used in KeyDate, is another function.
TimeValue& DateOf(PagePosition& position) {
    return CalendarPosition::Of(position).value;
}

} // namespace

CalendarPagePair::CalendarPagePair(const PageContext& context, TimeValue date)
    : PagePair(context, std::make_unique<CalendarPosition>(date), std::make_unique<CalendarPosition>(date),
               std::make_unique<CalendarPosition>(date), std::make_unique<ItemSelection>(), false),
      showEvents_(Settings::Read(Settings::kCalendarShowEvents)) {
    // Without a document the store is null and the pages show their months unmarked.
    const DiaryStore* store = context.document ? &context.document->Diary() : nullptr;
    auto left = std::make_unique<CalendarPage>(context.colour, PairSide::Left, store, showEvents_);
    auto right = std::make_unique<CalendarPage>(context.colour, PairSide::Right, store, showEvents_);
    // Taken before the move below, which hands the pages over; these pointers do not own them.
    leftPage_ = left.get();
    rightPage_ = right.get();
    SetPages(std::move(left), std::move(right));
    SetContextMenu(MenuId::CalendarPage, Cmd::CalendarInsertDiaryEvent);
}

CalendarPagePair::~CalendarPagePair() {
    Settings::Write(Settings::kCalendarShowEvents, showEvents_);
}

TimeValue CalendarPagePair::FirstMonth() const {
    return CalendarPosition::Of(FirstPosition()).value;
}

void CalendarPagePair::Layout(DrawContext& context, DrawFlag flag) {
    PlacePages();
    leftPage_->Layout(context, flag);
    rightPage_->Layout(context, flag);
    // The left page's count stands for both, so the two pages must choose the same grid. It can be
    // read only after the page has been laid out.
    monthsPerPair_ = 2 * leftPage_->MonthCount();
    SetSuppress(true);
    // A new block length can move the start: with 6 months a block may begin in July, but with 12
    // it goes back to January.
    GoTo(CalendarPosition(FirstMonth()));
    needsLayout_ = false;
}

Element* CalendarPagePair::OnRButtonDown(MouseEvent& event) {
    if (CalendarHost* host = CalendarHostOf(event))
        host->SetLastPickedCalendarDate(Today());
    return nullptr;
}

void CalendarPagePair::StepPosition(PagePosition& position, PositionStep step) {
    // Reckoned from the first month shown; whatever the position held is overwritten.
    if (step == PositionStep::ToEnd)
        DateOf(position) = AddMonths(FirstMonth(), monthsPerPair_);
    else if (step == PositionStep::ToFirst)
        DateOf(position) = AddMonths(FirstMonth(), -monthsPerPair_);
}

// Changes the position it is given: no date becomes today, and any date becomes the first day of
// its block. Blocks are counted from January of year 0, so they fall in the same places whichever
// month was asked for. With 24 months a pair, August 1997 is month 7 + 1164 + 22800 = 23971, which
// leaves 19 over, and 19 months back is January 1996.
int CalendarPagePair::CompareWithFirst(PagePosition& position) {
    TimeValue& date = DateOf(position);
    if (date == kNoDate)
        date = Today();
    const int month = MonthOf(date), year = YearOf(date);
    int back = 0;
    // Before the first layout the length is 0, which would divide by zero; the date then just
    // drops to the first of its month.
    if (monthsPerPair_ > 0)
        back = ((month - 1) + 12 * (year - 1900) + kMonthsBefore1900) % monthsPerPair_;
    date = AddMonths(MakeTime(1, month, year), -back);
    return position.Compare(FirstPosition());
}

std::vector<MonthElement*> CalendarPagePair::Months() const {
    std::vector<MonthElement*> months;
    for (const CalendarPage* page : {leftPage_, rightPage_})
        for (int i = 0; i < page->MonthCount(); ++i)
            months.push_back(page->MonthAt(i));
    return months;
}

MonthElement* CalendarPagePair::MonthShowing(TimeValue date) const {
    // A month not yet filled has no first day and must not be matched by its year and month.
    for (MonthElement* month : Months())
        if (month->FirstDay() != kNoDate && month->Year() == YearOf(date) && month->Month() == MonthOf(date))
            return month;
    return nullptr;
}

TimeValue CalendarPagePair::KeyDate() const {
    const std::vector<MonthElement*> months = Months();
    for (const MonthElement* month : months)
        if (const TimeValue date = month->KeyDate(); date != kNoDate)
            return date;
    if (MonthShowing(Today()))
        return DateOf(Today());
    // May still be kNoDate when there are no months or they are unfilled; OnKeyDown then ignores
    // the key.
    return months.empty() ? kNoDate : months.front()->FirstDay();
}

void CalendarPagePair::MoveKeyDate(TimeValue date) {
    date = std::clamp(date, DiaryRange::First, DiaryRange::Last);
    // Turn first, so that the day is framed in the months that will be on show.
    if (!MonthShowing(date))
        GoTo(CalendarPosition(date));
    // Cleared in all months before one is set, because KeyDate returns the first framed day it
    // meets and an old one in an earlier month would win.
    for (MonthElement* month : Months())
        month->SetKeyDay(0);
    if (MonthElement* month = MonthShowing(date))
        month->SetKeyDay(DayOf(date));
    RedrawPages();
}

void CalendarPagePair::OnKeyDown(KeyEvent& event) {
    const TimeValue date = KeyDate();
    if (date == kNoDate)
        return;
    switch (event.key) {
    case Qt::Key_Left:
        MoveKeyDate(PlusDays(date, -1));
        break;
    case Qt::Key_Right:
        MoveKeyDate(PlusDays(date, 1));
        break;
    case Qt::Key_Up:
        MoveKeyDate(PlusDays(date, -7));
        break;
    case Qt::Key_Down:
        MoveKeyDate(PlusDays(date, 7));
        break;
    case Qt::Key_PageUp:
        MoveKeyDate(AddMonths(date, -monthsPerPair_));
        break;
    case Qt::Key_PageDown:
        MoveKeyDate(AddMonths(date, monthsPerPair_));
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (CalendarHost* host = CalendarHostOf(event))
            host->OpenDiaryFromCalendar(date);
        break;
    default:
        break;
    }
}

void CalendarPagePair::ToggleEvents() {
    showEvents_ = !showEvents_;
    leftPage_->SetShowEvents(showEvents_);
    rightPage_->SetShowEvents(showEvents_);
    // SetShowEvents only stores the flag. The marks are worked out as the months are filled, so
    // the same months are gone to again.
    SetSuppress(true);
    GoTo(CalendarPosition(FirstMonth()));
    RedrawPages();
}

bool CalendarPagePair::OnCommand(int id) {
    switch (id) {
    case Cmd::ThisMonth:
        GoTo(CalendarPosition(Today()));
        return true;
    case Cmd::ShowEvents:
    // Show and Hide both just flip the state, which relies on OnUpdateCommand removing the one
    // that does not apply.
    case Cmd::HideEvents:
    case Cmd::ShowHideEvents:
        ToggleEvents();
        return true;
    default:
        return false;
    }
}

bool CalendarPagePair::OnUpdateCommand(int id, CommandState& state) {
    switch (id) {
    case Cmd::ThisMonth:
        return true;
    case Cmd::ShowEvents:
        state.removed = showEvents_;
        return true;
    case Cmd::HideEvents:
        state.removed = !showEvents_;
        return true;
    case Cmd::ShowHideEvents:
        state.checked = showEvents_;
        return true;
    default:
        return false;
    }
}
