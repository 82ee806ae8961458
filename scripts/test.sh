#!/usr/bin/env bash
# Installs what is needed, checks the include structure, then runs these phases side by side,
# each into its own log (build/logs/PHASE.log):
#   check     the game and its tests built with warnings as errors; the generated text table
#             checked against the translators' sheet; every test; a short kill test
#             (RUNNER_KILL_ROUNDS, 10); eight levels played on a 1 MB data folder
#   sanitize  the same build under AddressSanitizer and UndefinedBehaviorSanitizer; every test
#   fuzz      the fuzz targets, side by side, each for RUNNER_FUZZ_SECONDS (30)
#   web       the browser build, played in headless Chromium by touch (RUNNER_WEB_TEST=0: left out)
#   package   with --package only (CI): the Debian package built without its tests (the check and
#             sanitize phases run them), checked, and the installed copy played
# A test that skips fails its phase: on a machine set up by install-deps.sh nothing is skipped.
# At the end, a summary: each phase's result and wall time, the test runners' own totals, and
# the end of the log of any phase that failed.
#   scripts/test.sh [--package]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
with_package=0
for arg in "$@"; do
  case "$arg" in
    --package) with_package=1 ;;
    *) echo "usage: scripts/test.sh [--package]" >&2; exit 2 ;;
  esac
done
deps=(--web)
[ "$with_package" = 1 ] && deps+=(--package)
"$root/scripts/install-deps.sh" "${deps[@]}"

echo "== include check (folder graph: no cycles, nothing points up a layer or across a rank)"
python3 "$root/scripts/check-includes-test.py"
python3 "$root/scripts/check-includes.py"

# The phases, in the order they start: the longest chains first.
phases=(web sanitize check fuzz)
[ "$with_package" = 1 ] && phases+=(package)
[ "${RUNNER_WEB_TEST:-1}" = 0 ] && phases=("${phases[@]/web}")
read -ra phases <<<"${phases[*]}"

# Sharing the cores. Every phase compiles at the start, and a phase that is configuring, linking
# or testing leaves its share to the others, so the builds may run twice as many compilers as
# there are cores between them (as far as memory allows, at about half a gigabyte a compiler),
# each at least two; the sanitizer build, the biggest, gets the largest share. The two short
# phases, the fuzz build and the package, run a little below the normal priority, so that when
# the cores are few they do not hold up the long chains (the sanitizer build and its tests, and
# the browser build, whose libraries' configure steps run one check at a time). Tests run with
# one process per core.
cores="$(nproc)"
memory_gb="$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)"
slots=$(( 2 * cores ))
(( slots > 2 * memory_gb )) && slots=$(( 2 * memory_gb ))
declare -A weight=([sanitize]=3 [check]=2 [web]=2 [fuzz]=1 [package]=1)
declare -A niceness=([web]=0 [sanitize]=0 [check]=0 [fuzz]=2 [package]=2)
declare -A jobs_of
total_weight=0
for phase in "${phases[@]}"; do total_weight=$(( total_weight + weight[$phase] )); done
for phase in "${phases[@]}"; do
  jobs_of[$phase]=$(( (slots * weight[$phase] + total_weight / 2) / total_weight ))
  (( jobs_of[$phase] < 2 )) && jobs_of[$phase]=2
done

# Fails when ctest skipped a test (its log says so in "The following tests did not run:").
no_skipped_tests() {  # no_skipped_tests CTEST_LOG
  if grep -q '(Skipped)' "$1"; then
    echo "skipped tests (install-deps.sh should have installed what they need):"
    grep '(Skipped)' "$1"
    return 1
  fi
}
phase_check() {
  "$root/scripts/build.sh" "$root/build/check" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNNER_WERROR=ON
  echo "== generated text table and character sets match the translators' sheet"
  "$root/scripts/translations.sh" --check "$root/build/check/runner"
  echo "== every screen usable by touch and readable on a phone and a window"
  "$root/build/check/runner" check-layout
  echo "== tests"
  ctest --test-dir "$root/build/check" --output-on-failure -j"$cores" | tee "$logs/check.ctest"
  no_skipped_tests "$logs/check.ctest"
  echo "== kill test (the game killed mid-save ${RUNNER_KILL_ROUNDS:-10} times)"
  "$root/scripts/kill-test.sh" "${RUNNER_KILL_ROUNDS:-10}"
  echo "== the record on a nearly full disk (eight levels on a 1 MB data folder)"
  "$root/scripts/record-full-disk.sh"
}
phase_sanitize() {
  "$root/scripts/build.sh" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNNER_WERROR=ON \
    -DRUNNER_SANITIZE=ON
  echo "== tests under the sanitizers"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build/sanitize" --output-on-failure -j"$cores" | tee "$logs/sanitize.ctest"
  no_skipped_tests "$logs/sanitize.ctest"
}
phase_fuzz() {
  # Built at the phase's low priority; fuzzed at the normal one (where this user may raise it
  # again), so that the targets get their share of the cores while they run.
  "$root/scripts/fuzz.sh" 0
  renice -n "$base_niceness" -p "$BASHPID" >/dev/null 2>&1 || true
  "$root/scripts/fuzz.sh" "${RUNNER_FUZZ_SECONDS:-30}"
}
phase_web() {
  # Its libraries from Debian's sources (built once per machine), the game for WebAssembly, and
  # a test that plays it in headless Chromium by touch.
  "$root/scripts/web/build.sh" "$root/build/web"
  echo "== browser test (headless Chromium, by touch)"
  "$root/scripts/web/test.sh" "$root/build/web/site" "$root/build/web/test"
}
phase_package() {
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" "$root/scripts/package.sh"
}
# The lines of a phase's log the summary repeats: the test runners' totals and the like.
phase_totals() {  # phase_totals PHASE
  case "$1" in
    check|sanitize) grep -E '^([0-9]+% tests passed|Total Test time|kill-test: |record-full-disk: )' "$logs/$1.log" || true ;;
    fuzz) grep -E '^fuzz' "$logs/$1.log" || true ;;
    web) grep -E '^[0-9]+ passed, [0-9]+ failed|^web build:' "$logs/$1.log" || true ;;
    package) grep -E '^(lintian: |package: .*\.deb$|Depends: )' "$logs/$1.log" || true ;;
  esac
}

logs="$root/build/logs"
rm -rf "$logs"
mkdir -p "$logs"
# Each phase is a job of its own (its own process group), so an interrupted run stops them all.
set -m
declare -A pid_of phase_of started
stop_phases() {
  for p in "${pid_of[@]}"; do kill -TERM -- "-$p" 2>/dev/null || true; done
}
trap 'stop_phases; exit 130' INT TERM
base_niceness="$(nice)"
run_start=$SECONDS
for phase in "${phases[@]}"; do
  (
    set +m -euo pipefail
    export RUNNER_JOBS="${jobs_of[$phase]}"
    renice -n "$(( base_niceness + niceness[$phase] ))" -p "$BASHPID" >/dev/null || true
    # The processor time the phase's programs took (user and system), for the summary.
    trap 'times | tail -n 1 >"$logs/$phase.cpu"' EXIT
    "phase_$phase"
  ) >"$logs/$phase.log" 2>&1 </dev/null &
  pid_of[$phase]=$!
  phase_of[$!]=$phase
  started[$phase]=$SECONDS
  echo "== $phase: started (log: build/logs/$phase.log; up to ${jobs_of[$phase]} compilers, niceness ${niceness[$phase]})"
done
echo "== ${#phases[@]} phases side by side on $cores cores"

declare -A result seconds
failed=()
for _ in "${phases[@]}"; do
  rc=0
  wait -n -p done_pid || rc=$?
  phase="${phase_of[$done_pid]}"
  seconds[$phase]=$((SECONDS - started[$phase]))
  if [ "$rc" = 0 ]; then result[$phase]=passed; else result[$phase]="FAILED (exit $rc)"; failed+=("$phase"); fi
  echo "== $phase: ${result[$phase]} in ${seconds[$phase]} s"
done
trap - INT TERM

for phase in "${failed[@]}"; do
  echo
  echo "== the end of build/logs/$phase.log"
  tail -n 80 "$logs/$phase.log"
done
echo
echo "== summary (all phases after the include check, side by side: $((SECONDS - run_start)) s)"
# bash's times gives "1m2.345s 0m6.789s": the user and the system time, in minutes and seconds.
cpu_seconds() {  # cpu_seconds PHASE
  local user sys
  read -r user sys <"$logs/$1.cpu" 2>/dev/null || { echo 0; return; }
  awk -v u="$user" -v s="$sys" 'function secs(t) { split(t, p, /[ms]/); return p[1] * 60 + p[2] }
                                BEGIN { printf "%d", secs(u) + secs(s) }'
}
total_cpu=0
for phase in "${phases[@]}"; do
  cpu="$(cpu_seconds "$phase")"
  total_cpu=$(( total_cpu + cpu ))
  printf '%-9s %-16s %5d s  %6d s of processor time\n' "$phase" "${result[$phase]}" "${seconds[$phase]}" "$cpu"
  phase_totals "$phase"
done
[ "${RUNNER_WEB_TEST:-1}" = 0 ] && echo "web       left out (RUNNER_WEB_TEST=0)"
echo "processor time of all phases: $total_cpu s ($(( total_cpu / 60 )) min) on $cores cores"
if [ ${#failed[@]} -gt 0 ]; then
  echo "test.sh: failed: ${failed[*]}"
  exit 1
fi
echo "test.sh: every phase passed"
