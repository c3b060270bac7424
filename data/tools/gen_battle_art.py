#!/usr/bin/env python3
"""Draws the battle strips' art: the ten dungeon map backgrounds (BG/bg_mapNN), the castle and the
building-strip backgrounds, the currency icons, the HP bar, the speech balloon and the panels of
the top display (battle/). Deterministic: every random choice comes from a seeded generator.

Usage: python3 data/tools/gen_battle_art.py   (writes under data/)
"""

import math
import os
import random
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import DATA, palette as P  # noqa: E402


# One colour family per map: sky, far shapes, ground.
MAPS = [
    ((96, 150, 210), (70, 110, 80), (110, 160, 70)),
    ((120, 170, 220), (60, 100, 60), (150, 130, 80)),
    ((60, 60, 110), (40, 40, 80), (90, 80, 110)),
    ((230, 170, 110), (170, 110, 70), (200, 150, 90)),
    ((150, 200, 230), (200, 220, 240), (230, 240, 250)),
    ((40, 30, 60), (90, 40, 40), (120, 60, 40)),
    ((90, 170, 160), (50, 110, 110), (70, 140, 100)),
    ((170, 120, 200), (110, 70, 150), (130, 100, 160)),
    ((60, 50, 40), (100, 80, 60), (140, 110, 80)),
    ((20, 20, 40), (60, 40, 90), (90, 60, 120)),
]


def save(img, rel):
    path = os.path.join(DATA, rel + ".png")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    img.save(path, optimize=True)


def map_background(n, sky, far, ground, w=1200, h=360):
    rnd = random.Random(1000 + n)
    img = Image.new("RGB", (w, h), sky)
    d = ImageDraw.Draw(img)
    for y in range(h // 2):  # a soft sky gradient
        f = y / (h / 2)
        c = tuple(int(s * (0.8 + 0.2 * f)) for s in sky)
        d.line([(0, y), (w, y)], fill=c)
    # Far shapes: hills or pillars that tile across the picture's width.
    for i in range(8):
        cx = i * w // 8 + rnd.randint(0, w // 16)
        r = rnd.randint(60, 120)
        d.ellipse([cx - r, h * 0.55 - r * 0.6, cx + r, h * 0.55 + r], fill=far)
    d.rectangle([0, int(h * 0.55), w, h], fill=far)
    # Ground with a lighter top edge and stones.
    gy = int(h * 0.62)
    d.rectangle([0, gy, w, h], fill=ground)
    d.line([(0, gy), (w, gy)], fill=P.lighter(ground, 0.4), width=3)
    for _ in range(40):
        x, y = rnd.randint(0, w), rnd.randint(gy + 10, h - 8)
        r = rnd.randint(3, 8)
        d.ellipse([x - r, y - r // 2, x + r, y + r // 2], fill=P.darker(ground, 0.8))
    return img


def castle_background(w=1200, h=360, view=720):
    # Wider than the reference view, so windows wider than 9:16 (up to 1200 / 360 of a strip) see
    # ground and sky to both sides; the castle keeps its place in the middle 720.
    img = Image.new("RGB", (w, h), (120, 180, 230))
    d = ImageDraw.Draw(img)
    ox = (w - view) // 2
    gy = int(h * 0.6)
    # Low hills behind the castle's left side.
    for cx, r in ((ox - 170, 90), (ox - 60, 60)):
        d.ellipse([cx - r, gy - r // 2, cx + r, gy + r // 2], fill=P.darker((120, 170, 80), 0.9))
    d.rectangle([0, gy, w, h], fill=(120, 170, 80))
    d.line([(0, gy), (w, gy)], fill=P.lighter((120, 170, 80)), width=3)
    # The castle on the left of the view: walls, two towers, a gate.
    stone, dark = (200, 196, 186), (150, 144, 134)
    d.rectangle([ox + 20, 110, ox + 300, gy + 40], fill=stone, outline=dark, width=3)
    for x in (ox + 20, ox + 240):
        d.rectangle([x, 60, x + 70, gy + 40], fill=stone, outline=dark, width=3)
        for k in range(3):
            d.rectangle([x + k * 25, 44, x + k * 25 + 16, 62], fill=stone, outline=dark, width=2)
        d.polygon([(x - 6, 60), (x + 35, 10), (x + 76, 60)], fill=P.GEM_RED, outline=P.darker(P.GEM_RED), width=2)
    for k in range(9):
        d.rectangle([ox + 20 + k * 32, 94, ox + 36 + k * 32, 112], fill=stone, outline=dark, width=2)
    d.pieslice([ox + 120, gy - 60, ox + 200, gy + 40], 180, 360, fill=(90, 60, 40))
    d.rectangle([ox + 120, gy - 20, ox + 200, gy + 40], fill=(90, 60, 40))
    # The courtyard fence on the right, to the picture's edge.
    for x in range(ox + 330, w, 40):
        d.rectangle([x, gy - 30, x + 8, gy + 4], fill=(150, 110, 70))
    d.line([(ox + 330, gy - 20), (w, gy - 20)], fill=(150, 110, 70), width=5)
    return img


def realty_background(w=720, h=360):
    img = Image.new("RGB", (w, h), (140, 200, 120))
    d = ImageDraw.Draw(img)
    rnd = random.Random(7)
    # A winding road with ten plots beside it.
    pts = [(x, int(h * 0.55 + 60 * math.sin(x / 90.0))) for x in range(-20, w + 40, 20)]
    d.line(pts, fill=(220, 200, 150), width=26)
    for i in range(10):
        x = 40 + i * 68
        y = int(h * 0.55 + 60 * math.sin(x / 90.0)) - 70 + (i % 2) * 120
        d.rectangle([x - 26, y - 10, x + 26, y + 30], fill=(180, 150, 110), outline=P.darker((180, 150, 110)))
        roof = [P.GEM_RED, P.ORB_BLUE, P.PURPLE_LIGHT, P.GOLD][i % 4]
        d.polygon([(x - 32, y - 8), (x, y - 36), (x + 32, y - 8)], fill=roof, outline=P.darker(roof))
        d.rectangle([x - 6, y + 10, x + 6, y + 30], fill=(90, 60, 40))
    for _ in range(30):
        x, y = rnd.randint(0, w), rnd.randint(0, h)
        d.ellipse([x - 10, y - 10, x + 10, y + 10], fill=P.GREEN_DARK)
    return img


def icon_coin(s=48):
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([2, 2, s - 3, s - 3], fill=P.GOLD, outline=P.darker(P.GOLD, 0.6), width=3)
    d.ellipse([10, 10, s - 11, s - 11], outline=P.lighter(P.GOLD, 0.5), width=2)
    d.text((s // 2 - 4, s // 2 - 7), "G", fill=P.darker(P.GOLD, 0.5))
    return img


def icon_orb(colour, s=48):
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([3, 3, s - 4, s - 4], fill=colour, outline=P.darker(colour, 0.55), width=3)
    d.ellipse([12, 9, 22, 19], fill=P.lighter(colour, 0.7))
    return img


def icon_pigtail(s=48):
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    pts = []
    for k in range(60):
        a = k / 59 * 4.5 * math.pi
        r = 4 + k * 0.28
        pts.append((s / 2 + r * math.cos(a), s / 2 + r * math.sin(a)))
    d.line(pts, fill=P.darker(P.PIG_PINK, 0.6), width=8)
    d.line(pts, fill=P.PIG_PINK, width=5)
    return img


def icon_gem(s=48):
    img = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(s / 2, 4), (s - 6, s / 3), (s / 2, s - 4), (6, s / 3)], fill=P.GEM_RED, outline=P.darker(P.GEM_RED))
    return img


def panel(w, h, fill, border):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=min(12, h // 3), fill=fill, outline=border, width=2)
    d.line([(8, 2), (w - 9, 2)], fill=P.lighter(fill, 0.3), width=1)
    return img


def gauge(w, h, fill):
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w - 1, h - 1], fill=fill)
    return img


# Wide enough for the longest speech line (16 characters) at the balloon's text size.
def balloon(w=350, h=70):
    img = Image.new("RGBA", (w, h + 14), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=16, fill=P.WHITE, outline=P.INK, width=2)
    d.polygon([(30, h - 2), (46, h - 2), (26, h + 12)], fill=P.WHITE, outline=P.INK)
    d.line([(31, h - 2), (45, h - 2)], fill=P.WHITE, width=3)
    return img


def main():
    for i, (sky, far, ground) in enumerate(MAPS, start=1):
        save(map_background(i, sky, far, ground), "BG/bg_map%02d" % i)
    save(castle_background(), "battle/bg_castle")
    save(realty_background(), "battle/bg_realty")
    save(icon_coin(), "battle/icon_gold")
    for k, c in enumerate([P.ORB_BLUE, P.GREEN_LIGHT, P.PURPLE_LIGHT, P.GEM_RED]):
        save(icon_orb(c), "battle/icon_orb_%d" % k)
    save(icon_pigtail(), "battle/icon_pigtail")
    save(icon_gem(), "battle/icon_gem")
    save(panel(720, 100, P.PANEL_DARK, P.INK), "battle/panel_top")
    save(panel(200, 44, P.darker(P.PANEL_DARK), P.INK), "battle/panel_counter")
    save(gauge(60, 8, (40, 30, 40)), "battle/gauge_bg")
    save(gauge(58, 6, P.WHITE), "battle/gauge_fill")
    save(balloon(), "battle/balloon")


if __name__ == "__main__":
    main()
