#!/usr/bin/env bash
# Lets the computer play level after level at full speed for MINUTES (default 60) and samples
# the game's memory (resident set) every 10 seconds:
#   scripts/soak.sh [MINUTES]
# Prints each sample, then the frames and levels played, the peak and final memory and the
# growth from the first to the last part of the run; fails when memory keeps growing (the last
# samples more than 25% above the first ones) or the game stops on its own. RUNNER=path picks
# the program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
minutes="${1:-60}"
runner="${RUNNER:-$root/build/check/runner}"
if [ ! -x "$runner" ]; then
  TARGET=runner "$root/scripts/build.sh" "$root/build/check" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
data="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$data"' EXIT
# Lives for every level of the run; the first-run marker keeps the home screen from resetting them.
"$runner" prefs --data-dir "$data" --set LifeNumber=2000000000 --set InitialLife=1 >/dev/null

"$runner" --headless --autoplay --repeat --trace --data-dir "$data" >"$data/trace.txt" 2>&1 &
pid=$!
samples=()
end=$((SECONDS + $(awk -v m="$minutes" 'BEGIN { printf "%d", m * 60 }')))
while [ "$SECONDS" -lt "$end" ]; do
  sleep 10
  if ! rss="$(awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$pid/status" 2>/dev/null)" || [ -z "$rss" ]; then
    echo "soak: the game stopped on its own after $SECONDS s:"; tail -20 "$data/trace.txt"; exit 1
  fi
  samples+=("$rss")
  echo "soak: t=${SECONDS}s rss_mb=$rss"
done
kill -TERM "$pid"
wait "$pid" || true

frames="$(tail -n 200 "$data/trace.txt" | sed -n 's/.* frame=\([0-9]*\) .*/\1/p' | tail -1)"
# Levels played: each starts its run once, when the countdown ends.
levels="$(grep -c ' state Wait->Play' "$data/trace.txt" || true)"
printf '%s\n' "${samples[@]}" | awk -v frames="${frames:-?}" -v levels="$levels" -v minutes="$minutes" '
  { rss[NR] = $1; if ($1 > peak) peak = $1 }
  END {
    third = int(NR / 3); if (third < 1) third = 1
    for (i = 1; i <= third; ++i) if (rss[i] > early) early = rss[i]
    for (i = NR - third + 1; i <= NR; ++i) if (rss[i] > late) late = rss[i]
    printf "soak: %s minutes, %s frames, %d levels, rss peak %.1f MB, final %.1f MB, growth %.1f MB (first third %.1f, last third %.1f)\n",
           minutes, frames, levels, peak, rss[NR], late - early, early, late
    exit (late > early * 1.25) ? 1 : 0
  }' || { echo "soak: memory kept growing"; exit 1; }
