/*
 * Wraps the POSIX file calls around a plain descriptor that the caller owns from Open until Close.
 * Open settles what kind of file it is, so the locking and reading calls work on the descriptor
 * without looking at the path again. ProbeLock and ReadSmallFile take a path and open and close
 * the file within one call.
 */
#include "platform/regular_file.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {
namespace {

Failure FailureOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return Failure::NotFound;
    case EACCES:
    case EPERM:
        return Failure::NoPermission;
    case EROFS:
        return Failure::ReadOnlyDisk;
    // Comes from opening a folder for writing; a folder opened for reading gets a descriptor and
    // is caught by Open's fstat.
    case EISDIR:
        return Failure::Folder;
    // Linux gives ENXIO for opening a socket, which therefore never reaches the S_ISREG check.
    case ENXIO:
    case ENODEV:
        return Failure::NotRegular;
    case EIO:
        return Failure::Io;
    default:
        return Failure::Other;
    }
}

constexpr std::size_t kChunk = 64 * 1024;

} // namespace

int Open(const QString& path, Access access, Failure& failure) {
    const int flags = access == Access::ReadWrite ? O_RDWR : O_RDONLY;
    failure = Failure::None;
    if (path.isEmpty()) {
        failure = Failure::NotFound;
        return -1;
    }
    const QByteArray local = QFile::encodeName(path);
    int fd;
    do {
        fd = ::open(local.constData(), flags | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        failure = FailureOf(errno);
        return -1;
    }
    struct stat info;
    // The chain stops at the first fault, so O_NONBLOCK is cleared only on a regular file.
    // Whichever branch sets a failure, the descriptor is closed below and the caller has nothing
    // to release.
    if (::fstat(fd, &info) != 0)
        failure = Failure::Io;
    else if (S_ISDIR(info.st_mode))
        failure = Failure::Folder;
    else if (!S_ISREG(info.st_mode))
        failure = Failure::NotRegular;
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        failure = Failure::Other;
    if (failure != Failure::None) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Accepts the -1 of a failed Open and does nothing.
void Close(int fd) {
    if (fd >= 0)
        ::close(fd);
}

LockResult TryLock(int fd, Lock lock) {
    if (::flock(fd, (lock == Lock::Exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
        return LockResult::Taken;
    return errno == EWOULDBLOCK ? LockResult::HeldElsewhere : LockResult::Failed;
}

// flock treats each open of a file separately, so a conflicting lock that this same process holds
// through another descriptor also reads as HeldElsewhere.
LockResult ProbeLock(const QString& path, Lock lock) {
    Failure failure;
    const int fd = Open(path, Access::Read, failure);
    if (fd < 0)
        return LockResult::Failed;
    const LockResult result = TryLock(fd, lock);
    Close(fd);
    return result;
}

bool IsWriteProtected(int fd) {
    struct stat info;
    // Tests the write bits of owner, group and others: 0444 is protected, 0644 is not. A failed
    // fstat counts as not protected.
    return ::fstat(fd, &info) == 0 && (info.st_mode & 0222) == 0;
}

ReadResult ReadAll(int fd, std::size_t cap, std::string& bytes) {
    bytes.clear();
    struct stat info;
    if (::fstat(fd, &info) == 0 && info.st_size > 0) {
        if (std::size_t(info.st_size) > cap)
            return ReadResult::TooLarge;
        bytes.reserve(std::size_t(info.st_size) + 1);
    }
    std::size_t done = 0;
    // With a cap of 10 and a file that states no size, the first read asks for 11 bytes. Ten bytes
    // followed by an end of file are Ok; eleven make done exceed the cap.
    for (;;) {
        // One byte beyond the cap tells a file that is too large from one that fills it exactly.
        const std::size_t want = std::min(kChunk, cap + 1 - done);
        bytes.resize(done + want);
        // pread names its offset, so the read starts at byte 0 wherever the descriptor's own
        // position is, and leaves that position alone.
        const ssize_t n = ::pread(fd, bytes.data() + done, want, off_t(done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            bytes.clear();
            return ReadResult::Failed;
        }
        done += std::size_t(n);
        if (n == 0 || done > cap)
            break;
    }
    if (done > cap) {
        bytes.clear();
        return ReadResult::TooLarge;
    }
    // Cuts off the part of the last chunk that no read filled.
    bytes.resize(done);
    return ReadResult::Ok;
}

std::optional<QByteArray> ReadSmallFile(const QString& path, std::size_t cap) {
    Failure failure;
    const int fd = Open(path, Access::Read, failure);
    if (fd < 0)
        return std::nullopt;
    std::string bytes;
    const ReadResult result = ReadAll(fd, cap, bytes);
    ::close(fd);
    if (result != ReadResult::Ok)
        return std::nullopt;
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

bool MakePrivate(int fd) {
    return ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
}

bool MakeFilePrivate(const QString& path) {
    const QByteArray local = QFile::encodeName(path);
    const int fd =
        ::open(local.constData(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0)
        return false;
    struct stat info;
    bool made = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    // The mode given to open() applies only to a file it creates. An existing 0644 file is changed
    // to 0600 here, while one at 0400 is left as it is.
    if (made && (info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
        made = MakePrivate(fd);
    ::close(fd);
    return made;
}

bool SyncFolderOf(const QString& path) {
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool synced = ::fsync(fd) == 0;
    ::close(fd);
    return synced;
}

} // namespace RegularFile
