// The page's build has neither libpng nor giflib: the pictures of the command line and the
// animations are not made there (the page has no command line, and Ctrl+G records nothing).
#include <cerrno>

#include "platform/files/safe_file.h"
#include "platform/images/gif.h"
#include "platform/images/png.h"

namespace platform {

bool encode_indexed_png(std::string&, int, int, const uint32_t*, int, const PngRows&) {
  note_write_failure(ENOSYS);
  return false;
}

bool write_indexed_png(const std::string&, int, int, const uint32_t*, int, const PngRows&) {
  note_write_failure(ENOSYS);
  return false;
}

struct GifAnimation::State {};

GifAnimation::GifAnimation(int, int) : state_(std::make_unique<State>()) {}
GifAnimation::~GifAnimation() = default;
bool GifAnimation::add(const uint8_t*, const uint32_t[16], int64_t) {
  return false;
}
int GifAnimation::frames() const {
  return 0;
}
bool GifAnimation::finish(std::string&, int64_t) {
  return false;
}

}  // namespace platform
