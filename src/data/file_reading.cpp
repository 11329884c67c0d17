/*
 * Opens and reads outside files whole, turning the platform layer's failures into FileErrors that
 * carry the path. The path overload of ReadWholeFile opens through OpenRegularFile, reads through
 * the descriptor overload and closes the descriptor itself.
 */
#include "data/file_reading.h"

using Cause = FileError::Cause;

Cause OpenCause(RegularFile::Failure failure) {
    switch (failure) {
    case RegularFile::Failure::NotFound:
        return Cause::NotFound;
    case RegularFile::Failure::NoPermission:
    case RegularFile::Failure::ReadOnlyDisk:
        return Cause::AccessDenied;
    case RegularFile::Failure::Folder:
        return Cause::Folder;
    case RegularFile::Failure::NotRegular:
        return Cause::NotRegular;
    case RegularFile::Failure::Io:
        return Cause::ReadFault;
    // Neither value has a cause of its own, so both take the generic one after the switch.
    case RegularFile::Failure::None:
    case RegularFile::Failure::Other:
        break;
    }
    return Cause::GenericOpen;
}

// The caller owns the returned descriptor and must close it.
int OpenRegularFile(const QString& path, RegularFile::Access access) {
    RegularFile::Failure failure;
    const int fd = RegularFile::Open(path, access, failure);
    if (fd < 0)
        throw FileError(OpenCause(failure), path);
    return fd;
}

std::string ReadWholeFile(int fd, std::size_t cap, const QString& path) {
    std::string bytes;
    switch (RegularFile::ReadAll(fd, cap, bytes)) {
    case RegularFile::ReadResult::Ok:
        return bytes;
    case RegularFile::ReadResult::TooLarge:
        throw FileError(Cause::TooLarge, path);
    case RegularFile::ReadResult::Failed:
        break;
    }
    throw FileError(Cause::ReadFault, path);
}

std::string ReadWholeFile(const QString& path, std::size_t cap) {
    const int fd = OpenRegularFile(path);
    try {
        std::string bytes = ReadWholeFile(fd, cap, path);
        RegularFile::Close(fd);
        return bytes;
    } catch (...) {
        // An error thrown by the read skips the close above, so the descriptor is closed here
        // before the error goes on.
        RegularFile::Close(fd);
        throw;
    }
}
