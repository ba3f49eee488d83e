/*
 * Builds an animated GIF in memory with giflib, one frame behind the caller. A new frame is held
 * back until a different one arrives, since only then is its duration known; the held frame is
 * then encoded, and finish does the same for the last one before closing the stream. The stream is
 * opened at the first encoding, and its output grows a string in the state. Only the rectangle
 * that differs from the picture already encoded is drawn. An encoder failure stays in force, so
 * finish then gives no bytes.
 */
#include "platform/images/gif.h"

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace platform {

namespace {

// A power of two, as GifMakeMapObject requires and the index mask in add relies on.
constexpr int kColours = 16;
constexpr int64_t kShortestMs = 100;
constexpr int kLongestDelayCs = 65535;  // a GIF delay is 16 bits of hundredths

using Palette = std::array<uint32_t, kColours>;

// The write callback of giflib: UserData is the string given to EGifOpen, and returning the full
// length reports success.
int append(GifFileType* gif, const GifByteType* data, int length) {
  static_cast<std::string*>(gif->UserData)
      ->append(reinterpret_cast<const char*>(data), static_cast<std::size_t>(length));
  return length;
}

// The casts keep the low eight bits, so 0x12AB34 gives 0x12, 0xAB and 0x34. The caller frees the
// map.
ColorMapObject* colour_map(const Palette& palette) {
  GifColorType colours[kColours];
  for (int i = 0; i < kColours; ++i) {
    colours[i].Red = static_cast<GifByteType>(palette[static_cast<std::size_t>(i)] >> 16);
    colours[i].Green = static_cast<GifByteType>(palette[static_cast<std::size_t>(i)] >> 8);
    colours[i].Blue = static_cast<GifByteType>(palette[static_cast<std::size_t>(i)]);
  }
  return GifMakeMapObject(kColours, colours);
}

struct Rectangle {
  int left = 0, top = 0, width = 0, height = 0;
};

}  // namespace

struct GifAnimation::State {
  int width, height;
  std::string bytes;
  // Null until the first emit opens it, and again once finish has closed it.
  GifFileType* gif = nullptr;
  bool failed = false;
  int frames = 0;

  // The frame waiting for its duration.
  std::vector<uint8_t> pending;
  Palette pending_palette{};
  bool has_pending = false;
  int64_t pending_since = 0;
  int64_t last_seen = 0;

  // What the animation shows after the frames encoded so far.
  std::vector<uint8_t> shown;
  Palette shown_palette{};
  bool has_shown = false;

  State(int w, int h) : width(w), height(h) {}
  ~State() {
    // Closing may still write through append into bytes, which outlives this body.
    if (gif != nullptr) EGifCloseFile(gif, nullptr);
  }

  bool open() {
    int error = 0;
    gif = EGifOpen(&bytes, append, &error);
    if (gif == nullptr) return false;
    // The loop and delay blocks are GIF89a extensions, and the version must be set before the
    // screen descriptor writes the header.
    EGifSetGifVersion(gif, true);
    ColorMapObject* map = colour_map(pending_palette);
    const bool ok = map != nullptr && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK &&
                    // Loop for ever.
                    EGifPutExtensionLeader(gif, APPLICATION_EXT_FUNC_CODE) == GIF_OK &&
                    EGifPutExtensionBlock(gif, 11, "NETSCAPE2.0") == GIF_OK &&
                    EGifPutExtensionBlock(gif, 3, "\x01\x00\x00") == GIF_OK &&
                    EGifPutExtensionTrailer(gif) == GIF_OK;
    // giflib keeps its own copy of the map, and freeing a null one does nothing.
    GifFreeMapObject(map);
    return ok;
  }

  // The smallest rectangle holding every pixel of the pending frame that differs from what
  // is shown; the whole frame when the colours change.
  Rectangle changed() const {
    if (!has_shown || shown_palette != pending_palette) return {0, 0, width, height};
    // The bounds start inside out, so the first differing row sets all four; a bottom still at -1
    // means no row differed.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
      const uint8_t* a = &pending[static_cast<std::size_t>(y) * width];
      const uint8_t* b = &shown[static_cast<std::size_t>(y) * width];
      if (std::memcmp(a, b, static_cast<std::size_t>(width)) == 0) continue;
      top = std::min(top, y);
      bottom = y;
      // memcmp found a difference in this row, so both scans stop within it. Differences at
      // columns 2 and 5 give a width of 4.
      int x0 = 0, x1 = width - 1;
      while (a[x0] == b[x0]) ++x0;
      while (a[x1] == b[x1]) --x1;
      left = std::min(left, x0);
      right = std::max(right, x1);
    }
    if (bottom < 0) return {0, 0, 1, 1};
    return {left, top, right - left + 1, bottom - top + 1};
  }

  bool put_image(const Rectangle& r, int delay_cs) {
    GraphicsControlBlock control{};
    // The earlier picture stays in place, so drawing the changed rectangle over it completes the
    // frame.
    control.DisposalMode = DISPOSE_DO_NOT;
    control.UserInputFlag = false;
    control.DelayTime = delay_cs;
    control.TransparentColor = NO_TRANSPARENT_COLOR;
    GifByteType extension[4];
    EGifGCBToExtension(&control, extension);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension) != GIF_OK) return false;
    ColorMapObject* map = colour_map(pending_palette);
    if (map == nullptr) return false;
    const bool described =
        EGifPutImageDesc(gif, r.left, r.top, r.width, r.height, false, map) == GIF_OK;
    GifFreeMapObject(map);
    if (!described) return false;
    for (int y = r.top; y < r.top + r.height; ++y) {
      GifPixelType* row = &pending[static_cast<std::size_t>(y) * width + r.left];
      if (EGifPutLine(gif, row, r.width) != GIF_OK) return false;
    }
    return true;
  }

  void emit(int64_t duration_ms) {
    if (failed) return;
    if (gif == nullptr && !open()) {
      failed = true;
      return;
    }
    // Rounded to the nearest hundredth: 166 ms gives 17, while 40 ms is first raised to 100 and
    // gives 10.
    int64_t cs = (std::max(duration_ms, kShortestMs) + 5) / 10;
    const int first = static_cast<int>(std::min<int64_t>(cs, kLongestDelayCs));
    if (!put_image(changed(), first)) {
      failed = true;
      return;
    }
    cs -= first;
    // A longer showing goes on with one unchanged pixel per further delay.
    while (cs > 0) {
      // For 700000 ms, or 70000 hundredths, the frame itself took 65535 and this takes the other
      // 4465.
      const int more = static_cast<int>(std::min<int64_t>(cs, kLongestDelayCs));
      if (!put_image({0, 0, 1, 1}, more)) {
        failed = true;
        return;
      }
      cs -= more;
    }
    // Updated only after drawing, as changed compares with the picture before.
    shown = pending;
    shown_palette = pending_palette;
    has_shown = true;
  }
};

GifAnimation::GifAnimation(int width, int height)
    : state_(std::make_unique<State>(std::max(width, 1), std::max(height, 1))) {}

GifAnimation::~GifAnimation() = default;

bool GifAnimation::add(const uint8_t* pixels, const uint32_t palette[16], int64_t time_ms) {
  State& s = *state_;
  const std::size_t size = static_cast<std::size_t>(s.width) * s.height;
  Palette colours;
  std::copy(palette, palette + kColours, colours.begin());
  time_ms = std::max(time_ms, s.last_seen);
  if (s.has_pending && colours == s.pending_palette &&
      std::memcmp(pixels, s.pending.data(), size) == 0) {
    s.last_seen = time_ms;
    return false;
  }
  // With one picture at 0 and 200 ms and another at 500 ms, the first is emitted here for 500 ms.
  if (s.has_pending) s.emit(time_ms - s.pending_since);
  s.pending.assign(pixels, pixels + size);
  for (auto& p : s.pending) p &= kColours - 1;
  s.pending_palette = colours;
  s.has_pending = true;
  s.pending_since = s.last_seen = time_ms;
  ++s.frames;
  return true;
}

int GifAnimation::frames() const {
  return state_->frames;
}

bool GifAnimation::finish(std::string& bytes, int64_t last_ms) {
  State& s = *state_;
  if (!s.has_pending) return false;
  // A frame added at 1000 ms and repeated at 1500 ms is shown for 500 ms plus last_ms.
  s.emit(s.last_seen - s.pending_since + last_ms);
  s.has_pending = false;
  if (s.failed || s.gif == nullptr) return false;
  int error = 0;
  const bool closed = EGifCloseFile(s.gif, &error) == GIF_OK;
  // Cleared so that the destructor does not close it a second time.
  s.gif = nullptr;
  if (!closed) return false;
  bytes = std::move(s.bytes);
  return true;
}

}  // namespace platform
