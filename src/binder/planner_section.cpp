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

int IndexOfName(int nameId) {
    for (int i = 0; i < SectionIndex::Count; ++i)
        if (SectionTraitsAt(i).nameId == nameId)
            return i;
    return -1;
}

} // namespace

PlannerSection::PlannerSection(CTessarineDoc& document, int index)
    : m_document(&document), m_index(index), m_name(LoadString(SectionTraitsAt(index).nameId)),
      m_colour(ToQColor(SectionTraitsAt(index).tabColour)),
      m_helpContext(SectionTraitsAt(index).helpContext) {}

PlannerSection::PlannerSection(int nameId, const QColor& colour, int helpContext,
                               std::unique_ptr<ItemStore> store)
    : m_index(IndexOfName(nameId)), m_name(LoadString(nameId)), m_colour(colour), m_helpContext(helpContext),
      m_ownStore(std::move(store)) {}

PlannerSection::~PlannerSection() = default;

SectionColour PlannerSection::TabColour() const {
    return SectionColour{m_colour.red(), m_colour.green(), m_colour.blue()};
}

ItemStore* PlannerSection::Store() const {
    if (m_ownStore)
        return m_ownStore.get();
    return m_document ? m_document->StoreOfSection(m_index) : nullptr;
}

void PlannerSection::DeleteContents() {
    if (ItemStore* store = Store())
        store->Clear();
    if (m_document && m_index == SectionIndex::Diary) {
        m_document->HolidayNames().clear();
        m_document->ThemeNames().clear();
    }
}

int PlannerSection::SetPosition(PagePosition&, int mode) {
    return mode;
}

bool PlannerSection::GetPrintRange(const QString&, PagePosition&, PagePosition&, const ItemSelection*) {
    return false;
}

std::unique_ptr<BinderPage> PlannerSection::CreatePrintPage(const QString&, DrawContext&, const Rect&, int) {
    return nullptr;
}
