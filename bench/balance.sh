#!/usr/bin/env bash
# Balancing a level: the computer plays it with seeds 1..N, headless on fixed 1/60 s frames, each
# run from a fresh record (5 lives, every continue taken), its taps made up to MS milliseconds
# late as a person's are (--autoplay-error, 0 by default). This prints the wins, the wins without
# a hit, the hits per run, in each zone (with their causes), in each third of the level and of
# each hazard kind, and the time taken, with how many times faster than real time the games ran.
#   bench/balance.sh LEVEL N [MS [path/to/runner]]
# LEVEL is a level number (assets/levels/Scene<LEVEL>.txt) or the path of a level text.
# LIVES=N in the environment starts each run with N lives (LIVES=99: where the hits fall in runs
# that all reach the end). JOBS=N plays N seeds at a time (default 4).
# Each run's trace is read by one awk program (per-run figures) and the totals by another, so a
# new figure is a new trace event matched in the first and a new sum in the second.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
if [ $# -lt 2 ]; then
  echo "usage: bench/balance.sh LEVEL N [MS [path/to/runner]]" >&2
  exit 2
fi
level="$1"; seeds="$2"; name="$1"
error="${3:-0}"
runner="${4:-$root/build/release/runner}"
case "$error" in
  *[!0-9]*) runner="$error"; error=0 ;;  # LEVEL N path/to/runner, as before there was MS
esac
if [ ! -x "$runner" ]; then
  echo "balance.sh: no game program at $runner (scripts/play.sh builds build/release/runner)" >&2
  exit 2
fi
[ -f "$level" ] || level="$root/assets/levels/Scene$level.txt"
[ -f "$level" ] || { echo "balance.sh: no level text $level" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One run: seed $1, its figures into $work/run.$1.
play() {
  local seed="$1" data="$work/$1"
  if [ -n "${LIVES:-}" ]; then
    "$runner" prefs --data-dir "$data" --set "LifeNumber=$LIVES" >/dev/null
    "$runner" prefs --data-dir "$data" --set InitialLife=1 >/dev/null  # past the first-run lives
  fi
  "$runner" --headless --autoplay --autoplay-error "$error" --seed "$seed" --level "$level" --trace \
      --data-dir "$data" 2>/dev/null |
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
      }' >"$work/run.$seed"
}
export -f play
export work runner error level

start=$(date +%s%N)
seq 1 "$seeds" | xargs -P "${JOBS:-4}" -I{} bash -c 'play {}'
end=$(date +%s%N)
zones=$("$runner" level-info "$level" 2>/dev/null | grep -c '^zone [0-9]' || true)

cat "$work"/run.* | awk -v wall_ms=$(( (end - start) / 1000000 )) -v level="$name" -v error="$error" -v zones="$zones" '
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
        for (c = 1; c <= n; c++) perKind[cause[c]]++
        causes[zn] = causes[zn] (causes[zn] == "" ? "" : ",") kv[2]
        if (zn > lastZone) lastZone = zn
      }
    }
  }
  END {
    if (zones < lastZone) zones = lastZone
    printf "level %s, %d seeds, taps up to %d ms late: %d won, %d of them without a hit; %.2f hits a run\n",
           level, runs, error, won, clean, hits / runs
    printf "hits: %d", hits
    for (zn = 1; zn <= lastZone; zn++) if (zn in perZone) printf "; zone %d: %d (%s)", zn, perZone[zn], causes[zn]
    printf "\n"
    if (zones > 0) {
      for (zn = 1; zn <= zones; zn++) third[int(3 * (zn - 1) / zones)] += perZone[zn]
      printf "by third of the level (zones 1-%d, -%d, -%d): %d / %d / %d\n", int(zones / 3), int(2 * zones / 3), zones,
             third[0], third[1], third[2]
    }
    printf "by hazard:"
    sep = " "
    for (k in perKind) { printf "%s%s %d", sep, k, perKind[k]; sep = ", " }
    printf "\n"
    printf "time: %.2f s for %.0f s of play (%.2f s a run, %.0fx real time)\n", wall_ms / 1000, played,
           wall_ms / 1000 / runs, played / (wall_ms / 1000)
  }'
