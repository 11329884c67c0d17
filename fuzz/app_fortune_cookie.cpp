// The fortune cookie file is plain text that users edit and replace. Bytes as that file, read as the
// dialog reads it: the first cookie, Next Cookie until the walk is back at the top, the next start from
// the remembered place, and a remembered place that an earlier file left anywhere in this one. No input
// may crash the reader, make it loop, let a cookie grow without bound or show a separator line.
#include "app/fortune_cookie_file.h"
#include "platform/setting_entries.h"
#include "platform/settings.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

// At most 64 KiB of lines, plus the line that crosses that bound with its line end.
constexpr qsizetype kMaxCookieChars = 64 * 1024 + 1000;

// The reader writes the settings on every run: on a memory file system when there is one, so that syncing
// them to a disk does not set the pace.
QTemporaryDir& Folder() {
    static QTemporaryDir folder(
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/tessarine-fuzz-XXXXXX"));
    return folder;
}

void CheckCookie(const QString& cookie) {
    if (cookie.size() > kMaxCookieChars)
        std::abort();
    for (const QString& line : cookie.split(u'\n'))
        if (line.startsWith(u'#'))
            std::abort(); // a separator shown as text
}

// Reads on from the cookie just read until the walk has wrapped to the top of the file; every cookie
// must move further into the file, so a walk takes at most one call per line. Returns the cookies read.
QStringList WalkToTheTop(FortuneCookieFile& file, qint64 size) {
    QStringList cookies{file.Cookie()};
    CheckCookie(file.Cookie());
    for (qint64 calls = 0;; ++calls) {
        if (calls > size + 2)
            std::abort(); // no progress: the walk loops
        const qint64 before = file.Offset();
        if (!file.ReadNext() || file.GetState() != FortuneCookieFile::State::Ready)
            std::abort(); // a regular file can always be read again from the top
        CheckCookie(file.Cookie());
        cookies << file.Cookie();
        if (file.Offset() <= before)
            return cookies;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The reader keeps its place in the settings: keep them away from the user's own.
    qputenv("XDG_CONFIG_HOME", Folder().filePath(QStringLiteral("config")).toLocal8Bit());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const QString path = Folder().filePath(QStringLiteral("Fortune Cookies.txt"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return 0;
    out.write(reinterpret_cast<const char*>(data), qint64(size));
    out.close();
    const qint64 length = qint64(size);
    // A file met for the first time starts at its top.
    Settings::Remove(Settings::kFortuneCookieFilePos);
    Settings::Remove(Settings::kFortuneCookieTimeStamp);

    QStringList first;
    {
        FortuneCookieFile file(path);
        if (file.GetState() != FortuneCookieFile::State::Ready)
            std::abort();
        first = WalkToTheTop(file, length);
        // Back at the top, the walk shows the first cookie again.
        if (first.back() != first.front())
            std::abort();
    }
    {
        // The next start goes on where the last one stopped: after the first cookie.
        FortuneCookieFile file(path);
        if (file.GetState() != FortuneCookieFile::State::Ready || file.Cookie() != first.value(1))
            std::abort();
    }
    {
        // A place remembered from an earlier file of the same time: within a line or past the end.
        const qint64 offset = size ? (qint64(data[0]) * 131 + length / 2) % (length + 3) : 1;
        Settings::WriteInt(Settings::kFortuneCookieFilePos, int(offset));
        FortuneCookieFile file(path);
        if (file.GetState() != FortuneCookieFile::State::Ready)
            std::abort();
        const QStringList walk = WalkToTheTop(file, length);
        if (walk.back() != first.front())
            std::abort();
    }
    return 0;
}
