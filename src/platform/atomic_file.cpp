/*
 * Replaces a file by writing a new one beside it and renaming it over the target. Open prepares
 * the folder descriptor and the locked new file, Write appends to it, and Commit flushes, names
 * and renames it; SyncFolder can follow while the folder is still open. Later steps work relative
 * to that folder descriptor, so they stay in the folder Open found even if its path changes.
 * Failures are kept from errno, and Cancel, also run by the destructor and by a new Open, closes
 * whatever is left.
 */
#include "platform/atomic_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kPrivateFile = S_IRUSR | S_IWUSR;
constexpr mode_t kPrivateFolder = S_IRWXU;
constexpr int kRandomLength = 6;
constexpr int kNameAttempts = 100;

// ".NAME.tessarine-": the hidden names of the files written for NAME, before their random part.
QByteArray TemporaryPrefix(const QByteArray& name) {
    return '.' + name + ".tessarine-";
}

QByteArray RandomPart() {
    // The array's size counts the closing NUL, hence the less one when a letter is drawn.
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray part(kRandomLength, '\0');
    for (char& c : part)
        c = kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters - 1))];
    return part;
}

// A folder of the user's own that no one else may enter.
bool IsPrivate(const struct stat& info) {
    return S_ISDIR(info.st_mode) && info.st_uid == ::geteuid() && (info.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

// Fails when the last part of the path is a link. Checks made on the descriptor then hold for the
// folder actually opened, whatever the path names later.
int OpenFolderNoFollow(const QString& path) {
    return ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
}

} // namespace

AtomicFile::~AtomicFile() {
    Cancel();
}

bool AtomicFile::Fail() {
    error_ = errno;
    return false;
}

bool AtomicFile::Refuse() {
    // Records errno first, because the unlink and close calls in Cancel may overwrite it.
    Fail();
    Cancel();
    return false;
}

bool AtomicFile::Open(const QString& target, Place place) {
    Cancel();
    committed_ = false;
    error_ = 0;
    target_ = target;
    // Only a link whose file exists is followed. A dangling one stays the target itself, and the
    // rename replaces it.
    const QFileInfo link(target);
    if (place == Place::FollowLinks && link.isSymLink() && link.exists())
        target_ = link.canonicalFilePath();
    const QFileInfo info(target_);
    name_ = QFile::encodeName(info.fileName());
    folder_ = place == Place::PrivateFolder ? OpenFolderNoFollow(info.absolutePath())
                                            : ::open(QFile::encodeName(info.absolutePath()).constData(),
                                                     O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0)
        return Refuse();
    struct stat folderInfo;
    if (place == Place::PrivateFolder && (::fstat(folder_, &folderInfo) != 0 || !IsPrivate(folderInfo))) {
        // One error stands for both cases, since a folder that fails the check leaves no errno of
        // its own.
        errno = EPERM;
        return Refuse();
    }
    RemoveLeftovers();

    // Unnamed until it is complete, so that a failure or a kill before the commit leaves nothing behind;
    // where the file system or a missing /proc cannot do that, a hidden name from the start.
    if (::access("/proc/self/fd", X_OK) == 0)
        fd_ = ::openat(folder_, ".", O_TMPFILE | O_RDWR | O_CLOEXEC, kPrivateFile);
    // Skipped when the unnamed file was made. Otherwise a name already taken leads to another
    // random one, while a different error ends the loop at once, as a new name would not help.
    for (int attempt = 0; fd_ < 0 && attempt < kNameAttempts; ++attempt) {
        temporary_ = TemporaryPrefix(name_) + RandomPart();
        fd_ = ::openat(folder_, temporary_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                       kPrivateFile);
        if (fd_ < 0 && errno != EEXIST)
            break;
    }
    if (fd_ < 0) {
        // The last name tried was not created here, so it is forgotten before Cancel could unlink
        // another writer's file.
        temporary_.clear();
        return Refuse();
    }
    mode_t mode = kPrivateFile;
    struct stat replaced;
    // A replaced regular file passes on its permission bits, so 0644 stays 0644; set-ID and sticky
    // bits are masked off. In a private folder the mode stays 0600.
    if (place == Place::FollowLinks &&
        ::fstatat(folder_, name_.constData(), &replaced, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(replaced.st_mode))
        mode = replaced.st_mode & 0777;
    // The lock is what RemoveLeftovers tests in other processes. The mode is set explicitly
    // because the one given at creation is narrowed by the umask.
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0 || ::fchmod(fd_, mode) != 0)
        return Refuse();
    return true;
}

bool AtomicFile::Write(const char* bytes, qint64 size) {
    while (size > 0) {
        // A write may take only part of the bytes: if 4096 of 10000 are accepted, the loop goes on
        // with the remaining 5904.
        const ssize_t n = ::write(fd_, bytes, std::size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            // A write of zero bytes sets no errno, so an input/output error is supplied for Fail
            // to record.
            if (n == 0)
                errno = EIO;
            return Fail();
        }
        bytes += n;
        size -= n;
    }
    return true;
}

bool AtomicFile::Commit() {
    if (fd_ < 0 || committed_) {
        errno = EBADF;
        return Fail();
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    if (::fsync(fd_) != 0)
        return Fail();
    // An unnamed file has to be linked under a hidden name first, because linkat refuses an
    // existing name and so cannot replace the target itself. The link goes through the
    // descriptor's entry in /proc, which AT_SYMLINK_FOLLOW resolves to the open file.
    if (temporary_.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
            temporary_ = TemporaryPrefix(name_) + RandomPart();
            if (::linkat(AT_FDCWD, self.constData(), folder_, temporary_.constData(), AT_SYMLINK_FOLLOW) == 0)
                break;
            // Kept aside so that clearing the name cannot disturb it before it is tested and
            // reported.
            const int error = errno;
            temporary_.clear();
            if (error != EEXIST) {
                errno = error;
                return Fail();
            }
        }
        if (temporary_.isEmpty())
            return Fail();
    }
    // Both names are in the same folder, so the rename swaps the target in one step: a reader
    // opens either the old file or the new one.
    if (::renameat(folder_, temporary_.constData(), folder_, name_.constData()) != 0) {
        Fail();
        ::unlinkat(folder_, temporary_.constData(), 0);
        temporary_.clear();
        return false;
    }
    // The hidden name no longer exists, so nothing is left for Cancel to unlink.
    temporary_.clear();
    committed_ = true;
    return true;
}

bool AtomicFile::SyncFolder() {
    if (folder_ < 0 || ::fsync(folder_) != 0)
        return Fail();
    return true;
}

void AtomicFile::Cancel() {
    // Unlinks before the folder descriptor is closed, since the name is relative to it. An unnamed
    // file needs no unlink and vanishes when its descriptor closes.
    if (!committed_ && !temporary_.isEmpty() && folder_ >= 0)
        ::unlinkat(folder_, temporary_.constData(), 0);
    temporary_.clear();
    if (fd_ >= 0)
        ::close(fd_);
    if (folder_ >= 0)
        ::close(folder_);
    fd_ = folder_ = -1;
}

int AtomicFile::Release() {
    // Before a commit this returns -1 and the object keeps its descriptor. Afterwards fd_ is given
    // up, so Cancel does not close what the caller now owns; the folder stays with this object.
    const int fd = committed_ ? fd_ : -1;
    if (committed_)
        fd_ = -1;
    return fd;
}

void AtomicFile::RemoveLeftovers() {
    // closedir also closes the descriptor it was given, so the listing runs on a duplicate and
    // folder_ stays open for the write.
    const int listing = ::dup(folder_);
    DIR* dir = listing >= 0 ? ::fdopendir(listing) : nullptr;
    if (!dir) {
        if (listing >= 0)
            ::close(listing);
        // Cleaning up is optional: when the folder cannot be listed, Open simply goes on.
        return;
    }
    const QByteArray prefix = TemporaryPrefix(name_);
    while (const dirent* entry = ::readdir(dir)) {
        const QByteArray name(entry->d_name);
        // The length matters as well as the prefix. For a target "a" the prefix has 13 characters
        // and a leftover 19; a hidden file written for a target "a.tessarine-x" starts the same
        // way but is longer, and is left alone.
        if (!name.startsWith(prefix) || name.size() != prefix.size() + kRandomLength)
            continue;
        // A file still locked is another write under way; the lock of a killed one went with it.
        const int fd = ::openat(folder_, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        // Links fail to open here, and the non-blocking flag keeps a FIFO of that name from
        // holding up the scan.
        if (fd < 0)
            continue;
        struct stat info;
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(folder_, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

bool MakePrivateFolder(const QString& path) {
    const QFileInfo info(path);
    QDir().mkpath(info.absolutePath());
    // An existing entry is accepted for now; the checks below decide whether it is a folder of the
    // user's. A failure to make the parents shows up here too.
    if (::mkdir(QFile::encodeName(path).constData(), kPrivateFolder) != 0 && errno != EEXIST)
        return false;
    const int fd = OpenFolderNoFollow(path);
    if (fd < 0)
        return false;
    struct stat folder;
    bool made = ::fstat(fd, &folder) == 0 && S_ISDIR(folder.st_mode) && folder.st_uid == ::geteuid();
    // Compares the special bits as well, so a folder found as 0755 or 02700 is brought to 0700.
    // The change goes through the descriptor just checked, not through the path again.
    if (made && (folder.st_mode & 07777) != kPrivateFolder)
        made = ::fchmod(fd, kPrivateFolder) == 0;
    ::close(fd);
    return made;
}

// Tests without changing anything: unlike MakePrivateFolder, it answers false for a folder of the
// user's that is open to others.
bool IsPrivateFolder(const QString& path) {
    const int fd = OpenFolderNoFollow(path);
    if (fd < 0)
        return false;
    struct stat folder;
    const bool isPrivate = ::fstat(fd, &folder) == 0 && IsPrivate(folder);
    ::close(fd);
    return isPrivate;
}
