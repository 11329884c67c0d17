/*
 * Keeps a short list of absolute file paths, newest first, and writes it to numbered settings
 * after each change.
 */
#include "app/recent_files.h"

#include "app/recently_used.h"
#include "platform/setting_entries.h"

#include <QFileInfo>

namespace {

const QString kSection = QStringLiteral("Recent File List");
// Compares paths as text: a relative path matches its absolute form, but a link does not match its
// target.
bool SameFile(const QString& a, const QString& b) {
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

} // namespace

// Empty slots are skipped and later ones move up: with slots 1 and 3 filled, the list has two
// entries.
void RecentFileList::Load() {
    files_.clear();
    for (int i = 0; i < kSize; ++i) {
        const QString path = Settings::Read(Settings::kRecentFile, i + 1);
        if (!path.isEmpty())
            files_.append(path);
    }
}

void RecentFileList::Add(const QString& path) {
    if (path.isEmpty())
        return;
    // Taken out before it is put in front, so a file is listed once: adding c to a, b, c, d gives
    // c, a, b, d.
    files_.removeIf([&](const QString& f) { return SameFile(f, path); });
    files_.prepend(QFileInfo(path).absoluteFilePath());
    while (files_.size() > kSize)
        files_.removeLast();
    Save();
    // The desktop's own list is a convenience: a bookmark file it cannot take is left as it is.
    AddRecentlyUsed(RecentlyUsedFile(), {files_.first(), QStringLiteral("application/x-zemrik-tessarine"),
                                         QStringLiteral("Zemrik Tessarine"), QStringLiteral("tessarine %u")});
}

void RecentFileList::Remove(const QString& path) {
    files_.removeIf([&](const QString& f) { return SameFile(f, path); });
    Save();
}

// Slots past the end are removed, or a dropped file would come back at the next Load.
void RecentFileList::Save() const {
    for (int i = 0; i < kSize; ++i) {
        if (i < files_.size())
            Settings::Write(Settings::kRecentFile, i + 1, files_[i]);
        else
            Settings::Remove(Settings::kRecentFile, i + 1);
    }
}
