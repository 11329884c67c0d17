#include "data/planner_file.h"

#include "data/archive_error.h"
#include "data/file_reading.h"
#include "platform/compound_file.h"

#include <QDir>
#include <QFileInfo>

#include <string>

namespace {

using Cause = FileError::Cause;

QByteArray Unwrap(const std::string& file, const QString& path) {
    std::string contents;
    switch (CompoundFile::ReadContents(file, contents)) {
    case CompoundFile::ReadStatus::Ok:
        return QByteArray(contents.data(), qsizetype(contents.size()));
    case CompoundFile::ReadStatus::NoContents:
        return {};
    case CompoundFile::ReadStatus::NotCompound:
        // A flat file holds the archive itself.
        return QByteArray(file.data(), qsizetype(file.size()));
    case CompoundFile::ReadStatus::Damaged:
        break;
    }
    throw FileError(Cause::GenericOpen, path);
}

Cause WriteCause(int error) {
    return error == ENOSPC || error == EDQUOT ? Cause::DiskFull : Cause::WriteFault;
}

// The same file for two spellings of its path.
bool SameFile(const QString& a, const QString& b) {
    const QFileInfo ia(a), ib(b);
    if (ia.exists() && ib.exists())
        return ia.canonicalFilePath() == ib.canonicalFilePath();
    return ia.absoluteFilePath() == ib.absoluteFilePath();
}

} // namespace

PlannerFile::PlannerFile() = default;

PlannerFile::~PlannerFile() {
    Close();
}

void PlannerFile::Close() {
    if (fd_ >= 0)
        RegularFile::Close(fd_); // releases the lock
    fd_ = -1;
    readOnly_ = false;
    path_.clear();
}

QByteArray PlannerFile::Open(const QString& path, Access access) {
    Close();
    if (access == Access::Read)
        return Adopt(OpenRegularFile(path), true, path);
    bool readOnly = false;
    RegularFile::Failure failure;
    int fd = RegularFile::Open(path, RegularFile::Access::ReadWrite, failure);
    if (failure == RegularFile::Failure::NoPermission || failure == RegularFile::Failure::ReadOnlyDisk) {
        readOnly = true;
        fd = OpenRegularFile(path);
    } else if (fd < 0) {
        throw FileError(OpenCause(failure), path);
    }
    // A file without write permission stays read-only even for a user the system lets write anyway.
    if (RegularFile::IsWriteProtected(fd))
        readOnly = true;

    // Exclusive when we may write; shared when another reader has it or it is read-only; refused when
    // another copy has it exclusively.
    using RegularFile::Lock;
    if (readOnly || RegularFile::TryLock(fd, Lock::Exclusive) != RegularFile::LockResult::Taken) {
        const RegularFile::LockResult shared = RegularFile::TryLock(fd, Lock::Shared);
        if (shared != RegularFile::LockResult::Taken) {
            RegularFile::Close(fd);
            throw FileError(shared == RegularFile::LockResult::HeldElsewhere ? Cause::SharingViolation
                                                                             : Cause::GenericOpen,
                            path);
        }
        readOnly = true;
    }
    return Adopt(fd, readOnly, path);
}

QByteArray PlannerFile::Adopt(int fd, bool readOnly, const QString& path) {
    try {
        QByteArray contents = Unwrap(ReadWholeFile(fd, CompoundFile::kMaxFileSize, path), path);
        fd_ = fd;
        readOnly_ = readOnly;
        path_ = path;
        return contents;
    } catch (...) {
        RegularFile::Close(fd);
        throw;
    }
}

void PlannerFile::Save(const QByteArray& contents, const QString& path, AtomicFile::Place place) {
    const QString target = path.isEmpty() ? path_ : path;
    if (target.isEmpty())
        throw FileError(Cause::GenericSave, target);
    const bool same = IsOpen() && SameFile(target, path_);
    if (same && readOnly_)
        throw FileError(Cause::AccessDenied, target);

    const QFileInfo info(target);
    if (!same && info.exists()) {
        const auto writable = QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
        if (!info.isFile() || !info.isWritable() || !(info.permissions() & writable))
            throw FileError(Cause::AccessDenied, target);
        // Another copy of the program holds it open.
        if (RegularFile::ProbeLock(target, RegularFile::Lock::Exclusive) ==
            RegularFile::LockResult::HeldElsewhere)
            throw FileError(Cause::AccessDenied, target);
    }
    if (!info.absoluteDir().exists())
        throw FileError(Cause::NotFound, target);

    std::string file;
    if (!CompoundFile::WriteContents(std::string(contents.constData(), std::size_t(contents.size())), file))
        throw FileError(Cause::GenericSave, target);

    AtomicFile out;
    if (!out.Open(target, place)) {
        const QFileInfo dir(info.absolutePath());
        throw FileError(dir.isWritable() ? Cause::GenericSave : Cause::AccessDenied, target);
    }
    if (!out.Write(file.data(), qint64(file.size())) || !out.Commit())
        throw FileError(WriteCause(out.Error()), target);
    // The new file was locked from its creation, so it is never unlocked between the rename and our
    // taking it.
    if (fd_ >= 0)
        RegularFile::Close(fd_);
    fd_ = out.Release();
    readOnly_ = false;
    path_ = target;
    // Until the folder is on disk, a crash could bring the old file back: the save has not succeeded.
    if (!out.SyncFolder())
        throw FileError(Cause::WriteFault, target);
}

QByteArray PlannerFile::ReadContents(const QString& path) {
    return Unwrap(ReadWholeFile(path, CompoundFile::kMaxFileSize), path);
}
