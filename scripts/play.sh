#!/usr/bin/env bash
# Installs what the game needs, builds it and starts it. Extra arguments go to the game
# (see: scripts/play.sh --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
TARGET=runner "$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DRUNNER_BENCHMARKS=OFF
exec "$root/build/release/runner" "$@"
