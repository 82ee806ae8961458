#!/usr/bin/env bash
# Tests the browser build in headless Chromium: scripts/web/test.sh [SITE] [OUT]
#   SITE  the built page (default: build/web/site; build it with scripts/web/build.sh)
#   OUT   where the screenshots and the page's console go (default: build/web/test)
# Serves SITE on 127.0.0.1, then touches Play, touches to jump, turns the phone, checks the saved
# record, reloads and checks it again; then a first visit on a slow link (the loading bar, the
# bytes it transfers) and a reload with the server stopped (offline) (scripts/web/browser.js).
# Fails when any step fails.
# With MEASURE=1 it measures frame times, start-up and memory instead; with PROFILE=1 it profiles
# ten seconds of play on the phone (profile.txt, profile.cpuprofile for DevTools; names need a
# build linked with --profiling-funcs: cmake -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs);
# with PROFILE=startup it lists a first visit's long main-thread tasks and where their time goes
# (startup.txt, startup.cpuprofile). CHROMIUM_FLAGS adds switches to the browser's command line
# (for example CHROMIUM_FLAGS=--js-flags=--no-wasm-lazy-compilation, to see what compiling the
# game's code at its first calls costs).
# With SCORES_BUILD=DIR (a build folder holding server/runner-scores and server/runner-verify) it
# also starts the score service (scripts/scores-server.sh, its own Redis) and checks that a level
# played in the browser under a ticket is verified by the native worker.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
site="$(realpath -m "${1:-$root/build/web/site}")"
out="$(realpath -m "${2:-$root/build/web/test}")"
rm -rf "$out"
mkdir -p "$out"

server=""
trap 'kill "$server" 2>/dev/null || true' EXIT
source "$root/scripts/web/site-server.sh"
start_site_server "$site" "$out/server.log" "web test"

scores_pid=""
if [ -n "${SCORES_BUILD:-}" ] && [ "${MEASURE:-0}" != 1 ] && [ "${PROFILE:-0}" = 0 ]; then
  scores_build="$(realpath "$SCORES_BUILD")"
  for program in runner-scores runner-verify; do
    [ -x "$scores_build/server/$program" ] ||
      { echo "web test: SCORES_BUILD=$SCORES_BUILD has no server/$program" >&2; exit 1; }
  done
  # Two free loopback ports (the service's and its Redis'), asked of the kernel: the tests that
  # run beside this one start services of their own.
  read -r scores_port redis_port < <(python3 -c '
import socket
socks = [socket.socket() for _ in range(2)]
for s in socks:
    s.bind(("127.0.0.1", 0))
print(*(s.getsockname()[1] for s in socks))')
  BUILD="$scores_build" REDIS_PORT="$redis_port" WORKERS=1 ORIGINS="http://127.0.0.1:$port" \
    "$root/scripts/scores-server.sh" "$out/scores" "$scores_port" >"$out/scores.log" 2>&1 &
  scores_pid=$!
  trap 'kill "$server" 2>/dev/null || true; [ -n "$scores_pid" ] && kill "$scores_pid" 2>/dev/null; wait "$scores_pid" 2>/dev/null || true' EXIT
  healthy=0
  for _ in $(seq 100); do
    curl -sf "http://127.0.0.1:$scores_port/v1/health" >/dev/null 2>&1 && { healthy=1; break; }
    kill -0 "$scores_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ "$healthy" = 0 ]; then
    echo "web test: the score service did not start on port $scores_port:" >&2
    cat "$out/scores.log" >&2
    exit 1
  fi
  export RUNNER_SCORES_URL="http://127.0.0.1:$scores_port"
fi

mode=test
[ "${MEASURE:-0}" = 1 ] && mode=measure
[ "${PROFILE:-0}" = 1 ] && mode=profile
[ "${PROFILE:-0}" = startup ] && mode=startup
RUNNER_WEB_SITE="$site" node "$root/scripts/web/browser.js" "$mode" "http://127.0.0.1:$port/index.html" "$out"
echo "web test: screenshots and the page's console in $out"
