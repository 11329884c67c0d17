#include "binder/planner_section.h"

#include "binder/binder_page.h"
#include "binder/page_pair.h"
#include "binder/page_position.h"
#include "data/archive.h"
#include "data/item_store.h"
#include "resources/strings.h"

PlannerSection::PlannerSection(int nameId, const QColor& colour, int helpContext,
                               std::unique_ptr<ItemStore> store)
    : m_name(LoadString(nameId)), m_colour(colour), m_helpContext(helpContext), m_store(std::move(store)) {}

PlannerSection::~PlannerSection() = default;

void PlannerSection::Serialize(CArchive& archive) {
    if (archive.IsStoring()) {
        archive.WriteString(m_name);
    } else if (archive.ReadString() != m_name) {
        // Sections are stored in a fixed order; another name here means the file is not ours or is damaged.
        throw FileError(FileError::Cause::BadSchema, archive.path());
    }
    SerializeSectionData(archive);
    if (archive.IsStoring())
        archive.WriteReservedWide();
    else
        archive.SkipReservedWide();
    if (m_store)
        m_store->Serialize(archive);
}

void PlannerSection::SerializeSectionData(CArchive&) {}

void PlannerSection::DeleteContents() {
    if (m_store)
        m_store->Clear();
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
