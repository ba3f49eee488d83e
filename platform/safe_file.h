// Replacement of a file that never leaves a half-written file behind.
#pragma once
#include <string>

namespace platform {

// Replaces the file `path` (following a symbolic link) with `bytes`: a temporary file in
// the same folder, flushed to the disk, renamed over it with the old file's permissions. If
// no temporary file can be made there, the file is written in place. A write that fails
// half-way leaves the previous file whole. An empty name writes nothing. Returns true when
// the new bytes are in place.
bool replace_file(const std::string& path, const std::string& bytes);

// Copies the regular file `source` over `destination` in the same safe way.
bool copy_file(const std::string& source, const std::string& destination);

}  // namespace platform
