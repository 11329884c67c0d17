/*
 * Turns a jump mode into a calendar date, and a position into the pair of pages that opens on it.
 * Today stands in when CreatePagePair is given no calendar position.
 */
#include "sections/calendar/calendar_section.h"

#include "datetime/clock.h"
#include "sections/calendar/calendar_pair.h"

CalendarSection::CalendarSection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {}

int CalendarSection::SetPosition(PagePosition& position, int mode) {
    auto* calendar = dynamic_cast<CalendarPosition*>(&position);
    // Another section's position, a negative mode or a mode not listed below leaves the date
    // alone. The mode comes back either way, so the result does not tell whether a date was set.
    if (!calendar || mode < 0)
        return mode;
    if (mode == PositionMode::Natural)
        calendar->value = Today();
    else if (mode == PositionMode::First)
        calendar->value = MakeTime(1, 1, kFirstYear);
    else if (mode == PositionMode::Last)
        calendar->value = MakeTime(1, 12, kLastYear);
    return mode;
}

std::unique_ptr<PagePosition> CalendarSection::NewPosition() {
    return std::make_unique<CalendarPosition>(Today());
}

std::unique_ptr<PagePair> CalendarSection::CreatePagePair(const PageContext& context,
                                                          const PagePosition* position) {
    auto* calendar = dynamic_cast<const CalendarPosition*>(position);
    return std::make_unique<CalendarPagePair>(context, calendar ? calendar->value : Today());
}
