/*
 * Opens files for reading as C streams, failures given as errno values, and looks up a path's
 * kind, size and identity without opening it.
 */
#include "platform/files/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

std::FILE* open_for_reading(const std::string& path, int& error) {
  error = ENOENT;
  if (path.empty()) return nullptr;
  // Without O_NONBLOCK, a FIFO with no writer would block here.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    // A name that no file can have is a missing file too.
    error = (errno == ENOTDIR || errno == ENAMETOOLONG) ? ENOENT : errno;
    return nullptr;
  }
  struct stat st {};
  // A directory opens read-only without error, so it is caught here; st starts zeroed, so a failed
  // fstat gives errno, not EISDIR.
  if (fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) {
    error = S_ISDIR(st.st_mode) ? EISDIR : errno;
    close(fd);
    return nullptr;
  }
  std::FILE* file = fdopen(fd, "rb");
  if (file == nullptr) {
    // Read before close, which may change errno.
    error = errno;
    close(fd);
    return nullptr;
  }
  error = 0;
  return file;
}

FileStatus file_status(const std::string& path, bool follow_links) {
  struct stat st {};
  FileStatus status;
  // lstat describes a link itself, so regular is then false for one.
  if ((follow_links ? stat(path.c_str(), &st) : lstat(path.c_str(), &st)) != 0) return status;
  status.exists = true;
  status.regular = S_ISREG(st.st_mode);
  status.size = static_cast<int64_t>(st.st_size);
  status.device = static_cast<uint64_t>(st.st_dev);
  status.inode = static_cast<uint64_t>(st.st_ino);
  return status;
}

}  // namespace platform
