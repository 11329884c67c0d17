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
      m_showEvents(Settings::readInt(kSettings, kShowEvents, 0) != 0) {
    const DiaryStore* store = context.document ? &context.document->Diary() : nullptr;
    auto left = std::make_unique<CalendarPage>(context.colour, false, store, m_showEvents);
    auto right = std::make_unique<CalendarPage>(context.colour, true, store, m_showEvents);
    m_leftPage = left.get();
    m_rightPage = right.get();
    SetPages(std::move(left), std::move(right));
    SetContextMenu(MenuId::CalendarPage, Cmd::CalendarInsertDiaryEvent);
}

CalendarPagePair::~CalendarPagePair() {
    Settings::writeInt(kSettings, kShowEvents, m_showEvents ? 1 : 0);
}

TimeValue CalendarPagePair::FirstMonth() const {
    return CalendarPosition::Of(FirstPosition()).value;
}

void CalendarPagePair::Layout(DrawContext& context, int flag) {
    PlacePages();
    m_leftPage->Layout(context, flag);
    m_rightPage->Layout(context, flag);
    m_monthsPerPair = 2 * m_leftPage->MonthCount();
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
        DateOf(position) = AddMonths(FirstMonth(), m_monthsPerPair);
    else if (step == PositionStep::ToFirst)
        DateOf(position) = AddMonths(FirstMonth(), -m_monthsPerPair);
}

int CalendarPagePair::CompareWithFirst(PagePosition& position) {
    TimeValue& date = DateOf(position);
    if (date == kNoDate)
        date = Today();
    const int month = MonthOf(date), year = YearOf(date);
    int back = 0;
    if (m_monthsPerPair > 0)
        back = ((month - 1) + 12 * (year - 1900) + kMonthsBefore1900) % m_monthsPerPair;
    date = AddMonths(MakeTime(1, month, year), -back);
    return position.Compare(FirstPosition());
}

void CalendarPagePair::ToggleEvents() {
    m_showEvents = !m_showEvents;
    m_leftPage->SetShowEvents(m_showEvents);
    m_rightPage->SetShowEvents(m_showEvents);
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
        state.removed = m_showEvents;
        return true;
    case Cmd::HideEvents:
        state.removed = !m_showEvents;
        return true;
    case Cmd::ShowHideEvents:
        state.checked = m_showEvents;
        return true;
    default:
        return false;
    }
}
