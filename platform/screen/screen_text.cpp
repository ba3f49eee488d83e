#include "platform/screen/screen_text.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "platform/channel/channel.h"
#include "platform/text/text.h"

namespace platform {

namespace {

struct Placed {
  int x, y;
  int width;  // pixels
  std::string bytes;
};

// What the one screen of the process says and waits for, kept beside its pixels.
ScreenKind g_kind = ScreenKind::Keys;
bool g_tracking = false;
std::vector<Placed> g_texts;
// The console's output since the screen was cleared, its last kConsoleKept bytes.
std::string g_console;
constexpr std::size_t kConsoleKept = 4096;

constexpr unsigned char kFullBlock = 219;

bool overlaps(const Placed& a, int x, int y, int width) {
  return a.y < y + 8 && y < a.y + 8 && a.x < x + width && x < a.x + a.width;
}

}  // namespace

void set_screen_kind(ScreenKind kind) {
  g_kind = kind;
}

ScreenKind screen_kind() {
  return g_kind;
}

void track_screen_texts(bool on) {
  g_tracking = on;
  g_texts.clear();
  g_console.clear();
}

namespace {

// Each text on show in reading order, as its code page 437 bytes: the texts drawn, then the
// console's lines that are not blank.
template <class Visit>
void each_text(Visit visit) {
  std::vector<const Placed*> order;
  order.reserve(g_texts.size());
  for (const Placed& p : g_texts) order.push_back(&p);
  std::stable_sort(order.begin(), order.end(), [](const Placed* a, const Placed* b) {
    return a->y != b->y ? a->y < b->y : a->x < b->x;
  });
  for (const Placed* p : order) visit(std::string_view(p->bytes));
  const std::string_view console = g_console;
  std::size_t start = 0;
  while (start < console.size()) {
    std::size_t end = console.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = console.size();
    const std::string_view line = console.substr(start, end - start);
    if (line.find_first_not_of(' ') != std::string_view::npos) visit(line);
    start = end + 1;
  }
}

}  // namespace

// Sized, then written in place: in the page's build, where this runs at every wait, a call
// that may throw while a string waits to be destroyed goes through the browser.
std::string screen_texts_lines() {
  std::size_t size = 0;
  each_text([&size](std::string_view text) noexcept { size += cp437_utf8_size(text) + 1; });
  std::string out(size, '\0');
  char* end = out.data();
  each_text([&end](std::string_view text) noexcept {
    end = put_cp437_utf8(end, text);
    *end++ = '\n';
  });
  return out;
}

namespace screen_text {

struct Saved {
  ScreenKind kind;
  channel::Said said;
  std::vector<Placed> texts;
  std::string console;
};

std::shared_ptr<const Saved> save() {
  return std::make_shared<const Saved>(Saved{g_kind, channel::said(), g_texts, g_console});
}

void restore(const std::shared_ptr<const Saved>& saved) {
  if (saved == nullptr) return;
  g_kind = saved->kind;
  channel::set_said(saved->said);
  if (g_tracking) {
    g_texts = saved->texts;
    g_console = saved->console;
  }
}

void cleared() {
  g_kind = ScreenKind::Keys;
  channel::set_said({});
  g_texts.clear();
  g_console.clear();
}

void drawn(int x, int y, const char* bytes) {
  if (!g_tracking) return;
  const std::size_t length = std::strlen(bytes);
  if (length == 0) return;
  const int width = static_cast<int>(std::min<std::size_t>(length, 1000)) * 8;
  std::erase_if(g_texts, [&](const Placed& p) { return overlaps(p, x, y, width); });
  // Full blocks are the eraser, not a text; blanks say nothing either.
  bool says = false;
  for (std::size_t i = 0; i < length && !says; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    says = c != kFullBlock && c != ' ';
  }
  if (says) g_texts.push_back({x, y, width, std::string(bytes, length)});
}

void console_written(const char* bytes) {
  if (!g_tracking) return;
  g_console += bytes;
  if (g_console.size() > kConsoleKept) g_console.erase(0, g_console.size() - kConsoleKept);
}

void reset() {
  cleared();
  g_tracking = false;
  channel::listen(false);
}

}  // namespace screen_text

}  // namespace platform
