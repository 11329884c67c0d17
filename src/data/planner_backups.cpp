/*
 * Keeps dated copies of one planner in a private folder and prunes them to a limit. The time in
 * each file name is the only record of a version's age: it is written when a copy is made and
 * parsed back for listing, sorting and pruning. Both public ways of adding a copy limit the count
 * and share one routine, which prunes only once the new copy is written.
 */
#include "data/planner_backups.h"

#include "data/archive_error.h"
#include "data/planner_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// Its output is as long as the pattern itself, 19 characters, and SavedAt relies on that.
const QString kStampFormat = QStringLiteral("yyyy-MM-dd HH-mm-ss");
const QString kSuffix = QStringLiteral(".zmt");

// The planner's key: the same file under any spelling of its path gives the same folder.
QString KeyOf(const QString& planner) {
    const QFileInfo info(planner);
    // Empty when the planner does not exist, hence the fallback to the absolute path.
    const QString canonical = info.canonicalFilePath();
    const QByteArray path = (canonical.isEmpty() ? info.absoluteFilePath() : canonical).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(path, QCryptographicHash::Sha1).toHex().left(12));
}

} // namespace

QString PlannerBackups::NameFor(const QString& baseName, const QDateTime& saved) {
    return baseName + u' ' + saved.toString(kStampFormat) + kSuffix;
}

QDateTime PlannerBackups::SavedAt(const QString& fileName) {
    if (!fileName.endsWith(kSuffix) || fileName.size() < kStampFormat.size() + kSuffix.size())
        return {};
    // "Home 2024-05-01 09-30-00.zmt" loses its last 4 characters, and the 19 on the right are the
    // stamp, whatever blanks the base name has.
    const QString stamp = fileName.chopped(kSuffix.size()).right(kStampFormat.size());
    return QDateTime::fromString(stamp, kStampFormat);
}

PlannerBackups::PlannerBackups(const QString& root, const QString& planner)
    : planner_(planner), folder_(root + u'/' + QFileInfo(planner).fileName() + u' ' + KeyOf(planner)) {}

bool PlannerBackups::KeepCurrent(int kept) {
    kept = std::clamp(kept, 0, kMostKept);
    const QFileInfo info(planner_);
    // Pruning still runs here, so a count of 0 deletes every listed backup.
    if (kept == 0 || !info.isFile()) {
        RemoveBeyond(kept);
        return false;
    }
    return Keep(planner_, info.lastModified(), kept);
}

bool PlannerBackups::KeepCopy(const QString& source, const QDateTime& written, int kept) {
    // At least 1, so that pruning cannot empty the folder.
    return Keep(source, written, std::clamp(kept, 1, kMostKept));
}

bool PlannerBackups::Keep(const QString& source, const QDateTime& stamp, int kept) {
    // The folders name the user's planners and hold their old versions: ours alone, and no links.
    if (!MakePrivateFolder(QFileInfo(folder_).absolutePath()) || !MakePrivateFolder(folder_))
        return false;
    const QString name = NameFor(QFileInfo(planner_).completeBaseName(), stamp);
    try {
        PlannerFile copy;
        copy.Save(PlannerFile::ReadContents(source), folder_ + u'/' + name, AtomicFile::Place::PrivateFolder);
    } catch (const FileError&) {
        return false;
    }
    RemoveBeyond(kept);
    return true;
}

std::vector<PlannerBackups::Backup> PlannerBackups::List() const {
    std::vector<Backup> backups;
    if (!IsPrivateFolder(folder_))
        return backups;
    const QDir folder(folder_);
    for (const QString& name : folder.entryList({u'*' + kSuffix}, QDir::Files)) {
        const QDateTime saved = SavedAt(name);
        // Files without a readable stamp are left out, so pruning never deletes them.
        if (saved.isValid())
            backups.push_back({folder.filePath(name), saved});
    }
    std::sort(backups.begin(), backups.end(),
              [](const Backup& a, const Backup& b) { return a.saved > b.saved; });
    return backups;
}

void PlannerBackups::RemoveBeyond(int kept) {
    const std::vector<Backup> backups = List();
    // With 12 backups and `kept` 10, indexes 10 and 11 go, the two oldest.
    for (size_t i = size_t(std::max(kept, 0)); i < backups.size(); ++i)
        QFile::remove(backups[i].path);
}
