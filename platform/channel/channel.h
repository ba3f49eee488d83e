// One neutral channel between the program and a page beside its screen. The program says
// named strings and numbers, made above the platform, which carries them without reading
// them: the page shows them beside the canvas and in its address. The page hands back a
// request, a text of its own, which the program takes when it next waits.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace platform::channel {

// What the screen on show says: clearing the screen forgets it, a screen put back says it
// again (screen_text.h keeps it with the screen's texts). Strings are UTF-8.
void say(const std::string& name, const std::string& value);
void say(const std::string& name, int64_t value);
// All of it as one JSON object, names in order.
std::string said_json();

// Whether a page listens (its backend says so when it opens): what only the page would read
// is then worth working out.
void listen(bool on);
bool listening();

// A request of the page, kept until the program takes it; a newer one replaces it.
void request(const std::string& text);
bool take_request(std::string& text);
bool request_pending();

// A UTF-8 text as a JSON string, quotes included.
std::string json_string(std::string_view text);

// The values as JSON, by name: what a screen copy keeps.
using Said = std::map<std::string, std::string, std::less<>>;
const Said& said();
void set_said(Said said);

}  // namespace platform::channel
