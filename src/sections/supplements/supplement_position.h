#pragma once
// The Supplements section's place: a supplement of the list in use and a page within it. Index -1 stands
// after the last supplement (and orders after every other place), which is where the binder's end is.
#include "binder/page_position.h"

#include <compare>

struct SupplementPlace {
    int index = -1; // in the list in use; -1 after the last
    int page = -1;  // shown page of that supplement; -1 with index -1

    bool AtEnd() const { return index < 0; }
    std::strong_ordering operator<=>(const SupplementPlace& other) const {
        if (AtEnd() || other.AtEnd())
            return AtEnd() <=> other.AtEnd();
        if (const auto order = index <=> other.index; order != 0)
            return order;
        return page <=> other.page;
    }
    bool operator==(const SupplementPlace& other) const { return (*this <=> other) == 0; }
};

inline constexpr SupplementPlace kAfterLastSupplement{};

class SupplementPosition : public ValuePosition<SupplementPlace> {
public:
    explicit SupplementPosition(SupplementPlace place = kAfterLastSupplement)
        : ValuePosition(SectionId::Supplements, place) {}
};

inline SupplementPlace& SupplementPlaceOf(PagePosition& position) {
    return SupplementPosition::Of(position).value;
}
inline const SupplementPlace& SupplementPlaceOf(const PagePosition& position) {
    return SupplementPosition::Of(position).value;
}
