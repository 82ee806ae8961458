#!/usr/bin/env bash
# The record on a nearly full disk: the computer plays eight levels on a data folder that is a
# 1 MB tmpfs, and again on a normal disk with the same seed; both must end with the same coins.
#   scripts/record-full-disk.sh
# The tmpfs lives in a mount namespace of its own (unshare), so it goes away with the script even
# when the script is killed; without root, a user namespace provides the right to mount it.
# RUNNER=path picks the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runner="${RUNNER:-$root/build/check/runner}"
if [ ! -x "$runner" ]; then
  TARGET=runner "$root/scripts/build.sh" "$root/build/check" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
levels=8
frames=110000  # enough for the road's first eight levels (the computer goes on to the next one), continues included
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# play FOLDER TRACE: the same eight levels into FOLDER, the game's trace into TRACE.
play() {
  "$runner" prefs --data-dir "$1" --set LifeNumber=1000000 --set InitialLife=1 >/dev/null
  "$runner" --headless --autoplay --repeat --trace --seed 3 --frames "$frames" --data-dir "$1" >"$2" 2>&1
  "$runner" prefs --data-dir "$1" | sed -n 's/^TotalCoin=//p'
}

mkdir -p "$work/disk" "$work/small"
normal="$(play "$work/disk" "$work/disk.trace")"
saves="$(grep -c ' save total=' "$work/disk.trace" || true)"
if [ "$saves" -lt "$levels" ]; then
  echo "record-full-disk: only $saves levels were played in $frames frames"; exit 1
fi

unshare_args=(--mount)
[ "$(id -u)" = 0 ] || unshare_args=(--user --map-root-user --mount)
export runner frames work
export -f play
small="$(unshare "${unshare_args[@]}" bash -c '
  set -euo pipefail
  mount -t tmpfs -o size=1m tmpfs "$work/small"
  coins="$(play "$work/small" "$work/small.trace")"
  cp "$work/small/runner.log" "$work/small.log"
  echo "$coins $(df -k "$work/small" | awk "NR == 2 { print \$4 }")"')"
free_kb="${small#* }"
small="${small%% *}"

if [ "$small" != "$normal" ]; then
  echo "record-full-disk: a 1 MB data folder kept TotalCoin=$small, a normal disk $normal:"
  tail -5 "$work/small.log"
  exit 1
fi
echo "record-full-disk: $saves levels, TotalCoin=$small on a 1 MB tmpfs (${free_kb} KB free at the end) and on a normal disk"
