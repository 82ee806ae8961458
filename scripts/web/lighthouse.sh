#!/usr/bin/env bash
# Audits the browser build with Lighthouse, as a phone sees it: scripts/web/lighthouse.sh [SITE] [OUT]
#   SITE  the built page (default: build/web/site)
#   OUT   the reports, one JSON per run, and the summary (default: build/web/lighthouse)
# Serves SITE with scripts/web/serve.sh, runs Lighthouse three times (mobile form factor, its
# default simulated slow phone and link) in Debian's Chromium, and prints each category's score
# and the main metrics of every run and their median. RUNS=N changes the number of runs.
#
# Lighthouse comes from the npm registry, at a fixed version (the last for Debian's Node),
# installed once per machine into the cache folder (~/.cache/roll-and-jump/lighthouse-VERSION;
# RUNNER_CACHE_DIR moves it).
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
site="$(realpath -m "${1:-$root/build/web/site}")"
out="$(realpath -m "${2:-$root/build/web/lighthouse}")"
runs="${RUNS:-3}"
version=12.2.3
tool="${RUNNER_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/roll-and-jump}/lighthouse-$version"
if [ ! -x "$tool/node_modules/.bin/lighthouse" ]; then
  mkdir -p "$tool"
  (cd "$tool" && npm i -E "lighthouse@$version" --no-audit --no-fund --loglevel=error)
fi
export CHROME_PATH="${CHROME_PATH:-/usr/bin/chromium}"
rm -rf "$out"
mkdir -p "$out"

server=""
trap 'kill "$server" 2>/dev/null || true' EXIT
source "$root/scripts/web/site-server.sh"
start_site_server "$site" "$out/server.log" "lighthouse"

# Chromium as the browser test runs it: headless, WebGL in software. (As root it needs its
# sandbox off.)
flags="--headless=new --use-angle=swiftshader --enable-unsafe-swiftshader"
[ "$(id -u)" -eq 0 ] && flags="$flags --no-sandbox"
# On a loaded machine Lighthouse sometimes fails to record its trace (NO_NAVSTART and the like,
# with no report): such a run is tried again, up to three times.
for i in $(seq "$runs"); do
  for attempt in 1 2 3; do
    rm -f "$out/run-$i.json"
    "$tool/node_modules/.bin/lighthouse" "http://127.0.0.1:$port/index.html" --quiet \
      --form-factor=mobile --output=json --output-path="$out/run-$i.json" --chrome-flags="$flags" \
      2>>"$out/lighthouse.log" || true
    if [ -s "$out/run-$i.json" ] && node -e 'const r = require(process.argv[1]); process.exit(r.runtimeError ? 1 : 0)' "$out/run-$i.json"; then
      break
    fi
    echo "lighthouse: run $i failed (attempt $attempt); see $out/lighthouse.log" >&2
    [ "$attempt" = 3 ] && exit 1
  done
done

node - "$out" "$runs" <<'JS' | tee "$out/summary.txt"
const fs = require('fs');
const [out, runs] = process.argv.slice(2);
const reports = [];
for (let i = 1; i <= Number(runs); i++) reports.push(JSON.parse(fs.readFileSync(`${out}/run-${i}.json`, 'utf8')));
const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const categories = ['performance', 'accessibility', 'best-practices', 'seo'];
const metrics = [['first-contentful-paint', 's'], ['largest-contentful-paint', 's'], ['speed-index', 's'],
  ['total-blocking-time', 'ms'], ['cumulative-layout-shift', ''], ['total-byte-weight', 'KB']];
const value = (r, id) => {
  const v = r.audits[id].numericValue;
  return id === 'total-byte-weight' ? v / 1024 : id.endsWith('paint') || id === 'speed-index' ? v / 1000 : v;
};
const row = (label, get) => `${label.padEnd(26)}` + reports.map((r) => String(get(r)).padStart(8)).join('') +
  `   median ${median(reports.map(get))}`;
console.log(`lighthouse ${reports[0].lighthouseVersion}, ${reports[0].configSettings.formFactor}, ${runs} runs`);
for (const c of categories) console.log(row(c, (r) => Math.round(100 * r.categories[c].score)));
for (const [id, unit] of metrics) console.log(row(`${id}${unit ? ` (${unit})` : ''}`, (r) => Number(value(r, id).toFixed(unit === 's' ? 1 : unit === '' ? 3 : 0))));
// What cost points in the last run, for the next person to look at.
const last = reports[reports.length - 1];
for (const c of categories) {
  for (const ref of last.categories[c].auditRefs) {
    const a = last.audits[ref.id];
    if (ref.weight > 0 && a.score !== null && a.score < 1) console.log(`  ${c}: ${ref.id} ${a.score}${a.displayValue ? ` (${a.displayValue})` : ''}`);
  }
}
JS
echo "lighthouse: reports in $out"
