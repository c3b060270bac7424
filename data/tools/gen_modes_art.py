#!/usr/bin/python3
"""Draws the side modes' stage backgrounds (BG_Parallel/stage_p_01 .. stage_p_10): tiles 1024
wide that repeat side by side, a sky, far hills, a ground band and a path. Deterministic: every
random choice comes from a seeded generator. Run: /usr/bin/python3 data/tools/gen_modes_art.py
"""
import math
import os
import random

from PIL import Image, ImageDraw

from common import DATA
W, H = 1024, 1280
GROUND = 560  # the ground line from the bottom: 80 below the middle, where the runner stands

# Sky top, sky bottom, hills, ground, path.
STAGES = [
    ((70, 120, 200), (170, 210, 240), (80, 130, 90), (110, 160, 70), (190, 170, 120)),
    ((40, 50, 110), (120, 110, 180), (60, 60, 110), (80, 90, 120), (150, 140, 170)),
    ((230, 140, 90), (250, 210, 150), (170, 100, 70), (200, 150, 90), (230, 200, 140)),
    ((120, 190, 230), (220, 240, 250), (200, 220, 240), (230, 240, 250), (190, 200, 220)),
    ((30, 20, 50), (90, 40, 60), (90, 40, 40), (120, 60, 40), (170, 110, 70)),
    ((60, 150, 150), (170, 230, 220), (50, 110, 110), (70, 140, 100), (170, 190, 140)),
    ((130, 90, 180), (220, 180, 230), (110, 70, 150), (130, 100, 160), (200, 170, 200)),
    ((90, 140, 60), (200, 230, 150), (60, 100, 50), (90, 130, 60), (170, 160, 100)),
    ((20, 30, 60), (60, 90, 140), (30, 50, 80), (50, 70, 90), (120, 130, 150)),
    ((200, 90, 120), (250, 190, 200), (150, 70, 100), (180, 110, 120), (230, 180, 170)),
]


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def stage(n, colors):
    top, bottom, hills, ground, path = colors
    rnd = random.Random(1000 + n)
    im = Image.new("RGB", (W, H))
    d = ImageDraw.Draw(im)
    horizon = H - GROUND
    for y in range(horizon):
        d.line([(0, y), (W, y)], fill=lerp(top, bottom, y / horizon))
    # Hills as sums of sines with whole periods over the tile, so tiles join without a seam.
    waves = [(rnd.uniform(30, 80), rnd.choice([1, 2, 3]), rnd.uniform(0, 6.28)) for _ in range(3)]
    pts = [(0, horizon)]
    for x in range(0, W + 1, 8):
        y = horizon - 120 - sum(a * math.sin(2 * math.pi * k * x / W + p) for a, k, p in waves)
        pts.append((x, y))
    pts.append((W, horizon))
    d.polygon(pts, fill=hills)
    d.rectangle([0, horizon, W, H], fill=ground)
    d.rectangle([0, horizon - 6, W, horizon + 70], fill=path)  # the runner's feet stand on it
    for _ in range(40):
        x = rnd.randrange(0, W)
        y = rnd.randrange(horizon + 20, H - 20)
        r = rnd.randrange(3, 9)
        d.ellipse([x - r, y - r // 2, x + r, y + r // 2], fill=lerp(ground, (0, 0, 0), 0.2))
    return im


def main():
    out = os.path.join(DATA, "BG_Parallel")
    os.makedirs(out, exist_ok=True)
    for i, colors in enumerate(STAGES, start=1):
        stage(i, colors).save(os.path.join(out, "stage_p_%02d.png" % i), optimize=True)


if __name__ == "__main__":
    main()
