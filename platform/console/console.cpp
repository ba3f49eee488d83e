#include "platform/console/console.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/backend.h"
#include "platform/input/keyboard.h"
#include "platform/input/paste.h"
#include "platform/process/bell.h"
#include "platform/process/log.h"
#include "platform/screen/graphics.h"
#include "platform/screen/screen_buffer.h"
#include "platform/screen/screen_text.h"
#include "platform/text/text.h"

namespace platform {

namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr uint8_t kInk = 15;
constexpr uint8_t kPaper = 0;
constexpr unsigned char kCursorGlyph = '_';

// The one text cursor of the process, over the one screen; from 1, as the PC console counted.
int g_column = 1;
int g_row = 1;

uint8_t* cell_origin(int column, int row) {
  return detail::screen_buffer() + (row - 1) * kCellHeight * kScreenWidth +
         (column - 1) * kCellWidth;
}

// Opaque, so that console text stays readable over a figure.
void draw_cell(int column, int row, unsigned char code) {
  const uint8_t* glyph = font8x16() + code * kCellHeight;
  uint8_t* line = cell_origin(column, row);
  for (int y = 0; y < kCellHeight; ++y, line += kScreenWidth)
    for (int x = 0; x < kCellWidth; ++x) line[x] = (glyph[y] & (0x80 >> x)) != 0 ? kInk : kPaper;
}

void scroll_up() {
  uint8_t* screen = detail::screen_buffer();
  const int row_bytes = kCellHeight * kScreenWidth;
  std::memmove(screen, screen + row_bytes,
               static_cast<std::size_t>(kScreenWidth * kScreenHeight - row_bytes));
  std::memset(screen + kScreenWidth * kScreenHeight - row_bytes, kPaper,
              static_cast<std::size_t>(row_bytes));
}

void next_row() {
  g_column = 1;
  if (++g_row > kConsoleRows) {
    scroll_up();
    g_row = kConsoleRows;
  }
}

// A glyph at the cursor; writing the last column moves on to the next row at once.
void put_glyph(unsigned char code) {
  draw_cell(g_column, g_row, code);
  if (++g_column > kConsoleColumns) next_row();
}

void write_text(const char* text) {
  for (const char* p = text; *p != 0; ++p) {
    const auto code = static_cast<unsigned char>(*p);
    if (code == '\n')
      next_row();
    else if (code == '\r')
      g_column = 1;
    else if (code == '\a')
      bell();
    else
      put_glyph(code);
  }
  backend::present_soon();
}

// The backend knows a line is being read while one lives: off again however the reading ends,
// by Enter or by the end of the program.
struct ReadingText {
  ReadingText() { backend::current().reading_text(true); }
  ~ReadingText() { backend::current().reading_text(false); }
  ReadingText(const ReadingText&) = delete;
  ReadingText& operator=(const ReadingText&) = delete;
};

// Steps back over the cell of the last character typed.
void step_back() {
  if (g_column > 1) {
    --g_column;
  } else if (g_row > 1) {
    g_column = kConsoleColumns;
    --g_row;
  }
}

}  // namespace

void console_reset() {
  g_column = 1;
  g_row = 1;
}

void console_vprintf(const char* format, va_list args) {
  if (format == nullptr) return;
  std::vector<char> buffer(256);
  va_list copy;
  va_copy(copy, args);
  const int needed = std::vsnprintf(buffer.data(), buffer.size(), format, copy);
  va_end(copy);
  if (needed < 0) return;
  if (static_cast<std::size_t>(needed) >= buffer.size()) {
    buffer.resize(static_cast<std::size_t>(needed) + 1);
    va_copy(copy, args);
    std::vsnprintf(buffer.data(), buffer.size(), format, copy);
    va_end(copy);
  }
  console_puts(buffer.data());
}

void console_printf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  console_vprintf(format, args);
  va_end(args);
}

void console_puts(const char* text) {
  if (text == nullptr) return;
  log::console(text);
  screen_text::console_written(text);
  write_text(text);
}

void console_gotoxy(int column, int row) {
  // Out-of-range positions are ignored, as the PC console did.
  if (column < 1 || column > kConsoleColumns || row < 1 || row > kConsoleRows) return;
  g_column = column;
  g_row = row;
}

int console_column() {
  return g_column;
}
int console_row() {
  return g_row;
}

// The echo of typed characters is not logged: it is input, and the key script already says
// what was typed. The log keeps one "console" line per output call.
int console_read_line(char* buffer, int size) {
  if (buffer == nullptr || size <= 0) return 0;
  const ReadingText reading;
  int length = 0;
  buffer[0] = 0;
  uint8_t under_cursor[kCellHeight][kCellWidth];
  for (;;) {
    // The cursor cell hides what was there; it is put back before anything else is drawn.
    const int cursor_column = g_column, cursor_row = g_row;
    uint8_t* cell = cell_origin(cursor_column, cursor_row);
    for (int y = 0; y < kCellHeight; ++y)
      std::memcpy(under_cursor[y], cell + y * kScreenWidth, kCellWidth);
    draw_cell(cursor_column, cursor_row, kCursorGlyph);
    backend::present_soon();
    const int key = read_key_raw();
    for (int y = 0; y < kCellHeight; ++y)
      std::memcpy(cell + y * kScreenWidth, under_cursor[y], kCellWidth);

    if (key == 0) {
      read_key_raw();  // the scan code of an extended key: no use in a line
    } else if (key == '\r') {
      break;
    } else if (key == '\b') {
      if (length > 0) {
        buffer[--length] = 0;
        step_back();
        draw_cell(g_column, g_row, ' ');
      }
    } else if (key >= 32 && key != 127 && key <= 255) {
      if (length < size - 1) {
        buffer[length++] = static_cast<char>(key);
        buffer[length] = 0;
        put_glyph(static_cast<unsigned char>(key));
      } else {
        bell();
      }
    }
  }
  backend::present_soon();
  return length;
}

std::string console_read_long_line(std::size_t limit, int rows) {
  const ReadingText reading;
  const int first_column = g_column, first_row = g_row;
  const int last_row = std::min(kConsoleRows, first_row + std::max(rows, 1) - 1);
  const auto cells = static_cast<std::size_t>((kConsoleColumns - first_column + 1) +
                                              kConsoleColumns * (last_row - first_row));
  // One cell is the cursor's.
  const std::size_t room = cells - 1;
  std::string line;
  const auto show = [&](bool cursor) {
    g_column = first_column;
    g_row = first_row;
    const std::string view = elide_middle(line, room);
    for (std::size_t i = 0; i < cells; ++i) {
      const int column = first_column + static_cast<int>(i);
      const int row = first_row + (column - 1) / kConsoleColumns;
      const unsigned char code = i < view.size()              ? static_cast<unsigned char>(view[i])
                                 : i == view.size() && cursor ? kCursorGlyph
                                                              : ' ';
      draw_cell((column - 1) % kConsoleColumns + 1, row, code);
    }
    const int end = first_column + static_cast<int>(view.size());
    g_row = first_row + (end - 1) / kConsoleColumns;
    g_column = (end - 1) % kConsoleColumns + 1;
    backend::present_soon();
  };
  const auto add = [&](unsigned char c) {
    if (c == '\n' || c == '\r' || c == '\t') c = ' ';
    if (c < 32 || c == 127) return;
    if (line.size() < limit)
      line += static_cast<char>(c);
    else
      bell();
  };
  for (;;) {
    show(true);
    const int key = read_key_raw();
    if (key == 0) {
      read_key_raw();
    } else if (key == '\r') {
      break;
    } else if (key == '\b') {
      if (!line.empty()) line.pop_back();
    } else if (key == kPasteKey) {
      std::string pasted;
      if (take_paste(pasted))
        for (const char c : pasted) add(static_cast<unsigned char>(c));
    } else if (key >= 32 && key <= 255) {
      add(static_cast<unsigned char>(key));
    }
  }
  show(false);
  return line;
}

}  // namespace platform
