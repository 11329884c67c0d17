/*
 * Answers for a section out of its id: names, colour and help context come from the id's traits,
 * and the store is asked of the document on each call, so no pointer to it is held here.
 */
#include "data/section_interface.h"

#include "data/item_store.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"

PlainSection::PlainSection(CTessarineDoc& document, SectionId id) : document_(document), id_(id) {}

QString PlainSection::Name() const {
    return LoadString(TraitsOf(id_).nameId);
}

QString PlannerSectionData::StoredName() const {
    return SourceString(TraitsOf(Id()).nameId);
}

SectionColour PlainSection::TabColour() const {
    return TraitsOf(id_).tabColour;
}

int PlainSection::HelpContext() const {
    return TraitsOf(id_).helpContext;
}

ItemStore* PlainSection::Store() const {
    return document_.StoreOfSection(id_);
}

void PlainSection::DeleteContents() {
    // A section without a store, such as the Calendar, has nothing to clear.
    if (ItemStore* store = Store())
        store->Clear();
    if (id_ == SectionId::Diary) {
        document_.HolidayNames().clear();
        document_.ThemeNames().clear();
    }
}
