/*
 * Gives a file error its two texts: a fixed English phrase for what(), chosen when the error is
 * made, and a message for the user, looked up in the string resources when it is shown. MessageFor
 * asks MessageIdFor for the string id and fills in the path. The same cause can lead to different
 * messages, depending on whether a file was being opened or saved.
 */
#include "data/archive_error.h"

#include "resources/strings.h"

namespace {

using namespace StringId;
constexpr int kFailedToOpen = FailedToOpenDoc;
constexpr int kFailedToSave = FailedToSaveDoc;
constexpr int kInvalidFormat = UnexpectedFileFormat;
constexpr int kInvalidPath = FileNotFound;
constexpr int kDiskFull = StringId::DiskFull;
constexpr int kAccessRead = AccessDeniedRead;
constexpr int kAccessWrite = AccessDeniedWrite;
constexpr int kIoErrorRead = ReadError;
constexpr int kIoErrorWrite = WriteError;

// There is no default case, so a cause missing from the switch falls through to the general text
// at the end.
const char* CauseName(FileError::Cause cause) {
    switch (cause) {
    case FileError::Cause::BadIndex:
        return "bad index in archive";
    case FileError::Cause::BadClass:
        return "bad class in archive";
    case FileError::Cause::BadSchema:
        return "bad schema in archive";
    case FileError::Cause::EndOfFile:
        return "unexpected end of archive";
    case FileError::Cause::NotFound:
        return "file not found";
    case FileError::Cause::SharingViolation:
        return "file opened by someone else";
    case FileError::Cause::AccessDenied:
        return "access denied";
    case FileError::Cause::DiskFull:
        return "disk full";
    case FileError::Cause::ReadFault:
        return "read error";
    case FileError::Cause::WriteFault:
        return "write error";
    case FileError::Cause::GenericOpen:
        return "cannot open file";
    case FileError::Cause::GenericSave:
        return "cannot save file";
    case FileError::Cause::InvalidFile:
        return "invalid file";
    case FileError::Cause::Folder:
        return "a folder";
    case FileError::Cause::NotRegular:
        return "not a regular file";
    case FileError::Cause::TooLarge:
        return "file too large";
    case FileError::Cause::TooManyRecords:
        return "too many records";
    }
    return "file error";
}

} // namespace

// The path is left out of what(), so SetPath can change it later without making that text stale.
FileError::FileError(Cause cause, QString path)
    : std::runtime_error(CauseName(cause)), cause_(cause), path_(std::move(path)) {}

// InvalidFile is not among these, although MessageIdFor gives it the same message: it concerns an
// exchange file, not the archive encoding.
bool FileError::IsArchiveError() const {
    return cause_ == Cause::BadIndex || cause_ == Cause::BadClass || cause_ == Cause::BadSchema ||
           cause_ == Cause::EndOfFile;
}

int MessageIdFor(const FileError& e, bool saving) {
    switch (e.GetCause()) {
    case FileError::Cause::BadIndex:
    case FileError::Cause::BadClass:
    case FileError::Cause::BadSchema:
    case FileError::Cause::EndOfFile:
    case FileError::Cause::InvalidFile:
        return kInvalidFormat;
    case FileError::Cause::NotFound:
        // Saving meets a missing path only where the folder is missing.
        return saving ? FolderGone : kInvalidPath;
    case FileError::Cause::SharingViolation:
        // When opening, a file held by someone else and a file without read permission get
        // different messages; when saving, both become kAccessWrite.
        return saving ? kAccessWrite : kAccessRead;
    case FileError::Cause::AccessDenied:
        return saving ? kAccessWrite : NoPermissionRead;
    case FileError::Cause::Folder:
        return IsFolder;
    case FileError::Cause::NotRegular:
        return NotRegularFile;
    case FileError::Cause::TooLarge:
        return FileTooLarge;
    case FileError::Cause::TooManyRecords:
        return TooManyRecords;
    case FileError::Cause::DiskFull:
        return kDiskFull;
    // The operation decides here, not the cause: a ReadFault met during a save is reported as a
    // write error.
    case FileError::Cause::ReadFault:
    case FileError::Cause::WriteFault:
        return saving ? kIoErrorWrite : kIoErrorRead;
    // Both leave the switch for the fallback below, which again goes by `saving`, so GenericOpen
    // during a save reads as a failed save.
    case FileError::Cause::GenericOpen:
    case FileError::Cause::GenericSave:
        break;
    }
    return saving ? kFailedToSave : kFailedToOpen;
}

QString MessageFor(const FileError& e, bool saving) {
    QString text = LoadString(MessageIdFor(e, saving));
    // Not every message names the file, and QString::arg logs a warning when the text has no place
    // marker.
    if (text.contains(QLatin1String("%1")))
        text = text.arg(e.Path());
    return text;
}
