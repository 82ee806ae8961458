#!/usr/bin/env bash
# Installs what is needed, checks the include structure, then runs these phases side by side,
# each into its own log (build/logs/PHASE.log):
#   check     the game and its tests built with warnings as errors and the Debian package's
#             compiler flags (the tests' own sources at -Og: RUNNER_TEST_CXX_FLAGS in
#             CMakeLists.txt); the generated text table checked against the translators' sheet;
#             every test; a short kill test (RUNNER_KILL_ROUNDS, 10); eight levels played on a
#             1 MB data folder
#   sanitize  the game, its tests and the fuzz targets compiled once, by clang, under
#             AddressSanitizer and UndefinedBehaviorSanitizer (scripts/build-sanitized.sh; the
#             tests' own sources at -O0); every test
#   fuzz      once the sanitize phase has built them: the fuzz targets, side by side, each for
#             RUNNER_FUZZ_SECONDS (30)
#   web       the browser build, played in headless Chromium by touch; then, once the check phase
#             has built the game, the cross-build check: a level played in the browser with a
#             ticket, verified by the check build's score service and native worker
#             (RUNNER_WEB_TEST=0: the whole phase left out)
#   package   with --package only (CI), once the check phase has built the game: the Debian
#             package built without its tests (the check and sanitize phases run them; its
#             compiles are the check build's, from the compiler cache), checked, and the
#             installed copy played
# A test that skips fails its phase: on a machine set up by install-deps.sh nothing is skipped.
# At the end, a summary: each phase's result, wall and processor time, compiler cache hits, the
# test runners' own totals, and the end of the log of any phase that failed.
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

# The phases. Each is a function phase_NAME, run in a process of its own from the checkout with
# set -e, and a line of the table below. A phase that needs part of another's work says
# `after PHASE STEP`: it waits until PHASE has said `reached STEP` (and fails if PHASE ends
# without it). A new phase is its function and its line.
#
# Table: name, share of the compilers (0: it compiles nothing, or only what the cache holds),
# niceness, and a pattern for the lines of its log that the summary repeats (the test runners'
# totals and the like). Phases start in the table's order: the longest chains first.
phase_table='
web       2 0 ^[0-9]+ passed, [0-9]+ failed|^web build:
sanitize  3 0 ^([0-9]+% tests passed|Total Test time)
check     2 0 ^([0-9]+% tests passed|Total Test time|kill-test: |record-full-disk: )
fuzz      0 0 ^fuzz
package   0 2 ^(lintian: |package: .*\.deb$|Depends: )
'
phase_check() {
  # The Debian package's flags (its build type and dpkg-buildflags'), so that the tests run the
  # code the package ships and the package's build finds every object in the compiler cache.
  CXXFLAGS="$(package_cxxflags)" "$root/scripts/build.sh" "$root/build/check" \
    -DCMAKE_BUILD_TYPE=None -DRUNNER_WERROR=ON
  reached built
  echo "== generated text table and character sets match the translators' sheet"
  "$root/scripts/translations.sh" --check "$root/build/check/runner"
  echo "== every screen usable by touch and readable on a phone and a window"
  "$root/build/check/runner" check-layout
  echo "== tests"
  ctest --test-dir "$root/build/check" --output-on-failure -j"$cores" | tee "$logs/check.ctest"
  no_skipped_tests "$logs/check.ctest"
  echo "== kill test (the game killed mid-save ${RUNNER_KILL_ROUNDS:-10} times)"
  RUNNER="$root/build/check/runner" "$root/scripts/kill-test.sh" "${RUNNER_KILL_ROUNDS:-10}"
  echo "== the record on a nearly full disk (eight levels on a 1 MB data folder)"
  RUNNER="$root/build/check/runner" "$root/scripts/record-full-disk.sh"
}
phase_sanitize() {
  "$root/scripts/build-sanitized.sh"
  reached built
  echo "== tests under the sanitizers"
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir "$root/build/sanitize" --output-on-failure -j"$cores" | tee "$logs/sanitize.ctest"
  no_skipped_tests "$logs/sanitize.ctest"
}
phase_fuzz() {
  after sanitize built
  RUNNER_FUZZ_BUILT=1 "$root/scripts/fuzz.sh" "${RUNNER_FUZZ_SECONDS:-30}"
}
phase_web() {
  # Its libraries from Debian's sources (built once per machine), the game for WebAssembly, and
  # a test that plays it in headless Chromium by touch; the test also plays a level under a
  # ticket from the score service of the check build (its server/runner-scores and
  # server/runner-verify), whose native worker must replay it to the browser's score.
  "$root/scripts/web/build.sh" "$root/build/web"
  after check built
  echo "== browser test (headless Chromium, by touch; the cross-build check on build/check's score service)"
  SCORES_BUILD="$root/build/check" "$root/scripts/web/test.sh" "$root/build/web/site" "$root/build/web/test"
}
phase_package() {
  after check built
  DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" RUNNER_PACKAGE_WERROR=ON "$root/scripts/package.sh"
}

# The compiler flags of the package's build (debian/rules asks dpkg-buildflags for them with its
# hardening options; debhelper adds the preprocessor's flags for CMake, which has none of its own).
package_cxxflags() {
  local options
  options="$(sed -n 's/^export DEB_BUILD_MAINT_OPTIONS *= *//p' "$root/debian/rules")"
  (cd "$root" && DEB_BUILD_MAINT_OPTIONS="$options" dpkg-buildflags --get CXXFLAGS | tr '\n' ' ' &&
    DEB_BUILD_MAINT_OPTIONS="$options" dpkg-buildflags --get CPPFLAGS)
}
# Fails when ctest skipped a test (its log says so in "The following tests did not run:").
no_skipped_tests() {  # no_skipped_tests CTEST_LOG
  if grep -q '(Skipped)' "$1"; then
    echo "skipped tests (install-deps.sh should have installed what they need):"
    grep '(Skipped)' "$1"
    return 1
  fi
}
reached() {  # reached STEP: the running phase has done STEP (phases waiting for it go on)
  touch "$logs/$this_phase.$1"
}
after() {  # after PHASE STEP: waits until PHASE has reached STEP; fails if it ended without
  local phase="$1" step="$2" start=$SECONDS
  [ -n "${weight[$phase]:-}" ] || { echo "test.sh: $this_phase needs $phase, which is not in this run"; return 1; }
  echo "== waiting for $phase: $step"
  until [ -e "$logs/$phase.$step" ]; do
    if [ -e "$logs/$phase.ended" ] && [ ! -e "$logs/$phase.$step" ]; then
      echo "test.sh: $phase ended before it reached '$step'"
      return 1
    fi
    sleep 1
  done
  echo "== $phase: $step (waited $((SECONDS - start)) s)"
}

declare -A weight niceness totals_pattern
phases=()
while read -r name share nice pattern; do
  [ -n "$name" ] || continue
  [ "$name" = package ] && [ "$with_package" = 0 ] && continue
  [ "$name" = web ] && [ "${RUNNER_WEB_TEST:-1}" = 0 ] && continue
  phases+=("$name")
  weight[$name]=$share niceness[$name]=$nice totals_pattern[$name]=$pattern
done <<<"$phase_table"

# Sharing the cores. Every phase that compiles does so at the start, and a phase that is
# configuring, linking or testing leaves its share to the others, so the builds may run twice
# as many compilers as there are cores between them (as far as memory allows, at about half a
# gigabyte a compiler), each at least two; the sanitizer build, the biggest, gets the largest
# share. The phases that wait for another's build run a little below the normal priority, so
# that when the cores are few they do not hold up the long chains (the sanitizer build and its
# tests, and the browser build, whose libraries' configure steps run one check at a time).
# Tests run with one process per core.
cores="$(nproc)"
memory_gb="$(awk '/^MemTotal:/ { print int($2 / 1048576) }' /proc/meminfo)"
slots=$(( 2 * cores ))
(( slots > 2 * memory_gb )) && slots=$(( 2 * memory_gb ))
declare -A jobs_of
total_weight=0
for phase in "${phases[@]}"; do total_weight=$(( total_weight + weight[$phase] )); done
(( total_weight > 0 )) || total_weight=1
for phase in "${phases[@]}"; do
  jobs_of[$phase]=$(( (slots * weight[$phase] + total_weight / 2) / total_weight ))
  (( jobs_of[$phase] < 2 )) && jobs_of[$phase]=2
done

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
    this_phase=$phase
    export RUNNER_JOBS="${jobs_of[$phase]}"
    # Each phase's compiles are counted on their own, for the summary's cache hits.
    export CCACHE_STATSLOG="$logs/$phase.ccache"
    renice -n "$(( base_niceness + niceness[$phase] ))" -p "$BASHPID" >/dev/null || true
    # The processor time the phase's programs took (user and system), for the summary; then
    # the mark that the phase has ended, for the phases that wait for it.
    # (times itself, not in a pipe: a pipe's side is a new process, whose children took nothing.)
    trap 'times >"$logs/$phase.cpu"; touch "$logs/$phase.ended"' EXIT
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
# bash's times gives the shell's user and system time, then on a second line its programs', each
# as "1m2.345s" (minutes and seconds): the phase's processor time is the sum of the four.
cpu_seconds() {  # cpu_seconds PHASE
  [ -s "$logs/$1.cpu" ] || { echo 0; return; }
  tr ' ' '\n' <"$logs/$1.cpu" | awk '{ split($0, p, /[ms]/); total += p[1] * 60 + p[2] }
                                      END { printf "%d", total }'
}
cache_hits() {  # cache_hits PHASE: "hits H / N (P%)" of the phase's compiles, if it had any
  [ -s "$logs/$1.ccache" ] || return 0
  CCACHE_STATSLOG="$logs/$1.ccache" ccache --show-log-stats 2>/dev/null |
    sed -n 's/^ *Hits: *\([0-9]* \/ *[0-9]*\) *\(.*\)/compiler cache: \1 compiles found \2/p' | head -n 1
}
echo
echo "== summary (all phases after the include check, side by side: $((SECONDS - run_start)) s)"
total_cpu=0
for phase in "${phases[@]}"; do
  cpu="$(cpu_seconds "$phase")"
  total_cpu=$(( total_cpu + cpu ))
  printf '%-9s %-16s %5d s  %6d s of processor time\n' "$phase" "${result[$phase]}" "${seconds[$phase]}" "$cpu"
  cache_hits "$phase"
  grep -E "${totals_pattern[$phase]}" "$logs/$phase.log" || true
done
[ "${RUNNER_WEB_TEST:-1}" = 0 ] && echo "web       left out (RUNNER_WEB_TEST=0)"
echo "processor time of all phases: $total_cpu s ($(( total_cpu / 60 )) min) on $cores cores"
if [ ${#failed[@]} -gt 0 ]; then
  echo "test.sh: failed: ${failed[*]}"
  exit 1
fi
echo "test.sh: every phase passed"
