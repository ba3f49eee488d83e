// The mouse and the touch screen: events of their own, never in the key queue. They are
// taken only while the program asks for them (the main loop waiting on a portrait); at any
// other time they are dropped, so they cut no drawing short and close no page.
#pragma once
#include <cstdint>

namespace platform {

struct PointerEvent {
  enum class Kind : uint8_t {
    Move,    // the mouse at screen pixel (x, y)
    Click,   // a click or a tap at (x, y)
    Number,  // a number x given without a place (the key script's point:N): what it points
             // at is the program's to say
  };
  Kind kind = Kind::Move;
  int32_t x = 0;
  int32_t y = 0;
  int32_t reach = 0;  // a tap's reach in screen pixels; 0 for the mouse
};

// Backends give the events here, in screen pixels (0 .. 639, 0 .. 479). Dropped unless
// wanted; a move replaces a move still waiting.
void push_pointer(PointerEvent event);

// Blocks until a key is waiting (true) or a pointer event is (false); with or_request, also
// until the page makes a request (channel.h, false).
bool wait_for_key_or_pointer(bool or_request = false);

// Takes the oldest pointer event waiting: false when none is.
bool take_pointer(PointerEvent& event);

// The screen rectangle of the window or page, from its size: where a position in it falls on
// the screen's pixels; false when it lies outside the screen.
bool screen_pixel_of(int view_x, int view_y, int left, int top, int width, int height, int32_t& x,
                     int32_t& y);

}  // namespace platform

// Inside the platform layer.
namespace platform::input {
void reset_pointer();
bool pointer_present();  // a pointer event is waiting and the program wants it
bool pointer_wanted();   // the program waits for a key or a pointer event
}  // namespace platform::input
