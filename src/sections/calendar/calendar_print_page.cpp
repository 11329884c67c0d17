#include "sections/calendar/calendar_print_page.h"

#include "binder/month_element.h"
#include "sections/calendar/calendar_section.h"
#include "sections/diary/diary_page.h"

CalendarPrintPage::CalendarPrintPage(const QColor& sectionColour, const DiaryStore* store, bool themes)
    : CalendarPage(sectionColour, false, store, true) {
    SetMarkThemes(themes);
}

void CalendarPrintPage::FillForPrint(DrawContext&, PagePosition& position, const PagePosition& end) {
    TimeValue& date = CalendarPosition::Of(position).value;
    const TimeValue endDate = CalendarPosition::Of(end).value;
    ShowMonthsFrom(date);
    m_printed = 0;
    while (m_printed < MonthCount() && MonthAfter(FirstMonth(), m_printed) < endDate)
        ++m_printed;
    date = MonthAfter(FirstMonth(), std::max(m_printed, 1));
    needsLayout_ = true;
}

void CalendarPrintPage::Draw(DrawContext& context, int flag) {
    DrawSheet(context, flag);
    for (int i = 0; i < m_printed && i < MonthCount(); ++i)
        MonthAt(i)->Update(context, flag);
}

QString CalendarPrintPage::GetHeaderText() const {
    if (FirstMonth() == kNoDate || m_printed == 0)
        return {};
    return DiaryHeaderText(FirstMonth(), PlusDays(MonthAfter(FirstMonth(), m_printed), -1));
}
