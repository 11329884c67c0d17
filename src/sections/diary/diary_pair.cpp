/*
 * Keeps two diary pages on one stretch of dates: it turns positions, items and layout commands
 * into dates, and decides how many days each page shows. Once the pages have their dates,
 * AfterFill gathers the events of the whole stretch a single time and hands them to both sides.
 * The selection is a date with or without an event, and much of the code falls back on the pair's
 * first date when it has none. Either side may be a divider in place of a diary page, so code that
 * asks a side for its days checks that first.
 */
#include "sections/diary/diary_pair.h"

#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "data/day_texts.h"
#include "data/diary_event.h"
#include "data/tessarine_doc.h"
#include "sections/diary/diary_events.h"
#include "sections/diary/diary_page.h"
#include "sections/diary/event_line.h"

#include <QWidget>

#include <algorithm>

namespace {

std::unique_ptr<DiaryPosition> PositionAt(TimeValue date) {
    return std::make_unique<DiaryPosition>(date);
}

TimeValue StartDate(const PagePosition& position) {
    const TimeValue date = DateOfPosition(position);
    // A position without a date opens the diary at its first day.
    return date == kNoDate ? DiaryRange::First : date;
}

} // namespace

DiaryPair::DiaryPair(const PageContext& context, const PagePosition& position)
    : PagePair(context, PositionAt(StartDate(position)), PositionAt(StartDate(position)),
               PositionAt(StartDate(position)),
               std::make_unique<DiarySelection>(nullptr, DateOf(StartDate(position))), true),
      layout_(ReadDiaryLayoutSetting()), days_(DiaryLayout(layout_)) {
    auto left = std::make_unique<DiaryPage>(context.colour, PairSide::Left, Store(), days_.left);
    auto right = std::make_unique<DiaryPage>(context.colour, PairSide::Right, Store(), days_.right);
    // Plain pointers are kept for later calls, because SetPages takes over the ownership.
    leftPage_ = left.get();
    rightPage_ = right.get();
    SetPages(std::move(left), std::move(right));
}

DiaryPair::~DiaryPair() {
    // The layout is saved as the pair goes; SetLayout itself writes no setting.
    WriteDiaryLayoutSetting(layout_);
}

DiaryStore* DiaryPair::Store() const {
    // Null without a document; AfterFill then shows the days with no events.
    return Context().document ? &Context().document->Diary() : nullptr;
}

const DiarySelection& DiaryPair::CurrentSelection() const {
    return static_cast<const DiarySelection&>(Selection());
}

TimeValue DiaryPair::SelectedDate() const {
    const TimeValue date = CurrentSelection().Date();
    return date == kNoDate ? FirstDate() : date;
}

void DiaryPair::SelectAt(const PagePosition& position) {
    const TimeValue date = DateOfPosition(position);
    // A date outside the diary selects its nearest end; a position without a date leaves the
    // selection alone.
    if (date != kNoDate)
        Select(DiarySelection(nullptr, std::clamp(DateOf(date), DiaryRange::First, DiaryRange::Last)));
}

Element* DiaryPair::OnRButtonDown(MouseEvent& event) {
    // Drops the event but keeps the date before the base class handles the click.
    Select(DiarySelection(nullptr, CurrentSelection().Date()));
    return PagePair::OnRButtonDown(event);
}

bool DiaryPair::IsStart(const PagePosition& position) const {
    return DateOfPosition(position) <= DiaryRange::First;
}

bool DiaryPair::IsEnd(const PagePosition& position) const {
    return DateOfPosition(position) >= DiaryRange::Last;
}

bool DiaryPair::IsAtEnd() const {
    // True when the next pair would begin past the last day. With seven days a turn and the 31st
    // as the last day, a pair beginning on the 25th is the end, one beginning on the 24th is not.
    return PlusDays(FirstDate(), days_.perTurn) > DiaryRange::Last;
}

bool DiaryPair::TurnPage(TurnDirection direction) {
    if (direction == TurnDirection::Forwards && IsAtEnd())
        return true;
    return PagePair::TurnPage(direction);
}

void DiaryPair::StepPosition(PagePosition& position, PositionStep step) {
    const int days = step == PositionStep::ToEnd ? days_.perTurn : -days_.perTurn;
    // Reckoned from the pair's first date, not from the date the position holds, so repeated calls
    // do not add up.
    static_cast<DiaryPosition&>(position).SetDate(PlusDays(FirstDate(), days));
}

int DiaryPair::CompareWithFirst(PagePosition& position) {
    auto& diary = static_cast<DiaryPosition&>(position);
    // Dates outside the diary show its first or last pages.
    const TimeValue date = std::clamp(DateOf(diary.Date()), DiaryRange::First, DiaryRange::Last);
    // Changes the caller's position: it is moved to the grid date its pair begins on, so that two
    // dates within one pair compare as equal.
    diary.SetDate(AlignToGrid(date, days_.perTurn, days_.GridWeekday()));
    return position.Compare(FirstPosition());
}

void DiaryPair::SelectItem(CItem* item) {
    auto* event = dynamic_cast<CDiaryEvent*>(item);
    // A series or an event over several days is selected on its first day; an item that is no
    // event, or has no start, changes nothing.
    if (event && event->Start() != kNoDate)
        Select(DiarySelection(event, DateOf(event->Start())));
}

void DiaryPair::PositionOfItem(PagePosition& position, const CItem* item) {
    auto* event = dynamic_cast<const CDiaryEvent*>(item);
    if (!event || event->Start() == kNoDate)
        return;
    // An event is where the user selected it: a series not back at its first occurrence years ago, an
    // event over several days not on its first day when that is on the page before.
    const DiarySelection& selection = CurrentSelection();
    const TimeValue selected = selection.Date();
    // An event from the 28th to the 30th that was selected on the 30th gives the 30th, not the
    // 28th. Without this match the start date is used.
    if (event == selection.Event() && selected != kNoDate &&
        event->OccursBetween(selected, PlusDays(selected, 1))) {
        static_cast<DiaryPosition&>(position).SetDate(selected);
        return;
    }
    static_cast<DiaryPosition&>(position).SetDate(DateOf(event->Start()));
}

bool DiaryPair::IsItemShown(const CItem* item) {
    auto* event = dynamic_cast<const CDiaryEvent*>(item);
    if (!event)
        return false;
    // Any day of it on the pages: a series by its occurrences, an event over several days by its days.
    return event->OccursBetween(FirstDate(), EndDate());
}

TimeValue DiaryPair::ShownDate() const {
    const TimeValue selected = SelectedDate();
    return selected != kNoDate && IsDateShown(selected) ? selected : FirstDate();
}

bool DiaryPair::IsDateShown(TimeValue date) const {
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        if (Page(side)->IsDivider())
            continue;
        const DiaryPage* page = DiaryPageAt(side);
        // LastDate is the start of the page's last day, so `date` must carry no time of day: six
        // in the evening of that day would count as not shown.
        if (date >= page->FirstDate() && date <= page->LastDate())
            return true;
    }
    return false;
}

TimeValue DiaryPair::FirstShownDate() const {
    return Page(PairSide::Left)->IsDivider() ? rightPage_->FirstDate() : leftPage_->FirstDate();
}

TimeValue DiaryPair::LastShownDate() const {
    return Page(PairSide::Right)->IsDivider() ? leftPage_->LastDate() : rightPage_->LastDate();
}

bool DiaryPair::FillSide(PagePosition& position, PairSide side) {
    if (side == PairSide::Right) {
        const bool atStart = IsStart(FirstPosition());
        // At the start the right page runs from the diary's first day to the end of the pair, which begins
        // before that day when the locale's weeks begin before Monday.
        const int beforeFirst = int((qint64(DiaryRange::First) - FirstDate()) / kSecondsPerDay);
        rightPage_->SetDays(atStart ? days_.perTurn - 1 - beforeFirst : days_.right);
        if (atStart)
            static_cast<DiaryPosition&>(position).SetDate(PlusDays(DiaryRange::First, 1));
    }
    // The number of days is settled before this call, because DiaryPage::Fill moves the position
    // on by it.
    return PagePair::FillSide(position, side);
}

void DiaryPair::AfterFill() {
    // These are plain pointers to events the store owns, so the old ones are dropped first, even
    // when there is no store to gather from.
    events_.clear();
    if (DiaryStore* store = Store())
        events_ = GatherEvents(*store, FirstDate(), EndDate());
    DayTexts texts;
    for (PairSide side : {PairSide::Left, PairSide::Right})
        if (!Page(side)->IsDivider())
            DiaryPageAt(side)->SetEvents(events_, CurrentSelection(), texts);
}

void DiaryPair::RefillAndRedraw() {
    SetSuppress(true);
    // Going to the date the pair already begins on keeps the place while the pages are filled
    // anew.
    DiaryPosition first(FirstDate());
    GoTo(first);
    RedrawPages();
}

void DiaryPair::SetLayout(int command) {
    // Layout commands are numbered in a row, so the distance from the first is the layout's index;
    // a command outside the row is ignored.
    const int layout = command - kFirstLayoutCommand;
    if (layout < 0 || layout >= kDiaryLayoutCount)
        return;
    layout_ = layout;
    days_ = DiaryLayout(layout);
    leftPage_->SetDays(days_.left);
    rightPage_->SetDays(days_.right);
    SetSuppress(true);
    // Stay with the selection when it is on view; otherwise keep the first date.
    const DiarySelection& selection = CurrentSelection();
    const bool shown =
        (selection.Event() && IsItemShown(selection.Event())) ||
        (selection.Date() != kNoDate && selection.Date() >= FirstDate() && selection.Date() < EndDate());
    const TimeValue date = shown ? selection.Date() : FirstDate();
    DiaryPosition position(date);
    GoTo(position);
    RedrawPages();
}

int DiaryPair::GetDeleteMessageId() const {
    return 141;
}

bool DiaryPair::CanPaste() const {
    const CDiaryEvent* event = CurrentSelection().Event();
    // Only a selected transient event, such as a holiday, rules pasting out; a date with no event
    // allows it.
    return !(event && event->IsTransient());
}
