// What the folders above ask of the file system besides the safe replacement of safe_file.h:
// the POSIX calls stay in the platform.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

// Opens `path` for reading without ever blocking (a FIFO or a terminal given as a file name
// never stalls the start). nullptr for a folder or when it cannot be opened, with the errno
// value in `error` (0 on success; ENOENT also for a name no file can have, EISDIR for a folder).
std::FILE* open_for_reading(const std::string& path, int& error);

struct FileStatus {
  bool exists = false;
  bool regular = false;
  int64_t size = 0;
  uint64_t device = 0;
  uint64_t inode = 0;
};
// What `path` is: the file it finally points to, or with follow_links false the name itself
// (a symbolic link exists even when what it points to does not).
FileStatus file_status(const std::string& path, bool follow_links = true);

}  // namespace platform
