#!/usr/bin/env bash
# What the player hears, captured and measured: the game runs headless in real time with its
# real mixer, SDL's disk audio driver writing the mix to a file (raw 16-bit stereo, 44100 Hz),
# and each capture is reported as its peak, the samples at full scale and above -1 dBFS, its
# loudness second by second (RMS in dBFS), with a spectrogram PNG beside it.
#   bench/sound.sh [path/to/runner] [output folder]
# Captures: 60 s of level 1 played by the computer (Music on), 20 s of the start screen with
# Music on and 20 s with Music off, and 20 s of the level with Music off. Needs sox (scripts/install-deps.sh).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
runner="${1:-$root/build/release/runner}"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

capture() {  # name data-dir frames [runner options...]
  local name="$1" data="$2" frames="$3"
  shift 3
  SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/$name.raw" \
    "$runner" --headless --sound --realtime --frames "$frames" --data-dir "$data" "$@" >"$out/$name.log" 2>&1
  sox -t raw -r 44100 -e signed -b 16 -c 2 "$out/$name.raw" -n spectrogram -x 1200 -t "$name" -o "$out/$name.png"
}

capture level "$work/level" 3600 --autoplay
capture home-music-on "$work/home" 1200
"$runner" prefs --data-dir "$work/home" --set Music=0 >/dev/null
capture home-music-off "$work/home" 1200
# The same level with Music off: effects only, no tune and no rolling sound.
capture level-music-off "$work/home" 1200 --autoplay

python3 - "$out" level home-music-on home-music-off level-music-off <<'PY'
import array, math, sys
out = sys.argv[1]
ceiling = 32767 * 10 ** (-1 / 20)
for name in sys.argv[2:]:
    samples = array.array("h")
    with open(f"{out}/{name}.raw", "rb") as f:
        samples.frombytes(f.read())
    if sys.byteorder == "big":
        samples.byteswap()
    peak = max((abs(s) for s in samples), default=0)
    clipped = sum(1 for s in samples if s >= 32767 or s <= -32767)
    over = sum(1 for s in samples if abs(s) > ceiling)
    second = 44100 * 2
    loudness = []
    for start in range(0, len(samples) - second + 1, second):
        power = sum(s * s for s in samples[start:start + second]) / second
        loudness.append(10 * math.log10(power / 32768 ** 2) if power > 0 else -120.0)
    db = 20 * math.log10(peak / 32768) if peak else -120.0
    audible = sum(1 for l in loudness if l > -60)
    print(f"{name}: {len(samples) / second:.1f} s, peak {db:.2f} dBFS ({peak}), clipped {clipped}, "
          f"above -1 dBFS {over}, seconds louder than -60 dBFS {audible}/{len(loudness)}")
    print("  RMS dBFS per second: " + " ".join(f"{l:.1f}" for l in loudness))
PY
echo "spectrograms: $out/level.png $out/home-music-on.png $out/home-music-off.png $out/level-music-off.png"
