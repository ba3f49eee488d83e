#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing, and PARI/GP for
# the tests (a failure there is reported and the tests against it skip). With --web, also
# what the web page needs (emscripten, node-acorn, chromium; from npm the page's GIF encoder
# and playwright-core for its tests); a failure there is reported, and the web steps then
# skip, except under CI=true, where it fails the run.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
web=0
[ "${1:-}" = "--web" ] && web=1

# Never a password prompt: a run without a terminal would hang on it.
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo -n)
updated=0
install_missing() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -gt 0 ] || return 0
  echo "Installing: ${missing[*]}"
  if [ ${#sudo[@]} -gt 0 ] && ! sudo -n true 2>/dev/null; then
    echo "scripts/deps.sh: installing needs root: run it as root or with sudo, or install" \
      "${missing[*]}" >&2
    return 1
  fi
  if [ "$updated" -eq 0 ]; then
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    updated=1
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}

install_missing build-essential cmake pkg-config libsdl2-dev libpng-dev zlib1g-dev libgif-dev \
  console-data \
  libgtest-dev libbenchmark-dev clang-format-14 clang-14 libclang-rt-14-dev xvfb xauth x11-utils

# The number theory tests' outside oracle, PARI/GP: without it they skip, except under CI=true.
if ! install_missing pari-gp; then
  echo "scripts/deps.sh: pari-gp could not be installed: the tests against gp will skip" >&2
  [ "${CI:-}" = true ] && exit 1
fi

if [ "$web" -eq 1 ]; then
  web_packages=(emscripten node-acorn chromium python3)
  # A node from elsewhere brings its own npm; Debian's would clash with it.
  command -v node >/dev/null || web_packages+=(nodejs)
  command -v npm >/dev/null || web_packages+=(npm)
  if ! install_missing "${web_packages[@]}"; then
    echo "scripts/deps.sh: the web page's packages could not be installed" >&2
    [ "${CI:-}" = true ] && exit 1
    exit 0
  fi
  # The page's own libraries, bundled by its build (the GIF encoder), pinned by its lock.
  if [ ! -d "$root/web/node_modules/gifenc" ]; then
    if ! (cd "$root/web" && npm ci --no-audit --no-fund); then
      echo "scripts/deps.sh: the page's libraries could not be installed from npm" >&2
      [ "${CI:-}" = true ] && exit 1
    fi
  fi
  tests="$root/web/tests"
  if [ ! -d "$tests/node_modules/playwright-core" ] || [ ! -d "$tests/node_modules/axe-core" ]; then
    # The pinned driver only: it drives Debian's chromium and never downloads a browser.
    # axe-core is the accessibility checker the page tests run.
    if ! (cd "$tests" && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund); then
      echo "scripts/deps.sh: playwright-core or axe-core could not be installed from npm" >&2
      [ "${CI:-}" = true ] && exit 1
    fi
  fi
fi
