// The yardstick of a program's start: a trivial program linked with libpng and zlib alone.
#include <png.h>
#include <zlib.h>

#include <cstdio>

int main() {
  std::printf("trivial %lu %s\n", static_cast<unsigned long>(png_access_version_number()),
              zlibVersion());
  return 0;
}
