#!/bin/sh
# Only the window backend (platform/sdl_*) includes SDL: the other backends and every folder
# above the platform know the program's own names alone.
# Usage: window_test.sh SOURCE_DIR
set -eu
cd "$1"
status=0
for file in platform/*.cpp platform/*.h numtheory/* common/* portrait/* pages/* gallery/* \
  plan/* shell/*; do
  [ -f "$file" ] || continue
  case $file in
  platform/sdl_*) continue ;;
  esac
  if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]SDL' "$file"; then
    echo "FAIL: $file includes SDL, outside the window backend" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "only the window backend includes SDL"
exit "$status"
