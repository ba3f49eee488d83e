#include "platform/screen/font.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#ifdef PORTRAIT_RAW_FONTS
#include <cstdio>
#else
#include <zlib.h>
#endif

#include <cerrno>
#include <cstring>
#include <vector>

namespace platform::font {

namespace {

constexpr unsigned char kPsf1Magic0 = 0x36;
constexpr unsigned char kPsf1Magic1 = 0x04;

// Code page 865 differs from 437 at three codes; 850 holds the glyphs 437 wants there.
struct Patch {
  int code437;
  int code850;
};
constexpr Patch kPatches[] = {{0x9B, 0xBD}, {0x9D, 0xBE}, {0xAF, 0xAF}};

// Why the last font could not be read, for the message of graphresult's failure.
std::string g_failure;

// A regular file only, opened without waiting: a FIFO or a terminal named by mistake would
// block the start. Returns -1 (the reason kept) when it is not one.
int open_regular(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    g_failure = std::strerror(errno);
    return -1;
  }
  struct stat st {};
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    g_failure = S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file";
    close(fd);
    return -1;
  }
  return fd;
}

#ifdef PORTRAIT_RAW_FONTS
// The web page holds the fonts gunzipped.
constexpr const char* kSuffix = ".psf";
using FontFile = std::FILE*;
FontFile open_font(const std::string& path) {
  const int fd = open_regular(path);
  if (fd < 0) return nullptr;
  FontFile file = fdopen(fd, "rb");
  if (file == nullptr) {
    g_failure = std::strerror(errno);
    close(fd);
  }
  return file;
}
bool read_exact(FontFile file, uint8_t* out, unsigned size) {
  return std::fread(out, 1, size, file) == size;
}
void close_font(FontFile file) {
  std::fclose(file);
}
#else
constexpr const char* kSuffix = ".psf.gz";
using FontFile = gzFile;
FontFile open_font(const std::string& path) {
  const int fd = open_regular(path);
  if (fd < 0) return nullptr;
  FontFile file = gzdopen(fd, "rb");
  if (file == nullptr) {
    g_failure = std::strerror(errno == 0 ? ENOMEM : errno);
    close(fd);
  }
  return file;
}
bool read_exact(FontFile file, uint8_t* out, unsigned size) {
  return gzread(file, out, size) == static_cast<int>(size);
}
void close_font(FontFile file) {
  gzclose(file);
}
#endif

// One code page 437 font of the given height, or the failing path.
std::string load_one(const std::string& dir, int height, uint8_t* glyphs) {
  const std::string size = "8x" + std::to_string(height);
  const std::string base = font_path(dir, "cp865-" + size + kSuffix);
  const std::string patch = font_path(dir, "cp850-" + size + kSuffix);
  const std::size_t bytes = static_cast<std::size_t>(kGlyphs * height);
  std::vector<uint8_t> font437(bytes), font850(bytes);
  if (!read_psf1(base, height, font437.data())) return base;
  if (!read_psf1(patch, height, font850.data())) return patch;
  for (const Patch& p : kPatches)
    std::memcpy(&font437[static_cast<std::size_t>(p.code437 * height)],
                &font850[static_cast<std::size_t>(p.code850 * height)],
                static_cast<std::size_t>(height));
  std::memcpy(glyphs, font437.data(), bytes);
  return {};
}

}  // namespace

bool read_psf1(const std::string& path, int height, uint8_t* glyphs) {
  if (height <= 0 || height > 32) return false;
  FontFile file = open_font(path);
  if (file == nullptr) return false;
  uint8_t header[4];
  bool ok = read_exact(file, header, sizeof header) && header[0] == kPsf1Magic0 &&
            header[1] == kPsf1Magic1 && header[3] == height;
  // A 512-glyph font (mode bit 0) still starts with the 256 we need.
  if (ok) ok = read_exact(file, glyphs, static_cast<unsigned>(kGlyphs * height));
  close_font(file);
  if (!ok) g_failure = "not a font of 8 x " + std::to_string(height) + " glyphs";
  return ok;
}

const std::string& last_failure() {
  return g_failure;
}

std::string font_path(const std::string& dir, const std::string& name) {
  if (dir.empty()) return name;
  if (dir.back() == '/') return dir + name;
  return dir + "/" + name;
}

std::string load_cp437(const std::string& dir, uint8_t* glyphs8, uint8_t* glyphs16) {
  std::vector<uint8_t> f8(kGlyphs * 8), f16(kGlyphs * 16);
  if (std::string failed = load_one(dir, 8, f8.data()); !failed.empty()) return failed;
  if (std::string failed = load_one(dir, 16, f16.data()); !failed.empty()) return failed;
  std::memcpy(glyphs8, f8.data(), f8.size());
  std::memcpy(glyphs16, f16.data(), f16.size());
  return {};
}

}  // namespace platform::font
