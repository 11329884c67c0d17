#include "sections/calendar/calendar_pair.h"

#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "binder/month_element.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/setting_entries.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "sections/calendar/calendar_page.h"
#include "sections/calendar/calendar_section.h"

namespace {

// Months from January of year 0 to January 1900.
constexpr int kMonthsBefore1900 = 22800;

TimeValue& DateOf(PagePosition& position) {
    return CalendarPosition::Of(position).value;
}

} // namespace

CalendarPagePair::CalendarPagePair(const PageContext& context, TimeValue date)
    : PagePair(context, std::make_unique<CalendarPosition>(date), std::make_unique<CalendarPosition>(date),
               std::make_unique<CalendarPosition>(date), std::make_unique<ItemSelection>(), false),
      showEvents_(Settings::Read(Settings::kCalendarShowEvents)) {
    const DiaryStore* store = context.document ? &context.document->Diary() : nullptr;
    auto left = std::make_unique<CalendarPage>(context.colour, false, store, showEvents_);
    auto right = std::make_unique<CalendarPage>(context.colour, true, store, showEvents_);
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

void CalendarPagePair::Layout(DrawContext& context, int flag) {
    PlacePages();
    leftPage_->Layout(context, flag);
    rightPage_->Layout(context, flag);
    monthsPerPair_ = 2 * leftPage_->MonthCount();
    SetSuppress(true);
    GoTo(CalendarPosition(FirstMonth()));
    needsLayout_ = false;
}

Element* CalendarPagePair::OnRButtonDown(MouseEvent& event) {
    if (CalendarHost* host = CalendarHostOf(event))
        host->SetLastPickedCalendarDate(Today());
    return nullptr;
}

void CalendarPagePair::StepPosition(PagePosition& position, PositionStep step) {
    if (step == PositionStep::ToEnd)
        DateOf(position) = AddMonths(FirstMonth(), monthsPerPair_);
    else if (step == PositionStep::ToFirst)
        DateOf(position) = AddMonths(FirstMonth(), -monthsPerPair_);
}

int CalendarPagePair::CompareWithFirst(PagePosition& position) {
    TimeValue& date = DateOf(position);
    if (date == kNoDate)
        date = Today();
    const int month = MonthOf(date), year = YearOf(date);
    int back = 0;
    if (monthsPerPair_ > 0)
        back = ((month - 1) + 12 * (year - 1900) + kMonthsBefore1900) % monthsPerPair_;
    date = AddMonths(MakeTime(1, month, year), -back);
    return position.Compare(FirstPosition());
}

void CalendarPagePair::ToggleEvents() {
    showEvents_ = !showEvents_;
    leftPage_->SetShowEvents(showEvents_);
    rightPage_->SetShowEvents(showEvents_);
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
