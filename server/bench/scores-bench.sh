#!/usr/bin/env bash
# The scores service's load figures (server/bench/ScoresBench.cpp): builds runner-scores-bench
# in BUILD (build/release) and runs it. Every stack it starts is its own, on 127.0.0.1, and
# stops with it; about four minutes (filling the board of 10^7 entries takes one and a half),
# and about 2 GB of memory for that board.
#   server/bench/scores-bench.sh [--quick]
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="${BUILD:-$root/build/release}"
TARGET=runner-scores-bench "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
TARGET=runner-verify "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
TARGET=runner-scores "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
"$build/server/runner-scores-bench" "$@"
