#pragma once

#include <cstddef>
#include <string>

// The planner file's container: a compound file (OLE2 structured storage) whose root storage holds one
// stream, "Contents". Standard types only, so that the implementation can stay free of Qt headers.
namespace CompoundFile {

enum class ReadStatus { Ok, NoContents, NotCompound, Damaged };

// Files larger than this are not read at all.
constexpr std::size_t kMaxFileSize = std::size_t(256) << 20;

// Reads the "Contents" stream of the compound file held in `file`. NotCompound when the bytes are not a
// compound file at all (the caller then takes the whole file as the stream); NoContents when the root
// storage has no entries at all (an empty planner); Damaged when the container cannot be read, or when it
// has entries but none is a stream named "Contents" in any letter case: such a file holds data we cannot
// find, and opening it as empty would let the next save destroy that data.
ReadStatus ReadContents(const std::string& file, std::string& contents);
// Builds a compound file in memory whose root storage holds one stream "Contents".
bool WriteContents(const std::string& contents, std::string& file);

} // namespace CompoundFile
