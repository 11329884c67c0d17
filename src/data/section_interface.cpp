#include "data/section_interface.h"

#include "data/item_store.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"

namespace {

constexpr SectionTraits kTraits[SectionIndex::Count] = {
    {108, {0, 255, 255}, 135}, // Calendar
    {109, {0, 0, 200}, 134},   // Diary
    {110, {224, 0, 0}, 132},   // Tasks
    {111, {255, 255, 0}, 133}, // Addresses
    {113, {0, 144, 0}, 137},   // Supplements
};

} // namespace

const SectionTraits& SectionTraitsAt(int index) {
    return kTraits[index >= 0 && index < SectionIndex::Count ? index : 0];
}

PlainSection::PlainSection(CTessarineDoc& document, int index) : document_(document), index_(index) {}

QString PlainSection::Name() const {
    return LoadString(SectionTraitsAt(index_).nameId);
}

SectionColour PlainSection::TabColour() const {
    return SectionTraitsAt(index_).tabColour;
}

int PlainSection::HelpContext() const {
    return SectionTraitsAt(index_).helpContext;
}

ItemStore* PlainSection::Store() const {
    return document_.StoreOfSection(index_);
}

void PlainSection::DeleteContents() {
    if (ItemStore* store = Store())
        store->Clear();
    if (index_ == SectionIndex::Diary) {
        document_.HolidayNames().clear();
        document_.ThemeNames().clear();
    }
}
