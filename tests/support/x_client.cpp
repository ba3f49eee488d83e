/*
 * Connects to an X server as a separate client, finds a window by the start of its title and sends
 * it key events, or polls until such a window exists. Both public functions open their own
 * connection and close it before returning. Without PORTRAIT_X11 they are replaced by versions
 * that return false.
 */
#include "tests/support/x_client.h"

#ifdef PORTRAIT_X11
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <chrono>
#include <cstring>
#include <thread>

namespace {

// Searches depth first, the window itself before its children, and gives 0 when no title in the
// tree matches.
Window Find(Display* display, Window window, const std::string& title) {
  char* name = nullptr;
  if (XFetchName(display, window, &name) != 0 && name != nullptr) {
    const bool found = std::string(name).rfind(title, 0) == 0;
    XFree(name);
    if (found) return window;
  }
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, window, &root, &parent, &children, &count) == 0) return 0;
  Window found = 0;
  for (unsigned int i = 0; i < count && found == 0; ++i) found = Find(display, children[i], title);
  // Xlib allocated the list, so it is released at each level, whether or not a child matched.
  if (children != nullptr) XFree(children);
  return found;
}

void Key(Display* display, Window window, KeySym symbol, unsigned int state, bool press) {
  XKeyEvent event;
  std::memset(&event, 0, sizeof event);
  event.type = press ? KeyPress : KeyRelease;
  event.display = display;
  event.window = window;
  event.root = DefaultRootWindow(display);
  event.time = CurrentTime;
  event.same_screen = True;
  event.state = state;
  // Key codes depend on the server's keyboard mapping, so the code is looked up from the symbol.
  event.keycode = XKeysymToKeycode(display, symbol);
  XSendEvent(display, window, True, press ? KeyPressMask : KeyReleaseMask,
             reinterpret_cast<XEvent*>(&event));
}

}  // namespace

bool SendCtrlG(const std::string& display_name, const std::string& title) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return false;
  const Window window = Find(display, DefaultRootWindow(display), title);
  if (window != 0) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    // `state` holds the modifiers as they were just before the event: 0 when Control goes down,
    // ControlMask still when it comes up.
    Key(display, window, XK_Control_L, 0, true);
    Key(display, window, XK_g, ControlMask, true);
    Key(display, window, XK_g, ControlMask, false);
    Key(display, window, XK_Control_L, ControlMask, false);
    // Waits until the server has processed the requests before the connection closes.
    XSync(display, False);
  }
  XCloseDisplay(display);
  return window != 0;
}

bool WindowTitled(const std::string& display_name, const std::string& title, int ms) {
  Display* display = XOpenDisplay(display_name.c_str());
  if (display == nullptr) return false;
  bool found = false;
  // Only the pauses are counted: ms = 20 gives searches at 0, 10 and 20, and the searches' own
  // time comes on top.
  for (int waited = 0; !found && waited <= ms; waited += 10) {
    found = Find(display, DefaultRootWindow(display), title) != 0;
    if (!found) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  XCloseDisplay(display);
  return found;
}

#else

bool SendCtrlG(const std::string&, const std::string&) {
  return false;
}

bool WindowTitled(const std::string&, const std::string&, int) {
  return false;
}

#endif
