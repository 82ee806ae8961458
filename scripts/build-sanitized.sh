#!/usr/bin/env bash
# Builds build/sanitize: the game, its tests and the fuzz targets, compiled once by clang under
# AddressSanitizer and UndefinedBehaviorSanitizer, with libFuzzer's coverage instrumentation
# (-DRUNNER_FUZZ=ON), warnings as errors. scripts/test.sh runs the tests of this build, and
# scripts/fuzz.sh its fuzz targets: one compile of the game serves both.
#   scripts/build-sanitized.sh        (TARGET=fuzzers: only the fuzz targets)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
CXX_FOR_SANITIZERS="${CXX_FOR_SANITIZERS:-clang++-14}"
command -v "$CXX_FOR_SANITIZERS" >/dev/null ||
  { echo "build-sanitized.sh: $CXX_FOR_SANITIZERS is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
# Debug information of line tables only: all that the sanitizers' reports and a fuzz find's stack
# need (file, line and inlined calls), for a fifth less compile time than full -g. The tests' own
# sources unoptimised: clang's -Og (its -O1) saves nothing over -O2 under the sanitizers, -O0 more
# than half of their compile time; the game's code they test keeps -O2.
"$root/scripts/build.sh" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNNER_WERROR=ON \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -gline-tables-only -DNDEBUG" -DRUNNER_TEST_CXX_FLAGS=-O0 \
  -DCMAKE_CXX_COMPILER="$CXX_FOR_SANITIZERS" -DRUNNER_FUZZ=ON
