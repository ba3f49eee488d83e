// Animated GIF images of the screen: 16 colours fit GIF exactly.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// An animation built frame by frame. Each frame is shown until the next one comes (at least
// 0.1 s); a frame equal to the one before lengthens it instead. Frames are encoded as they
// come, only the part that changed when the colours stay, so a long recording stays small.
class GifAnimation {
 public:
  GifAnimation(int width, int height);
  ~GifAnimation();
  GifAnimation(const GifAnimation&) = delete;
  GifAnimation& operator=(const GifAnimation&) = delete;

  // A frame of width x height colour indices 0 to 15 with its 16 colours (0xRRGGBB),
  // shown from time_ms on (a time before the previous frame's counts as that time). False
  // when it equals the frame before, which it lengthens.
  bool add(const uint8_t* pixels, const uint32_t palette[16], int64_t time_ms);
  // Frames taken so far, equal ones merged.
  int frames() const;
  // Ends the animation, its last frame shown last_ms more, looping for ever. False when the
  // encoder failed or no frame was given.
  bool finish(std::string& bytes, int64_t last_ms = 2000);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// An animation read back (for tests): each frame as the whole picture it leaves, with its
// delay in hundredths of a second.
struct GifFrame {
  std::vector<uint8_t> pixels;
  std::vector<uint32_t> palette;  // the colours of each pixel's index, 16 entries
  int delay_cs = 0;
};
struct GifRead {
  int width = 0, height = 0;
  bool loops = false;
  std::vector<GifFrame> frames;
};
bool read_gif(const std::string& path, GifRead& gif);

}  // namespace platform
