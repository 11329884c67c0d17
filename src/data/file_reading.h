#pragma once
// Reading the whole of an outside file (a planner, an address import) with the failures as FileErrors:
// only regular files, never more than a cap.
#include "data/archive_error.h"
#include "platform/regular_file.h"

#include <QString>

#include <cstddef>
#include <string>

// The cause of a failure to open `path` for reading or writing.
FileError::Cause OpenCause(RegularFile::Failure failure);

// Opens `path` for `access`; throws FileError when it cannot be opened or is no regular file.
int OpenRegularFile(const QString& path, RegularFile::Access access = RegularFile::Access::Read);

// The whole of the open file `fd`, named `path` in errors; throws FileError (TooLarge beyond `cap`).
std::string ReadWholeFile(int fd, std::size_t cap, const QString& path);

// The whole of the regular file `path`; throws FileError.
std::string ReadWholeFile(const QString& path, std::size_t cap);
