// The Diary pair's keys: Up and Down step through the lines of the selected day and on to the next or
// previous day, Left and Right go across to the facing page, Home and End go to the first and last day
// shown, moving past the pages' edge turns to the next or previous pair, and Enter opens the selected line.
#include "sections/diary/diary_pair.h"

#include "sections/diary/day_box.h"
#include "sections/diary/diary_page.h"
#include "sections/diary/event_line.h"

#include <algorithm>

namespace {

int DaysBetween(TimeValue from, TimeValue to) {
    return int((qint64(to) - qint64(from)) / kSecondsPerDay);
}

} // namespace

void DiaryPair::MoveSelectedDate(TimeValue date, int direction) {
    date = std::clamp(date, DiaryRange::First, DiaryRange::Last);
    if (!IsDateShown(date)) {
        DiaryPosition position(date);
        GoTo(position);
        // The days of the first pair hidden by the divider card are passed over.
        if (!IsDateShown(date)) {
            if (direction > 0 && !IsAtEnd()) {
                TurnPage(TurnDirection::Forwards);
                date = FirstShownDate();
            } else {
                date = direction > 0 ? LastShownDate() : std::clamp(date, FirstShownDate(), LastShownDate());
            }
        }
    }
    Select(DiarySelection(nullptr, date));
}

DayBox* DiaryPair::BoxOf(TimeValue date) const {
    for (PairSide side : {PairSide::Left, PairSide::Right}) {
        if (Page(side)->IsDivider())
            continue;
        const DiaryPage* page = DiaryPageAt(side);
        for (int i = 0; i < page->Days(); ++i)
            if (page->Box(i)->Date() == date)
                return page->Box(i);
    }
    return nullptr;
}

bool DiaryPair::StepThroughLines(int direction) {
    const DiarySelection& selection = CurrentSelection();
    DayBox* box = BoxOf(selection.Date());
    if (!box)
        return false;
    int index = -1;
    for (int i = 0; i < box->ChildCount() && index < 0; ++i)
        if (selection.Event() && box->LineAt(i)->Event() == selection.Event())
            index = i;
    const int next = index + direction;
    if (direction < 0 && index < 0)
        return false;
    if (next >= box->ChildCount())
        return false;
    Select(DiarySelection(next < 0 ? nullptr : box->LineAt(next)->Event(), selection.Date()));
    RevealSelection();
    return true;
}

Element* DiaryPair::SelectedElement() const {
    const DiarySelection& selection = CurrentSelection();
    DayBox* box = selection.Event() ? BoxOf(selection.Date()) : nullptr;
    for (int i = 0; box && i < box->ChildCount(); ++i)
        if (box->LineAt(i)->Event() == selection.Event())
            return box->LineAt(i);
    return nullptr;
}

void DiaryPair::RevealSelection() {
    auto* line = SelectedElement();
    DayBox* box = line ? BoxOf(CurrentSelection().Date()) : nullptr;
    if (!box || !box->HasBeenPlaced())
        return;
    const int top = line->Top();
    DrawNow([&](DrawContext& context) { box->ScrollToY(context, top); });
}

void DiaryPair::OnKeyDown(KeyEvent& event) {
    const TimeValue selected = DateOf(SelectedDate());
    const TimeValue first = FirstDate();
    // The day's place in the pair: 0.. on the left page, then on from `left` on the right page.
    int index = -1;
    if (!Page(PairSide::Left)->IsDivider() && selected >= leftPage_->FirstDate() &&
        selected <= leftPage_->LastDate())
        index = DaysBetween(leftPage_->FirstDate(), selected);
    else if (!Page(PairSide::Right)->IsDivider() && selected >= rightPage_->FirstDate() &&
             selected <= rightPage_->LastDate())
        index = days_.left + DaysBetween(rightPage_->FirstDate(), selected);
    const int left = days_.left;
    const int right = days_.right;
    switch (event.key) {
    case Qt::Key_Up:
        if (!StepThroughLines(-1))
            MoveSelectedDate(index < 0 ? FirstShownDate() : PlusDays(selected, -1), -1);
        break;
    case Qt::Key_Down:
        if (!StepThroughLines(1))
            MoveSelectedDate(index < 0 ? FirstShownDate() : PlusDays(selected, 1), 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (CurrentSelection().CanDelete())
            EditItem(CurrentSelection(), ItemEdit::Existing);
        break;
    case Qt::Key_Home:
        MoveSelectedDate(FirstShownDate(), -1);
        break;
    case Qt::Key_End:
        MoveSelectedDate(LastShownDate(), 1);
        break;
    case Qt::Key_Left:
        if (index < 0)
            MoveSelectedDate(FirstShownDate(), -1);
        else if (index < left) // to the facing day on the previous pair's right page
            MoveSelectedDate(PlusDays(first, -days_.perTurn + left + std::min(index, right - 1)), -1);
        else
            MoveSelectedDate(PlusDays(first, std::min(index - left, left - 1)), -1);
        break;
    case Qt::Key_Right:
        if (index < 0)
            MoveSelectedDate(FirstShownDate(), 1);
        else if (index < left)
            MoveSelectedDate(PlusDays(first, left + std::min(index, right - 1)), 1);
        else // to the facing day on the next pair's left page
            MoveSelectedDate(PlusDays(first, days_.perTurn + std::min(index - left, left - 1)), 1);
        break;
    default:
        break;
    }
}
