#!/usr/bin/env python3
"""How well each hazard stands out from the scenery it can appear in front of.

Every hazard's art is drawn, at the size and height the level gives it, over the sky and each
background piece of every mood the levels are played in (day, dusk, snow), at many places along
the piece, as the game draws them on a 1280x720 screen (30 px a world unit). Along the edge of the hazard's silhouette (its pixels at least half opaque
beside pixels that are not, glow included) each inside pixel is paired with the pixel beside it, and
the pair's WCAG luminance contrast ratio taken. A place's figure is the median of its pairs; the
worst place over all the scenery is printed, with the median place, the drawn size in pixels,
and the share of places at 3:1 or more (what interface guidelines ask of meaningful graphics).

    bench/contrast.py                  # every hazard
    bench/contrast.py laser_up bullet  # some of them, by art name
    bench/contrast.py snow             # over one mood's scenery (day, dusk, snow); all by default
    bench/contrast.py --shot SHOT.png X Y W H   # one rectangle of a screenshot: the median edge
                                       # contrast of what differs from the rectangle's border

Needs rsvg-convert (librsvg2-bin). Python's standard library only.
"""
import os
import statistics
import struct
import subprocess
import sys
import tempfile
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ART = os.path.join(ROOT, "assets", "art")
PPU = 30                # pixels per world unit at 1280x720 (orthographic size 12)
SCREEN = (1280, 720)
VIEW_BOTTOM = -2.0      # world y of the screen's bottom edge (ground at -0.5, 1.5 below it shown)
GROUND = -0.5

# The scenery, as the level lays it: background pieces 40 x 12 units, pivot 12 % up, at
# y = ground - 0.8; balloons are too sparse to stand behind a hazard for long and are left out.
PIECES = ["bg21", "bg22", "bg23"]
# The moods the levels are played in: each has its own sky and its own variant of every piece.
MOODS = [("day", "sky", ""), ("dusk", "sky_dusk", "_dusk"), ("snow", "sky_snow", "_snow")]
PIECE_SIZE = (40, 12)
PIECE_PIVOT_Y = 0.12
PIECE_Y = GROUND - 0.8

# Each hazard: art, drawn size (units), pivot, and the heights (the y of its pivot) it is placed
# at: on the ground, under a floating tile, at the air bullet heights, at a crow's muzzle. Lasers
# blink: they are measured at their faintest too (the animator's lowest alpha).
BLINK_LOW = 0.7
HAZARDS = [
    ("hammer", (1.2, 2.6), (0.5, 0.0), [GROUND, GROUND + 6]),
    ("tree1", (1.6, 2.2), (0.5, 0.0), [GROUND]),
    ("tree2", (2.0, 3.0), (0.5, 0.0), [GROUND]),
    ("laser_up", (0.8, 3.0), (0.5, 0.0), [GROUND]),
    ("laser_down", (0.8, 3.0), (0.5, 1.0), [GROUND + 6]),
    ("ring", (1.6, 1.6), (0.5, 0.0), [GROUND, GROUND + 6]),
    ("fireball", (1.0, 1.0), (0.5, 0.5), [GROUND + 1]),
    ("air_bullet", (1.6, 0.66), (0.5, 0.5), [GROUND + 2, GROUND + 3, GROUND + 7, GROUND + 8]),
    ("bullet", (0.9, 0.52), (0.5, 0.5), [GROUND + 1, GROUND + 7, GROUND + 8]),
]


def read_png(path):
    """(width, height, rows of RGBA tuples) of an 8-bit, non-interlaced RGB or RGBA PNG."""
    with open(path, "rb") as f:
        data = f.read()
    pos, idat, w = 8, b"", 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            w, h, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError(f"{path}: only 8-bit RGB/RGBA, non-interlaced")
            channels = 4 if colour == 6 else 3
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = w * channels
    rows, prev = [], bytearray(stride)
    for y in range(h):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b, c = prev[i], prev[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + a) & 255
            elif kind == 2:
                line[i] = (line[i] + b) & 255
            elif kind == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif kind == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        px = [tuple(line[i:i + channels]) + ((255,) if channels == 3 else ()) for i in range(0, stride, channels)]
        rows.append(px)
    return w, h, rows


def raster(name, w, h, tmp):
    out = os.path.join(tmp, f"{name}-{w}x{h}.png")
    if not os.path.exists(out):
        subprocess.run(["rsvg-convert", "-w", str(w), "-h", str(h), "-o", out,
                        os.path.join(ART, name + ".svg")], check=True)
    return read_png(out)[2]


def luminance(rgb):
    def lin(c):
        c /= 255.0
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (lin(v) for v in rgb[:3])
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(a, b):
    hi, lo = max(a, b), min(a, b)
    return (hi + 0.05) / (lo + 0.05)


def over(top, bottom):
    a = top[3] / 255.0
    return tuple(round(top[i] * a + bottom[i] * (1 - a)) for i in range(3)) + (255,)


def scenery(tmp, sky_art="sky", suffix=""):
    """The screen's scenery for each piece of a mood: rows of RGB, the sky behind the piece's hills."""
    sky = raster(sky_art, SCREEN[0], SCREEN[1], tmp)  # 16:9 art covering a 16:9 screen exactly
    pw, ph = PIECE_SIZE[0] * PPU, PIECE_SIZE[1] * PPU
    top = SCREEN[1] - round((PIECE_Y + (1 - PIECE_PIVOT_Y) * PIECE_SIZE[1] - VIEW_BOTTOM) * PPU)
    screens = {}
    for name in PIECES:
        piece = raster(name + suffix, pw, ph, tmp)
        rows = [list(r) for r in sky]
        for y in range(ph):
            sy = top + y
            if 0 <= sy < SCREEN[1]:
                for x in range(min(pw, SCREEN[0])):
                    rows[sy][x] = over(piece[y][x], rows[sy][x])
        screens[name] = rows
    return screens


def edge_contrast(sprite, rows, left, top, fade=1.0):
    """Median contrast of the silhouette's edge pairs with the sprite's top-left at (left, top),
    the art drawn at `fade` of its own opacity."""
    def drawn(p):
        return p[:3] + (round(p[3] * fade),)
    h, w = len(sprite), len(sprite[0])
    lum_in, lum_out, pairs = {}, {}, []
    for y in range(h):
        for x in range(w):
            if sprite[y][x][3] < 128:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                nx, ny = x + dx, y + dy
                clear = not (0 <= nx < w and 0 <= ny < h) or sprite[ny][nx][3] < 128
                sx, sy = left + nx, top + ny
                if not clear or not (0 <= sx < SCREEN[0] and 0 <= sy < SCREEN[1]):
                    continue
                if (x, y) not in lum_in:
                    lum_in[(x, y)] = luminance(over(drawn(sprite[y][x]), rows[top + y][left + x]))
                if (sx, sy) not in lum_out:
                    behind = rows[sy][sx]
                    if 0 <= nx < w and 0 <= ny < h:
                        behind = over(drawn(sprite[ny][nx]), behind)
                    lum_out[(sx, sy)] = luminance(behind)
                pairs.append(ratio(lum_in[(x, y)], lum_out[(sx, sy)]))
    return statistics.median(pairs) if pairs else 0.0


def measure(names, moods):
    with tempfile.TemporaryDirectory() as tmp:
      print(f"{'mood':5} {'hazard':12} {'drawn px':>9} {'worst':>6} {'median':>7} {'>=3:1':>6}")
      for mood, sky_art, suffix in MOODS:
        if moods and mood not in moods:
            continue
        screens = scenery(tmp, sky_art, suffix)
        for name, size, pivot, heights in HAZARDS:
            if names and name not in names:
                continue
            w, h = round(size[0] * PPU), round(size[1] * PPU)
            sprite = raster(name, w, h, tmp)
            figures = []
            fades = (1.0, BLINK_LOW) if name.startswith("laser") else (1.0,)
            for piece, rows in screens.items():
                for y in heights:
                    top = SCREEN[1] - round((y + (1 - pivot[1]) * size[1] - VIEW_BOTTOM) * PPU)
                    for left in range(0, PIECE_SIZE[0] * PPU - w, 45):
                        figures += [edge_contrast(sprite, rows, left, top, fade) for fade in fades]
            good = sum(f >= 3 for f in figures) / len(figures)
            print(f"{mood:5} {name:12} {w:>4}x{h:<4} {min(figures):6.2f} {statistics.median(figures):7.2f} {good:6.0%}")


def shot(path, x, y, w, h):
    """A screenshot's rectangle: scenery is the median of its border; the thing is what differs."""
    _, _, rows = read_png(path)
    border = [rows[y][i] for i in range(x, x + w)] + [rows[y + h - 1][i] for i in range(x, x + w)]
    border += [rows[j][x] for j in range(y, y + h)] + [rows[j][x + w - 1] for j in range(y, y + h)]
    behind = statistics.median(luminance(p) for p in border)
    inside = [luminance(rows[j][i]) for j in range(y + 1, y + h - 1) for i in range(x + 1, x + w - 1)]
    differ = sorted((ratio(l, behind) for l in inside), reverse=True)
    strong = differ[: max(1, len(differ) // 4)]  # the quarter of the pixels that stand out most
    print(f"{path} {x},{y} {w}x{h}: scenery luminance {behind:.3f}, "
          f"median contrast of the most distinct quarter {statistics.median(strong):.2f}")


if __name__ == "__main__":
    if sys.argv[1:2] == ["--shot"]:
        shot(sys.argv[2], *(int(v) for v in sys.argv[3:7]))
    else:
        asked = set(sys.argv[1:])
        moods = {m for m, _, _ in MOODS} & asked
        measure(asked - moods, moods)
