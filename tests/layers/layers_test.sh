#!/bin/sh
# The rooms of the program include one another in one direction only. A room is a folder of
# the program holding sources (a subfolder is a room of its own); each may include itself and
# the rooms listed for it here, nothing else of the program. Also: no two files of the
# program include each other round a circle, no header only passes other headers on, no room
# holds more than a quarter of the program's lines, and the system's headers stay in the
# ground floor.
# Usage: layers_test.sh SOURCE_DIR
set -eu
cd "$1"

# The ground floor, bottom to top: the seam under it all (backend.h), then its rooms by
# concern; each room sees every room before it.
ground="platform platform/text platform/files platform/process platform/channel platform/screen platform/input
platform/console platform/images platform/images/encoders platform/session"
# What the floors above may see of the ground floor: its rooms, not the seam nor the encoders.
public="platform/text platform/files platform/process platform/channel platform/screen platform/input
platform/console platform/images platform/session"
common="common/screen common/state"

below() {
  case $1 in
  platform/backends/headless | platform/backends/sdl/module | platform/backends/sdl/loader | \
    platform/backends/web/keys) echo "$ground" ;;
  platform/backends/web) echo "$ground platform/backends/web/keys" ;;
  platform/backends/*) echo "UNKNOWN" ;;
  platform*)
    rooms=""
    for room in $ground; do
      if [ "$room" = "$1" ]; then
        echo "$rooms"
        return
      fi
      rooms="$rooms $room"
    done
    echo "UNKNOWN"
    ;;
  numtheory) echo "" ;;
  common/screen) echo "$public numtheory" ;;
  common/state) echo "common/screen $public numtheory" ;;
  portrait | pages | gallery) echo "$common $public numtheory" ;;
  plan) echo "portrait pages $common $public numtheory" ;;
  posters) echo "portrait $common $public numtheory" ;;
  shell) echo "plan posters portrait pages gallery $common $public numtheory" ;;
  *) echo "UNKNOWN" ;;
  esac
}

status=0
fail() {
  echo "FAIL: $*" >&2
  status=1
}

# Every file of the program, tests, benchmarks, fuzz targets and the page apart.
files=$(find platform numtheory common portrait posters pages gallery plan shell -type f \
  \( -name '*.cpp' -o -name '*.h' \) | sort)
includes() {
  sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_/]*\)\/[a-z_]*\.h".*/\1/p' "$1"
}

for file in $files; do
  room=$(dirname "$file")
  allowed="$room $(below "$room")"
  case " $allowed " in
  *" UNKNOWN "*)
    fail "$room/ is a room the layers do not know"
    continue
    ;;
  esac
  for included in $(includes "$file"); do
    case " $(echo $allowed) " in
    *" $included "*) ;;
    *) fail "$file includes $included/, which is not below $room/" ;;
    esac
  done
done

# No circle of includes, between files of one room or of several: tsort finds any loop.
edges=$(for file in $files; do
  for header in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_/]*\.h\)".*/\1/p' \
    "$file"); do
    # A source includes its own header: the pair is one node.
    echo "${file%.*} ${header%.*}"
  done
done)
if ! echo "$edges" | tsort >/dev/null 2>/tmp/layers_tsort.$$; then
  fail "includes close a circle: $(grep -v '^tsort: input contains a loop' /tmp/layers_tsort.$$ |
    tr '\n' ' ')"
fi
rm -f /tmp/layers_tsort.$$

# A header declares something of its own: none only passes others on.
for file in $files; do
  case $file in *.h) ;; *) continue ;; esac
  if ! sed -e 's://.*$::' "$file" |
    grep -Ev '^[[:space:]]*(#[[:space:]]*(pragma|include).*)?$' | grep -q .; then
    fail "$file only includes other headers"
  fi
done

# No room holds over a quarter of the program's non-blank lines.
total=$(cat $files | grep -c '[^[:space:]]')
for room in $(for file in $files; do dirname "$file"; done | sort -u); do
  lines=$(cat "$room"/*.cpp "$room"/*.h 2>/dev/null | grep -c '[^[:space:]]' || true)
  if [ $((lines * 4)) -gt "$total" ]; then
    fail "$room/ holds $lines of the program's $total lines, over a quarter"
  fi
done

# The system's own calls (POSIX headers) stay in the ground floor, under the program's names.
for file in $files; do
  case $file in platform/*) continue ;; esac
  if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd|fcntl|dirent|sys/[a-z]*)\.h>' "$file"; then
    fail "$file includes a POSIX header, above the platform"
  fi
done
[ "$status" -eq 0 ] && echo "every include points down, round no circle"
exit "$status"
