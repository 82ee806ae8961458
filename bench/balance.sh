#!/usr/bin/env bash
# Balancing a level: the computer plays it with seeds 1..N, headless on fixed 1/60 s frames, and
# this prints the win rate, the wins without a hit, the hits in each zone (with their causes)
# and the time taken, with how many times faster than real time the games ran.
#   bench/balance.sh LEVEL N [path/to/runner]
# LEVEL is a level number (assets/levels/Scene<LEVEL>.txt) or the path of a level text.
# Each run's trace is read by one awk program (per-run figures) and the totals by another, so a
# new figure is a new trace event matched in the first and a new sum in the second.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ]; then
  echo "usage: bench/balance.sh LEVEL N [path/to/runner]" >&2
  exit 2
fi
level="$1"; seeds="$2"; name="$1"
runner="${3:-$root/build/release/runner}"
[ -f "$level" ] || level="$root/assets/levels/Scene$level.txt"
[ -f "$level" ] || { echo "balance.sh: no level text $level" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

start=$(date +%s%N)
for seed in $(seq 1 "$seeds"); do
  "$runner" --headless --autoplay --seed "$seed" --level "$level" --trace --data-dir "$work/$seed" 2>/dev/null |
    awk -v seed="$seed" '
      # t=SECONDS frame=N EVENT ...
      { t = substr($1, 3) + 0 }
      $3 == "scene" && $4 ~ /^Scene[1-9][0-9]*$/ { zone = 1; begun = t }
      $3 == "zone" { zone = $4 }
      $3 == "hit" { hits++; hit[zone] = (inZone[zone]++ ? hit[zone] "," : "") $4 }
      $3 == "state" && $4 ~ /->Winner$/ { won = 1 }
      $3 == "state" && $4 ~ /->(Winner|GameOver|LastLife)$/ && !ended { ended = t }
      END {
        printf "seed=%d won=%d hits=%d played_s=%.1f", seed, won, hits, (ended ? ended : t) - begun
        for (z in hit) printf " zone%s=%s", z, hit[z]
        printf "\n"
      }'
done >"$work/runs"
end=$(date +%s%N)

awk -v wall_ms=$(( (end - start) / 1000000 )) -v level="$name" '
  # seed=S won=0|1 hits=H played_s=T zoneZ=Cause,Cause ...
  {
    runs++
    for (i = 2; i <= NF; i++) {
      split($i, kv, "=")
      if (kv[1] == "won") won += kv[2]
      else if (kv[1] == "hits") { hits += kv[2]; clean += (kv[2] == 0 && $2 == "won=1") }
      else if (kv[1] == "played_s") played += kv[2]
      else if (kv[1] ~ /^zone/) {
        zn = substr(kv[1], 5) + 0
        n = split(kv[2], cause, ",")
        perZone[zn] += n
        causes[zn] = causes[zn] (causes[zn] == "" ? "" : ",") kv[2]
        if (zn > lastZone) lastZone = zn
      }
    }
  }
  END {
    printf "level %s, %d seeds: win rate %.0f%% (%d won, %d of them without a hit)\n", level, runs, 100 * won / runs, won, clean
    printf "hits: %d", hits
    for (zn = 1; zn <= lastZone; zn++) if (zn in perZone) printf "; zone %d: %d (%s)", zn, perZone[zn], causes[zn]
    printf "\n"
    printf "time: %.2f s for %.0f s of play (%.2f s a run, %.0fx real time)\n", wall_ms / 1000, played,
           wall_ms / 1000 / runs, played / (wall_ms / 1000)
  }' "$work/runs"
