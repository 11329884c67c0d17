/*
 * Turns calendar dates into page positions, page pairs and printed pages. On screen a position's
 * date, or today when there is none, picks the pair to show. For printing, the stored range
 * settings become a first month and an end month, and pages are then made from the same settings
 * key. Nothing is cached here, so each call reads the settings and today's date afresh.
 */
#include "sections/calendar/calendar_section.h"

#include "binder/draw_context.h"
#include "binder/page_formats.h"
#include "data/tessarine_doc.h"
#include "datetime/clock.h"
#include "datetime/date_parse.h"
#include "platform/setting_entries.h"
#include "sections/calendar/calendar_pair.h"
#include "sections/calendar/calendar_print_page.h"
#include "sections/calendar/calendar_range_panel.h"

#include <algorithm>

namespace {

enum ForType { kMonths = 0, kYears = 1 };
// GetPrintRange tests the type against each unit separately, so a third value would read the
// years' count yet count it as months; the build stops here if the setting's range grows.
static_assert(Settings::kCalendarPrintedType.defaultValue == kYears &&
              Settings::kCalendarPrintedType.min == kMonths && Settings::kCalendarPrintedType.max == kYears);

} // namespace

CalendarSection::CalendarSection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {}

PositionMode CalendarSection::SetPosition(PagePosition& position, PositionMode mode) {
    auto* calendar = dynamic_cast<CalendarPosition*>(&position);
    // A position of another kind is left untouched.
    if (!calendar)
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

bool CalendarSection::GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                                    const ItemSelection*) {
    const int type = Settings::Read(Settings::kCalendarPrintedType, key);
    // Months and years keep their counts in separate settings, each with its own default.
    const qint64 amount = type == kMonths ? Settings::Read(Settings::kCalendarForAmount, key)
                                          : Settings::Read(Settings::kCalendarPrintedAmount, key);
    const TimeValue today = Today();
    TimeValue from = ParseDate(Settings::Read(Settings::kFromDate, key), today);
    if (from == kNoDate)
        from = today;
    const TimeValue firstMonth = MakeTime(1, 1, kFirstYear);
    const TimeValue afterLast = MakeTime(1, 1, kLastYear + 1);
    // The start stays within the calendar's months, so at least one month remains before afterLast
    // and the clamp below has valid bounds.
    from = std::clamp(MakeTime(1, MonthOf(from), YearOf(from)), firstMonth, MakeTime(1, 12, kLastYear));
    // Counted in months, and never past December 2030.
    const qint64 months =
        std::clamp<qint64>(amount * (type == kYears ? 12 : 1), 0, MonthsBetween(from, afterLast));
    CalendarPosition::Of(first).value = from;
    // The end is the month after the last one printed. Two years from 15 March 2029 start at 1
    // March; the 24 months are cut to 22, and the end is January 2031. A count of zero or less
    // leaves both positions equal and returns false.
    CalendarPosition::Of(end).value = MonthAfter(from, int(months));
    return months > 0;
}

std::unique_ptr<BinderPage> CalendarSection::CreatePrintPage(const QString& key, DrawContext& context,
                                                             const Rect& rect, DrawFlag) {
    const bool themes = Settings::Read(Settings::kPrintDiaryThemes, key);
    // Without a document the page gets a null store.
    const DiaryStore* store = Document() ? &Document()->Diary() : nullptr;
    auto page = std::make_unique<CalendarPrintPage>(Colour(), store, themes);
    PreparePrintPage(key, *page, context, rect);
    page->Layout(context, DrawFlag::Print);
    return page;
}

CPrintRangePanel* CalendarSection::MakeRangePanel(const ItemSelection* selection, const PagePair*,
                                                  QWidget* parent) {
    return new CCalendarRangePanel(*this, selection, parent);
}
