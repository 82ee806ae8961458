#!/usr/bin/env bash
# Builds the fuzz targets (clang and libFuzzer, under AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS (default 30) on its seed corpus
# fuzz/corpus/NAME/, plus what earlier runs found (kept in build/fuzz/corpus/NAME/).
#   scripts/fuzz.sh [SECONDS]
# Prints one line per target with its executions; stops with the crash and its input on a find.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
build="$root/build/fuzz"
CXX_FOR_FUZZ="${CXX_FOR_FUZZ:-clang++-14}"
command -v "$CXX_FOR_FUZZ" >/dev/null || { echo "fuzz.sh: $CXX_FOR_FUZZ is missing (scripts/install-deps.sh installs it)"; exit 2; }

TARGET=fuzzers "$root/scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER="$CXX_FOR_FUZZ" -DRUNNER_FUZZ=ON -DRUNNER_BENCHMARKS=OFF >/dev/null

# The record target writes a file per input: on a memory-backed folder, when there is one.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
total=0
for program in "$build"/fuzz/fuzz_*; do
  name="${program##*/fuzz_}"
  work="$build/corpus/$name"
  mkdir -p "$work" "$build/crashes"
  log="$build/$name.log"
  if ! ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$build/crashes/$name-" "$work" "$root/fuzz/corpus/$name" >"$log" 2>&1; then
    tail -60 "$log"
    echo "fuzz.sh: $name failed; the input is in $build/crashes/ (log: $log)"
    exit 1
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  total=$((total + ${runs:-0}))
  echo "fuzz $name: ${runs:-?} executions in ${seconds} s, corpus $(ls "$work" | wc -l) inputs"
done
echo "fuzz: $total executions in all"
