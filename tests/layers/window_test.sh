#!/bin/sh
# Only the window's module (platform/backends/sdl/module/) includes SDL: the other backends and
# every folder above the platform know the program's own names alone.
# Usage: window_test.sh SOURCE_DIR
set -eu
cd "$1"
status=0
for file in $(find platform numtheory common portrait posters pages gallery plan shell -type f \
  \( -name '*.cpp' -o -name '*.h' \)); do
  case $file in
  platform/backends/sdl/module/*) continue ;;
  esac
  if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' "$file"; then
    echo "FAIL: $file includes SDL, outside the window's module" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "only the window's module includes SDL"
exit "$status"
