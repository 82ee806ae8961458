#!/usr/bin/env bash
# Installs, from Debian's archive, everything the game, its tests and its benchmarks need.
# Safe to run again: apt-get skips what is already there. Packages named as arguments are
# installed too (scripts/package.sh adds the packaging tools this way).
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  libbox2d-dev libsqlite3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev
  fonts-noto-core fonts-noto-cjk
  xvfb xauth
)
# With --web, also what the browser build (scripts/web/) and its test in Chromium need: Debian's
# emscripten, the tools that unpack and prepare Debian's sources, the browser, the font subsetter
# and the icon rasteriser. Any other argument is a package name.
for arg in "$@"; do
  if [ "$arg" = "--web" ]; then
    packages+=(emscripten dpkg-dev tcl chromium python3-fonttools librsvg2-bin)
  else
    packages+=("$arg")
  fi
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get update
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y --no-install-recommends "${missing[@]}"
fi
