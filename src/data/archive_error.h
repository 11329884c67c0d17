#pragma once

#include <QString>

#include <stdexcept>

// File and archive errors carry a cause and a path; the user-interface boundary turns them into messages.
class FileError : public std::runtime_error {
public:
    enum class Cause {
        BadIndex, // archive errors: all become "Unexpected file format."
        BadClass,
        BadSchema,
        EndOfFile,
        NotFound,
        SharingViolation,
        AccessDenied,
        DiskFull,
        ReadFault,
        WriteFault,
        GenericOpen,
        GenericSave,
        InvalidFile,   // an exchange file whose format cannot be read
        Folder,        // the path names a folder
        NotRegular,    // the path names a device, a FIFO or a socket
        TooLarge,      // more bytes than any such file can hold
        TooManyRecords // more records than a store may hold
    };

    explicit FileError(Cause cause, QString path = {});

    Cause GetCause() const { return cause_; }
    const QString& Path() const { return path_; }
    void SetPath(const QString& path) { path_ = path; }
    // True for the causes met inside the archive encoding rather than in the file system.
    bool IsArchiveError() const;

private:
    Cause cause_;
    QString path_;
};

// The string id (resources/strings.h) of the message for an error met while opening (or saving) a file,
// and the formatted message with the path filled in. The one place where errors become messages.
int MessageIdFor(const FileError& e, bool saving);
QString MessageFor(const FileError& e, bool saving);
