#!/usr/bin/env bash
# Builds the game for the browser: scripts/web/build.sh [DIR]     (default: build/web)
# First the libraries from Debian's sources (once per machine, kept outside the checkout; see
# below), then the game with emscripten. The page, ready to serve from any static server, is
# DIR/site.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(realpath -m "${1:-$root/build/web}")"
. "$root/scripts/web/emscripten-env.sh"
. "$root/scripts/compiler-cache.sh"

# The libraries take minutes to build and change only with their build script or the toolchain,
# so they are kept in a cache folder named by a key made of both: the script's content and the
# versions of emscripten and the LLVM and binaryen it runs. Every checkout on the machine (CI's
# fresh clones too) shares them; a changed script or toolchain builds them afresh under a new
# key. RUNNER_CACHE_DIR moves the cache; RUNNER_WEB_DEPS names the folder outright.
toolchain="$(emcc --version | head -n1; dpkg-query -W emscripten clang-14 lld-14 llvm-14 binaryen 2>/dev/null || true)"
if [ -z "${RUNNER_WEB_DEPS:-}" ]; then
  key="$( { sha256sum <"$root/scripts/web/build-deps.sh"; echo "$toolchain"; } | sha256sum | cut -c1-16)"
  RUNNER_WEB_DEPS="${RUNNER_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/roll-and-jump}/web-deps/$key"
fi
deps="$(realpath -m "$RUNNER_WEB_DEPS")"
mkdir -p "$(dirname "$deps")"
# One build of a key at a time: a second run waits, then finds the libraries ready.
exec 9>"$deps.lock"
flock 9
"$root/scripts/web/build-deps.sh" "$deps"
# What the game links is the prefix; in the cache the sources and objects only take room.
if [ -n "${key:-}" ]; then rm -rf "$deps/src" "$deps/obj"; fi
flock -u 9
exec 9>&-

# ccache knows em++ only as a script, which does not change with the compiler behind it: the
# toolchain's versions stand for the compiler in ccache's hash.
export CCACHE_COMPILERCHECK="string:$(echo "$toolchain" | tr -s ' \t\n' ' ')"
emcmake cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DRUNNER_WERROR=ON \
  -DRUNNER_WEB_PREFIX="$deps/prefix" >/dev/null
cmake --build "$dir" -j"$RUNNER_JOBS"
echo "web build: $dir/site (libraries from $deps/prefix)"
