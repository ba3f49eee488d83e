// Files replaced whole or not at all: the new bytes go to a temporary file beside the old
// one, reach the disk, and then take its place in one rename.
#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace platform {

// Writes the whole new content to fd, from its start; false (with errno set) on failure.
// It may be called a second time, on a fresh file, when a first way had to be given up.
using FileWriter = std::function<bool(int fd)>;

// Replaces the file `path` (following symbolic links) with `bytes`: an unnamed or, where the
// file system has none, a temporary file in the same folder, flushed to the disk, then
// renamed over the old file with its permissions. If no temporary file can be made there,
// the write fails and the old file stays whole; devices and FIFOs are written in place. A
// write that fails half-way leaves the previous file whole. An empty name writes nothing,
// and neither does a link of another user in a sticky folder open to all (write_refusal).
// Returns true when the new bytes are in place.
bool replace_file(const std::string& path, std::string_view bytes);
bool replace_file_with(const std::string& path, const FileWriter& write);

// Copies the regular file `source` over `destination` in the same safe way; the copy's
// permissions are never wider than the source's.
bool copy_file_safely(const std::string& source, const std::string& destination);

// Why `path` may not be written although the system would let it: a symbolic link on its
// way that another user owns, in a sticky folder that others may write to. Empty when it may.
std::string write_refusal(const std::string& path);

// An exclusive lock on the file `path` (after symbolic links) among processes: the hidden
// file .NAME.lock beside it, locked with flock and removed when the lock is let go. It is
// opened without following a link or blocking, and only when it is a regular file of the
// user's: a folder, a link, a FIFO, a device or another user's file there is never opened for
// reading or writing, locked or removed. When the lock file cannot be had (such a file, or
// another holder past `timeout_ms`), the lock of the folder itself is taken instead, waited
// for as long at most: copies of the program still take turns, as no one can plant a folder
// in its own place.
class FileLock {
 public:
  FileLock(const std::string& path, int timeout_ms);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  // The lock file is held.
  bool held() const { return fd_ >= 0; }
  // Why the lock file is not held, naming it (".g.qor.lock is a folder"); empty when it is.
  const std::string& why_not() const { return why_not_; }
  // The lock file's name for `path`.
  static std::string name_for(const std::string& path);

 private:
  void take_lock_file(int timeout_ms);

  int fd_ = -1;
  int folder_fd_ = -1;
  std::string why_not_;
  std::string lock_path_;
};

// The system's reason for the last replacement or copy that failed, as strerror gives it.
const std::string& last_write_failure();
// Keeps the system's reason of a failure found by the caller (an errno value).
void note_write_failure(int error);
// Keeps a reason of the program's own.
void note_write_failure(const std::string& reason);

// The name of a temporary file for `target` written by the process `pid`: a hidden name
// beside the target that carries the pid, so a later start can tell whether its writer is
// gone. `unique` is six letters or digits.
std::string temporary_name(const std::string& target_name, long pid, std::string_view unique);

// Removes the temporary files that writers now gone left beside the file `path` finally
// points to (after symbolic links), for the file itself and for its copies NAME.bak and
// NAME.bak.N. Nothing else is touched: not another naming, not another folder, not a file
// whose writer still runs. Returns how many were removed.
int remove_leftovers(const std::string& path);

}  // namespace platform
