// The console over the graphics screen: 80 x 30 cells of 8 x 16 pixels, drawn opaque in
// colour 15 on colour 0, with a text cursor, wrapping and scrolling.
#pragma once
#include <cstdarg>
#include <cstddef>
#include <string>

namespace platform {

constexpr int kConsoleColumns = 80;
constexpr int kConsoleRows = 30;

// Formatted output at the text cursor. '\n' goes to the start of the next row, '\a' sounds
// the bell and draws nothing; every other byte is a glyph.
void console_printf(const char* format, ...) __attribute__((format(printf, 1, 2)));
void console_vprintf(const char* format, va_list args);
void console_puts(const char* text);

// Column and row from 1.
void console_gotoxy(int column, int row);
int console_column();
int console_row();

// Line input: shows a cursor, echoes, edits with Backspace, ends with Enter; at most
// size - 1 characters are accepted. Returns the length read; buffer is zero-ended.
int console_read_line(char* buffer, int size);

// Line input for a line longer than the screen: up to `limit` bytes, shown in the cells from
// the cursor to the end of its row and `rows` - 1 rows below; a line that does not fit shows
// its start, "..." and its end. Ctrl+V (code 22) takes the text pasted (take_paste), each
// line break and tab as a space. Returns the line; the cursor is left after the field.
std::string console_read_long_line(std::size_t limit, int rows);

// Inside the platform layer: resets the console (configure's).
void console_reset();

}  // namespace platform
