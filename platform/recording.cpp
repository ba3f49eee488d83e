/*
 * Holds at most one GIF recording in memory, from start through each frame to stop, which encodes
 * it and hands the bytes to keep_file. A null g_animation means that none is running, so frame
 * then does nothing.
 */
#include "platform/recording.h"

#include <memory>

#include "platform/gif.h"
#include "platform/graphics.h"
#include "platform/platform.h"

namespace platform {

namespace {
std::unique_ptr<GifAnimation> g_animation;
std::string g_path;
bool g_failed = false;
}  // namespace

bool gif_write_failed() {
  return g_failed;
}

namespace recording {

void reset() {
  g_animation.reset();
  g_path.clear();
  g_failed = false;
}

void start(const std::string& path) {
  g_animation = std::make_unique<GifAnimation>(kScreenWidth, kScreenHeight);
  g_path = path;
}

bool active() {
  return g_animation != nullptr;
}

const std::string& path() {
  return g_path;
}

void frame(int64_t time_ms) {
  if (g_animation == nullptr) return;
  uint32_t palette[16];
  for (int i = 0; i < 16; ++i) palette[i] = palette_rgb(i);
  g_animation->add(screen_pixels(), palette, time_ms);
}

bool stop() {
  if (g_animation == nullptr) return true;
  std::string bytes;
  const bool written = g_animation->finish(bytes) && keep_file(g_path, bytes);
  g_animation.reset();
  // Set by each real stop, so a later good recording clears an earlier failure.
  g_failed = !written;
  return written;
}

}  // namespace recording

}  // namespace platform
