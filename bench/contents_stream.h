#pragma once
// Planner files written record by record, in whatever order a benchmark gives, as another program may
// write them: the document's "Contents" layout and the compound file around it.
#include "data/archive.h"
#include "data/item.h"
#include "data/section_interface.h"
#include "data/tessarine_doc.h"
#include "platform/compound_file.h"

#include <QFile>
#include <QString>

#include <map>
#include <string>
#include <vector>

namespace contents_stream {

using Records = std::map<SectionId, std::vector<const CItem*>>;

// The "Contents" stream with the records of each section in the given order, the stores not named
// empty.
inline QByteArray Contents(const CTessarineDoc& doc, const Records& records) {
    CArchive ar = CArchive::ForStoring();
    ar.WriteReservedWide();
    ar.WriteWord(kSectionCount);
    for (const SectionTraits& traits : AllSectionTraits()) {
        const SectionId i = traits.id;
        ar.WriteString(doc.GetSection(i)->Name());
        if (i == SectionId::Diary) {
            ar.WriteStringList({});
            ar.WriteStringList({});
        }
        ar.WriteReservedWide();
        if (!doc.StoreOfSection(i))
            continue;
        const int reserved = i == SectionId::Diary || i == SectionId::Tasks ? 2 : 1;
        for (int b = 0; b < reserved; ++b)
            ar.WriteReservedWide();
        if (const auto it = records.find(i); it != records.end()) {
            for (const CItem* record : it->second)
                ar.WriteObject(record);
        }
        ar.WriteObject(nullptr);
    }
    ar.WriteDword(0);
    return ar.TakeBytes();
}

// Writes the planner file at `path` holding `contents`.
inline void WritePlanner(const QString& path, const QByteArray& contents) {
    std::string file;
    CompoundFile::WriteContents(contents.toStdString(), file);
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(file.data(), qint64(file.size())) != qint64(file.size()))
        qFatal("cannot write %s", qPrintable(path));
}

} // namespace contents_stream
