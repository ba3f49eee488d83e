// Image files are replaced whole: a reader never sees half an image, and a failed write
// leaves the previous file as it was.
#pragma once
#include <string>

namespace platform {

// Writes bytes to a temporary file beside path, flushed to the disk, then renames it over
// path. Returns false (and leaves nothing behind) when any step fails.
bool store_file(const std::string& path, const std::string& bytes);

}  // namespace platform
