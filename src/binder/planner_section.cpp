/*
 * Holds a section's name, colour and help context, filled from its traits, and finds its records
 * in either its own store or the document's. Printing and positioning have do-nothing versions
 * here, so a section overrides just what it supports.
 */
#include "binder/planner_section.h"

#include "binder/binder_page.h"
#include "binder/page_pair.h"
#include "binder/page_position.h"
#include "data/item_store.h"
#include "data/tessarine_doc.h"
#include "resources/strings.h"

namespace {

QColor ToQColor(const SectionColour& c) {
    return QColor(c.red, c.green, c.blue);
}

} // namespace

// Delegates with no store, then sets the document in the body, because a delegating constructor
// cannot initialise members itself.
PlannerSection::PlannerSection(CTessarineDoc& document, SectionId id) : PlannerSection(id, nullptr) {
    document_ = &document;
}

PlannerSection::PlannerSection(SectionId id, std::unique_ptr<ItemStore> store)
    : id_(id), name_(LoadString(TraitsOf(id).nameId)), colour_(ToQColor(TraitsOf(id).tabColour)),
      helpContext_(TraitsOf(id).helpContext), ownStore_(std::move(store)) {}

PlannerSection::~PlannerSection() = default;

SectionColour PlannerSection::TabColour() const {
    return SectionColour{colour_.red(), colour_.green(), colour_.blue()};
}

// An own store wins over the document's; the result is null when there is no store and no
// document, so callers must test it.
ItemStore* PlannerSection::Store() const {
    if (ownStore_)
        return ownStore_.get();
    return document_ ? document_->StoreOfSection(id_) : nullptr;
}

void PlannerSection::DeleteContents() {
    if (ItemStore* store = Store())
        store->Clear();
    // These names are kept by the document, so they are cleared apart from the store.
    if (document_ && TraitsOf(id_).dated) {
        document_->HolidayNames().clear();
        document_->ThemeNames().clear();
    }
}

PositionMode PlannerSection::SetPosition(PagePosition&, PositionMode mode) {
    return mode;
}

bool PlannerSection::GetPrintRange(const QString&, PagePosition&, PagePosition&, const ItemSelection*) {
    return false;
}

std::unique_ptr<BinderPage> PlannerSection::CreatePrintPage(const QString&, DrawContext&, const Rect&,
                                                            DrawFlag) {
    return nullptr;
}

CPrintRangePanel* PlannerSection::MakeRangePanel(const ItemSelection*, const PagePair*, QWidget*) {
    return nullptr;
}
