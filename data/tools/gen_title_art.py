#!/usr/bin/env python3
"""Draws the title picture, the two splash logos, the account-type badges and the stand-in advert.

Deterministic (no randomness beyond a fixed seed); run from anywhere:
    python3 data/tools/gen_title_art.py
Writes data/Localize/jpn/title/*.png, data/Localize/jpn/splash/*.png and data/ui/advert/standin.png.
"""
import math
import os
import random
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(__file__))
from common import DATA, palette as P  # noqa: E402

ROOT = DATA
TITLE = os.path.join(ROOT, "Localize", "jpn", "title")
SPLASH = os.path.join(ROOT, "Localize", "jpn", "splash")
ADVERT = os.path.join(ROOT, "ui", "advert")


def lerp(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def pig(d, cx, cy, r, outfit):
    """A round pig hero: big head, small body, a sword."""
    ink = P.INK
    # body
    d.ellipse([cx - r * 0.6, cy + r * 0.6, cx + r * 0.6, cy + r * 1.6], fill=outfit, outline=ink, width=4)
    # sword
    d.line([cx + r * 0.7, cy + r * 1.2, cx + r * 1.5, cy + r * 0.1], fill=P.PANEL_LIGHT, width=int(r * 0.12))
    d.line([cx + r * 0.55, cy + r * 1.05, cx + r * 0.9, cy + r * 1.35], fill=P.GOLD, width=int(r * 0.14))
    # head
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=P.PIG_PINK, outline=ink, width=5)
    # ears
    for s in (-1, 1):
        d.polygon([(cx + s * r * 0.45, cy - r * 0.85), (cx + s * r * 0.95, cy - r * 1.25),
                   (cx + s * r * 0.9, cy - r * 0.55)], fill=P.darker(P.PIG_PINK, 0.85), outline=ink)
    # snout and eyes
    d.ellipse([cx - r * 0.38, cy + r * 0.05, cx + r * 0.38, cy + r * 0.5], fill=P.lighter(P.PIG_PINK, 0.3),
              outline=ink, width=3)
    for s in (-1, 1):
        d.ellipse([cx + s * r * 0.15 - r * 0.06, cy + r * 0.2, cx + s * r * 0.15 + r * 0.06, cy + r * 0.33], fill=ink)
        d.ellipse([cx + s * r * 0.4 - r * 0.09, cy - r * 0.35, cx + s * r * 0.4 + r * 0.09, cy - r * 0.12], fill=ink)


def castle(d, cx, base, w, h, colour):
    ink = P.darker(colour, 0.6)
    d.rectangle([cx - w / 2, base - h, cx + w / 2, base], fill=colour, outline=ink, width=4)
    for tx in (cx - w / 2, cx + w / 2):
        d.rectangle([tx - w * 0.14, base - h * 1.45, tx + w * 0.14, base], fill=colour, outline=ink, width=4)
        d.polygon([(tx - w * 0.2, base - h * 1.45), (tx, base - h * 1.85), (tx + w * 0.2, base - h * 1.45)],
                  fill=P.GEM_RED, outline=ink)
    for i in range(5):
        x = cx - w / 2 + i * w / 4
        d.rectangle([x - w * 0.05, base - h - w * 0.08, x + w * 0.05, base - h], fill=colour, outline=ink, width=3)
    d.rounded_rectangle([cx - w * 0.12, base - h * 0.55, cx + w * 0.12, base], radius=int(w * 0.1),
                        fill=P.PANEL_DARK)


def title_picture():
    size = 1024
    img = Image.new("RGB", (size, size))
    d = ImageDraw.Draw(img)
    top, bottom = (120, 170, 240), (250, 214, 180)
    for y in range(size):
        d.line([0, y, size, y], fill=lerp(top, bottom, y / size))
    rnd = random.Random(7)
    for _ in range(6):
        x, y = rnd.randint(0, size), rnd.randint(60, 360)
        for k in range(4):
            d.ellipse([x + k * 40 - 60, y - 30 + (k % 2) * 12, x + k * 40 + 40, y + 40], fill=(255, 255, 255))
    # far hills and castle, near ground
    d.ellipse([-300, 560, 700, 1200], fill=P.GREEN_DARK)
    d.ellipse([350, 600, 1350, 1250], fill=P.darker(P.GREEN_DARK, 0.9))
    castle(d, 512, 640, 300, 170, P.PANEL_LIGHT)
    d.rectangle([0, 760, size, size], fill=P.GREEN_LIGHT)
    d.ellipse([-200, 700, 1224, 900], fill=P.GREEN_LIGHT)
    # coins on the ground
    for i in range(9):
        x, y = 90 + i * 105, 930 + (i % 3) * 22
        d.ellipse([x - 22, y - 22, x + 22, y + 22], fill=P.GOLD, outline=P.darker(P.GOLD), width=3)
    pig(d, 512, 720, 120, P.ORB_BLUE)
    pig(d, 300, 800, 70, P.GEM_RED)
    pig(d, 730, 800, 70, P.PURPLE_LIGHT)
    img.save(os.path.join(TITLE, "title.png"), optimize=True)


def splash_publisher():
    img = Image.new("RGB", (720, 1280), P.WHITE)
    d = ImageDraw.Draw(img)
    cx, cy = 360, 600
    for i, c in enumerate([P.GEM_RED, P.GOLD, P.ORB_BLUE, P.GREEN_LIGHT]):
        a = i * math.pi / 2 + math.pi / 4
        x, y = cx + math.cos(a) * 90, cy + math.sin(a) * 90
        d.ellipse([x - 70, y - 70, x + 70, y + 70], fill=c)
    d.ellipse([cx - 60, cy - 60, cx + 60, cy + 60], fill=P.WHITE)
    img.save(os.path.join(SPLASH, "publisher.png"), optimize=True)


def splash_studio():
    img = Image.new("RGB", (720, 720), (0, 0, 0))
    d = ImageDraw.Draw(img)
    pig(d, 360, 300, 150, P.GOLD)
    img.save(os.path.join(SPLASH, "hwl.png"), optimize=True)


def advert_standin():
    """The picture the stand-in advert plays: a poster of the game itself (a pig hero before the
    castle, gold raining, a play badge), no text, so the advert screen's own labels say what it is."""
    size = 520
    img = Image.new("RGB", (size, size), P.PANEL_DARK)
    d = ImageDraw.Draw(img)
    top, bottom = (255, 200, 120), (250, 120, 150)
    for y in range(size):
        d.line([0, y, size, y], fill=lerp(top, bottom, y / size))
    # rays behind the hero
    cx, cy = 260, 250
    for k in range(12):
        a = k * math.pi / 6
        b = a + math.pi / 14
        d.polygon([(cx, cy), (cx + math.cos(a) * 420, cy + math.sin(a) * 420),
                   (cx + math.cos(b) * 420, cy + math.sin(b) * 420)], fill=P.lighter(top, 0.35))
    d.ellipse([-120, 330, 330, 620], fill=P.GREEN_DARK)
    d.ellipse([200, 350, 660, 640], fill=P.darker(P.GREEN_DARK, 0.9))
    castle(d, 400, 380, 120, 80, P.PANEL_LIGHT)
    d.rectangle([0, 430, size, size], fill=P.GREEN_LIGHT)
    # gold coming down and heaped on the ground
    rnd = random.Random(11)
    for _ in range(16):
        x, y = rnd.randint(20, size - 20), rnd.randint(20, 300)
        r = rnd.randint(10, 16)
        d.ellipse([x - r, y - r, x + r, y + r], fill=P.GOLD, outline=P.darker(P.GOLD), width=3)
    for i in range(7):
        x, y = 60 + i * 66, 470 + (i % 2) * 14
        d.ellipse([x - 24, y - 16, x + 24, y + 16], fill=P.GOLD, outline=P.darker(P.GOLD), width=3)
    pig(d, 230, 250, 95, P.ORB_BLUE)
    # the play badge
    bx, by = 430, 90
    d.ellipse([bx - 52, by - 52, bx + 52, by + 52], fill=P.GEM_RED, outline=P.WHITE, width=6)
    d.polygon([(bx - 16, by - 26), (bx - 16, by + 26), (bx + 28, by)], fill=P.WHITE)
    # a frame of the light panel tone
    d.rectangle([0, 0, size - 1, size - 1], outline=P.PANEL_LIGHT, width=8)
    img.save(os.path.join(ADVERT, "standin.png"), optimize=True)


def badges():
    names = [("login_game", P.GREEN_LIGHT), ("login_apple", P.PANEL_LIGHT), ("login_social", P.ORB_BLUE),
             ("login_guest", P.PIG_PINK)]
    for i, (name, colour) in enumerate(names):
        img = Image.new("RGBA", (96, 96), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        d.rounded_rectangle([4, 4, 92, 92], radius=22, fill=colour, outline=P.INK, width=3)
        if i == 0:  # a trophy cup
            d.polygon([(30, 28), (66, 28), (60, 56), (36, 56)], fill=P.GOLD, outline=P.INK)
            d.rectangle([44, 56, 52, 68], fill=P.GOLD)
            d.rectangle([34, 68, 62, 74], fill=P.GOLD, outline=P.INK)
        elif i == 1:  # a star
            pts = []
            for k in range(10):
                a = -math.pi / 2 + k * math.pi / 5
                r = 30 if k % 2 == 0 else 13
                pts.append((48 + math.cos(a) * r, 50 + math.sin(a) * r))
            d.polygon(pts, fill=P.GOLD, outline=P.INK)
        elif i == 2:  # two heads: friends
            for x, c in ((36, P.WHITE), (60, P.lighter(P.ORB_BLUE, 0.6))):
                d.ellipse([x - 12, 26, x + 12, 50], fill=c, outline=P.INK, width=2)
                d.pieslice([x - 20, 52, x + 20, 92], 180, 360, fill=c, outline=P.INK)
        else:  # a small pig face
            pig(d, 48, 50, 26, P.PIG_PINK)
        img.save(os.path.join(TITLE, name + ".png"), optimize=True)


if __name__ == "__main__":
    os.makedirs(TITLE, exist_ok=True)
    os.makedirs(SPLASH, exist_ok=True)
    os.makedirs(ADVERT, exist_ok=True)
    advert_standin()
    title_picture()
    splash_publisher()
    splash_studio()
    badges()
