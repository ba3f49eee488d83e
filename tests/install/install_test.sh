#!/bin/sh
# Installs the build into a temporary prefix and runs the installed program headless: from
# a terminal in the current folder, from the desktop entry in a folder of its own.
# Usage: install_test.sh BUILD_DIR [CMAKE]
set -eu
build=$1
cmake=${2:-cmake}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$tmp/usr" >/dev/null
prefix=$tmp/usr

[ -x "$prefix/bin/portrait" ] || fail "no bin/portrait"
entry=$prefix/share/applications/portrait.desktop
[ -f "$entry" ] || fail "no desktop entry"
grep -qx 'Type=Application' "$entry" || fail "the entry is no application"
grep -qx 'Icon=portrait' "$entry" || fail "the entry names no icon"
launcher=$(sed -n 's/^Exec=//p' "$entry")
[ -x "$launcher" ] || fail "the entry's command $launcher is not there"
icon=$prefix/share/icons/hicolor/256x256/apps/portrait.png
[ -f "$icon" ] || fail "no icon"
# A square PNG of 256 x 256: its IHDR width and height.
size=$(od -An -tx1 -j16 -N8 "$icon" | tr -d ' \n')
[ "$size" = "0000010000000100" ] || fail "the icon is not 256 x 256 ($size)"
gzip -t "$prefix/share/man/man1/portrait.1.gz" || fail "the manual page is not gzip"
gzip -dc "$prefix/share/man/man1/portrait.1.gz" | grep -q '^\.TH PORTRAIT 1' || fail "no manual page"
# The manual page names every option that --help lists (roff writes each - as \-).
man=$(gzip -dc "$prefix/share/man/man1/portrait.1.gz")
for option in $("$prefix/bin/portrait" --help | sed -n 's/^  \(-[-a-z]*\)\(, \(-[-a-z]*\)\)\{0,1\}.*/\1 \3/p'); do
  pattern="(^|[ \"])$(printf '%s' "$option" | sed 's/-/\\\\-/g')([^-a-z]|\$)"
  printf '%s\n' "$man" | grep -qE -- "$pattern" || fail "the manual page does not name $option"
done

# From a terminal: the files go to the current folder.
mkdir "$tmp/ici"
(cd "$tmp/ici" && "$prefix/bin/portrait" --headless --keys "Esc Esc Esc") ||
  fail "the installed program did not end with status 0"
[ -f "$tmp/ici/INIT.TXT" ] && [ -f "$tmp/ici/PORTRAIT.QOR" ] || fail "no files in the current folder"

# From the desktop entry: a folder of its own under the home folder, made when missing.
mkdir "$tmp/home" "$tmp/ailleurs"
(cd "$tmp/ailleurs" && env -u XDG_DATA_HOME HOME="$tmp/home" "$launcher" --headless \
  --keys "Esc Esc Esc") || fail "the desktop command did not end with status 0"
own=$tmp/home/.local/share/portrait
[ -f "$own/INIT.TXT" ] && [ -f "$own/PORTRAIT.QOR" ] || fail "no files in $own"
[ -z "$(ls -A "$tmp/ailleurs")" ] || fail "the desktop command wrote to the current folder"
[ -z "$(ls -A "$tmp/home" | grep -v '^\.local$')" ] || fail "files in the home folder itself"

# The installed program draws: one portrait into an image, without loading SDL.
LD_DEBUG=libs "$prefix/bin/portrait" --render 61 5 "$tmp/p.png" 2>"$tmp/libs" ||
  fail "--render failed"
[ "$(od -An -tx1 -j1 -N3 "$tmp/p.png" | tr -d ' \n')" = "504e47" ] || fail "no PNG drawn"
grep -q 'libpng' "$tmp/libs" || fail "LD_DEBUG told nothing of the libraries loaded"
! grep -q 'libSDL2' "$tmp/libs" || fail "--render loaded SDL"
ldd "$prefix/bin/portrait" | grep -q libSDL2 && fail "the program links SDL itself"
[ -n "$(find "$prefix" -name portrait-window.so)" ] || fail "no window module installed"

# A program without its window module says so and ends with 1, writing nothing; its pictures
# are still made.
mkdir "$tmp/seul"
cp "$prefix/bin/portrait" "$tmp/seul/portrait"
status=0
(cd "$tmp/seul" && ./portrait --start 7 3 2>"$tmp/seul.err") || status=$?
[ "$status" -eq 1 ] || fail "without its window module the program ended with $status"
grep -q 'cannot load the window' "$tmp/seul.err" || fail "no word of the missing window module"
[ ! -e "$tmp/seul/INIT.TXT" ] || fail "a program without its window wrote INIT.TXT"
"$tmp/seul/portrait" --poster 7 3 64 "$tmp/seul/p.png" || fail "no poster without the window"

# The installed program's window, on a virtual display: it opens on the pair asked for, and
# SIGTERM ends it as a closed window does, keeping the pair.
command -v xvfb-run >/dev/null && command -v xwininfo >/dev/null ||
  fail "xvfb-run and xwininfo are needed (scripts/deps.sh installs them)"
mkdir "$tmp/fenetre"
# The display's own libraries (dbus, the GL driver) keep blocks to the end: not ours to report.
(cd "$tmp/fenetre" && ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" \
  xvfb-run -a -s "-screen 0 1024x768x24" sh -c '
  "$1" --start 61 2 & pid=$!
  for i in $(seq 100); do
    xwininfo -root -tree | grep -q "\"Portrait 61 2\"" && break
    sleep 0.1
  done
  xwininfo -root -tree | grep -q "\"Portrait 61 2\"" || { kill -KILL $pid; exit 3; }
  kill -TERM $pid
  wait $pid' sh "$prefix/bin/portrait") || fail "the installed window did not open and end (status $?)"
[ "$(sed -n 2p "$tmp/fenetre/INIT.TXT" | tr -d '\r')" = 61 ] || fail "the window did not keep its pair"
echo "installed and ran from $prefix"
