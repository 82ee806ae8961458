#!/usr/bin/env bash
# Takes the screenshots the AppStream data lists (dist/screenshots/), from the game in a real
# window under Xvfb on a fresh record: the start screen, and level 1 played by the computer.
# Run it again when the art changes, and publish the folder under the game's web page.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
TARGET=runner "$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DRUNNER_BENCHMARKS=OFF
game="$root/build/release/runner"
shots="$root/dist/screenshots"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
mkdir -p "$shots"
window() { xvfb-run -a -s "-screen 0 1280x720x24" "$game" --window 1280x720 --fixed-step --data-dir "$data" "$@"; }
window --frames 120 --screenshot "$shots/home.png"
window --autoplay --seed 3 --frames 900 --screenshot "$shots/level.png"
echo "screenshots: $shots/home.png $shots/level.png"
