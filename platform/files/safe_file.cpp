#include "platform/files/safe_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <thread>

#include "platform/files/system_calls.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// Room left in a name of at most 255 bytes for the dot, ".tmp.", a pid and the unique part.
constexpr std::size_t kStemMax = 200;
constexpr std::size_t kUniqueLength = 6;
constexpr const char* kAlphabet = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The reason of the last failed write, kept for the message that tells it.
std::string g_failure;

const SystemCalls& sys() {
  return system_calls();
}

bool fail(int error) {
  g_failure = std::strerror(error);
  return false;
}

bool write_all(int fd, const char* bytes, std::size_t size) {
  while (size > 0) {
    const ssize_t written = sys().write(fd, bytes, size);
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes += written;
    size -= static_cast<std::size_t>(written);
  }
  return true;
}

// The file a name finally points to, through any chain of symbolic links.
bool follow_links(const fs::path& start, fs::path& target) {
  target = start;
  for (int turns = 0; turns < 40; ++turns) {
    std::error_code error;
    if (!fs::is_symlink(fs::symlink_status(target, error))) return true;
    const fs::path link = fs::read_symlink(target, error);
    if (error) return false;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  return false;
}

fs::path folder_of(const fs::path& target) {
  fs::path folder = target.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

bool write_in_place(const fs::path& path, const FileWriter& writer) {
  const int fd =
      sys().open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return fail(errno);
  // Not blocking was for the open (a FIFO without a reader); a full pipe is waited for.
  const int flags = fcntl(fd, F_GETFL);
  if (flags >= 0) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  const bool ok = writer(fd);
  const int error = errno;
  if (close(fd) != 0) return fail(errno);
  return ok || fail(error);
}

// The rename reaches the disk only with its folder; a failed sync is told, as the new file
// may not outlive a power cut.
bool sync_folder(const fs::path& folder) {
  const int fd = sys().open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  // A folder the user may write to but not open is not synced, as before.
  if (fd < 0) return true;
  const bool ok = sys().fsync(fd) == 0;
  const int error = errno;
  close(fd);
  return ok || fail(error);
}

std::string unique_part() {
  // Seeded once per process: two writers beside one file never draw the same names.
  static std::minstd_rand generator{std::random_device{}()};
  std::string unique;
  for (std::size_t i = 0; i < kUniqueLength; ++i)
    unique += kAlphabet[generator() % std::strlen(kAlphabet)];
  return unique;
}

// The permissions the new file gets: the old file's, or those a plain creation would give.
// A copy of another file passes that file's permissions as `old`, never wider than them.
void set_mode(int fd, bool exists, const struct stat& old) {
  if (exists) {
    fchmod(fd, old.st_mode & 0777);
    if (fchown(fd, old.st_uid, old.st_gid) != 0) {
      // Another owner cannot be kept without privileges; the file becomes the user's.
    }
  } else {
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
  }
}

// Writes, flushes and closes fd; on failure fd is closed and the reason kept.
bool write_and_sync(int fd, const FileWriter& writer) {
  if (!writer(fd) || sys().fsync(fd) != 0) {
    const int error = errno;
    close(fd);
    return fail(error);
  }
  if (close(fd) != 0) return fail(errno);
  return true;
}

enum class Outcome { Done, Failed, Unavailable };

// A symbolic link that another user put in a folder open to everyone's writes (sticky, like
// /tmp) names whatever that user chose: no link of such a chain is written through.
std::string link_refusal(const std::string& path) {
  fs::path name = path;
  for (int turns = 0; turns < 40; ++turns) {
    struct stat link {};
    if (lstat(name.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return {};
    struct stat folder {};
    if (link.st_uid != geteuid() && stat(folder_of(name).c_str(), &folder) == 0 &&
        (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0)
      return "a link of another user in a shared folder";
    std::error_code error;
    const fs::path next = fs::read_symlink(name, error);
    if (error) return {};
    name = next.is_absolute() ? next : name.parent_path() / next;
  }
  return {};
}

// The new content in a file without a name, which a kill simply lets go; it gets a
// temporary name only for the moment of the rename.
Outcome replace_through_unnamed(const fs::path& folder, const fs::path& target, bool exists,
                                const struct stat& old, const FileWriter& writer) {
  const int fd = sys().open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd < 0) return Outcome::Unavailable;
  set_mode(fd, exists, old);
  if (!writer(fd) || sys().fsync(fd) != 0) {
    const int error = errno;
    close(fd);
    fail(error);
    return Outcome::Failed;
  }
  const std::string self = "/proc/self/fd/" + std::to_string(fd);
  const std::string name = target.filename().string();
  for (int tries = 0; tries < 20; ++tries) {
    const fs::path temporary = folder / temporary_name(name, getpid(), unique_part());
    if (sys().linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) != 0) {
      if (errno == EEXIST) continue;
      break;
    }
    close(fd);
    if (sys().rename(temporary.c_str(), target.c_str()) != 0) {
      const int error = errno;
      sys().unlink(temporary.c_str());
      fail(error);
      return Outcome::Unavailable;
    }
    return Outcome::Done;
  }
  close(fd);
  return Outcome::Unavailable;
}

Outcome replace_through_named(const fs::path& folder, const fs::path& target, bool exists,
                              const struct stat& old, const FileWriter& writer) {
  const std::string name = target.filename().string();
  fail(EEXIST);
  for (int tries = 0; tries < 20; ++tries) {
    const fs::path temporary = folder / temporary_name(name, getpid(), unique_part());
    const int fd =
        sys().open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      fail(errno);
      return Outcome::Unavailable;
    }
    set_mode(fd, exists, old);
    // Once the new bytes have failed to reach the disk, the old file is left as it was.
    if (!write_and_sync(fd, writer)) {
      sys().unlink(temporary.c_str());
      return Outcome::Failed;
    }
    if (sys().rename(temporary.c_str(), target.c_str()) != 0) {
      const int error = errno;
      sys().unlink(temporary.c_str());
      fail(error);
      return Outcome::Failed;
    }
    return Outcome::Done;
  }
  return Outcome::Unavailable;
}

bool all_digits(std::string_view text) {
  if (text.empty()) return false;
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return true;
}

// The target name carried by a temporary name, and its writer's pid; false for any other
// name.
bool parse_temporary(std::string_view name, std::string_view& stem, long& pid) {
  if (name.size() < 1 + 5 + 1 + 1 + kUniqueLength || name[0] != '.') return false;
  const std::string_view unique = name.substr(name.size() - kUniqueLength);
  for (char c : unique)
    if (std::strchr(kAlphabet, c) == nullptr || c == '\0') return false;
  std::string_view rest = name.substr(1, name.size() - 1 - kUniqueLength);
  if (rest.empty() || rest.back() != '.') return false;
  rest.remove_suffix(1);
  const std::size_t marker = rest.rfind(".tmp.");
  if (marker == std::string_view::npos || marker == 0) return false;
  const std::string_view digits = rest.substr(marker + 5);
  if (!all_digits(digits) || digits.size() > 9) return false;
  stem = rest.substr(0, marker);
  pid = std::stol(std::string(digits));
  return pid > 0;
}

// The file itself, or one of its copies NAME.bak, NAME.bak.N, as their stems read.
bool stem_matches(std::string_view stem, const std::string& name) {
  const std::string own = name.substr(0, kStemMax);
  if (stem == own) return true;
  if (stem.size() > kStemMax || stem.substr(0, name.size()) != name) return false;
  std::string_view suffix = stem.substr(name.size());
  if (suffix.substr(0, 4) != ".bak") return false;
  suffix.remove_prefix(4);
  return suffix.empty() || (suffix[0] == '.' && all_digits(suffix.substr(1)));
}

bool writer_gone(long pid) {
  if (pid == getpid()) return false;
  return kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string temporary_name(const std::string& target_name, long pid, std::string_view unique) {
  return "." + target_name.substr(0, kStemMax) + ".tmp." + std::to_string(pid) + "." +
         std::string(unique);
}

namespace {

// Replaces `path`; `copied`, when given, holds the permissions of the file the new bytes are
// a copy of, which a new file takes instead of those of a plain creation.
bool replace(const std::string& path, const FileWriter& writer, const struct stat* copied) {
  if (path.empty()) return fail(ENOENT);
  // The link rule first: a planted link to a FIFO or a device is refused like any other.
  if (const std::string refused = link_refusal(path); !refused.empty()) {
    g_failure = refused;
    return false;
  }
  // A pipe reached through /dev/stdout links to a name ("pipe:[N]") that is no path.
  struct stat named {};
  if (stat(path.c_str(), &named) == 0 && !S_ISREG(named.st_mode))
    return write_in_place(path, writer);
  fs::path target;
  if (!follow_links(path, target)) return fail(ELOOP);

  struct stat old {};
  bool exists = stat(target.c_str(), &old) == 0;
  // Devices, FIFOs and the like are written to, never replaced.
  if (exists && !S_ISREG(old.st_mode)) return write_in_place(target, writer);
  // A file the user may not write stays as it is, as an open for writing would refuse it.
  if (exists && access(target.c_str(), W_OK) != 0) return fail(errno);
  if (copied != nullptr) {
    // Never wider than the file copied, nor than the file it replaces.
    const mode_t mode = (copied->st_mode & 0777) & (exists ? old.st_mode & 0777 : 0777);
    old = *copied;
    old.st_mode = mode;
    if (!exists) {
      old.st_uid = geteuid();
      old.st_gid = getegid();
    }
    exists = true;
  }

  // A regular file is only ever replaced whole: where no temporary file can be made beside
  // it, the write fails and the old file stays as it is.
  const fs::path folder = folder_of(target);
  Outcome outcome = replace_through_unnamed(folder, target, exists, old, writer);
  if (outcome == Outcome::Unavailable)
    outcome = replace_through_named(folder, target, exists, old, writer);
  if (outcome != Outcome::Done) return false;
  return sync_folder(folder);
}

}  // namespace

bool replace_file_with(const std::string& path, const FileWriter& writer) {
  return replace(path, writer, nullptr);
}

bool replace_file(const std::string& path, std::string_view bytes) {
  return replace_file_with(path, [&](int fd) { return write_all(fd, bytes.data(), bytes.size()); });
}

bool copy_file_safely(const std::string& source, const std::string& destination) {
  const int input = open(source.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (input < 0) return fail(errno);
  struct stat st {};
  if (fstat(input, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(input);
    return fail(EINVAL);
  }
  const bool ok = replace(
      destination,
      [&](int fd) {
        if (lseek(input, 0, SEEK_SET) != 0) return false;
        char block[65536];
        for (;;) {
          const ssize_t got = read(input, block, sizeof block);
          if (got == 0) return true;
          if (got < 0) {
            if (errno == EINTR) continue;
            return false;
          }
          if (!write_all(fd, block, static_cast<std::size_t>(got))) return false;
        }
      },
      &st);
  close(input);
  return ok;
}

std::string FileLock::name_for(const std::string& path) {
  fs::path target;
  if (!follow_links(path, target)) target = path;
  return (folder_of(target) / ("." + target.filename().string() + ".lock")).string();
}

namespace {

using LockClock = std::chrono::steady_clock;

// Waits until `end` at most for an exclusive flock on fd: 0, or the errno of the failure
// (EWOULDBLOCK when the time ran out).
int lock_until(int fd, LockClock::time_point end) {
  for (;;) {
    if (sys().flock(fd, LOCK_EX | LOCK_NB) == 0) return 0;
    if (errno != EWOULDBLOCK && errno != EINTR) return errno;
    if (LockClock::now() >= end) return EWOULDBLOCK;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// What stands at a lock file's name when it is not a regular file of the user's, after a
// space.
std::string not_a_lock(const struct stat& st) {
  if (S_ISDIR(st.st_mode)) return " is a folder";
  if (S_ISLNK(st.st_mode)) return " is a symbolic link";
  if (S_ISFIFO(st.st_mode)) return " is a FIFO";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return " is a device";
  if (!S_ISREG(st.st_mode)) return " is not a regular file";
  if (st.st_uid != geteuid()) return " belongs to another user";
  return {};
}

// Opens the lock file without following a link and without blocking, and only when it is a
// regular file of the user's: whatever else stands there is never opened for reading or
// writing, locked or removed. -1 with the reason in `why`.
int open_lock_file(const std::string& path, std::string& why, bool& created) {
  for (int tries = 0; tries < 20; ++tries) {
    struct stat seen {};
    bool exists = false;
    // Looked at first through a descriptor that reads and writes nothing.
    if (const int probe = sys().open(path.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC, 0);
        probe >= 0) {
      exists = fstat(probe, &seen) == 0;
      close(probe);
      if (!exists) {
        why = std::string(": ") + std::strerror(errno);
        return -1;
      }
      if (why = not_a_lock(seen); !why.empty()) return -1;
    } else if (errno != ENOENT) {
      why = std::string(": ") + std::strerror(errno);
      return -1;
    }
    const int flags =
        O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | (exists ? 0 : O_CREAT | O_EXCL);
    const int fd = sys().open(path.c_str(), flags, 0600);
    if (fd < 0) {
      // Made or removed by another copy meanwhile: looked at again.
      if (errno == EEXIST || errno == ENOENT) continue;
      why = errno == ELOOP ? " is a symbolic link" : std::string(": ") + std::strerror(errno);
      return -1;
    }
    struct stat opened {};
    if (fstat(fd, &opened) != 0 ||
        (exists && (opened.st_dev != seen.st_dev || opened.st_ino != seen.st_ino))) {
      close(fd);
      continue;
    }
    if (why = not_a_lock(opened); !why.empty()) {
      close(fd);
      return -1;
    }
    created = !exists;
    return fd;
  }
  why = " keeps changing";
  return -1;
}

// Removes `path` while it still names the file open as fd.
void unlink_if_same(const std::string& path, int fd) {
  struct stat held {
  }, named{};
  if (fstat(fd, &held) == 0 && lstat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
      held.st_ino == named.st_ino)
    sys().unlink(path.c_str());
}

}  // namespace

FileLock::FileLock(const std::string& path, int timeout_ms) {
  if (path.empty()) return;
  lock_path_ = name_for(path);
  take_lock_file(timeout_ms);
  if (fd_ >= 0) return;
  // Copies of the program that cannot have the lock file still take turns on the folder's
  // own lock, which nothing can be planted in place of.
  folder_fd_ = sys().open(folder_of(lock_path_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
  const auto end = LockClock::now() + std::chrono::milliseconds(timeout_ms);
  if (folder_fd_ >= 0 && lock_until(folder_fd_, end) != 0) {
    close(folder_fd_);
    folder_fd_ = -1;
  }
}

void FileLock::take_lock_file(int timeout_ms) {
  const std::string shown = fs::path(lock_path_).filename().string();
  const auto end = LockClock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    std::string why;
    bool created = false;
    const int fd = open_lock_file(lock_path_, why, created);
    if (fd < 0) {
      why_not_ = shown + why;
      return;
    }
    const int error = lock_until(fd, end);
    if (error == 0) {
      // The holder before may have removed the file once done: the lock must be on the file
      // that the name still gives.
      struct stat held {
      }, named{};
      if (fstat(fd, &held) == 0 && lstat(lock_path_.c_str(), &named) == 0 &&
          held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
        fd_ = fd;
        return;
      }
      close(fd);
      continue;
    }
    // A lock file made for nothing is not left behind.
    if (created && error != EWOULDBLOCK) unlink_if_same(lock_path_, fd);
    close(fd);
    if (error == EWOULDBLOCK) {
      why_not_ = shown + " is held by another process for more than " +
                 std::to_string(timeout_ms / 1000) + " s";
    } else {
      why_not_ = shown + ": " + std::strerror(error);
    }
    return;
  }
}

FileLock::~FileLock() {
  if (fd_ >= 0) {
    // Removed while still held, so that no one takes a lock on a name already gone.
    unlink_if_same(lock_path_, fd_);
    close(fd_);
  }
  if (folder_fd_ >= 0) close(folder_fd_);
}

std::string write_refusal(const std::string& path) {
  return link_refusal(path);
}

const std::string& last_write_failure() {
  return g_failure;
}

void note_write_failure(int error) {
  fail(error);
}

void note_write_failure(const std::string& reason) {
  g_failure = reason;
}

int remove_leftovers(const std::string& path) {
  if (path.empty()) return 0;
  fs::path target;
  if (!follow_links(path, target)) return 0;
  const fs::path folder = folder_of(target);
  const std::string name = target.filename().string();
  if (name.empty()) return 0;
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return 0;
  int removed = 0;
  while (const dirent* entry = readdir(dir)) {
    std::string_view stem;
    long pid = 0;
    if (!parse_temporary(entry->d_name, stem, pid) || !stem_matches(stem, name)) continue;
    const fs::path leftover = folder / entry->d_name;
    struct stat st {};
    // A link or a folder of that name is not one of ours.
    if (lstat(leftover.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    if (!writer_gone(pid)) continue;
    if (unlink(leftover.c_str()) == 0) ++removed;
  }
  closedir(dir);
  return removed;
}

}  // namespace platform
