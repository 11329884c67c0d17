/*
 * Joins the Diary to the planner's general machinery: it turns dates into positions, builds the
 * pair of pages for the screen, and supplies the range and pages for printing. GetPrintRange and
 * CreatePrintPage each read the options afresh from the same settings key, so the days found and
 * the pages built follow one style as long as both get the same key. The panel from MakeRangePanel
 * is where the user edits those settings.
 */
#include "sections/diary/diary_section.h"

#include "binder/page_formats.h"
#include "data/event_stores.h"
#include "datetime/clock.h"
#include "sections/diary/daily_list_page.h"
#include "sections/diary/diary_pair.h"
#include "sections/diary/diary_position.h"
#include "sections/diary/diary_print.h"
#include "sections/diary/diary_range_panel.h"

#include <algorithm>

DiarySection::DiarySection(CTessarineDoc& document, SectionId id) : PlannerSection(document, id) {}

// A position of another type is left untouched, and so is the date for a mode other than the three
// handled; the mode comes back unchanged in each case.
PositionMode DiarySection::SetPosition(PagePosition& position, PositionMode mode) {
    auto* diary = dynamic_cast<DiaryPosition*>(&position);
    if (!diary)
        return mode;
    if (mode == PositionMode::Natural)
        diary->SetDate(Today());
    else if (mode == PositionMode::First)
        diary->SetDate(DiaryRange::First);
    else if (mode == PositionMode::Last)
        diary->SetDate(DiaryRange::Last);
    return mode;
}

std::unique_ptr<PagePosition> DiarySection::NewPosition() {
    return std::make_unique<DiaryPosition>(Today());
}

std::unique_ptr<PagePair> DiarySection::CreatePagePair(const PageContext& context,
                                                       const PagePosition* position) {
    // Stands in when the position is null or not a Diary one. `from` may point at it, so it has to
    // live until the pair is built.
    DiaryPosition today(Today());
    const PagePosition* from = position && dynamic_cast<const DiaryPosition*>(position) ? position : &today;
    return std::make_unique<DiaryPair>(context, *from);
}

// Null when the section's store is missing or of another type, so callers must allow for that.
const DiaryStore* DiarySection::Diary() const {
    return dynamic_cast<const DiaryStore*>(Store());
}

// Both positions must be DiaryPosition objects, since the casts below are unchecked. They are left
// alone when there is no first day, but are already set when an empty range or a list without
// events returns false.
bool DiarySection::GetPrintRange(const QString& key, PagePosition& first, PagePosition& end,
                                 const ItemSelection* selection) {
    const DiaryPrintOptions options = ReadDiaryPrintOptions(key);
    const DiaryPrintDays days = ReadDiaryPrintDays(key, options, selection ? selection->Date() : kNoDate);
    if (days.first == kNoDate)
        return false;
    static_cast<DiaryPosition&>(first).SetDate(days.first);
    static_cast<DiaryPosition&>(end).SetDate(days.end);
    if (days.end <= days.first)
        return false;
    // The other styles print their pages even when the days are empty, so a range that is not
    // empty is enough.
    if (options.style != DiaryPrintStyle::DailyList)
        return true;
    // A daily list shows only the days with events.
    const DiaryStore* store = Diary();
    if (!store)
        return false;
    const qint64 span = qint64(days.end) - days.first;
    // Rounds up, so a part of a day counts as a whole one: 604,800 seconds give 7 days, 604,801
    // give 8.
    const int count = int((span + kSecondsPerDay - 1) / kSecondsPerDay);
    // Uses the same themes option as CreatePrintPage gives the list, so both go by one setting.
    const std::vector<bool> marked = store->DaysWithEvents(days.first, count, options.themes);
    return std::find(marked.begin(), marked.end(), true) != marked.end();
}

std::unique_ptr<BinderPage> DiarySection::CreatePrintPage(const QString& key, DrawContext& context,
                                                          const Rect& rect, DrawFlag) {
    const DiaryPrintOptions options = ReadDiaryPrintOptions(key);
    std::unique_ptr<DiaryPage> page;
    if (options.style == DiaryPrintStyle::DailyList) {
        page = std::make_unique<DailyListPage>(Colour(), Diary(), options.themes);
    } else {
        page = std::make_unique<DiaryPage>(Colour(), PairSide::Left, Diary(), DaysOnPrintPage(options.style));
        page->SetPrintThemes(options.themes);
        page->SetContinueDays(ReadPrintLayout(key).continueDays);
    }
    // Comes last, once the page has its themes and continuation settings.
    PreparePrintPage(key, *page, context, rect);
    return page;
}

std::unique_ptr<PagePosition> MakeDiaryPosition(TimeValue date) {
    return std::make_unique<DiaryPosition>(date);
}

std::unique_ptr<ItemSelection> MakeDiaryDateSelection(TimeValue date) {
    // DateOf drops the time of day, so the selection names the day itself.
    return std::make_unique<DiarySelection>(nullptr, DateOf(date));
}

CPrintRangePanel* DiarySection::MakeRangePanel(const ItemSelection* selection, const PagePair*,
                                               QWidget* parent) {
    return new CDiaryRangePanel(*this, selection, parent);
}
