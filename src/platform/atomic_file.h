#pragma once
// Writing a file whole or not at all: the bytes go to a new file in the target's folder (unnamed while it
// is written), flushed, then given a hidden name of ours and renamed over the target. A kill between the
// naming and the rename leaves that hidden file behind; the next write of the same target removes it.
// The new file is locked exclusively from its creation, so a write in progress in another process is
// never taken for a leftover.
#include <QString>

class AtomicFile {
public:
    enum class Place {
        // The user's own file anywhere: a target that is a link to a file is written where the link
        // points, and a file replaced keeps its mode.
        FollowLinks,
        // A file in a private folder of ours (see MakePrivateFolder): the folder must be one, and a link
        // at the target's name is replaced, never followed. The file is readable by its owner only.
        PrivateFolder,
    };

    AtomicFile() = default;
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Starts the new file for `target`. False, with Error() set, when it cannot be made.
    bool Open(const QString& target, Place place);
    // Writes all of `bytes`; false with Error() set when it could not.
    bool Write(const char* bytes, qint64 size);
    // Flushes the file and puts it in place of the target; false with Error() set, the target as it was.
    bool Commit();
    // Flushes the target's folder, so that the file just renamed stays there after a crash.
    bool SyncFolder();
    // Closes the file; one not yet committed goes, and nothing is replaced.
    void Cancel();

    // The open file while it is being written, and after the commit; -1 otherwise.
    int Handle() const { return fd_; }
    // Hands the committed file's descriptor, and with it the lock, to the caller.
    int Release();
    // The errno of the last failure.
    int Error() const { return error_; }
    // The path written: the target, or the file a link at it names.
    const QString& Target() const { return target_; }

private:
    bool Fail();
    bool Refuse();
    void RemoveLeftovers();

    int fd_ = -1;
    int folder_ = -1;
    int error_ = 0;
    bool committed_ = false;
    QString target_;
    QByteArray name_;      // the target's file name, encoded
    QByteArray temporary_; // the hidden name while the file has one
};

// Makes `path` (and its parents, as needed) a folder of the user's own that no one else may enter: mode
// 0700, owned by the user, and no link. False when something else is there and stays: a link, a file,
// another user's folder.
bool MakePrivateFolder(const QString& path);

// True when `path` already is such a folder.
bool IsPrivateFolder(const QString& path);
