#!/usr/bin/env bash
# Time to the first frame of the start screen in a window: runs the game N times (default 10)
# for one frame on a record that has had its first run, and prints the median of each start-up
# phase as --stats reports it ("renderer" is where the graphics driver is loaded), then the
# median time of the whole process, exit included. Needs a display; without DISPLAY it runs
# under xvfb-run.
#   bench/startup.sh [path/to/runner] [N] [extra runner options...]
# Under xvfb-run, process_ms includes starting the X server.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runner="${1:-$root/build/release/runner}"
runs="${2:-10}"
shift $(( $# < 2 ? $# : 2 ))
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
wrap=()
if [ -z "${DISPLAY:-}" ]; then wrap=(xvfb-run -a -s "-screen 0 1920x1080x24"); fi

"${wrap[@]}" "$runner" --frames 1 --data-dir "$work/data" "$@" >/dev/null 2>&1  # the first run's set-up
for i in $(seq 1 "$runs"); do
  start=$(date +%s%N)
  line=$("${wrap[@]}" "$runner" --frames 1 --stats --data-dir "$work/data" "$@" 2>/dev/null | grep '^startup_ms=')
  end=$(date +%s%N)
  echo "$line process_ms=$(( (end - start) / 1000000 ))"
done | awk -v runs="$runs" '
  { for (i = 1; i <= NF; i++) { split($i, kv, "="); if (!(kv[1] in seen)) { seen[kv[1]] = 1; order[++n] = kv[1] }
      v[kv[1], NR] = kv[2] } }
  END {
    printf "median of %d:", runs
    for (k = 1; k <= n; k++) {
      m = 0; for (r = 1; r <= NR; r++) a[++m] = v[order[k], r] + 0
      for (i = 2; i <= m; i++) { x = a[i]; for (j = i - 1; j >= 1 && a[j] > x; j--) a[j + 1] = a[j]; a[j + 1] = x }
      med = (m % 2) ? a[(m + 1) / 2] : (a[m / 2] + a[m / 2 + 1]) / 2
      printf " %s=%.1f", order[k], med
    }
    printf "\n"
  }'
