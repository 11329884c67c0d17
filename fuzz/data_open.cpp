// Bytes through the whole open path: the compound file (a flat file when it is not one), then the archive
// into a real document. A file that reads must save, and what it saves must read back to the same bytes.
#include "data/archive_error.h"
#include "data/tessarine_doc.h"
#include "platform/compound_file.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string file(reinterpret_cast<const char*>(data), size);
    std::string contents;
    switch (CompoundFile::ReadContents(file, contents)) {
    case CompoundFile::ReadStatus::Ok:
        break;
    case CompoundFile::ReadStatus::NotCompound:
        contents = file;
        break;
    case CompoundFile::ReadStatus::NoContents:
    case CompoundFile::ReadStatus::Damaged:
        return 0;
    }
    CTessarineDoc doc(true);
    try {
        doc.ReadContents(QByteArray(contents.data(), qsizetype(contents.size())), QStringLiteral("fuzz.zmt"));
    } catch (const FileError&) {
        return 0;
    }
    const QByteArray saved = doc.WriteContents();
    CTessarineDoc again(true);
    try {
        again.ReadContents(saved);
    } catch (const FileError&) {
        std::abort(); // what we write, we must read
    }
    if (again.WriteContents() != saved)
        std::abort();
    return 0;
}
