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

PlannerSection::PlannerSection(CTessarineDoc& document, SectionId id) : PlannerSection(id, nullptr) {
    mDocument_ = &document;
}

PlannerSection::PlannerSection(SectionId id, std::unique_ptr<ItemStore> store)
    : mId_(id), mName_(LoadString(TraitsOf(id).nameId)), mColour_(ToQColor(TraitsOf(id).tabColour)),
      mHelpContext_(TraitsOf(id).helpContext), mOwnStore_(std::move(store)) {}

PlannerSection::~PlannerSection() = default;

SectionColour PlannerSection::TabColour() const {
    return SectionColour{mColour_.red(), mColour_.green(), mColour_.blue()};
}

ItemStore* PlannerSection::Store() const {
    if (mOwnStore_)
        return mOwnStore_.get();
    return mDocument_ ? mDocument_->StoreOfSection(mId_) : nullptr;
}

void PlannerSection::DeleteContents() {
    if (ItemStore* store = Store())
        store->Clear();
    if (mDocument_ && mId_ == SectionId::Diary) {
        mDocument_->HolidayNames().clear();
        mDocument_->ThemeNames().clear();
    }
}

PositionMode PlannerSection::SetPosition(PagePosition&, PositionMode mode) {
    return mode;
}

bool PlannerSection::GetPrintRange(const QString&, PagePosition&, PagePosition&, const ItemSelection*) {
    return false;
}

std::unique_ptr<BinderPage> PlannerSection::CreatePrintPage(const QString&, DrawContext&, const Rect&, int) {
    return nullptr;
}
