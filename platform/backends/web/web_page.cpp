// The web page backend: the screen in a 640 x 480 canvas, keys from the page's keyboard
// events, the bell through Web Audio, the files in the browser's local storage. Every wait
// yields to the browser (Asyncify), so the page never freezes and an idle page does nothing.
//
// Implements every call of the seam: open and close (the canvas, and the screen's texts kept
// for the page); present (the canvas at most about 60 times a second while drawing, yielding
// to the browser then); wait (yields until a key, a pointer event, a request of the page or the
// deadline); clock_ms (the calendar, or the virtual clock in the test mode); beep; set_title
// (the document's title); keep_file (memory and the local storage); reading_text (the page's
// own keys for a line of text); refresh_file and another_copy_running (the other tabs).
// Known limits: no command-line pictures and no animation (web_images.cpp writes none); the
// storage's quota bounds the files kept; the tabs of one site share one storage.
#include <emscripten.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include "platform/backend.h"
#include "platform/backends/web/keys/web_keys.h"
#include "platform/channel/channel.h"
#include "platform/files/safe_file.h"
#include "platform/images/png.h"
#include "platform/input/keyboard.h"
#include "platform/input/keymap.h"
#include "platform/input/paste.h"
#include "platform/input/pointer.h"
#include "platform/process/clock.h"
#include "platform/process/ends.h"
#include "platform/process/title.h"
#include "platform/screen/graphics.h"
#include "platform/screen/screen_text.h"

// The page (web/page.js) provides Module.portraitPage with the canvas, the storage and the
// state the tests read; these are the program's calls into it.

// Sleeps until Module.portraitWake is called (a key, the page closing) or ms pass; ms < 0
// waits for the wake alone, ms = 0 just lets the browser paint and deliver events.
// clang-format off
EM_JS(void, js_wait, (double ms), {
  Asyncify.handleSleep(function(wakeUp) {
    var done = false;
    var timer = null;
    var wake = function() {
      if (done) return;
      done = true;
      if (timer) clearTimeout(timer);
      Module.portraitWake = null;
      wakeUp();
    };
    Module.portraitWake = wake;
    if (ms == 0) {
      Module.portraitPage.soon(wake);
    } else if (ms > 0) {
      timer = setTimeout(wake, ms);
    }
  });
});

// The whole picture, of which only the rectangle of rows top to bottom - 1 and columns left
// to right - 1 changed since the last call.
EM_JS(void, js_show, (const uint8_t* rgba, int left, int top, int right, int bottom), {
  Module.portraitPage.show(HEAPU8.subarray(rgba, rgba + 640 * 480 * 4), left, top, right, bottom);
});
EM_JS(void, js_blocked, (int on), { Module.portraitPage.blocked(on != 0); });
EM_JS(void, js_beep, (), { Module.portraitPage.beep(); });
EM_JS(void, js_title, (const char* title), { Module.portraitPage.title(UTF8ToString(title)); });
// 0 when kept, 1 when the storage is full, 2 when it refuses otherwise.
EM_JS(int, js_store, (const char* name, const uint8_t* bytes, int size), {
  return Module.portraitPage.store(UTF8ToString(name), HEAPU8.subarray(bytes, bytes + size));
});
// The stored bytes of another tab, read at once into the file here; 0 when none is stored.
EM_JS(int, js_refresh, (const char* name), {
  const file = UTF8ToString(name);
  const bytes = Module.portraitPage.stored(file);
  if (bytes === null) return 0;
  FS.writeFile(file, bytes);
  return 1;
});
EM_JS(int, js_another_running, (), { return Module.portraitPage.anotherRunning() ? 1 : 0; });
EM_JS(void, js_full_screen, (), { Module.portraitPage.fullScreen(); });
EM_JS(void, js_download_png, (const char* name), {
  Module.portraitPage.downloadPng(UTF8ToString(name));
});
EM_JS(void, js_reading_text, (int on), { Module.portraitPage.readingText(on != 0); });
EM_JS(void, js_ended, (), { Module.portraitPage.ended(); });
EM_JS(int, js_test_mode, (), { return Module.portraitPage.testMode ? 1 : 0; });
// At each wait: what the screen waits for (0 its own keys, 1 any key, 2 a portrait), what
// it said through the channel (a JSON object), and the screen's texts, one a line; null for
// either when it is the same as at the last wait.
EM_JS(void, js_screen, (int kind, const char* said, const char* texts), {
  Module.portraitPage.screen(kind, said ? UTF8ToString(said) : null, texts ? UTF8ToString(texts) : null);
});
// Ctrl+G: the page records the screens it shows into this animation, or ends it.
EM_JS(void, js_record, (const char* name), { Module.portraitPage.record(UTF8ToString(name)); });
// clang-format on

namespace platform {

namespace {

constexpr double kRefreshMs = 16;  // about 60 pictures a second while drawing

// Emscripten's file system starts with a umask of 0777: a file the program creates would be
// read-only for its next write. The usual mask instead.
const struct UsualMask {
  UsualMask() { umask(022); }
} g_usual_mask;

// The page's one canvas image and its state: one page per process.
// Two RGBA pixels a word, as the loop below writes them.
uint64_t g_rgba[kScreenWidth * kScreenHeight / 2];
bool g_open = false;
double g_last_show = -1e9;
// What the canvas shows: the screen and the colours of the last show, so that a show converts
// and hands over only the rows that changed since; most shows change few rows or none.
uint8_t g_shown[kScreenWidth * kScreenHeight];
uint32_t g_shown_colours[16];
bool g_shown_once = false;

uint64_t load64(const uint8_t* p) {
  uint64_t value;
  std::memcpy(&value, p, 8);
  return value;
}

// Eight bytes a read and no branch until the row's end: the C library's memcmp goes byte by
// byte here, and most rows are the same.
bool same_row(const uint8_t* a, const uint8_t* b) {
  uint64_t differ = 0;
  for (int x = 0; x < kScreenWidth; x += 32)
    differ |= (load64(a + x) ^ load64(b + x)) | (load64(a + x + 8) ^ load64(b + x + 8)) |
              (load64(a + x + 16) ^ load64(b + x + 16)) | (load64(a + x + 24) ^ load64(b + x + 24));
  return differ == 0;
}

// The palette is applied here, so a palette change recolours everything already drawn.
void show() {
  uint32_t colours[16];
  for (int i = 0; i < 16; ++i) {
    const uint32_t rgb = palette_rgb(i);
    // Canvas bytes are R, G, B, A in memory order.
    colours[i] = 0xFF000000u | ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
  }
  const bool same_colours =
      g_shown_once && std::memcmp(colours, g_shown_colours, sizeof colours) == 0;
  // Two pixels at a time, through a table of every pair of colours.
  static uint64_t pairs[256];
  if (!same_colours) {
    for (int i = 0; i < 256; ++i)
      pairs[i] = colours[i & 15] | (static_cast<uint64_t>(colours[(i >> 4) & 15]) << 32);
    std::memcpy(g_shown_colours, colours, sizeof colours);
  }
  const uint8_t* src = screen_pixels();
  int top = kScreenHeight, bottom = 0, left = kScreenWidth, right = 0;
  for (int y = 0; y < kScreenHeight; ++y) {
    const uint8_t* row = src + y * kScreenWidth;
    uint8_t* kept = g_shown + y * kScreenWidth;
    if (same_colours && same_row(row, kept)) continue;
    // Eight pixels read at once (little-endian: the first one in the low byte), four pairs
    // out; under the same colours only the eights that changed, so that a new screen over
    // an old one writes what differs.
    uint64_t* out = g_rgba + y * kScreenWidth / 2;
    int first = kScreenWidth, last = 0;
    for (int x = 0; x < kScreenWidth; x += 8) {
      uint64_t eight = load64(row + x);
      if (same_colours && eight == load64(kept + x)) continue;
      std::memcpy(kept + x, &eight, 8);
      for (int k = 0; k < 4; ++k, eight >>= 16)
        out[x / 2 + k] = pairs[(eight & 0x0F) | ((eight >> 4) & 0xF0)];
      first = std::min(first, x);
      last = x + 8;
    }
    top = std::min(top, y);
    bottom = y + 1;
    left = std::min(left, first);
    right = std::max(right, last);
  }
  g_shown_once = true;
  if (top < bottom) js_show(reinterpret_cast<const uint8_t*>(g_rgba), left, top, right, bottom);
  g_last_show = emscripten_get_now();
}

// The clock is a call out to the browser, dear beside a drawing call: it is read only every
// so many calls (the others are skipped before they reach the page, present_soon), that
// number doubling while reads come closer than kReadMs apart and brought down to the calls'
// pace when they come further, so a drawing of any pace still shows about every kRefreshMs.
bool time_to_show() {
  constexpr double kReadMs = 1;
  constexpr unsigned kMostCalls = 4096;
  // The pace learnt from the calls so far, kept for the next.
  static unsigned stride = 16;
  static double last_read = 0;
  const double now = emscripten_get_now();
  const double apart = now - last_read;
  last_read = now;
  if (apart < kReadMs && stride < kMostCalls) {
    stride *= 2;
  } else if (apart > 2 * kReadMs) {
    // At once to the pace of the calls: after a long wait too, the next read comes soon.
    stride = std::max(1u, static_cast<unsigned>(stride * kReadMs / apart));
  }
  backend::skip_presents(static_cast<int>(stride) - 1);
  return now - g_last_show >= kRefreshMs;
}

// Kept while a wait sleeps with no key, for the page's tests.
struct Blocked {
  Blocked() { js_blocked(1); }
  ~Blocked() { js_blocked(0); }
  Blocked(const Blocked&) = delete;
  Blocked& operator=(const Blocked&) = delete;
};

class Page final : public backend::Backend {
 public:
  int open() override {
    g_open = true;
    track_screen_texts(true);
    channel::listen(true);
    show();
    return grOk;
  }

  void close() override {
    if (!g_open) return;
    g_open = false;
    // What the program said last, the end sequence's words included.
    tell_screen();
    js_ended();
  }

  void present(bool soon) override {
    if (!g_open) return;
    if (soon && !time_to_show()) return;
    show();
    // Let the browser paint what has grown and deliver the keys pressed meanwhile; a page
    // that is closing runs to the end at once.
    if (soon && !input::end_requested()) js_wait(0);
  }

  bool wait(bool has_deadline, int64_t deadline_ms) override {
    if (!g_open) throw WindowClosed{};
    show();
    // The drawing that follows first yields a whole interval after the wait, not at once.
    struct Restart {
      ~Restart() { g_last_show = emscripten_get_now(); }
    } restart;
    tell_screen();
    for (;;) {
      input::throw_if_ended();
      if (input::key_present() || input::pointer_present()) return true;
      if (input::request_waits()) return false;
      expire_title_note();
      double ms = -1;
      // The title's note goes after its few seconds, keys or none.
      if (const int64_t due = title_note_due_ms(); due >= 0)
        ms = static_cast<double>(std::max<int64_t>(due - calendar_clock_ms(), 1));
      if (has_deadline) {
        const int64_t left = deadline_ms - clock_ms();
        if (left <= 0) return false;
        // The virtual clock of the test mode stands still: only a key ends the wait.
        if (!test_mode()) {
          const double until = static_cast<double>(std::min<int64_t>(left, 1000));
          ms = ms < 0 ? until : std::min(ms, until);
        }
      }
      const Blocked blocked;
      js_wait(ms);
    }
  }

  // The test mode uses the headless script's virtual clock, so that the pairs drawn at
  // random, seeded from the clock, are those of a headless run of the same keys.
  int64_t clock_ms() override { return test_mode() ? virtual_clock_ms() : calendar_clock_ms(); }

  void beep() override {
    if (g_open) js_beep();
  }

  // Each screen sets its title, mostly the one it has: only a new one crosses to the page.
  void set_title(const std::string& title) override {
    static std::string shown;
    static bool once = false;
    if (once && title == shown) return;
    once = true;
    shown = title;
    js_title(title.c_str());
  }

  // In the page's memory for this run, and in the local storage, written at once, for the
  // next visit.
  bool keep_file(const std::string& path, const std::string& bytes) override {
    const bool here = replace_file(path, bytes);
    const int refused = js_store(path.c_str(), reinterpret_cast<const uint8_t*>(bytes.data()),
                                 static_cast<int>(bytes.size()));
    // The reason told must be the storage's, not that of an older failure.
    if (here && refused != 0) note_write_failure(refused == 1 ? ENOSPC : EACCES);
    return here && refused == 0;
  }

  void reading_text(bool on) override { js_reading_text(on ? 1 : 0); }

  // The tabs of one site share one local storage, but each has its own files in memory.
  void refresh_file(const std::string& path) override { js_refresh(path.c_str()); }
  bool another_copy_running() override { return js_another_running() != 0; }
  // The page lists the keys beside the canvas.
  bool title_hints() override { return false; }

 private:
  // Only what changed since the last wait crosses to the page: the same texts and values
  // again go as null.
  static void tell_screen() {
    static std::string last_said, last_texts;
    static bool told = false;
    const ScreenKind kind = screen_kind();
    const int code = kind == ScreenKind::AnyKey ? 1 : kind == ScreenKind::Portrait ? 2 : 0;
    std::string said = channel::said_json();
    std::string texts = screen_texts_lines();
    const bool same_said = told && said == last_said;
    const bool same_texts = told && texts == last_texts;
    js_screen(code, same_said ? nullptr : said.c_str(), same_texts ? nullptr : texts.c_str());
    told = true;
    if (!same_said) last_said = std::move(said);
    if (!same_texts) last_texts = std::move(texts);
  }

  static bool test_mode() {
    static const bool on = js_test_mode() != 0;
    return on;
  }
};

}  // namespace

namespace backend {
Backend& screen() {
  // The page's one canvas, made when the program first asks for it.
  static Page instance;
  return instance;
}
}  // namespace backend

// The page has no folder to write in: the image is offered as a download of that name, at
// the screen's own size.
bool save_screen_png(const std::string& path, int /*scale*/) {
  const std::size_t slash = path.find_last_of('/');
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  show();
  js_download_png(name.c_str());
  return true;
}

}  // namespace platform

extern "C" {

// A keydown of the page: modifiers 1 Shift, 2 Ctrl, 4 Alt, 8 AltGraph, 16 Meta. Returns 1
// when the browser's own meaning of the key is to be dropped. The page wakes the program
// afterwards, never from inside this call.
EMSCRIPTEN_KEEPALIVE int portrait_key(const char* key, const char* code, int mods, int repeat) {
  using platform::keymap::Action;
  platform::web::KeyEvent event;
  event.key = key != nullptr ? key : "";
  event.code = code != nullptr ? code : "";
  event.shift = (mods & 1) != 0;
  event.ctrl = (mods & 2) != 0;
  event.alt = (mods & 4) != 0;
  event.alt_graph = (mods & 8) != 0;
  event.meta = (mods & 16) != 0;
  const platform::web::Translated t = platform::web::translate(event);
  const bool repeated = repeat != 0;
  switch (t.result.action) {
    case Action::Press:
      platform::push_key(t.result.key, repeated);
      break;
    case Action::Break:
      platform::input::request_break();
      break;
    case Action::FullScreen:
      if (!repeated) js_full_screen();
      break;
    case Action::SaveScreen:
      if (!repeated) platform::save_screen_png(platform::screenshot_stem() + ".png");
      break;
    case Action::Record:
      if (!repeated) js_record((platform::screenshot_stem() + ".gif").c_str());
      break;
    case Action::None:
      break;
  }
  return t.prevent_default ? 1 : 0;
}

// The mouse or a finger on the canvas, at the screen's pixel (x, y): kind 0 a move, 1 a click
// or a tap. Never a key: dropped unless the program is waiting on a portrait. The page wakes
// the program afterwards.
EMSCRIPTEN_KEEPALIVE void portrait_pointer(int kind, int x, int y) {
  platform::PointerEvent event;
  event.kind = kind == 1 ? platform::PointerEvent::Kind::Click : platform::PointerEvent::Kind::Move;
  event.x = x;
  event.y = y;
  platform::push_pointer(event);
}

// A tap at the screen's pixel (x, y) that reaches `reach` screen pixels around it (the same
// reach in CSS pixels at any zoom or device pixel ratio).
EMSCRIPTEN_KEEPALIVE void portrait_tap(int x, int y, int reach) {
  platform::PointerEvent event;
  event.kind = platform::PointerEvent::Kind::Click;
  event.x = x;
  event.y = y;
  event.reach = reach;
  platform::push_pointer(event);
}

// Text pasted into the page while a line is read.
EMSCRIPTEN_KEEPALIVE void portrait_paste(const char* bytes, int size) {
  if (bytes == nullptr || size < 0) return;
  platform::push_paste(std::string(bytes, static_cast<std::size_t>(size)));
}

// The page is going away: the end sequence runs as for a closed window.
EMSCRIPTEN_KEEPALIVE void portrait_close() {
  platform::input::request_close();
}

// The page's request (its address's fragment), for the program to take when its main loop
// next waits, or at the start.
EMSCRIPTEN_KEEPALIVE void portrait_request(const char* text) {
  platform::channel::request(text != nullptr ? text : "");
}

// New files were uploaded: the program ends at once, writing nothing.
EMSCRIPTEN_KEEPALIVE void portrait_break() {
  platform::input::request_break();
}

}  // extern "C"
