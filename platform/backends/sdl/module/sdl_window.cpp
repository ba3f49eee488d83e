// The window backend (SDL2), in the module the loader opens (backends/sdl/loader).
//
// Implements: open (a resizable window, at least 640 x 480, the screen scaled into it;
// grNoDisplay without a real display); close; present (the screen through the palette
// into a texture, at most about 60 times a second while drawing, taking the events in
// meanwhile); wait (blocks on SDL's events, waking at least every 250 ms to see a termination
// signal); clock_ms (the calendar); beep (a square wave on the audio device, opened at the
// first beep, never queued past a few beeps); set_title; keep_file (the disk). Its own keys:
// Alt+Enter (full screen), PrintScreen and Ctrl+S (screenshots), Ctrl+G (the recording).
// Known limits: one window per process; Xlib's handlers for a lost display (sdl_display_loss.cpp)
// only under X11, elsewhere a lost display ends as SDL ends it; full screen only where a window
// manager answers (sdl_window_manager.cpp); refresh_file and another_copy_running keep the
// seam's defaults.
#include "platform/backends/sdl/module/sdl_window.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/files/safe_file.h"
#include "platform/images/recording.h"
#include "platform/input/keyboard.h"
#include "platform/input/keymap.h"
#include "platform/input/paste.h"
#include "platform/input/pointer.h"
#include "platform/process/clock.h"
#include "platform/process/ends.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"
#include "platform/session/session.h"

namespace platform {

namespace {

constexpr uint64_t kRefreshMs = 16;  // about 60 pictures a second while drawing
constexpr int kBeepRate = 22050;
constexpr int kBeepHz = 880;
constexpr int kBeepMs = 100;
// A burst of bells must not pile up seconds of sound: half a second at most.
constexpr uint32_t kMaxQueuedBytes = kBeepRate * sizeof(int16_t) / 2;

// The one window of the process and what it remembers between events.
SDL_Window* g_window = nullptr;
SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_texture = nullptr;
uint64_t g_last_present = 0;
bool g_dirty = false;
bool g_fullscreen = false;
SDL_Rect g_windowed{};  // the window's place before it covered a display without a manager
std::string g_title = "Portrait";
// The text of a key press that already gave a code (Alt+E, Ctrl+A...) is not typed again.
bool g_swallow_text = false;
// A line of text is being read: Ctrl+V and Shift+Ins paste the clipboard into it.
bool g_reading_text = false;

bool paste_key(const SDL_Keysym& k) {
  const bool ctrl = (k.mod & KMOD_CTRL) != 0, shift = (k.mod & KMOD_SHIFT) != 0;
  const bool alt = (k.mod & KMOD_ALT) != 0;
  return !alt && ((k.sym == SDLK_v && ctrl && !shift) || (k.sym == SDLK_INSERT && shift && !ctrl));
}

void paste_clipboard() {
  char* text = SDL_GetClipboardText();
  push_paste(text != nullptr ? text : "");
  SDL_free(text);
}
// Text events have no repeat flag of their own: they follow their key press.
bool g_text_repeat = false;
bool g_audio_tried = false;
SDL_AudioDeviceID g_audio = 0;

// The recording ends with Esc and with the window, before the program sees them.
void end_recording() {
  if (!recording::active()) return;
  recording::stop();
  refresh_title();
}

// Without a display SDL falls back to drivers that show nothing and read no keys, where the
// program would wait for ever; they are used only when asked for by name.
bool real_display() {
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr) return false;
  const std::string name = driver;
  if (name != "offscreen" && name != "dummy") return true;
  const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
  return wanted != nullptr && name == wanted;
}

// The largest whole factor that fits the desktop, at least 1.
int initial_scale() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  // Leave room for the window's frame.
  const int w = usable.w - 32, h = usable.h - 64;
  return std::max(1, std::min(w / kScreenWidth, h / kScreenHeight));
}

// Square pixels, a whole factor, black around; a window smaller than the screen shrinks it.
SDL_Rect screen_rect(int w, int h) {
  const int factor = std::min(w / kScreenWidth, h / kScreenHeight);
  SDL_Rect r{};
  if (factor >= 1) {
    r.w = kScreenWidth * factor;
    r.h = kScreenHeight * factor;
  } else if (w * kScreenHeight <= h * kScreenWidth) {
    r.w = w;
    r.h = w * kScreenHeight / kScreenWidth;
  } else {
    r.h = h;
    r.w = h * kScreenWidth / kScreenHeight;
  }
  r.x = (w - r.w) / 2;
  r.y = (h - r.h) / 2;
  return r;
}

// The palette is applied here, so a palette change recolours everything already drawn.
void show_screen() {
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = 0xFF000000u | palette_rgb(i);
  void* pixels = nullptr;
  int pitch = 0;
  if (SDL_LockTexture(g_texture, nullptr, &pixels, &pitch) == 0) {
    const uint8_t* src = screen_pixels();
    for (int y = 0; y < kScreenHeight; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(pixels) + y * pitch);
      for (int x = 0; x < kScreenWidth; ++x) row[x] = colours[src[y * kScreenWidth + x] & 15];
    }
    SDL_UnlockTexture(g_texture);
  }
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(g_renderer, &w, &h);
  const SDL_Rect dst = screen_rect(w, h);
  SDL_SetRenderDrawColor(g_renderer, 0, 0, 0, 255);
  SDL_RenderClear(g_renderer);
  SDL_RenderCopy(g_renderer, g_texture, nullptr, &dst);
  SDL_RenderPresent(g_renderer);
  g_last_present = SDL_GetTicks64();
  g_dirty = false;
  recording::offer(calendar_clock_ms());
}

void toggle_full_screen() {
  g_fullscreen = !g_fullscreen;
  if (sdl::window_manager_runs(g_window)) {
    SDL_SetWindowFullscreen(g_window, g_fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
  } else if (g_fullscreen) {
    // Nobody would answer a full-screen request: cover the display with the window itself.
    SDL_GetWindowPosition(g_window, &g_windowed.x, &g_windowed.y);
    SDL_GetWindowSize(g_window, &g_windowed.w, &g_windowed.h);
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(g_window), &display) == 0) {
      SDL_SetWindowPosition(g_window, display.x, display.y);
      SDL_SetWindowSize(g_window, display.w, display.h);
    }
  } else {
    SDL_SetWindowSize(g_window, g_windowed.w, g_windowed.h);
    SDL_SetWindowPosition(g_window, g_windowed.x, g_windowed.y);
  }
  g_dirty = true;
}

void act(const keymap::Result& result, bool repeat) {
  switch (result.action) {
    case keymap::Action::Press:
      push_key(result.key, repeat);
      break;
    case keymap::Action::Break:
      input::request_break();
      break;
    case keymap::Action::FullScreen:
      if (!repeat) toggle_full_screen();
      break;
    case keymap::Action::SaveScreen:
      if (!repeat) save_screenshot();
      break;
    case keymap::Action::Record:
      if (!repeat) {
        recording::toggle(calendar_clock_ms());
        refresh_title();
      }
      break;
    case keymap::Action::None:
      break;
  }
}

// A place in the window (its own coordinates) as a pixel of the screen, through the
// rectangle show_screen draws in; false outside it.
bool window_to_screen(int wx, int wy, int32_t& x, int32_t& y) {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(g_window, &ww, &wh);
  SDL_GetRendererOutputSize(g_renderer, &ow, &oh);
  if (ww <= 0 || wh <= 0) return false;
  const SDL_Rect r = screen_rect(ow, oh);
  const int px = static_cast<int>(static_cast<int64_t>(wx) * ow / ww);
  const int py = static_cast<int>(static_cast<int64_t>(wy) * oh / wh);
  return screen_pixel_of(px, py, r.x, r.y, r.w, r.h, x, y);
}

// The mouse, and a tap (SDL gives a touch as mouse events too).
void pointer(PointerEvent::Kind kind, int wx, int wy) {
  PointerEvent event;
  event.kind = kind;
  if (!window_to_screen(wx, wy, event.x, event.y)) {
    // Off the screen: a pixel far from every pixel of it.
    event.x = -100;
    event.y = -100;
  }
  push_pointer(event);
}

void handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      end_recording();
      input::request_close();
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) {
        end_recording();
        input::request_close();
      }
      g_dirty = true;
      break;
    case SDL_RENDER_TARGETS_RESET:
    case SDL_RENDER_DEVICE_RESET:
      g_dirty = true;
      break;
    case SDL_KEYDOWN: {
      const SDL_Keysym& k = event.key.keysym;
      if (g_reading_text && paste_key(k)) {
        g_swallow_text = true;
        paste_clipboard();
        break;
      }
      const sdl::KeyDown down = sdl::map_keydown(k.sym, k.scancode, k.mod);
      g_swallow_text = down.consumed;
      g_text_repeat = event.key.repeat != 0;
      if (down.result.action == keymap::Action::Press && down.result.key.ascii == 27)
        end_recording();
      if (down.consumed) act(down.result, g_text_repeat);
      break;
    }
    case SDL_MOUSEMOTION:
      pointer(PointerEvent::Kind::Move, event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT)
        pointer(PointerEvent::Kind::Click, event.button.x, event.button.y);
      break;
    case SDL_TEXTINPUT:
      if (g_swallow_text) {
        g_swallow_text = false;
        break;
      }
      for (const Key& key : keymap::map_text(event.text.text)) push_key(key, g_text_repeat);
      break;
    default:
      break;
  }
}

void pump() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) handle(event);
}

void destroy_window() {
  if (g_texture != nullptr) SDL_DestroyTexture(g_texture);
  if (g_renderer != nullptr) SDL_DestroyRenderer(g_renderer);
  if (g_window != nullptr) SDL_DestroyWindow(g_window);
  g_texture = nullptr;
  g_renderer = nullptr;
  g_window = nullptr;
}

// From Xlib's handlers: SDL would call Xlib again, so the backend lets go of the window
// without a word to it, the program ends without it, and the process goes.
void display_lost() {
  g_window = nullptr;
  g_renderer = nullptr;
  g_texture = nullptr;
  g_audio = 0;
  g_audio_tried = true;
  _exit(end_without_display());
}

void open_audio() {
  g_audio_tried = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  SDL_AudioSpec want{};
  want.freq = kBeepRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  g_audio = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  if (g_audio == 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  SDL_PauseAudioDevice(g_audio, 0);
}

}  // namespace

namespace {

class Window final : public backend::Backend {
 public:
  int open() override {
    if (g_window != nullptr) return grOk;
    // Ctrl+C in the terminal then ends the program as Ctrl+C in the window does, not as a close.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return grNoDisplay;
    if (!real_display()) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return grNoDisplay;
    }
    const int scale = initial_scale();
    g_window = SDL_CreateWindow(g_title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
    if (g_window != nullptr) {
      g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_ACCELERATED);
      if (g_renderer == nullptr)
        g_renderer = SDL_CreateRenderer(g_window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (g_renderer != nullptr)
      g_texture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ARGB8888,
                                    SDL_TEXTUREACCESS_STREAMING, kScreenWidth, kScreenHeight);
    if (g_texture == nullptr) {
      destroy_window();
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return grNoDisplay;
    }
    SDL_SetWindowMinimumSize(g_window, kScreenWidth, kScreenHeight);
    sdl::catch_display_loss(g_window, display_lost);
    g_fullscreen = false;
    g_swallow_text = false;
    g_text_repeat = false;
    SDL_StartTextInput();
    show_screen();
    return grOk;
  }

  void close() override {
    if (g_audio != 0) {
      SDL_CloseAudioDevice(g_audio);
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    g_audio = 0;
    g_audio_tried = false;
    if (g_window == nullptr) return;
    SDL_StopTextInput();
    destroy_window();
    SDL_Quit();
  }

  void present(bool soon) override {
    if (g_window == nullptr) return;
    if (recording::interrupted()) input::request_break();
    if (soon && SDL_GetTicks64() - g_last_present < kRefreshMs) return;
    expire_title_note();
    pump();
    show_screen();
  }

  bool wait(bool has_deadline, int64_t deadline_ms) override {
    // No window, no keyboard: waiting would never end.
    if (g_window == nullptr) throw WindowClosed{};
    pump();
    show_screen();
    for (;;) {
      if (recording::interrupted()) input::request_break();
      expire_title_note();
      input::throw_if_ended();
      if (input::key_present() || input::pointer_present()) return true;
      SDL_Event event;
      int got = 0;
      // A recorded screen that came too soon is taken once its turn comes.
      const int64_t due = recording::due_ms();
      if (due >= 0 && calendar_clock_ms() >= due) {
        recording::offer(calendar_clock_ms());
        continue;
      }
      if (has_deadline || due >= 0) {
        int64_t left = has_deadline ? deadline_ms - clock_ms() : 1000;
        if (has_deadline && left <= 0) return false;
        if (due >= 0) left = std::min(left, std::max<int64_t>(due - calendar_clock_ms(), 1));
        // Waking now and then keeps the wait honest if the calendar clock jumps.
        got = SDL_WaitEventTimeout(&event, static_cast<int>(std::min<int64_t>(left, 1000)));
      } else {
        // A termination signal only sets a flag: wake now and then to see it.
        got = SDL_WaitEventTimeout(&event, 250);
      }
      if (got != 0) {
        handle(event);
        pump();
      }
      if (g_dirty) show_screen();
    }
  }

  int64_t clock_ms() override { return calendar_clock_ms(); }

  void reading_text(bool on) override { g_reading_text = on; }
  void beep() override {
    if (g_window == nullptr) return;
    if (!g_audio_tried) open_audio();
    if (g_audio == 0) return;
    if (SDL_GetQueuedAudioSize(g_audio) > kMaxQueuedBytes) return;
    constexpr int kSamples = kBeepRate * kBeepMs / 1000;
    std::vector<int16_t> wave(kSamples);
    const int half_period = kBeepRate / (2 * kBeepHz);
    for (int i = 0; i < kSamples; ++i)
      wave[static_cast<std::size_t>(i)] =
          static_cast<int16_t>((i / half_period) % 2 == 0 ? 4000 : -4000);
    SDL_QueueAudio(g_audio, wave.data(), static_cast<uint32_t>(wave.size() * sizeof(int16_t)));
  }

  void set_title(const std::string& title) override {
    g_title = title;
    if (g_window != nullptr) SDL_SetWindowTitle(g_window, g_title.c_str());
  }

  bool keep_file(const std::string& path, const std::string& bytes) override {
    return replace_file(path, bytes);
  }
};

}  // namespace

}  // namespace platform

// The window module's one way in: the program, which loads it on demand, asks it for its
// backend and reaches nothing else of it; everything else the window uses is the program's.
extern "C" platform::backend::Backend* portrait_window_backend() {
  // One window per process, made when the program first asks for it.
  static platform::Window instance;
  return &instance;
}
