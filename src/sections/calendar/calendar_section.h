#pragma once
// The Calendar section: pages of months, a way into the Diary. Its positions are dates; a pair always
// begins on a month that is a whole number of pairs from January of year 0, so a year of twelve months
// per pair runs January to December.
#include "binder/page_position.h"
#include "binder/planner_section.h"
#include "datetime/time_value.h"

class CalendarPosition : public ValuePosition<TimeValue> {
public:
    explicit CalendarPosition(TimeValue date = kNoDate) : ValuePosition(SectionId::Calendar, date) {}
};

class CalendarSection : public PlannerSection {
public:
    CalendarSection(CTessarineDoc& document, SectionId id);

    // Today (0), January 1980 (1) or December 2030 (2).
    PositionMode SetPosition(PagePosition& position, PositionMode mode) override;
    std::unique_ptr<PagePosition> NewPosition() override;
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override;
    // From the first day of the month "FromDate" names (this month when it names none), "ForAmount"
    // months or years ("ForType" 0 or 1; 12 months or 1 year when no count is stored), no further than
    // December 2030.
    bool GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                       const ItemSelection* selection) override;
    // The printed page of months, laid out for the printer at once; theme and holiday entries mark their
    // days when "PrintDiaryThemes" is set.
    std::unique_ptr<BinderPage> CreatePrintPage(const QString& key, DrawContext& context, const Rect& rect,
                                                DrawFlag flag) override;
    CPrintRangePanel* MakeRangePanel(const ItemSelection* selection, const PagePair* pair,
                                     QWidget* parent) override;
};
