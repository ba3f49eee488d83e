// The system calls under the safe writes and the lock, through one table, so that a test can
// make any of them fail and see what the user keeps.
#pragma once
#include <sys/types.h>

namespace platform {

struct SystemCalls {
  int (*open)(const char* path, int flags, mode_t mode);
  ssize_t (*write)(int fd, const void* bytes, size_t size);
  int (*fsync)(int fd);
  int (*linkat)(int from_folder, const char* from, int to_folder, const char* to, int flags);
  int (*rename)(const char* from, const char* to);
  int (*unlink)(const char* path);
  int (*flock)(int fd, int operation);
};

// The table in force: the system's own unless a test swapped some entries.
SystemCalls& system_calls();
// The system's own calls.
const SystemCalls& real_system_calls();

}  // namespace platform
