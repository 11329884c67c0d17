#pragma once

#include "platform/atomic_file.h"

#include <QByteArray>
#include <QString>

// An open planner file. While open it holds an advisory lock (flock) on the file itself, so a second copy
// of the program cannot write it, and the kernel releases the lock if the program dies. A writable file is
// locked exclusively; when another reader holds it shared, or the file cannot be written, it is opened
// read-only with a shared lock. Only regular files are opened, and never more bytes than a planner can
// hold. Saving builds the compound file in memory, writes it beside the target, flushes it, renames it over
// the target and flushes the folder, then keeps the new file locked (see AtomicFile: a new file is
// readable by its owner only; a replaced one keeps its mode).
class PlannerFile {
public:
    // Write: locked as above. Read: read-only and unlocked, for the modes that only show or print a
    // planner, so that they read one the program has open elsewhere.
    enum class Access { Write, Read };

    PlannerFile();
    ~PlannerFile();
    PlannerFile(const PlannerFile&) = delete;
    PlannerFile& operator=(const PlannerFile&) = delete;

    // Opens and locks `path` and returns its "Contents" bytes (a flat file is taken whole; a compound file
    // without the stream gives empty bytes). Closes any file open before. Throws FileError.
    QByteArray Open(const QString& path, Access access = Access::Write);
    // Writes `contents` as the "Contents" stream of `path` (the open file's path when empty), atomically,
    // and continues with that file locked. Throws FileError; the open file stays as it was on failure.
    void Save(const QByteArray& contents, const QString& path = {},
              AtomicFile::Place place = AtomicFile::Place::FollowLinks);
    void Close();

    bool IsOpen() const { return fd_ >= 0; }
    bool IsReadOnly() const { return readOnly_; }
    const QString& Path() const { return path_; }

    // Reads the "Contents" bytes of `path` without keeping it open (theme and holiday files, the agenda).
    // Takes no lock: saves replace the file by renaming, so a reader never sees half a file.
    static QByteArray ReadContents(const QString& path);

private:
    // Reads the open file `fd` and keeps it as this planner's; closes it on failure.
    QByteArray Adopt(int fd, bool readOnly, const QString& path);

    int fd_ = -1;
    bool readOnly_ = false;
    QString path_;
};
