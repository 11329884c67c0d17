/*
 * Finds the shipped content and turns a kind number into a path that a setting can override. The
 * data folder is chosen first by probing for known entries, and it supplies the default with which
 * the kind's setting is read. The value read is written back, then returned without trailing
 * slashes. A separate check opens a file and tries a lock to tell whether it can be read now.
 */
#include "platform/data_paths.h"

#include "platform/regular_file.h"
#include "platform/setting_entries.h"

#include <QCoreApplication>
#include <QDir>

#include <fcntl.h>
#include <iterator>
#include <sys/file.h>
#include <unistd.h>

namespace {

struct KindSetting {
    const char* suffix;
    Settings::TextEntry<Settings::Group> entry;
};

// Indexed by kind.
constexpr KindSetting kKinds[] = {
    {"Supplements", Settings::kSupplementsPath}, {"Fortune Cookies.txt", Settings::kFortuneCookiesPath},
    {"Diary Themes", Settings::kDiaryThemePath}, {"National Holidays", Settings::kNationalHolidaysPath},
    {"Sounds", Settings::kSoundsPath},
};

// One entry is enough, file or folder, so a partly filled folder still counts.
bool HasDataEntries(const QString& folder) {
    const QDir dir(folder);
    for (const KindSetting& kind : kKinds) {
        if (dir.exists(QString::fromLatin1(kind.suffix)))
            return true;
    }
    return false;
}

QString WithoutTrailingSlash(QString path) {
    // Stops at one character so the root "/" survives; "/opt/x//" becomes "/opt/x".
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

} // namespace

QString DataFolderFor(const QString& programFolder) {
    const QString program = WithoutTrailingSlash(programFolder);
    if (HasDataEntries(program))
        return program;
    // For "/opt/app/bin" this gives "/opt/app/share/tessarine".
    const QString shared = QDir::cleanPath(program + QStringLiteral("/../share/tessarine"));
    if (HasDataEntries(shared))
        return shared;
    return program;
}

QString ResolveDataPathFrom(const QString& programFolder, int kind) {
    const QString base = DataFolderFor(programFolder);
    if (kind < 0 || kind >= static_cast<int>(std::size(kKinds)))
        return base;
    const KindSetting& setting = kKinds[kind];
    const QString shipped = base + QLatin1Char('/') + QString::fromLatin1(setting.suffix);
    // Works on a copy because the table is constant and the default depends on the program folder.
    auto entry = setting.entry;
    entry.defaultValue = shipped;
    const QString path = Settings::Read(entry);
    // Recorded as read, so that a value a user set survives untouched.
    Settings::Write(entry, path);
    return WithoutTrailingSlash(path);
}

QString ResolveDataPath(int kind) {
    QString program = QCoreApplication::applicationDirPath();
    // Qt gives an empty path when no application object exists.
    if (program.isEmpty())
        program = QDir::currentPath();
    return ResolveDataPathFrom(program, kind);
}

bool FileIsReadable(const QString& path) {
    RegularFile::Failure failure;
    const int fd = RegularFile::Open(path, RegularFile::Access::Read, failure);
    if (fd < 0)
        return false;
    // The shared lock is the least the planner's open takes: another copy holding the file exclusively
    // refuses it.
    const bool readable = ::flock(fd, LOCK_SH | LOCK_NB) == 0;
    ::close(fd);
    return readable;
}
