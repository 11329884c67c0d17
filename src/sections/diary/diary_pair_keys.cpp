// The Diary pair's keys: the arrows move the selected day around the open pages (up and down a page, across
// to the facing page), Home and End go to the first and last day shown, and moving past the pages' edge
// turns to the next or previous pair.
#include "sections/diary/diary_pair.h"

#include "sections/diary/diary_page.h"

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
        MoveSelectedDate(index < 0 ? FirstShownDate() : PlusDays(selected, -1), -1);
        break;
    case Qt::Key_Down:
        MoveSelectedDate(index < 0 ? FirstShownDate() : PlusDays(selected, 1), 1);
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
