// The display going away under the window: the X connection broken (the server gone, the
// client killed by the window manager) or the window destroyed. Xlib's default handlers end
// the process at once; these run the program's end instead. Kept apart for Xlib's macros.
#include <SDL.h>
#include <SDL_syswm.h>
#include <unistd.h>

namespace platform::sdl {

#if defined(SDL_VIDEO_DRIVER_X11) && defined(PORTRAIT_X11)

namespace {

// Xlib's handlers are the process's: what the one window's loss runs, and the handler before.
void (*g_lost)() = nullptr;
XErrorHandler g_previous_error = nullptr;

// Xlib must not be called again, and this handler must not return: the end runs from here
// without the window, and ends the process.
int on_io_error(Display*) {
  if (g_lost != nullptr) g_lost();
  _exit(1);
}

int on_error(Display* display, XErrorEvent* error) {
  // Our window gone from under us; any other error is left to the handler before.
  if ((error->error_code == BadWindow || error->error_code == BadDrawable) && g_lost != nullptr) {
    g_lost();
    _exit(1);
  }
  return g_previous_error != nullptr ? g_previous_error(display, error) : 0;
}

}  // namespace

void catch_display_loss(SDL_Window* window, void (*lost)()) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  g_lost = lost;
  XSetIOErrorHandler(on_io_error);
  XErrorHandler previous = XSetErrorHandler(on_error);
  if (previous != on_error) g_previous_error = previous;
}

#else

void catch_display_loss(SDL_Window*, void (*)()) {}

#endif

}  // namespace platform::sdl
