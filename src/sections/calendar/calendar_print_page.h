#pragma once
// The printed Calendar page: as many months as the page's shape holds, each with the days that have diary
// entries in the bold font and today in black. Months from the end of the print range on are left off.
#include "sections/calendar/calendar_page.h"

class CalendarPrintPage : public CalendarPage {
public:
    // Theme and holiday entries mark their days only when `themes` is set.
    CalendarPrintPage(const QColor& sectionColour, const DiaryStore* store, bool themes);

    // The months from the position's month on, those that begin before `end` to be printed; the position
    // moves on past them.
    void FillForPrint(DrawContext& context, PagePosition& position, const PagePosition& end) override;
    // The sheet and the months to be printed.
    void Draw(DrawContext& context, DrawFlag flag) override;
    // The months printed: "January - June 1997".
    QString GetHeaderText() const override;

    int PrintedMonths() const { return printed_; }

private:
    int printed_ = 0;
};
