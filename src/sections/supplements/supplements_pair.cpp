/*
 * Shows the supplements two pages at a time and keeps the place through resizing, page turns and
 * changes of the list. The first page of all stands alone on the right; after it, odd pages fall
 * on the left and even ones on the right, which holds across supplements because each is padded to
 * whole spreads. Moves go through GoToPlace, and CompareWithFirst brings the wanted place to the
 * left page of its spread. Page counts depend on the book's page rectangle, which Layout sets.
 */
#include "sections/supplements/supplements_pair.h"

#include "binder/binder_host.h"
#include "binder/draw_context.h"
#include "binder/item_selection.h"
#include "resources/commands.h"
#include "sections/supplements/supplements_page.h"
#include "sections/supplements/supplements_section.h"

#include <algorithm>

namespace {

std::unique_ptr<SupplementPosition> PositionAt(const PagePosition& start) {
    return std::make_unique<SupplementPosition>(SupplementPlaceOf(start));
}

} // namespace

SupplementsPagePair::SupplementsPagePair(const PageContext& context, SupplementsSection& section,
                                         const PagePosition& start)
    : PagePair(context, PositionAt(start), PositionAt(start), PositionAt(start),
               std::make_unique<ItemSelection>(), false),
      book_(section.List(), section.ScreenMetrics(), SupplementsSection::Folder()) {
    // The pages are made in the body because they keep a reference to `book_`, which is built
    // after the base class. The pair owns them through SetPages; `left_` and `right_` just point
    // to them.
    auto left = std::make_unique<SupplementsPage>(context.colour, PairSide::Left, book_);
    auto right = std::make_unique<SupplementsPage>(context.colour, PairSide::Right, book_);
    left_ = left.get();
    right_ = right.get();
    SetPages(std::move(left), std::move(right));
}

void SupplementsPagePair::Layout(DrawContext& context, DrawFlag flag) {
    const bool resized = !Suppressed();
    // After a resize the right page's opening paragraph is looked for on the new pages.
    int index = -1;
    int paragraph = 0;
    if (resized && !RightPage()->IsDivider() && right_->Supplement()) {
        // Read before the pages are laid out, since their layout overwrites the page breaks this
        // looks up.
        index = right_->Place().index;
        paragraph = FirstParagraphOfPage(ContentOf(*right_->Supplement()), right_->Place().page);
    }
    PlacePages();
    for (PairSide side : {PairSide::Left, PairSide::Right})
        if (!Page(side)->IsDivider())
            Page(side)->Layout(context, flag);
    // A divider has no supplement page to measure, so the other side gives the rectangle.
    book_.SetPageRect((LeftPage()->IsDivider() ? right_ : left_)->GetContentRect());
    PagePair::Layout(context, flag);
    if (!resized)
        return;
    SupplementPlace place = SupplementPlaceOf(FirstPosition());
    if (index >= 0) {
        // Called for its effect: it lays the supplement out for the new rectangle, so that
        // PageOfParagraph searches the new pages.
        book_.ShownPages(index);
        place = {index, PageOfParagraph(ContentOf(*book_.At(index)), paragraph)};
    }
    // The flag is the one tested at the top, so a layout made while it is set does not look for
    // the paragraph again.
    SetSuppress(true);
    GoToPlace(place);
}

SupplementPlace SupplementsPagePair::FirstPlace() const {
    return book_.StartOf(0);
}

void SupplementsPagePair::StepPosition(PagePosition& position, PositionStep step) {
    PagePair::StepPosition(position, step);
    if (step == PositionStep::ToFirst) {
        // Two steps back make one spread: from page 3 to page 1.
        book_.StepBack(SupplementPlaceOf(position));
        book_.StepBack(SupplementPlaceOf(position));
    }
}

int SupplementsPagePair::CompareWithFirst(PagePosition& position) {
    SupplementPlace& place = SupplementPlaceOf(position);
    // A place the list no longer has (or a page past the supplement's end) is brought within it.
    if (!book_.At(place.index)) {
        place = kAfterLastSupplement;
    } else {
        // Page 9 of a supplement with 6 shown pages becomes page 5.
        place.page = std::clamp(place.page, 0, std::max(0, book_.ShownPages(place.index) - 1));
    }
    // With an empty list the first place is itself after the last, so the place is left alone.
    const bool firstPage = place == FirstPlace();
    // Even pages belong on the right, so the left page is one back: page 2 gives 1, and page 0 of
    // a later supplement gives the last page of the one before. After the last, the step leads to
    // the final page, with a blank beside it.
    if (!firstPage && (place.AtEnd() || place.page % 2 == 0))
        book_.StepBack(place);
    return position.Compare(FirstPosition());
}

bool SupplementsPagePair::IsStart(const PagePosition& position) const {
    const SupplementPlace& place = SupplementPlaceOf(position);
    return book_.Count() > 0 && place.index == 0 && place.page == 0;
}

bool SupplementsPagePair::IsEnd(const PagePosition& position) const {
    const SupplementPlace& place = SupplementPlaceOf(position);
    if (book_.Count() == 0)
        return false; // the blank pages of an empty section stand on both sides
    if (!book_.At(place.index))
        return true;
    // Until the pages have a size, the last supplement's page count is a guess: no page of it is taken
    // for its last, or Next Page would be refused short of the end.
    if (book_.PageRect().IsEmpty())
        return false;
    // With 6 shown pages only page 5 passes the test (5 > 4); it stands on the left with nothing
    // after it.
    return place.index == book_.Count() - 1 && place.page > book_.ShownPages(place.index) - 2;
}

bool SupplementsPagePair::IsAtStart() const {
    // An empty list counts as both start and end, which disables both supplement commands.
    return book_.Count() == 0 || IsStart(FirstPosition());
}

bool SupplementsPagePair::IsAtEnd() const {
    return book_.Count() == 0 || IsEnd(FirstPosition());
}

bool SupplementsPagePair::TurnPage(TurnDirection direction) {
    if (book_.Count() == 0)
        return true;
    return PagePair::TurnPage(direction);
}

SupplementPlace SupplementsPagePair::RightPlace() const {
    return RightPage()->IsDivider() ? kAfterLastSupplement : right_->Place();
}

CSupplement* SupplementsPagePair::ShownSupplement() const {
    // The right page goes first because a supplement opens there: where one ends on the left and
    // another begins on the right, the one beginning is meant.
    if (!RightPage()->IsDivider() && right_->Supplement())
        return right_->Supplement();
    return LeftPage()->IsDivider() ? nullptr : left_->Supplement();
}

void SupplementsPagePair::NextSupplement() {
    int index = SupplementPlaceOf(FirstPosition()).index;
    // With supplement 1 on the right this goes to 2; past the last index StartOf gives the
    // after-the-last place.
    if (!RightPage()->IsDivider())
        index = right_->Place().index + 1;
    GoToPlace(book_.StartOf(std::max(0, index)));
}

void SupplementsPagePair::PreviousSupplement() {
    // Takes the left page's supplement: from the middle of one this returns to its own start, and
    // from the spread where it opens, to the start of the one before.
    GoToPlace(book_.StartOf(std::max(0, SupplementPlaceOf(FirstPosition()).index)));
}

void SupplementsPagePair::GoToPlace(const SupplementPlace& place) {
    // GoTo gets a local position to adjust, so the caller's place stays as it was.
    SupplementPosition position(place);
    GoTo(position);
}

void SupplementsPagePair::ResetPositions() {
    // The positions hold indexes into the list, which mean something else once the list is
    // exchanged.
    for (PagePosition* position : {&FirstPosition(), &CurrentPosition(), &EndPosition()})
        SupplementPlaceOf(*position) = kAfterLastSupplement;
}

void SupplementsPagePair::Refill(const SupplementPlace& place) {
    SetSuppress(true);
    GoToPlace(place);
    // The full update is needed even when the place is the one already shown, as a different
    // supplement may now stand there.
    DrawNow([this](DrawContext& context) { Update(context, DrawFlag::Full); });
}

bool SupplementsPagePair::OnCommand(int id) {
    if (id == Cmd::NextSupplement)
        NextSupplement();
    else if (id == Cmd::PreviousSupplement)
        PreviousSupplement();
    else
        return false;
    return true;
}

bool SupplementsPagePair::OnUpdateCommand(int id, CommandState& state) {
    if (id == Cmd::NextSupplement)
        state.enabled = !IsAtEnd();
    else if (id == Cmd::PreviousSupplement)
        state.enabled = !IsAtStart();
    else
        return false;
    return true;
}
