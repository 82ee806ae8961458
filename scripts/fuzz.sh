#!/usr/bin/env bash
# Runs each fuzz target (clang and libFuzzer, under AddressSanitizer and
# UndefinedBehaviorSanitizer) for SECONDS (default 30) on its seed corpus fuzz/corpus/NAME/,
# plus what earlier runs found (kept in build/fuzz/corpus/NAME/). The targets are those of the
# sanitizer build, build/sanitize (scripts/build-sanitized.sh: built first, unless
# RUNNER_FUZZ_BUILT=1 says they are). They run side by side, so the whole run takes about SECONDS.
#   scripts/fuzz.sh [SECONDS]          (SECONDS 0: only build the targets)
# Prints one line per target with its executions; on a find, the crash, its log and its input.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-30}"
programs="$root/build/sanitize/fuzz"
build="$root/build/fuzz"  # corpora, finds and logs

[ "${RUNNER_FUZZ_BUILT:-0}" = 1 ] || TARGET=fuzzers "$root/scripts/build-sanitized.sh" >/dev/null
[ "$seconds" = 0 ] && exit 0

# The record target writes a file per input: on a memory-backed folder, when there is one.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
run_target() {  # run_target PROGRAM NAME
  local program="$1" name="$2"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "$program" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$build/crashes/$name-" "$build/corpus/$name" "$root/fuzz/corpus/$name" \
    >"$build/$name.log" 2>&1
}
names=()
pids=()
mkdir -p "$build/crashes"
for program in "$programs"/fuzz_*; do
  name="${program##*/fuzz_}"
  mkdir -p "$build/corpus/$name"
  run_target "$program" "$name" &
  names+=("$name")
  pids+=($!)
done
total=0
failed=0
for i in "${!names[@]}"; do
  name="${names[$i]}"
  log="$build/$name.log"
  if ! wait "${pids[$i]}"; then
    tail -60 "$log"
    echo "fuzz.sh: $name failed; the input is in $build/crashes/ (log: $log)"
    failed=1
    continue
  fi
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  total=$((total + ${runs:-0}))
  echo "fuzz $name: ${runs:-?} executions in ${seconds} s, corpus $(ls "$build/corpus/$name" | wc -l) inputs"
done
[ "$failed" = 0 ] || exit 1
echo "fuzz: $total executions in all, ${#names[@]} targets side by side"
