// Bytes as the note beside a recovery copy, naming the planner it is restored into (and later saved
// to), and as a file name in a planner's Backups folder. A note names one absolute path or none, and the
// note written for a path names it again; a backup's date survives its name.
#include "app/recovery_file.h"
#include "data/planner_backups.h"

#include <QFileInfo>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString planner = RecoveryFile::PlannerOfNote(bytes);
    if (!planner.isEmpty() && (!QFileInfo(planner).isAbsolute() || planner.contains(u'\n') ||
                               RecoveryFile::PlannerOfNote(RecoveryFile::NoteFor(planner)) !=
                                   QFileInfo(planner).absoluteFilePath()))
        std::abort();
    const QString text = QString::fromUtf8(bytes);
    if (!text.isEmpty()) {
        const QString written = RecoveryFile::PlannerOfNote(RecoveryFile::NoteFor(text));
        if (!written.isEmpty() && written != QFileInfo(text).absoluteFilePath())
            std::abort();
    }

    const QDateTime saved = PlannerBackups::SavedAt(text);
    if (saved.isValid() && PlannerBackups::SavedAt(PlannerBackups::NameFor(text, saved)) != saved)
        std::abort();
    return 0;
}
