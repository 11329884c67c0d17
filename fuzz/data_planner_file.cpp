// The file layer on files of every kind and size: the first byte chooses what stands at the planner's path
// (a regular file holding the remaining bytes, one grown sparsely just past the size limit, an empty one, a
// folder, a link to the file, a dangling link, a character device, a named pipe). Opening, reading without
// a lock and saving may fail only with a FileError, never crash or block; what saves must read back.
#include "data/archive_error.h"
#include "data/planner_file.h"
#include "platform/compound_file.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum Kind { kRegular, kSparse, kEmpty, kFolder, kLink, kDanglingLink, kDevice, kPipe, kKinds };

QTemporaryDir& Folder() {
    static QTemporaryDir folder(
        (QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
        QStringLiteral("/tessarine-fuzz-XXXXXX"));
    return folder;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        std::abort();
}

// Puts a thing of `kind` at `path`, with `bytes` where it holds any.
void Make(Kind kind, const QString& path, const QByteArray& bytes) {
    const QString target = Folder().filePath(QStringLiteral("target.zmt"));
    const QByteArray local = QFile::encodeName(path);
    switch (kind) {
    case kRegular:
        Write(path, bytes);
        break;
    case kSparse:
        Write(path, bytes);
        if (::truncate(local.constData(), off_t(CompoundFile::kMaxFileSize) + 1 + bytes.size()) != 0)
            std::abort();
        break;
    case kEmpty:
        Write(path, {});
        break;
    case kFolder:
        QDir().mkpath(path);
        break;
    case kLink:
        Write(target, bytes);
        QFile::link(target, path);
        break;
    case kDanglingLink:
        QFile::link(Folder().filePath(QStringLiteral("missing.zmt")), path);
        break;
    case kDevice:
        QFile::link(QStringLiteral("/dev/zero"), path);
        break;
    case kPipe:
        if (::mkfifo(local.constData(), 0600) != 0)
            std::abort();
        break;
    case kKinds:
        break;
    }
}

void Clear(const QString& path) {
    QFileInfo info(path);
    if (info.isDir() && !info.isSymLink())
        QDir(path).removeRecursively();
    else
        QFile::remove(path);
    QFile::remove(Folder().filePath(QStringLiteral("target.zmt")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const auto kind = static_cast<Kind>(data[0] % kKinds);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));
    const QString path = Folder().filePath(QStringLiteral("planner.zmt"));
    Clear(path);
    Make(kind, path, bytes);

    try {
        (void)PlannerFile::ReadContents(path);
    } catch (const FileError&) {
    }
    PlannerFile file;
    QByteArray contents;
    try {
        contents = file.Open(path);
    } catch (const FileError&) {
        Clear(path);
        return 0;
    }
    if (!file.IsReadOnly()) {
        try {
            file.Save(contents);
        } catch (const FileError&) {
            std::abort(); // a file that opened for writing must save
        }
        if (PlannerFile::ReadContents(path) != contents)
            std::abort();
    }
    file.Close();
    Clear(path);
    return 0;
}
