// The seam under the platform layer: whatever shows the screen, gives the keys and keeps the
// files. The rooms of the platform call the backend through it; each backend lives in a room
// of its own under backends/: the headless key script, the SDL window (its module, and the
// loader the program keeps) and the web page. Backends put keys in the queue of
// input/keyboard.h, translated through the key table of input/keymap.h. The builds part at
// one more seam, the image writers of images/png.h and images/gif.h: libpng and giflib on the
// desktop (images/encoders), none in the page (backends/web); CMakeLists.txt names each
// build's rooms.
#pragma once
#include <cstdint>
#include <string>

namespace platform::backend {

class Backend {
 public:
  virtual ~Backend() = default;
  // Opens the screen: grOk, or grNoDisplay when there is nothing to show it on.
  virtual int open() = 0;
  virtual void close() = 0;
  // Shows the screen through the palette in force. While drawing (soon) only when the last
  // showing is about 1/60 s old; native events are taken in meanwhile, so that a key
  // pressed during a long drawing is waiting when it is asked for.
  virtual void present(bool soon) = 0;
  // Waits, without burning the processor, until a key is waiting (true) or, with a deadline,
  // the clock reaches it (false). Throws WindowClosed or BreakRequested when the program
  // must end.
  virtual bool wait(bool has_deadline, int64_t deadline_ms) = 0;
  // The clock the program reads, in milliseconds.
  virtual int64_t clock_ms() = 0;
  // A short beep that never blocks.
  virtual void beep() = 0;
  virtual void set_title(const std::string& title) = 0;
  // Keeps bytes as the file `path`, for this run and the next start: false when they are not.
  virtual bool keep_file(const std::string& path, const std::string& bytes) = 0;
  // The program reads a line of typed text (on) or has finished (off): a page without a
  // keyboard offers keys for it.
  virtual void reading_text(bool) {}
  // Before a file kept by keep_file is read again to be merged: where another copy may have
  // kept it elsewhere (another tab's storage), the copy here is brought up to date with it.
  virtual void refresh_file(const std::string&) {}
  // Another copy of the program runs on the same files now (another tab of the page).
  virtual bool another_copy_running() { return false; }
  // Whether the title shows the program's hints (set_title_hint): not where the keys are
  // listed beside the screen already (the page).
  virtual bool title_hints() { return true; }
};

Backend& headless();  // backends/headless
Backend& screen();    // the build's own screen: the SDL window, or the web page
// The backend chosen by configure (session.cpp).
Backend& current();

// What the drawing calls use for present(true). A backend whose present is dear to reach (in
// the page, a call that may yield to the browser slows every caller) counts calls between
// reads of its clock: the calls it asks to skip are skipped here, with no call at all.
extern int g_presents_to_skip;
inline void present_soon() {
  if (g_presents_to_skip > 0) {
    --g_presents_to_skip;
    return;
  }
  current().present(true);
}
inline void skip_presents(int count) {
  g_presents_to_skip = count;
}

// The headless script and its shots, for the next run.
void reset_headless(const std::string& script, const std::string& shot_dir);
// Why the window's module could not be loaded (empty when it was, or was not needed).
const std::string& window_module_error();

}  // namespace platform::backend
