/*
 * Supplies the address book's positions and page pairs. A new position stands at the first row of
 * the first group, and a pair made without a position opens there too.
 */
#include "sections/addresses/address_section.h"

#include "sections/addresses/address_pair.h"
#include "sections/addresses/address_position.h"

int AddressSection::SetPosition(PagePosition& position, int mode) {
    // A position of another kind or a negative mode changes nothing; the mode is returned as it
    // came in either way.
    if (!dynamic_cast<AddressPosition*>(&position) || mode < 0)
        return mode;
    // The pair moves the end back to the start of the last pair.
    PlaceOf(position) = mode == PositionMode::Last ? AddressPlace{AddressGroup::End, 0} : AddressPlace{};
    return mode;
}

std::unique_ptr<PagePosition> AddressSection::NewPosition() {
    return std::make_unique<AddressPosition>();
}

std::unique_ptr<PagePair> AddressSection::CreatePagePair(const PageContext& context,
                                                         const PagePosition* position) {
    const AddressPosition first;
    return std::make_unique<AddressPair>(context, position ? *position : first);
}
