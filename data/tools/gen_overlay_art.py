#!/usr/bin/python3
"""Draws the strip overlays' pictures into data/ui/overlay/: the skill buttons, buff icons, the
distance bar and its marker, the banners, the side-mode crystal, the building map page with its
plot tiles and the cursor. Deterministic. Run: /usr/bin/python3 data/tools/gen_overlay_art.py
"""
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(__file__))
import common as C  # noqa: E402
from common import PLOTS, P, S, circle, line, poly, rgba, rounded  # noqa: E402

SUB = "overlay"


def save(img, name, w, h):
    C.save(img, SUB, name, w, h, folder="ui")


def panel(name, w, h, base, r=10, alpha=255):
    img = C.canvas(w, h)
    d = ImageDraw.Draw(img)
    rounded(d, (0, 0, w - 1, h - 1), r, rgba(P.darker(base, 0.6), alpha))
    rounded(d, (1, 1, w - 2, h - 2), r - 1, rgba(base, alpha))
    rounded(d, (3, 2, w - 4, h // 2), r - 2, rgba(P.lighter(base, 0.18), alpha))
    rounded(d, (3, h // 3, w - 4, h - 4), r - 2, rgba(base, alpha))
    save(img, name, w, h)


def badge(name, n, ring, glyph):
    img = C.canvas(n, n)
    d = ImageDraw.Draw(img)
    circle(d, n / 2, n / 2, n / 2 - 1, rgba(P.darker(ring, 0.6)))
    circle(d, n / 2, n / 2, n / 2 - 2.5, rgba(ring))
    glyph(d, n)
    save(img, name, n, n)


def boot(d, n):
    poly(d, [(n * 0.35, n * 0.22), (n * 0.55, n * 0.22), (n * 0.55, n * 0.6), (n * 0.78, n * 0.66),
             (n * 0.78, n * 0.78), (n * 0.3, n * 0.78)], rgba(P.PANEL_LIGHT), rgba(P.INK))
    line(d, [(n * 0.12, n * 0.4), (n * 0.3, n * 0.4)], rgba(P.WHITE), n * 0.06)
    line(d, [(n * 0.08, n * 0.55), (n * 0.28, n * 0.55)], rgba(P.WHITE), n * 0.06)


def bolt(d, n):
    poly(d, [(n * 0.56, n * 0.12), (n * 0.28, n * 0.54), (n * 0.48, n * 0.54), (n * 0.4, n * 0.88),
             (n * 0.74, n * 0.42), (n * 0.53, n * 0.42)], rgba(P.GOLD), rgba(P.INK))


def crystal(name, w, h, base):
    img = C.canvas(w, h)
    d = ImageDraw.Draw(img)
    pts = [(w * 0.5, 1), (w - 2, h * 0.35), (w * 0.5, h - 2), (2, h * 0.35)]
    poly(d, pts, rgba(base), rgba(P.darker(base, 0.5)))
    poly(d, [(w * 0.5, 1), (w * 0.72, h * 0.35), (w * 0.5, h * 0.62), (w * 0.28, h * 0.35)],
         rgba(P.lighter(base, 0.45)))
    save(img, name, w, h)


def glint(name, n):
    img = C.canvas(n, n)
    d = ImageDraw.Draw(img)
    poly(d, [(n / 2, 0), (n * 0.58, n * 0.42), (n, n / 2), (n * 0.58, n * 0.58), (n / 2, n), (n * 0.42, n * 0.58),
             (0, n / 2), (n * 0.42, n * 0.42)], rgba(P.WHITE))
    save(img, name, n, n)


def map_page(name, w, h):
    """The building map: grass, a winding road through the ten plots, trees between them."""
    img = C.canvas(w, h)
    d = ImageDraw.Draw(img)
    d.rectangle([0, 0, w * S, h * S], fill=rgba(P.lighter(P.GREEN_LIGHT, 0.25)))
    for i in range(0, w, 48):
        for j in range(0, h, 48):
            if (i * 7 + j * 13) % 5 == 0:
                circle(d, i + 12, j + 20, 3, rgba(P.GREEN_LIGHT))
    road = [(x, h - y) for x, y in PLOTS]
    line(d, road, rgba(P.darker((222, 196, 140), 0.8)), 30)
    line(d, road, rgba((222, 196, 140)), 24)
    for k in range(14):
        x = (k * 97) % (w - 40) + 20
        y = (k * 53) % (h - 60) + 30
        if min(abs(x - px) + abs(y - (h - py)) for px, py in PLOTS) > 70:
            circle(d, x, y, 10, rgba(P.GREEN_DARK))
            circle(d, x - 2, y - 3, 6, rgba(P.darker(P.GREEN_LIGHT, 0.85)))
    save(img, name, w, h)


def plot_tile(name, w, h):
    img = C.canvas(w, h)
    d = ImageDraw.Draw(img)
    d.ellipse([2 * S, h * 0.25 * S, (w - 2) * S, (h - 2) * S], fill=rgba(P.darker((222, 196, 140), 0.9)),
              outline=rgba(P.darker((222, 196, 140), 0.6)), width=S)
    save(img, name, w, h)


def cursor(name, n):
    img = C.canvas(n, n)
    d = ImageDraw.Draw(img)
    circle(d, n / 2, n * 0.38, n * 0.3, rgba(P.GEM_RED), rgba(P.INK), 1)
    poly(d, [(n * 0.3, n * 0.5), (n * 0.7, n * 0.5), (n * 0.5, n * 0.95)], rgba(P.GEM_RED))
    circle(d, n / 2, n * 0.38, n * 0.12, rgba(P.WHITE))
    save(img, name, n, n)


def main():
    img = Image.new("RGBA", (8, 8), (255, 255, 255, 255))
    os.makedirs(os.path.join(C.DATA, "ui", SUB), exist_ok=True)
    img.save(os.path.join(C.DATA, "ui", SUB, "white.png"))
    panel("skill_button", 56, 56, P.PANEL_LIGHT, r=12)
    panel("skill_all", 72, 56, (240, 150, 60), r=12)
    panel("strip_panel", 48, 48, P.PANEL_DARK, r=10, alpha=200)
    panel("banner", 64, 48, P.PURPLE_DARK, r=14, alpha=220)
    panel("banner_boss", 64, 48, P.GEM_RED, r=14)
    panel("bar_bg", 32, 16, P.INK, r=7)
    panel("bar_fill", 32, 16, P.GREEN_LIGHT, r=7)
    panel("bar_hp", 32, 16, P.GEM_RED, r=7)
    panel("bar_time", 32, 16, P.GOLD, r=7)
    badge("buff_attack", 40, P.GEM_RED, lambda d, n: C.glyph_sword(d, n))
    badge("buff_move", 40, P.GREEN_DARK, boot)
    badge("skill_all_icon", 36, P.darker((240, 150, 60), 0.8), bolt)
    badge("marker", 28, P.GOLD, lambda d, n: circle(d, n / 2, n / 2, n * 0.18, rgba(P.INK)))
    badge("flag", 28, P.GEM_RED, lambda d, n: poly(d, [(n * 0.35, n * 0.2), (n * 0.75, n * 0.35),
                                                     (n * 0.35, n * 0.5)], rgba(P.WHITE)))
    crystal("crystal", 64, 80, P.PURPLE_LIGHT)
    crystal("crystal_small", 24, 30, P.lighter(P.PURPLE_LIGHT, 0.3))
    glint("glint", 24)
    map_page("map_page", 720, 360)
    plot_tile("plot", 84, 40)
    cursor("cursor", 32)


if __name__ == "__main__":
    main()
