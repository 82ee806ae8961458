#!/usr/bin/env bash
# The difficulty curve of the level road: bench/balance.sh for every level text there is
# (assets/levels/Scene1.txt, Scene2.txt, ...) at taps 0, 100 and 150 ms late, printed as the
# Markdown table of assets/levels/README.md and drawn as a picture with gnuplot: the wins per
# level at each timing error, and where in each level the hits fall (per third, at 100 ms).
#   bench/curve.sh [OUT.png [path/to/runner]]      (default build/curve.png, build/release/runner)
# SEEDS=N plays seeds 1..N (default 20); ERRORS="0 100 150" the timing errors; JOBS=N plays N
# seeds at a time (default 4). Needs gnuplot (scripts/install-deps.sh installs it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$root/build/curve.png}"
runner="${2:-$root/build/release/runner}"
seeds="${SEEDS:-20}"
errors=(${ERRORS:-0 100 150})
[ -x "$runner" ] || { echo "curve.sh: no game program at $runner (scripts/play.sh builds build/release/runner)" >&2; exit 2; }
command -v gnuplot >/dev/null || { echo "curve.sh: gnuplot is missing (scripts/install-deps.sh installs it)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# One figure line per level and error: LEVEL MS WON CLEAN HITS_A_RUN THIRD1 THIRD2 THIRD3 SECONDS_A_RUN
levels=0
while [ -f "$root/assets/levels/Scene$((levels + 1)).txt" ]; do levels=$((levels + 1)); done
for level in $(seq 1 "$levels"); do
  for ms in "${errors[@]}"; do
    "$root/bench/balance.sh" "$level" "$seeds" "$ms" "$runner" | awk -v level="$level" -v ms="$ms" '
      /hits a run/ { won = $11; clean = $13; runs = $3; perRun = $(NF - 3) }
      /^by third/ { t1 = $(NF - 4); t2 = $(NF - 2); t3 = $NF }
      /^time:/ { seconds = $5 / runs }
      END { printf "%d %d %d %d %.2f %d %d %d %.0f\n", level, ms, won, clean, perRun, t1, t2, t3, seconds }'
  done
done >"$work/figures"

# The table: one row per level, every error's wins, the rest at 100 ms (or the middle error).
middle="${errors[$(( ${#errors[@]} / 2 ))]}"
awk -v seeds="$seeds" -v middle="$middle" -v errors="${errors[*]}" '
  BEGIN { n = split(errors, e, " ") }
  { won[$1, $2] = $3; clean[$1, $2] = $4; perRun[$1, $2] = $5; t1[$1, $2] = $6; t2[$1, $2] = $7; t3[$1, $2] = $8
    secs[$1, $2] = $9; if ($1 > levels) levels = $1 }
  END {
    printf "| level |"; for (i = 1; i <= n; i++) printf " wins at %d ms |", e[i]
    printf " clean wins | hits a run | hits by third | time a run |\n|---|"
    for (i = 1; i <= n; i++) printf "---|"
    printf "---|---|---|---|\n"
    for (l = 1; l <= levels; l++) {
      printf "| %d |", l
      for (i = 1; i <= n; i++) printf " %d/%d |", won[l, e[i]], seeds
      k = l SUBSEP middle
      printf " %d | %.2f | %d / %d / %d | %d:%02d |\n", clean[k], perRun[k], t1[k], t2[k], t3[k],
             int(secs[k] / 60), secs[k] % 60
    }
    printf "\n(clean wins, hits and time at %d ms; time is the mean played time of a run, lost runs included)\n", middle
  }' "$work/figures"

# The picture: wins per level for each error on the left, hits per third on the right.
for ms in "${errors[@]}"; do awk -v ms="$ms" '$2 == ms { print $1, $3 }' "$work/figures" >"$work/wins.$ms"; done
awk -v ms="$middle" '$2 == ms { print $1, $6, $7, $8 }' "$work/figures" >"$work/thirds"
mkdir -p "$(dirname "$out")"
{
  echo "set terminal pngcairo size 1400,560 font 'Noto Sans,11' noenhanced"
  echo "set output '$out'"
  echo "set multiplot layout 1,2 title 'Roll & Jump: difficulty along the level road ($seeds seeds a level, 5 lives, continues taken)'"
  echo "set xrange [0.5:$levels.5]; set xtics 1; set grid ytics; set key top center horizontal"
  echo "set title 'Levels won by the computer'; set xlabel 'level'; set ylabel 'runs won of $seeds'; set yrange [0:$((seeds + seeds / 5))]"
  plot="plot"
  for ms in "${errors[@]}"; do
    plot="$plot '$work/wins.$ms' using 1:2 with linespoints lw 2 pt 7 title 'taps up to $ms ms late',"
  done
  echo "${plot%,}"
  echo "set title 'Where the hits fall (taps up to $middle ms late)'; set ylabel 'hits in all runs'; set yrange [0:*]"
  echo "set style data histograms; set style histogram clustered gap 1; set style fill solid 0.8 border -1"
  echo "set key top left; set xrange [-0.5:$levels - 0.5]"
  echo "plot '$work/thirds' using 2:xtic(1) title 'first third', '' using 3 title 'middle third', '' using 4 title 'last third'"
  echo "unset multiplot"
} | gnuplot
echo "picture: $out" >&2
