#!/usr/bin/env bash
# Installs what is needed, checks the include structure, builds the game and its tests twice —
# once with warnings as errors, once under AddressSanitizer and UndefinedBehaviorSanitizer — and
# runs every test in both; then runs each fuzz target briefly (RUNNER_FUZZ_SECONDS, 30) and a
# short kill test (RUNNER_KILL_ROUNDS, 10) and eight levels played on a 1 MB data folder.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
jobs="$(nproc)"
"$root/scripts/install-deps.sh" --web

echo "== include check (folder graph: no cycles, nothing points up a layer or across a rank)"
python3 "$root/scripts/check-includes-test.py"
python3 "$root/scripts/check-includes.py"

echo "== build (warnings are errors)"
"$root/scripts/build.sh" "$root/build/check" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNNER_WERROR=ON
echo "== generated text table and character sets match the translators' sheet"
"$root/scripts/translations.sh" --check "$root/build/check/runner"
echo "== tests"
ctest --test-dir "$root/build/check" --output-on-failure -j"$jobs"

echo "== build (address and undefined-behaviour sanitizers)"
"$root/scripts/build.sh" "$root/build/sanitize" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUNNER_WERROR=ON -DRUNNER_SANITIZE=ON
echo "== tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir "$root/build/sanitize" --output-on-failure -j"$jobs"

echo "== fuzzing (each target ${RUNNER_FUZZ_SECONDS:-30} s)"
"$root/scripts/fuzz.sh" "${RUNNER_FUZZ_SECONDS:-30}"
echo "== kill test (the game killed mid-save ${RUNNER_KILL_ROUNDS:-10} times)"
"$root/scripts/kill-test.sh" "${RUNNER_KILL_ROUNDS:-10}"
echo "== the record on a nearly full disk (eight levels on a 1 MB data folder)"
"$root/scripts/record-full-disk.sh"

# The browser build: its libraries from Debian's sources (built once, cached in build/web-deps),
# the game for WebAssembly, and a test that plays it in headless Chromium by touch.
# RUNNER_WEB_TEST=0 leaves it out (the desktop builds and tests still run).
if [ "${RUNNER_WEB_TEST:-1}" = 0 ]; then
  echo "== browser build and test: left out (RUNNER_WEB_TEST=0)"
else
  echo "== browser build (WebAssembly)"
  "$root/scripts/web/build.sh" "$root/build/web"
  echo "== browser test (headless Chromium, by touch)"
  "$root/scripts/web/test.sh" "$root/build/web/site" "$root/build/web/test"
fi
