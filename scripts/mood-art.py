#!/usr/bin/env python3
"""Draws the dusk and snow scenery of the later levels from the day art.

The sky, the three background pieces, the ground tile and the floating tile of assets/art are
read and written again beside themselves as NAME_dusk.svg and NAME_snow.svg, every colour moved
by the mood's rule: at dusk the green hills turn rose and mauve under a peach sky, in the snow
the hills and the grass go white and blue-grey while the trees on them stay dark evergreens.
Shapes, joins and sizes stay those of the day art, so the pieces still meet without an edge.
Run it again after changing the day art:

    scripts/mood-art.py

Python's standard library only.
"""
import colorsys
import os
import re

ART = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "assets", "art")
SCENERY = ["bg21", "bg22", "bg23", "tile_ground", "tile_float"]
HEX = re.compile(r"#([0-9a-fA-F]{6})\b")


def hls(c):
    r, g, b = (int(c[i:i + 2], 16) / 255 for i in (0, 2, 4))
    h, l, s = colorsys.rgb_to_hls(r, g, b)
    return h * 360, l, s


def rgb(h, l, s):
    r, g, b = colorsys.hls_to_rgb((h % 360) / 360, min(max(l, 0), 1), min(max(s, 0), 1))
    return "#%02x%02x%02x" % tuple(round(v * 255) for v in (r, g, b))


def mix(c, d, t):
    a = [int(c[i:i + 2], 16) for i in (0, 2, 4)]
    b = [int(d[i:i + 2], 16) for i in (0, 2, 4)]
    return "#%02x%02x%02x" % tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def kind(h, l, s):
    if s < 0.12 or l > 0.95:
        return "white"
    if 55 <= h < 185:
        return "green"
    if 185 <= h < 260:
        return "blue"
    return "earth"


# Each rule takes a colour (six hex digits) and whether it fills a broad shape (a hill, the
# ground, the sky) rather than a small one (a tree, a bush, a stone), and gives the new colour.
def dusk(c, broad):
    h, l, s = hls(c)
    k = kind(h, l, s)
    if k == "green":  # hills and grass in the last warm light: rose and mauve
        return rgb(345 if broad else 320, l * 0.93, s * 0.5)
    if k == "blue":  # far mountains go lilac
        return rgb(268, l * 0.95, s * 0.85)
    if k == "white":
        return mix(c, "ffd9c8", 0.35)
    return rgb(h - 12, l * 0.85, s * 0.9)  # earth and trunks deepen


def dusk_ground(c, broad):
    h, l, s = hls(c)
    k = kind(h, l, s)
    if k == "green":  # the grass is still grass, but darker and warmer than by day
        return rgb(h - 22, l * 0.82, s * 0.75)
    if k == "white":
        return mix(c, "ffd9c8", 0.3)
    return rgb(h - 8, l * 0.85, s * 0.9)


def snow(c, broad):
    h, l, s = hls(c)
    k = kind(h, l, s)
    if k == "green" and broad:  # snowfields, a little blue where they are shaded
        return rgb(212, 0.84 + 0.16 * max(0, (l - 0.6) / 0.4), 0.35)
    if k == "green":  # evergreens and bushes stay dark against the snow
        return rgb(168, 0.30 + 0.32 * l, 0.28)
    if k == "blue":
        return rgb(h, min(0.97, l * 1.05), s * 0.7)
    if k == "white":
        return c
    return rgb(h + 8, l * 0.82, s * 0.55)  # earth and trunks go cold and grey-brown


def snow_ground(c, broad):
    h, l, s = hls(c)
    k = kind(h, l, s)
    if k == "green" and l < 0.32:  # the grass's dark edge: the snow's shaded rim
        return rgb(214, 0.48, 0.28)
    if k == "green":  # a cap of snow where the grass was
        return rgb(208, 0.86 + 0.14 * min(1, l / 0.75), 0.45)
    return rgb(h + 8, l * 0.88, s * 0.55)


RULES = {"dusk": (dusk, dusk_ground), "snow": (snow, snow_ground)}

# The two skies are not moved colour by colour: each has its own gradient and light.
SKY_STOPS = {
    "dusk": ["#8a78c0", "#c58cb4", "#f3ad8c", "#ffd9a2"],
    "snow": ["#9fb3cc", "#c2d1e2", "#e1e9f2", "#f3f6fa"],
}
SKY_CLOUDS = {"dusk": ("#ffe4dc", "#eec0c6"), "snow": ("#f8fafc", "#d7e0ea")}


def recolour(text, rule):
    """Every colour of the SVG through `rule`; fills of paths and gradient stops count as broad."""
    out = []
    pos = 0
    for m in re.finditer(r"<(\w+)[^>]*>", text):
        out.append(text[pos:m.start()])
        tag = m.group(1)
        broad = tag in ("path", "stop", "rect")
        out.append(HEX.sub(lambda h: "#" + rule(h.group(1), broad).lstrip("#"), m.group(0)))
        pos = m.end()
    out.append(text[pos:])
    return "".join(out)


def sky(text, mood):
    stops = iter(SKY_STOPS[mood])
    # the first four stops are the sky's own gradient, top to horizon
    text = re.sub(r'(<stop offset="[0-9.]+" stop-color=")#[0-9a-f]{6}"', lambda m: m.group(1) + next(stops) + '"',
                  text, count=4)
    top, shade = SKY_CLOUDS[mood]
    text = text.replace('fill="#ffffff" fill-opacity', f'fill="{top}" fill-opacity')
    text = text.replace('fill="#eef5fc"', f'fill="{mix(top[1:], shade[1:], 0.4)}"')
    text = text.replace('fill="#dceaf6"', f'fill="{shade}"')
    if mood == "dusk":
        # the sun low over the hills, where the day's glow was high
        text = text.replace('cx="260" cy="150"', 'cx="1180" cy="640"')
        text = text.replace('<rect x="0" y="0" width="600" height="500" fill="url(#sun)"/>',
                            '<rect x="600" y="200" width="1000" height="700" fill="url(#sun)"/>\n'
                            '  <circle cx="1180" cy="640" r="70" fill="#fff1c4"/>')
        text = text.replace('stop-color="#ffffff" stop-opacity="0.75"', 'stop-color="#fff0c0" stop-opacity="0.8"')
        text = text.replace('stop-color="#ffffff" stop-opacity="0.3"', 'stop-color="#ffd2a0" stop-opacity="0.35"')
    else:
        # an overcast sky: no sun, only a pale brightening where it hides
        text = text.replace('stop-color="#ffffff" stop-opacity="0.75"', 'stop-color="#ffffff" stop-opacity="0.35"')
    return text


def header(name, mood):
    return f"<!-- {name}.svg at {mood}: made by scripts/mood-art.py from the day art; edit that, not this -->\n"


def main():
    for mood, (scenery_rule, ground_rule) in RULES.items():
        with open(os.path.join(ART, "sky.svg")) as f:
            day = f.read()
        written = {"sky": sky(day, mood)}
        for name in SCENERY:
            with open(os.path.join(ART, name + ".svg")) as f:
                day = f.read()
            written[name] = recolour(day, ground_rule if name.startswith("tile") else scenery_rule)
        for name, text in written.items():
            first = text.index(">", text.index("<svg")) + 1
            text = text[:first] + "\n" + header(name, mood).rstrip("\n") + text[first:]
            with open(os.path.join(ART, f"{name}_{mood}.svg"), "w") as f:
                f.write(text)
            print(f"assets/art/{name}_{mood}.svg")


if __name__ == "__main__":
    main()
