// The keyboard as the PC console offered it: a queue of at most 15 keys, a key-waiting test
// that leaves the key waiting, and a raw read in which an extended key gives 0, then its
// scan code.
#pragma once
#include <cstdint>

namespace platform {

constexpr int kKeyQueueSize = 15;

// Is a key waiting? Cheap: called inside drawing loops. In the window it also refreshes
// the screen now and then; headless it never takes a key from the script.
bool key_waiting();
// The same test without refreshing the screen, for a loop that ends within a few
// milliseconds (the screen is shown at the next wait): in the page, a call that may show
// the screen slows every caller, a call that cannot costs nothing.
bool key_waiting_unshown();

// Reads one code, blocking (through wait_for_key) when none is waiting.
int read_key_raw();

// Blocks until a key is waiting, without reading it. This is where the window is refreshed
// and, headless, where the next key of the script is pressed and a shot is taken.
void wait_for_key();

// As wait_for_key, but gives up when the clock reaches deadline_ms (clock_ms()).
// Returns true when a key is waiting.
bool wait_for_key_until(int64_t deadline_ms);

// As wait_for_key, but also gives up when the page makes a request (channel/channel.h): true when
// a key is waiting.
bool wait_for_key_or_request();

// With on, SIGTERM and SIGHUP (a kill, a logout) end the program as a closed window does, at
// its next wait; without, they have their default effect again.
void end_on_termination_signals(bool on);

// A key as the queue holds it: ascii != 0 for an ordinary key, else the scan code.
struct Key {
  uint8_t ascii;
  uint8_t scan;
};
// Puts a key in the queue (dropped when the queue is full, or when repeat is set and a key
// is still waiting). Used by the backends and by tests.
void push_key(Key key, bool repeat = false);

// For the tests: the key arrives once key_waiting has answered no `checks` more times, as a
// key pressed in the window arrives in the middle of a drawing.
void push_key_after_checks(int checks, Key key);

}  // namespace platform

// Inside the platform layer.
namespace platform::input {
void reset_keyboard();
bool key_present();          // a key or the second code of an extended key is waiting
void request_break();        // Ctrl+C / Ctrl+Break: the next key test or wait throws
void request_close();        // the screen was closed
void throw_if_ended();       // throws BreakRequested or WindowClosed when requested
bool end_requested();        // a break or a close is on its way
bool request_waits();        // the page made a request while the main loop waits for one
void want_request(bool on);  // the wait under way gives up for a request of the page
}  // namespace platform::input
