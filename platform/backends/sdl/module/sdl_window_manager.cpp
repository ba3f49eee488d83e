// Whether a window manager looks after the window. SDL leaves an X11 full screen to the window
// manager; with none, SDL believes the window has the display's size while it keeps its own,
// and draws for the wrong size. Kept apart: Xlib's macros (None, Bool...) clash with our names.
// Declared in sdl_window.h, which is not included here for the same reason.
#include <SDL.h>
#include <SDL_syswm.h>

namespace platform::sdl {

bool window_manager_runs(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11) && defined(PORTRAIT_X11)
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return true;
  Display* display = info.info.x11.display;
  // A window manager of the EWMH kind names its check window on the root window.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, left = 0;
  unsigned char* data = nullptr;
  const bool found =
      XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                         &format, &count, &left, &data) == Success &&
      type == XA_WINDOW && count == 1;
  if (data != nullptr) XFree(data);
  return found;
#else
  (void)window;
  return true;
#endif
}

}  // namespace platform::sdl
