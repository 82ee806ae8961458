#!/usr/bin/env bash
# Builds the game for the browser: scripts/web/build.sh [DIR]     (default: build/web)
# First the libraries from Debian's sources (once; cached in build/web-deps), then the game with
# emscripten. The page, ready to serve from any static server, is DIR/site.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(realpath -m "${1:-$root/build/web}")"
export NODE_PATH=/usr/share/nodejs  # Debian's emscripten finds its node modules here
export EMCC_SKIP_SANITY_CHECK=1
"$root/scripts/web/build-deps.sh" "$root/build/web-deps"
emcmake cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRUNNER_WERROR=ON \
  -DRUNNER_WEB_PREFIX="$root/build/web-deps/prefix" >/dev/null
cmake --build "$dir" -j"$(nproc)"
echo "web build: $dir/site"
