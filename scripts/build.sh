#!/usr/bin/env bash
# Configures and builds one build folder: scripts/build.sh DIR [extra cmake options...]
# With TARGET set (TARGET=runner), only that target is built. RUNNER_JOBS sets how many
# compilers run at a time (default: one per core); objects are cached (scripts/compiler-cache.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
. "$root/scripts/compiler-cache.sh"
dir="$1"; shift
cmake -S "$root" -B "$dir" -G Ninja -DCMAKE_CXX_FLAGS="${CXXFLAGS:-} $RUNNER_CCACHE_CXXFLAGS" "$@" >/dev/null
cmake --build "$dir" -j"$RUNNER_JOBS" ${TARGET:+--target "$TARGET"}
