// Animated GIF images of the screen: 16 colours fit GIF exactly.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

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

}  // namespace platform
