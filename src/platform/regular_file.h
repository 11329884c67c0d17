#pragma once
// Opening the files the planner reads from outside (planners, imports, supplements and their pictures and
// icons, sounds, help pages, fortune cookies, the desktop's recent files): only
// regular files, and never more bytes than a cap. The open does not wait, so a FIFO or a device named by
// a setting or a command line cannot block the program, and the check is made on the opened file itself,
// so the name cannot be swapped for something else between the check and the open.
#include <QByteArray>
#include <QString>

#include <cstddef>
#include <optional>
#include <string>

namespace RegularFile {

// Why a file could not be opened.
enum class Failure {
    None,
    NotFound,     // no such file, or a path that cannot name one
    NoPermission, // the user may not open it this way
    ReadOnlyDisk, // writing was asked on a read-only file system
    Folder,
    NotRegular, // a FIFO, a device, a socket
    Io,
    Other,
};

// How a file is opened.
enum class Access { Read, ReadWrite };

// Opens `path` for `access` when it is a regular file. Returns the descriptor (closed on exec), in
// blocking mode, or -1 with `failure` set.
int Open(const QString& path, Access access, Failure& failure);
// Closes a descriptor Open gave, which releases its lock.
void Close(int fd);

// The advisory whole-file locks that keep a second copy of the program from writing an open planner.
enum class Lock { Shared, Exclusive };
enum class LockResult { Taken, HeldElsewhere, Failed };
// Takes `lock` on the file behind `fd` without waiting (a shared lock held already becomes exclusive, and
// the other way round).
LockResult TryLock(int fd, Lock lock);
// Whether `lock` could be taken on the regular file `path` now (it is let go at once): Failed when the file
// cannot be opened to ask.
LockResult ProbeLock(const QString& path, Lock lock);

// True when the file behind `fd` has no write permission for anyone, whatever the system lets its user do.
bool IsWriteProtected(int fd);

// The result of reading a whole file.
enum class ReadResult { Ok, TooLarge, Failed };

// Reads the file behind `fd` from its start to its end into `bytes`, up to `cap` bytes: a larger file is
// TooLarge. The file's stated size is only a hint, since files such as those under /proc state none.
ReadResult ReadAll(int fd, std::size_t cap, std::string& bytes);

// The whole of the regular file `path` when it holds at most `cap` bytes; nothing when it is missing, no
// regular file, larger, or unreadable.
std::optional<QByteArray> ReadSmallFile(const QString& path, std::size_t cap);

// Gives a file that is being created the mode of a private file (read and write for its owner only):
// planners and exports hold personal data. False when the mode could not be set.
bool MakePrivate(int fd);

// Makes the file at `path` one that its owner alone may read and write, creating it empty when missing:
// for files that list what the user works on. False when anything but a regular file is there.
bool MakeFilePrivate(const QString& path);

// Flushes the folder that holds `path` to disk, so that a file just renamed into it stays there after a
// crash. False when that failed.
bool SyncFolderOf(const QString& path);

} // namespace RegularFile
