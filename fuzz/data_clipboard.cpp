// Bytes as the planner's own clipboard format, pasted from another program (or another copy of this one):
// read as the view reads a pasted record, then placed in the store that takes it. A record that reads must
// write, and what it writes must read back to the same bytes.
#include "data/archive.h"
#include "data/archive_classes.h"
#include "data/archive_error.h"
#include "data/item.h"
#include "data/section_interface.h"
#include "data/tessarine_doc.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

QByteArray Written(const CObject& object) {
    CArchive ar = CArchive::ForStoring();
    ar.WriteObject(&object);
    return ar.TakeBytes();
}

std::unique_ptr<CItem> Pasted(const QByteArray& bytes) {
    CArchive ar = CArchive::ForLoading(bytes);
    RegisterPlannerClasses(ar);
    return ar.ReadObjectOf<CItem>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::unique_ptr<CItem> item;
    try {
        item = Pasted(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const FileError&) {
        return 0;
    }
    if (!item)
        return 0;
    (void)item->CopyAsText();
    const QByteArray written = Written(*item);
    try {
        if (Written(*Pasted(written)) != written)
            std::abort();
    } catch (const FileError&) {
        std::abort(); // what we write, we must read
    }
    CTessarineDoc doc(true);
    for (const SectionTraits& section : AllSectionTraits()) {
        ItemStore* store = doc.StoreOfSection(section.id);
        if (store && store->Accepts(*item)) {
            if (std::unique_ptr<CItem> copy = item->Clone())
                store->Insert(std::move(copy));
        }
    }
    const QByteArray saved = doc.WriteContents();
    CTessarineDoc again(true);
    try {
        again.ReadContents(saved);
    } catch (const FileError&) {
        std::abort();
    }
    return 0;
}
