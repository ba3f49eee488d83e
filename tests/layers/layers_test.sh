#!/bin/sh
# The folders include one another in one direction only: each folder of the program may
# include itself and the folders listed for it here, nothing else of the program.
# The system's headers stay in the platform.
# Usage: layers_test.sh SOURCE_DIR
set -eu
cd "$1"
below() {
  case $1 in
  platform | numtheory) echo "" ;;
  common) echo "platform numtheory" ;;
  portrait | pages | gallery) echo "common platform numtheory" ;;
  plan) echo "portrait pages common platform numtheory" ;;
  shell) echo "plan portrait pages gallery common platform numtheory" ;;
  esac
}
status=0
for folder in platform numtheory common portrait pages gallery plan shell; do
  allowed="$folder $(below "$folder")"
  for file in "$folder"/*.cpp "$folder"/*.h; do
    [ -f "$file" ] || continue
    for included in $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([a-z_]*\)\/.*".*/\1/p' "$file"); do
      case " $allowed " in
      *" $included "*) ;;
      *)
        echo "FAIL: $file includes $included/, which is not below $folder/" >&2
        status=1
        ;;
      esac
    done
  done
done
# The system's own calls (POSIX headers) stay in the platform, under the program's names.
for file in numtheory/* common/* portrait/* pages/* gallery/* plan/* shell/*; do
  [ -f "$file" ] || continue
  if grep -Eq '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(unistd|fcntl|dirent|sys/[a-z]*)\.h>' "$file"; then
    echo "FAIL: $file includes a POSIX header, above the platform" >&2
    status=1
  fi
done
[ "$status" -eq 0 ] && echo "every include points down"
exit "$status"
