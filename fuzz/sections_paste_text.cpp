// Bytes as plain text pasted from another program into the Tasks or the Addresses section (the first byte
// picks which), read as the view reads it. A pasted record has no blank lines or stray blanks where the
// paste trims them, and it is saved in the planner and read back unchanged.
#include "data/address.h"
#include "data/address_from_text.h"
#include "data/address_store.h"
#include "data/archive_error.h"
#include "data/task.h"
#include "data/tessarine_doc.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// The planner `doc` written and read back; aborts when it does not read.
std::unique_ptr<CTessarineDoc> SavedAndRead(CTessarineDoc& doc) {
    auto again = std::make_unique<CTessarineDoc>(true);
    try {
        again->ReadContents(doc.WriteContents());
    } catch (const FileError&) {
        std::abort();
    }
    return again;
}

void PasteTask(const QString& text) {
    std::unique_ptr<CTask> task = CTask::FromText(text);
    if (!task)
        return;
    CTessarineDoc doc(true);
    doc.Tasks().Insert(std::move(task));
    const QString description = static_cast<const CTask*>(doc.Tasks().at(0))->Description();
    const auto again = SavedAndRead(doc);
    if (again->Tasks().size() != 1 ||
        static_cast<const CTask*>(again->Tasks().at(0))->Description() != description)
        std::abort();
}

void PasteAddress(const QString& text) {
    const AddressFields fields = AddressFieldsFromText(text);
    const QString& last = fields.texts[AddressFields::LastName];
    if (last.isEmpty())
        return;
    // A last name may hold a particle ("van Dyke"), never a line break.
    if (last.contains(u'\n') ||
        fields.texts[AddressFields::FirstName] != fields.texts[AddressFields::FirstName].trimmed())
        std::abort();
    for (const QString& line : fields.texts[AddressFields::PostalAddress].split(QStringLiteral("\r\n")))
        if (fields.texts[AddressFields::PostalAddress].size() > 0 &&
            (line.isEmpty() || line != line.trimmed()))
            std::abort();
    CTessarineDoc doc(true);
    doc.Addresses().Insert(std::make_unique<CAddress>(fields));
    const AddressFields stored = static_cast<const CAddress*>(doc.Addresses().at(0))->Fields();
    const auto again = SavedAndRead(doc);
    if (again->Addresses().size() != 1 ||
        static_cast<const CAddress*>(again->Addresses().at(0))->Fields() != stored)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QString text =
        QString::fromUtf8(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)).trimmed();
    if (data[0] & 1)
        PasteAddress(text);
    else
        PasteTask(text);
    return 0;
}
