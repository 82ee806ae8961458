#!/usr/bin/env bash
# Kills the game N times (default 20) in the middle of saving, and checks what it leaves:
#   scripts/kill-test.sh [N]
# Each round starts a headless computer-played run that saves a frame counter into the record
# every frame (--record-every-frame), kills it with SIGKILL at a random moment, then checks that
# the record opens, passes SQLite's integrity check, was not moved aside, and holds an unbroken
# prefix of the saves: the counter of one frame under both its keys, the last eight counters in
# their slots without a gap, and never less than the round before left. All rounds share one
# record, so each run reopens what the last killed one left. In each round a second copy starts
# on the same data folder just before the kill: while the first runs it must refuse in one line,
# and if the first is gone by then it takes over and is killed in its turn. RUNNER=path picks the
# program.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
rounds="${1:-20}"
runner="${RUNNER:-$root/build/check/runner}"
if [ ! -x "$runner" ]; then
  TARGET=runner "$root/scripts/build.sh" "$root/build/check" -DCMAKE_BUILD_TYPE=RelWithDebInfo
fi
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
"$runner" prefs --data-dir "$data" --set LifeNumber=1000000 >/dev/null

last=0
killed=0
refused=0
took_over=0
game=("$runner" --headless --autoplay --repeat --record-every-frame --data-dir "$data")
for ((round = 1; round <= rounds; ++round)); do
  "${game[@]}" >/dev/null 2>&1 &
  pid=$!
  # 50 to 1500 ms: from the record's opening to well into a level.
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", 0.05 + (r % 1450) / 1000 }')"
  "${game[@]}" >/dev/null 2>"$data/second.err" &
  second=$!
  # 0 to 30 ms later, often while the second copy is still starting.
  sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", (r % 30) / 1000 }')"
  if kill -KILL "$pid" 2>/dev/null; then killed=$((killed + 1)); fi
  wait "$pid" 2>/dev/null || true
  sleep 0.3
  if kill -0 "$second" 2>/dev/null; then
    # The first copy was gone before the second looked: the second owns the folder now.
    took_over=$((took_over + 1))
    sleep "$(awk -v r="$RANDOM" 'BEGIN { printf "%.3f", (r % 500) / 1000 }')"
    kill -KILL "$second" 2>/dev/null || true
    wait "$second" 2>/dev/null || true
  else
    status=0
    wait "$second" 2>/dev/null || status=$?
    if [ "$status" = 0 ] || ! grep -q "is in use by another copy of the game" "$data/second.err" ||
       [ "$(wc -l <"$data/second.err")" != 1 ]; then
      echo "kill-test: round $round: a second copy did not refuse in one line (status $status):"
      cat "$data/second.err"; exit 1
    fi
    refused=$((refused + 1))
  fi

  if ! "$runner" prefs --data-dir "$data" >/dev/null 2>"$data/prefs.err"; then
    echo "kill-test: round $round: the game cannot open the record: $(cat "$data/prefs.err")"; exit 1
  fi
  if ls "$data"/record.sqlite.corrupt-* >/dev/null 2>&1; then
    echo "kill-test: round $round: the record was moved aside"; exit 1
  fi
  # What the game left, as SQLite reads it: the whole file checked, then the counters.
  if ! counter="$(python3 - "$data/record.sqlite" "$last" 2>"$data/check.err" <<'PY'
import sqlite3, sys
path, last = sys.argv[1], int(sys.argv[2])
db = sqlite3.connect(path)
check = db.execute("PRAGMA integrity_check").fetchone()[0]
if check != "ok":
    sys.exit(f"integrity check: {check}")
values = dict(db.execute("SELECT key, value FROM prefs WHERE key LIKE 'Tester%'"))
frame = values.get("TesterFrame", 0)
if values.get("TesterMirror", 0) != frame:
    sys.exit(f"one frame's keys differ: TesterFrame={frame} TesterMirror={values.get('TesterMirror')}")
slots = sorted(v for k, v in values.items() if k.startswith("TesterSlot"))
expected = list(range(max(1, frame - 7), frame + 1))
if slots != expected:
    sys.exit(f"the saves are not an unbroken prefix: frame {frame}, slots {slots}")
if frame < last:
    sys.exit(f"the counter went back from {last} to {frame}")
print(frame)
PY
)"; then
    echo "kill-test: round $round: the record is not whole: $(cat "$data/check.err")"; exit 1
  fi
  last="$counter"
done
echo "kill-test: $rounds rounds ($killed killed mid-run; a second copy refused $refused times and took over $took_over times), the record whole each time; $last frames saved in all"
