#!/usr/bin/python3
"""Draws the side modes' stage backgrounds (BG_Parallel/stage_p_01 .. stage_p_10): tiles 1024
wide that repeat side by side, a sky, far hills, a ground band and a path; and the lobby's
pictures (ui/menu/modes/): its backdrop and the crystal and raid-token icons. Deterministic: every
random choice comes from a seeded generator. Run: /usr/bin/python3 data/tools/gen_modes_art.py
"""
import math
import os
import random

from PIL import Image, ImageDraw

from common import DATA, P, PARALLEL_STAGE_COLORS, S, canvas, circle, poly, rgba, save
W, H = 1024, 1280
GROUND = 560  # the ground line from the bottom: 80 below the middle, where the runner stands

STAGES = PARALLEL_STAGE_COLORS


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


def crystal_icon(n=64):
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    blue, light = (90, 200, 240), (200, 245, 255)
    poly(d, [(n * 0.5, n * 0.06), (n * 0.82, n * 0.36), (n * 0.5, n * 0.94), (n * 0.18, n * 0.36)],
         rgba(blue), rgba(P.darker(blue, 0.55)))
    poly(d, [(n * 0.5, n * 0.06), (n * 0.62, n * 0.36), (n * 0.5, n * 0.94), (n * 0.38, n * 0.36)], rgba(light, 170))
    save(img, "modes", "crystal", n, n)


def raidtoken_icon(n=64):
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    red = (220, 80, 90)
    circle(d, n / 2, n / 2, n * 0.44, rgba(P.darker(red, 0.6)))
    circle(d, n / 2, n / 2, n * 0.38, rgba(red))
    # Crossed blades.
    for a, b in (((0.3, 0.28), (0.72, 0.72)), ((0.7, 0.28), (0.28, 0.72))):
        d.line([(a[0] * n * S, a[1] * n * S), (b[0] * n * S, b[1] * n * S)], fill=rgba((250, 240, 220)),
               width=int(n * 0.1 * S))
    save(img, "modes", "raidtoken", n, n)


def lobby_backdrop(w=360, h=640):
    """A dusky violet world behind the lobby, with seeded stars."""
    rnd = random.Random(77)
    img = Image.new("RGBA", (w, h))
    d = ImageDraw.Draw(img)
    for y in range(h):
        d.line([(0, y), (w, y)], fill=lerp((26, 18, 52), (86, 44, 96), y / h) + (255,))
    for _ in range(70):
        x, y, r = rnd.randrange(w), rnd.randrange(h * 2 // 3), rnd.choice([1, 1, 2])
        d.ellipse([x - r, y - r, x + r, y + r], fill=(255, 240, 250, rnd.randrange(90, 220)))
    d.ellipse([-w // 2, h * 3 // 4, w * 3 // 2, h * 2], fill=(48, 28, 62, 255))
    out = os.path.join(DATA, "ui/menu/modes")
    os.makedirs(out, exist_ok=True)
    img.save(os.path.join(out, "backdrop.png"), optimize=True)


def main():
    crystal_icon()
    raidtoken_icon()
    lobby_backdrop()
    out = os.path.join(DATA, "BG_Parallel")
    os.makedirs(out, exist_ok=True)
    for i, colors in enumerate(STAGES, start=1):
        stage(i, colors).save(os.path.join(out, "stage_p_%02d.png" % i), optimize=True)


if __name__ == "__main__":
    main()
