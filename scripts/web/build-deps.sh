#!/usr/bin/env bash
# Builds the libraries of the browser build for WebAssembly, from Debian's source packages,
# with Debian's emscripten:
#   scripts/web/build-deps.sh [DIR]        (default: build/web-deps)
# Sources go to DIR/src, the libraries and headers to DIR/prefix. Every library leaves a stamp
# in DIR/stamps when it is installed, so a second run does nothing; delete a stamp (or DIR) to
# build that library again. No emscripten "ports" and no other downloads: only apt-get source.
#
# Libraries that do not depend on each other build at the same time (SDL2's configure step is
# slow and single-threaded, so freetype, Box2D and SQLite build beside it).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
dir="$(realpath -m "${1:-$root/build/web-deps}")"
src="$dir/src" prefix="$dir/prefix" stamps="$dir/stamps" logs="$dir/logs"
jobs="${RUNNER_JOBS:-$(nproc)}"
mkdir -p "$src" "$prefix" "$stamps" "$logs"

. "$root/scripts/web/emscripten-env.sh"

# Source package, its unpacked folder name under src/.
declare -A packages=(
  [libsdl2]=SDL2 [libsdl2-image]=SDL2_image [libsdl2-ttf]=SDL2_ttf [libsdl2-mixer]=SDL2_mixer
  [freetype]=freetype [box2d]=box2d [sqlite3]=sqlite
)
libraries=(SDL2 SDL2_image SDL2_ttf SDL2_mixer freetype box2d sqlite)

all_done=1
for lib in "${libraries[@]}"; do [ -e "$stamps/$lib" ] || all_done=0; done
if [ "$all_done" = 1 ]; then
  echo "web dependencies: up to date in $prefix"
  exit 0
fi

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

# apt-get source needs a deb-src entry for Debian's archive; add one (bookworm, main) when the
# machine has none, with the same mirror as its binary entries.
ensure_deb_src() {
  if grep -rqsE '^(deb-src|Types:.*deb-src)' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return
  fi
  local uri codename
  uri="$( { grep -hsE '^URIs:' /etc/apt/sources.list.d/*.sources
             grep -hsE '^deb ' /etc/apt/sources.list /etc/apt/sources.list.d/*.list; } \
           | grep -oE 'https?://[^ ]+' | grep -v security | head -n1 || true)"
  uri="${uri:-http://deb.debian.org/debian}"
  codename="$(. /etc/os-release && echo "${VERSION_CODENAME:-bookworm}")"
  echo "adding a deb-src entry for $uri $codename main"
  printf 'Types: deb-src\nURIs: %s\nSuites: %s %s-updates\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n' \
    "${uri%/}" "$codename" "$codename" | as_root tee /etc/apt/sources.list.d/runner-deb-src.sources >/dev/null
  as_root apt-get update
}

# Downloads and unpacks one source package (patches applied by dpkg-source).
fetch_one() {
  local pkg="$1" dsc
  (cd "$src/downloads" && apt-get source --download-only "$pkg") >"$logs/fetch-$pkg.log" 2>&1 || return 1
  dsc="$(ls -t "$src/downloads/${pkg}_"*.dsc | head -n1)" || return 1
  rm -rf "$src/${packages[$pkg]}.tmp"
  dpkg-source --no-check -x "$dsc" "$src/${packages[$pkg]}.tmp" >>"$logs/fetch-$pkg.log" 2>&1 || return 1
  mv "$src/${packages[$pkg]}.tmp" "$src/${packages[$pkg]}"
}

# Every source package not yet unpacked, all at once (the downloads are what takes the time).
fetch_sources() {
  local need=() pids=() failed=()
  for pkg in "${!packages[@]}"; do
    [ -d "$src/${packages[$pkg]}" ] || need+=("$pkg")
  done
  [ ${#need[@]} -eq 0 ] && return
  ensure_deb_src
  mkdir -p "$src/downloads"
  for pkg in "${need[@]}"; do
    fetch_one "$pkg" & pids+=($!)
  done
  for i in "${!need[@]}"; do
    wait "${pids[$i]}" || failed+=("${need[$i]}")
  done
  [ ${#failed[@]} -eq 0 ] && return
  # The package lists may predate the deb-src entry: once more, one at a time, after an update.
  as_root apt-get update >/dev/null
  for pkg in "${failed[@]}"; do
    fetch_one "$pkg" || { echo "web dependencies: cannot fetch $pkg:" >&2; tail -n 20 "$logs/fetch-$pkg.log" >&2; return 1; }
  done
}

# Flags for every library: optimised for speed (CMake's Release flags, -O3 -DNDEBUG), no threads
# (the page runs on one thread). They are left out of CMAKE_C_FLAGS because the configure checks
# compile and link their test programs with that alone: unoptimised, each check's link skips
# binaryen's optimiser, and SDL2's few hundred checks take a fifth less time. SQLite, compiled
# by hand, takes $cflags.
cflags="-O2"

# emcmake cmake for one library, built and installed into the prefix. Every configure check is a
# small CMake project of its own, which reads emscripten's toolchain file again, and that asks
# `emcc -v` for the versions of clang and emscripten unless they are given: handed down to the
# checks (the same values the toolchain found for the library itself), a check takes a little
# over half the time.
cmake_lib() {
  local lib="$1"; shift
  local bdir="$dir/obj/$lib"
  rm -rf "$bdir"
  emcmake cmake -S "$src/$lib" -B "$bdir" -G Ninja \
    -DCMAKE_BUILD_TYPE=Release \
    "-DCMAKE_TRY_COMPILE_PLATFORM_VARIABLES=CMAKE_C_COMPILER_VERSION;CMAKE_CXX_COMPILER_VERSION;EMSCRIPTEN_VERSION" \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  cmake --build "$bdir" -j"$jobs"
  cmake --install "$bdir"
}

build_SDL2() {
  # SDL's configure step runs some three hundred checks one after another, and the link is the
  # slow part of each (emscripten makes the JavaScript glue with node): the longest step of the
  # whole browser build when nothing is cached. So its checks only compile (a static library as
  # the test target). Two of them are questions for the linker; their answers with a link are
  # given here: no -Wl,--no-undefined (emscripten's linker refuses it; it matters only for a
  # shared SDL anyway) and no separate libiconv (iconv is in emscripten's libc, which the next
  # check finds). The configuration SDL writes (SDL_config.h) is the one the linked checks give,
  # and a function SDL then wrongly took to be there would fail the game's link, which refuses
  # undefined symbols.
  cmake_lib SDL2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_THREADS=OFF -DSDL_TEST=OFF \
    -DCMAKE_TRY_COMPILE_TARGET_TYPE=STATIC_LIBRARY -DHAVE_NO_UNDEFINED= -DHAVE_LIBICONV=
}
build_freetype() {
  cmake_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}
build_box2d() {
  cmake_lib box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
}
build_SDL2_image() {
  # SVG (nanosvg) and PNG (the bundled stb_image) only.
  cmake_lib SDL2_image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_BMP=ON \
    -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF \
    -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF \
    -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF \
    -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
}
build_SDL2_ttf() {
  cmake_lib SDL2_ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF
}
build_SDL2_mixer() {
  # The game's sounds are synthesised WAVE data: every other codec off.
  cmake_lib SDL2_mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF \
    -DSDL2MIXER_WAVPACK=OFF
}
build_sqlite() {
  # Debian's source has no amalgamation: make sqlite3.c with a native configure (needs tclsh),
  # then compile that one file for WebAssembly.
  local bdir="$dir/obj/sqlite"
  rm -rf "$bdir"; mkdir -p "$bdir"
  (cd "$bdir" && "$src/sqlite/configure" --disable-tcl >/dev/null && make -j"$jobs" sqlite3.c)
  emcc $cflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_FOREIGN_KEYS=0 \
    -c "$bdir/sqlite3.c" -o "$bdir/sqlite3.o"
  emar rcs "$bdir/libsqlite3.a" "$bdir/sqlite3.o"
  mkdir -p "$prefix/lib" "$prefix/include"
  cp "$bdir/libsqlite3.a" "$prefix/lib/"
  cp "$bdir/sqlite3.h" "$bdir/sqlite3ext.h" "$prefix/include/"
}

# Builds one library unless its stamp is there; output goes to its log, shown on failure.
step() {
  local lib="$1"
  [ -e "$stamps/$lib" ] && return 0
  local start=$SECONDS
  echo "web dependencies: building $lib (log: $logs/$lib.log)"
  # Started on its own (not inside an "if" or "||", where bash ignores set -e), so that the
  # build stops at its first failing command.
  local rc=0
  ( set -e; "build_$lib" ) >"$logs/$lib.log" 2>&1 &
  wait $! || rc=$?
  if [ "$rc" != 0 ]; then
    echo "web dependencies: $lib FAILED; the end of its log:" >&2
    tail -n 40 "$logs/$lib.log" >&2
    return 1
  fi
  touch "$stamps/$lib"
  echo "web dependencies: $lib done in $((SECONDS - start)) s"
}

fetch_sources

# Two chains run side by side; each waits only for what it needs.
( step SDL2 && step SDL2_image && step SDL2_mixer ) & sdl_chain=$!
( step freetype && step box2d && step sqlite ) & other_chain=$!
status=0
wait "$other_chain" || status=1
if [ "$status" = 0 ]; then
  # SDL2_ttf needs both SDL2 and freetype: wait for SDL2 by its stamp, not the whole chain.
  while kill -0 "$sdl_chain" 2>/dev/null && [ ! -e "$stamps/SDL2" ]; do sleep 2; done
  if [ -e "$stamps/SDL2" ]; then step SDL2_ttf || status=1; else status=1; fi
fi
wait "$sdl_chain" || status=1
if [ "$status" != 0 ]; then
  echo "web dependencies: a library failed to build (logs in $logs)" >&2
  exit 1
fi
echo "web dependencies: ready in $prefix"
