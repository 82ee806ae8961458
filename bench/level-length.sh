#!/usr/bin/env bash
# Shows that the world costs the same per frame however long the level is: generates a level
# text of coins and scenery ten times as long as level 1 and reports the frame statistics of
# the same run stopped at frame 6,000 and at frame 60,000.
#   bench/level-length.sh [path/to/runner]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runner="${1:-$root/build/release/runner}"
if [ ! -x "$runner" ]; then
  echo "level-length.sh: no game program at $runner (scripts/play.sh builds build/release/runner)" >&2
  exit 2
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
level="$work/long.txt"
: >"$level"
# 120 zones of 125 units: 15,000 units, about 25 minutes of play; coins on the ground and in the air.
for z in $(seq 1 120); do
  start=$(( 20 + (z - 1) * 125 )); end=$(( start + 125 ))
  echo "$z,$start,$end,0,0,0,0,60,40,0,0,0,0,0,0,0,0,0,0,15,0,0" >>"$level"
done
"$runner" level-info "$level" | tail -n 1
for frames in 6000 60000; do
  "$runner" prefs --data-dir "$work/data" --set LifeNumber=5 >/dev/null
  printf 'frames %6d: ' "$frames"
  "$runner" --headless --data-dir "$work/data" --scene Scene1 --level "$level" --seed 1 --frames "$frames" --stats | tail -n 1
done
