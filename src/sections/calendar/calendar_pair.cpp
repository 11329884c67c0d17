#include "sections/calendar/calendar_pair.h"

#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "binder/month_element.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "platform/settings.h"
#include "resources/commands.h"
#include "resources/menus.h"
#include "sections/calendar/calendar_page.h"
#include "sections/calendar/calendar_section.h"

namespace {

const QString kSettings = QStringLiteral("Settings");
const QString kShowEvents = QStringLiteral("CalendarShowEvents");
// Months from January of year 0 to January 1900.
constexpr int kMonthsBefore1900 = 22800;

TimeValue& DateOf(PagePosition& position) {
    return CalendarPosition::Of(position).value;
}

} // namespace

CalendarPagePair::CalendarPagePair(const PageContext& context, TimeValue date)
    : PagePair(context, std::make_unique<CalendarPosition>(date), std::make_unique<CalendarPosition>(date),
               std::make_unique<CalendarPosition>(date), std::make_unique<ItemSelection>(), false),
      mShowEvents_(Settings::ReadInt(kSettings, kShowEvents, 0) != 0) {
    const DiaryStore* store = context.document ? &context.document->Diary() : nullptr;
    auto left = std::make_unique<CalendarPage>(context.colour, false, store, mShowEvents_);
    auto right = std::make_unique<CalendarPage>(context.colour, true, store, mShowEvents_);
    mLeftPage_ = left.get();
    mRightPage_ = right.get();
    SetPages(std::move(left), std::move(right));
    SetContextMenu(MenuId::CalendarPage, Cmd::CalendarInsertDiaryEvent);
}

CalendarPagePair::~CalendarPagePair() {
    Settings::WriteInt(kSettings, kShowEvents, mShowEvents_ ? 1 : 0);
}

TimeValue CalendarPagePair::FirstMonth() const {
    return CalendarPosition::Of(FirstPosition()).value;
}

void CalendarPagePair::Layout(DrawContext& context, int flag) {
    PlacePages();
    mLeftPage_->Layout(context, flag);
    mRightPage_->Layout(context, flag);
    mMonthsPerPair_ = 2 * mLeftPage_->MonthCount();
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
        DateOf(position) = AddMonths(FirstMonth(), mMonthsPerPair_);
    else if (step == PositionStep::ToFirst)
        DateOf(position) = AddMonths(FirstMonth(), -mMonthsPerPair_);
}

int CalendarPagePair::CompareWithFirst(PagePosition& position) {
    TimeValue& date = DateOf(position);
    if (date == kNoDate)
        date = Today();
    const int month = MonthOf(date), year = YearOf(date);
    int back = 0;
    if (mMonthsPerPair_ > 0)
        back = ((month - 1) + 12 * (year - 1900) + kMonthsBefore1900) % mMonthsPerPair_;
    date = AddMonths(MakeTime(1, month, year), -back);
    return position.Compare(FirstPosition());
}

void CalendarPagePair::ToggleEvents() {
    mShowEvents_ = !mShowEvents_;
    mLeftPage_->SetShowEvents(mShowEvents_);
    mRightPage_->SetShowEvents(mShowEvents_);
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
        state.removed = mShowEvents_;
        return true;
    case Cmd::HideEvents:
        state.removed = !mShowEvents_;
        return true;
    case Cmd::ShowHideEvents:
        state.checked = mShowEvents_;
        return true;
    default:
        return false;
    }
}
