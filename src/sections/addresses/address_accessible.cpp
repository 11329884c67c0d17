// What the Addresses tell a screen reader: each line with its mark, and the index strips' letters.
#include "binder/accessible_description.h"
#include "data/address.h"
#include "resources/strings.h"
#include "sections/addresses/address_line.h"
#include "sections/addresses/address_pair.h"
#include "sections/addresses/address_position.h"

void AddressLine::Describe(AccessibleDescription& description) const {
    CheckboxLine::Describe(description);
    // A line that holds no address keeps just the description from CheckboxLine; the null test
    // must come before IsMarked().
    if (const CAddress* address = Address(); address && address->IsMarked())
        description.AddNote(LoadString(StringId::MarkedNote));
}

void AddressPair::Describe(AccessibleDescription& description) const {
    PagePair::Describe(description);
    // Without a positive cell height no letters are added, and the description ends with what
    // PagePair gave.
    if (strips_.cellHeight <= 0)
        return;
    // The bound is inclusive, so the Other group gets its button too, after the letters.
    for (int group = AddressGroup::First; group <= AddressGroup::Other; ++group) {
        AccessiblePart letter;
        letter.role = QAccessible::Button;
        letter.name = GroupLetter(group);
        letter.rect = strips_.Cell(group);
        description.parts.push_back(letter);
    }
}
