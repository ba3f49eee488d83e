/*
 * Keeps the texts now standing on the screen and the kind of key it waits for, in state shared by
 * the whole file. While tracking is on, a drawn string removes the texts it overlaps and is stored
 * if it shows anything; the list is read back sorted, in UTF-8. Saving and restoring carry this
 * state and the channel's words together.
 */
#include "platform/screen_text.h"

#include <algorithm>
#include <cstring>

#include "platform/channel.h"
#include "platform/text.h"

namespace platform {

namespace {

struct Placed {
  int x, y;
  int width;  // pixels
  std::string bytes;
};

ScreenKind g_kind = ScreenKind::Keys;
bool g_tracking = false;
std::vector<Placed> g_texts;

constexpr unsigned char kFullBlock = 219;

// Boxes are 8 pixels high with exclusive far edges: texts at y 0 and 8 both stay, at 0 and 7 they
// collide if their columns meet.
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
}

std::vector<std::string> screen_texts() {
  std::vector<const Placed*> order;
  order.reserve(g_texts.size());
  for (const Placed& p : g_texts) order.push_back(&p);
  std::stable_sort(order.begin(), order.end(), [](const Placed* a, const Placed* b) {
    return a->y != b->y ? a->y < b->y : a->x < b->x;
  });
  std::vector<std::string> out;
  out.reserve(order.size());
  for (const Placed* p : order) out.push_back(cp437_to_utf8(p->bytes));
  return out;
}

namespace screen_text {

struct Saved {
  ScreenKind kind;
  channel::Said said;
  std::vector<Placed> texts;
};

std::shared_ptr<const Saved> save() {
  return std::make_shared<const Saved>(Saved{g_kind, channel::said(), g_texts});
}

void restore(const std::shared_ptr<const Saved>& saved) {
  if (saved == nullptr) return;
  g_kind = saved->kind;
  channel::set_said(saved->said);
  // With tracking off the saved texts are dropped, while the kind and the channel's words still
  // come back.
  if (g_tracking) g_texts = saved->texts;
}

void cleared() {
  g_kind = ScreenKind::Keys;
  channel::set_said({});
  g_texts.clear();
}

void drawn(int x, int y, const char* bytes) {
  if (!g_tracking) return;
  const std::size_t length = std::strlen(bytes);
  if (length == 0) return;
  // The cap bounds the width at 8000 pixels, so the cast and product fit an int; the stored bytes
  // stay whole.
  const int width = static_cast<int>(std::min<std::size_t>(length, 1000)) * 8;
  // Runs before the blank test, so blanks erase too; a text even partly covered goes entirely.
  std::erase_if(g_texts, [&](const Placed& p) { return overlaps(p, x, y, width); });
  // Full blocks are the eraser, not a text; blanks say nothing either.
  bool says = false;
  for (std::size_t i = 0; i < length && !says; ++i) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    says = c != kFullBlock && c != ' ';
  }
  if (says) g_texts.push_back({x, y, width, std::string(bytes, length)});
}

void reset() {
  cleared();
  g_tracking = false;
}

}  // namespace screen_text

}  // namespace platform
