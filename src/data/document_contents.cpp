// The "Contents" stream: the document's reserved block and section count, each section's record, and the
// count of embedded items.
#include "data/archive.h"
#include "data/diary_content.h"
#include "data/tessarine_doc.h"

namespace {

// The planner never embeds items, so a file naming more than a few is damage.
constexpr quint32 kMaxEmbedded = 256;

} // namespace

void CTessarineDoc::SerializeContents(CArchive& ar) {
    if (ar.IsStoring()) {
        ar.WriteReservedWide();
        ar.WriteWord(quint16(kSectionCount));
    } else {
        ar.SkipReservedWide();
        // More sections than this program knows is a file it cannot read; fewer are still read as five.
        if (ar.ReadWord() > kSectionCount)
            throw FileError(FileError::Cause::BadIndex, ar.Path());
    }
    for (const SectionTraits& traits : AllSectionTraits())
        SerializeSection(ar, traits.id);

    if (ar.IsStoring()) {
        ar.WriteDword(0); // the planner never embeds items
        return;
    }
    // Embedded items are read past and dropped.
    const quint32 embedded = ar.ReadDword();
    if (embedded > kMaxEmbedded)
        throw FileError(FileError::Cause::BadIndex, ar.Path());
    for (quint32 i = 0; i < embedded; ++i)
        ar.ReadObject();
}

void CTessarineDoc::SerializeSection(CArchive& ar, SectionId id) {
    PlannerSectionData& section = *GetSection(id);
    ItemStore* store = StoreOfSection(id);
    if (ar.IsStoring()) {
        ar.WriteString(section.StoredName());
        if (id == SectionId::Diary) {
            ar.WriteStringList(holidayNames_);
            ar.WriteStringList(themeNames_);
        }
        ar.WriteReservedWide();
        if (store)
            store->Serialize(ar);
        return;
    }

    // Earlier builds wrote the name in the language they ran in.
    const QString name = ar.ReadString();
    if (name != section.StoredName() && name != section.Name())
        throw FileError(FileError::Cause::BadIndex, ar.Path());
    if (id == SectionId::Diary) {
        holidayNames_ = ar.ReadStringList();
        themeNames_ = ar.ReadStringList();
        if (!contentDocument_ && diaryContent_)
            diaryContent_->AfterNameListsRead(*this);
    }
    ar.SkipReservedWide();
    if (id == SectionId::Addresses) {
        // Placed when first asked for (see Addresses()), after any read before.
        Addresses();
        unplacedAddresses_ = addresses_->ReadRecords(ar);
    } else if (store) {
        store->Serialize(ar);
    }
    if (id == SectionId::Supplements)
        supplements_->RebuildGroups(loadIcon_);
}
