#include "platform/channel/channel.h"

#include <algorithm>
#include <utility>

namespace platform::channel {

namespace {

// One screen, one page beside it: one channel per process.
Said g_said;
bool g_listening = false;
bool g_requested = false;
std::string g_request;

// JSON strings sized first, then written in place: no call a character, which in the page's
// build (a call that may throw, made while a string waits to be destroyed) goes through the
// browser.
bool escaped_as_code(unsigned char u) noexcept {
  return u < 0x20 || u == 0x7F;
}

std::size_t json_size(std::string_view text) noexcept {
  std::size_t size = 2;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    size += c == '"' || c == '\\' ? 2 : escaped_as_code(u) ? 6 : 1;
  }
  return size;
}

char* put_json(char* out, std::string_view text) noexcept {
  constexpr char kHex[] = "0123456789abcdef";
  *out++ = '"';
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      *out++ = '\\';
      *out++ = c;
    } else if (escaped_as_code(u)) {
      for (const char e : {'\\', 'u', '0', '0', kHex[u >> 4], kHex[u & 15]}) *out++ = e;
    } else {
      *out++ = c;
    }
  }
  *out++ = '"';
  return out;
}

}  // namespace

void say(const std::string& name, const std::string& value) {
  g_said[name] = json_string(value);
}

void say(const std::string& name, int64_t value) {
  g_said[name] = std::to_string(value);
}

std::string said_json() {
  std::size_t size = 2;
  for (const auto& [name, value] : g_said) size += json_size(name) + 1 + value.size() + 1;
  if (!g_said.empty()) --size;
  std::string out(size, '\0');
  char* end = out.data();
  *end++ = '{';
  for (const auto& [name, value] : g_said) {
    if (end != out.data() + 1) *end++ = ',';
    end = put_json(end, name);
    *end++ = ':';
    end = std::copy(value.begin(), value.end(), end);
  }
  *end = '}';
  return out;
}

void listen(bool on) {
  g_listening = on;
}

bool listening() {
  return g_listening;
}

void request(const std::string& text) {
  g_requested = true;
  g_request = text;
}

bool take_request(std::string& text) {
  if (!g_requested) return false;
  g_requested = false;
  text = std::move(g_request);
  g_request.clear();
  return true;
}

bool request_pending() {
  return g_requested;
}

std::string json_string(std::string_view text) {
  std::string out(json_size(text), '\0');
  put_json(out.data(), text);
  return out;
}

const Said& said() {
  return g_said;
}

void set_said(Said said) {
  g_said = std::move(said);
}

}  // namespace platform::channel
