#!/usr/bin/python3
"""Draws the bless item icons (data/ui/menu/bless/, named by the bless table's ICON column) and the
glory icons (data/ui/menu/glory/Glory_NN, one per glory table row: the character's face in a
laurel, from the faces gen_ui_art.py draws, so it runs after that one).
Run: /usr/bin/python3 data/tools/gen_ui_art_presents.py
"""
import math
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as C  # noqa: E402

# Effect type -> glyph; the ring colour says the category.
GLYPHS = {
    "stat_up": "sword", "orb_up": "orb", "bossfail_bosshpdown": "target", "atk_up_byGop10101": "fist",
    "orb_up_byGop10101": "orb", "buildinggold_up": "house", "adsbufftime_up": "hourglass", "pigtail_up": "pigtail",
    "atk_up_byHighScore": "star", "auto_levelup": "arrow_up", "cp2cd": "target", "orb_up_byHighScore": "orb",
    "buildinggold_up_byHighScore": "house", "pstat_up": "shield", "auto_pigclick": "pig",
    "pigtail_up_byGop10102": "pigtail", "atk_up_byInvaderLevel": "sword", "buff_to_defender": "shield",
    "orb_up_byInvaderLevel": "orb", "gold_up_byInvaderLevel": "coin", "lastweek_InvaderLevel": "clock",
    "statue_level": "crown", "atk_up_byParallelHighScore": "bolt", "gold_up_byParallelHighScore": "coin",
    "pigtail_up_byParallelHighScore": "pigtail", "atk_up_byGloryLevel": "trophy", "atk_up_byLowGlory": "trophy",
    "pigtail_up_byLowGlory": "pigtail",
}


def bless_icons():
    P = C.P
    rings = [P.GEM_RED, P.ORB_BLUE, P.GREEN_DARK, P.PURPLE_DARK, P.GOLD]
    for row in C.table_rows("BlessOfPigTable"):
        glyph = getattr(C, "glyph_" + GLYPHS.get(row["ENUM_TYPE"], "star"))
        ring = rings[int(row["UI_CATEGORY"]) % len(rings)]
        C.icon(row["ICON"], glyph, 64, ring=ring, sub="bless")


def glory_icons():
    P = C.P
    n = 64
    for row in C.table_rows("GloryOfPigTable"):
        cid = int(row["CHARACTER"])
        img = C.canvas(n, n)
        d = ImageDraw.Draw(img)
        C.circle(d, n / 2, n / 2, n * 0.49, C.rgba(P.darker(P.GOLD, 0.55)))
        C.circle(d, n / 2, n / 2, n * 0.45, C.rgba(P.GOLD))
        # Laurel leaves around the face.
        for k in range(10):
            ang = math.pi * (0.65 + k * 0.17) if k < 5 else math.pi * (0.35 - (k - 5) * 0.17)
            x, y = n / 2 + math.cos(ang) * n * 0.38, n / 2 + math.sin(ang) * n * 0.38
            C.circle(d, x, y, n * 0.06, C.rgba(P.GREEN_DARK))
        face = Image.open(os.path.join(C.DATA, "ui", "menu", "faces", "face_%04d_01.png" % cid)).convert("RGBA")
        size = int(n * 0.62 * C.S)
        face = face.resize((size, size), Image.LANCZOS)
        img.alpha_composite(face, ((n * C.S - size) // 2, (n * C.S - size) // 2 - C.S * 2))
        C.poly(d, [(n * 0.36, n * 0.88), (n * 0.5, n * 0.78), (n * 0.64, n * 0.88)], C.rgba(P.GEM_RED),
               C.rgba(P.INK))
        C.save(img, "glory", "Glory_%02d" % int(row["ID"]), n, n)


def main():
    bless_icons()
    glory_icons()


if __name__ == "__main__":
    main()
