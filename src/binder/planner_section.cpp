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
    m_document = &document;
}

PlannerSection::PlannerSection(SectionId id, std::unique_ptr<ItemStore> store)
    : m_id(id), m_name(LoadString(TraitsOf(id).nameId)), m_colour(ToQColor(TraitsOf(id).tabColour)),
      m_helpContext(TraitsOf(id).helpContext), m_ownStore(std::move(store)) {}

PlannerSection::~PlannerSection() = default;

SectionColour PlannerSection::TabColour() const {
    return SectionColour{m_colour.red(), m_colour.green(), m_colour.blue()};
}

ItemStore* PlannerSection::Store() const {
    if (m_ownStore)
        return m_ownStore.get();
    return m_document ? m_document->StoreOfSection(m_id) : nullptr;
}

void PlannerSection::DeleteContents() {
    if (ItemStore* store = Store())
        store->Clear();
    if (m_document && m_id == SectionId::Diary) {
        m_document->HolidayNames().clear();
        m_document->ThemeNames().clear();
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
