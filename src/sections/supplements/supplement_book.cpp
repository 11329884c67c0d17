/*
 * Walks the list of supplements page by page, turning a place into the one after or before it.
 * Stepping needs page counts, and a count comes from laying the supplement out, so even these
 * const methods rewrite the layout kept in the supplement's content. The steps meet at supplement
 * borders through StartOf and the after-the-last place.
 */
#include "sections/supplements/supplement_book.h"

#include "data/supplement_store.h"

#include <algorithm>

SupplementBook::SupplementBook(SupplementStore& list, const SupplementStyleMetrics& metrics,
                               const QString& folder)
    : list_(list), metrics_(metrics), folder_(folder) {}

int SupplementBook::Count() const {
    return list_.size();
}

CSupplement* SupplementBook::At(int index) const {
    return index >= 0 && index < Count() ? list_.SupplementAt(index) : nullptr;
}

int SupplementBook::ShownPages(int index, const Rect& rect) const {
    CSupplement* supplement = At(index);
    if (!supplement)
        return 0;
    if (rect.IsEmpty())
        return 2; // no page size yet: one spread until the pages are placed
    // The count is read from the layout just made, which replaces one made for another rectangle.
    PaginateSupplement(*supplement, metrics_, rect, PageTarget::Screen, folder_);
    return ContentOf(*supplement).shownPageCount;
}

SupplementPlace SupplementBook::StartOf(int index) const {
    return At(index) ? SupplementPlace{index, 0} : kAfterLastSupplement;
}

void SupplementBook::StepForward(SupplementPlace& place) const {
    if (!At(place.index)) {
        place = kAfterLastSupplement;
        return;
    }
    // With 4 shown pages, page 2 goes to page 3, and page 3 to page 0 of the next supplement.
    if (place.page < ShownPages(place.index) - 1)
        ++place.page;
    else
        place = StartOf(place.index + 1);
}

void SupplementBook::StepBack(SupplementPlace& place) const {
    if (!place.AtEnd() && place.page > 0) {
        --place.page;
        return;
    }
    const int previous = place.AtEnd() ? Count() - 1 : place.index - 1;
    // With an empty list `previous` is -1, so a place after the last stays there.
    if (place.index == 0 || previous < 0) {
        if (!place.AtEnd())
            place.page = 0;
        return;
    }
    place = {previous, std::max(0, ShownPages(previous) - 1)};
}
