#include "sections/calendar/calendar_print_page.h"

#include "binder/draw_context.h"
#include "binder/month_element.h"
#include "sections/calendar/calendar_section.h"
#include "sections/diary/diary_page.h"

CalendarPrintPage::CalendarPrintPage(const QColor& sectionColour, const DiaryStore* store, bool themes)
    : CalendarPage(sectionColour, PairSide::Left, store, true) {
    SetMarkThemes(themes);
}

void CalendarPrintPage::FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) {
    // The grid as the surface printed on measures it (a printer adds a unit to every row and column), so
    // that the months counted here are the months printed.
    Layout(context, DrawFlag::Print);
    TimeValue& date = CalendarPosition::Of(position).value;
    const TimeValue endDate = CalendarPosition::Of(end).value;
    ShowMonthsFrom(date);
    printed_ = 0;
    while (printed_ < MonthCount() && MonthAfter(FirstMonth(), printed_) < endDate)
        ++printed_;
    date = MonthAfter(FirstMonth(), std::max(printed_, 1));
    needsLayout_ = true;
}

void CalendarPrintPage::Draw(DrawContext& context, DrawFlag flag) {
    DrawSheet(context, flag);
    for (int i = 0; i < printed_ && i < MonthCount(); ++i)
        MonthAt(i)->Update(context, flag);
}

QString CalendarPrintPage::GetHeaderText() const {
    if (FirstMonth() == kNoDate || printed_ == 0)
        return {};
    return DiaryHeaderText(FirstMonth(), PlusDays(MonthAfter(FirstMonth(), printed_), -1));
}
