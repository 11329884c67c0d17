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
    int SetPosition(PagePosition& position, int mode) override;
    std::unique_ptr<PagePosition> NewPosition() override;
    std::unique_ptr<PagePair> CreatePagePair(const PageContext& context,
                                             const PagePosition* position) override;
};
