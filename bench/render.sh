#!/usr/bin/env bash
# Cost of drawing level 1 at 1280x720 while the computer plays it: render p50/p99 in a window
# with the renderer the game picks (on a machine without a GPU, SDL's software renderer on the
# window's framebuffer), then with SDL's OpenGL renderer forced (SDL_RENDER_DRIVER=opengl), vsync
# off so the figure is the drawing and the present, not the wait for the display; and into the
# headless software target. Without DISPLAY the window runs under xvfb-run.
#   bench/render.sh [path/to/runner] [frames]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runner="${1:-$root/build/release/runner}"
frames="${2:-1200}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
wrap=()
if [ -z "${DISPLAY:-}" ]; then wrap=(xvfb-run -a -s "-screen 0 1920x1080x24"); fi

render() { grep -o 'render_ms_p50=[0-9.]* render_ms_p99=[0-9.]*'; }
"$runner" prefs --data-dir "$work/data" --set LifeNumber=5 >/dev/null  # a record a level can start on
run=(--autoplay --seed 1 --frames "$frames" --stats --window 1280x720 --data-dir "$work/data")
printf 'window, the game'"'"'s choice: '
SDL_RENDER_VSYNC=0 "${wrap[@]}" "$runner" "${run[@]}" 2>/dev/null | render
printf 'window, OpenGL forced:   '
SDL_RENDER_VSYNC=0 SDL_RENDER_DRIVER=opengl "${wrap[@]}" "$runner" "${run[@]}" 2>/dev/null | render
printf 'headless target:         '
"$runner" --headless "${run[@]}" --screenshot "$work/last.png" 2>/dev/null | render
