"""The bless item icons (data/ui/menu/bless/, named by the bless table's ICON column) and the glory
icons (data/ui/menu/glory/Glory_NN, one per glory table row: the character's face in a laurel).
Called by gen_ui_art.py with itself as `a`, after the faces are drawn.
"""
import math
import os

from PIL import Image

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


def _rows(name):
    path = os.path.join(os.path.dirname(__file__), "..", "table", name)
    with open(path, encoding="utf-8") as f:
        lines = [r.rstrip("\n").split(",") for r in f]
    header = lines[2]
    return [dict(zip(header, cells)) for cells in lines[3:] if cells and cells[0].isdigit()]


def bless_icons(a):
    P = a.P
    rings = [P.GEM_RED, P.ORB_BLUE, P.GREEN_DARK, P.PURPLE_DARK, P.GOLD]
    for row in _rows("BlessOfPigTable.csv"):
        glyph = getattr(a, "glyph_" + GLYPHS.get(row["ENUM_TYPE"], "star"))
        ring = rings[int(row["UI_CATEGORY"]) % len(rings)]
        a.icon(row["ICON"], glyph, 64, ring=ring, sub="bless")


def glory_icons(a):
    P = a.P
    n = 64
    for row in _rows("GloryOfPigTable.csv"):
        cid = int(row["CHARACTER"])
        img = a.canvas(n, n)
        d = a.ImageDraw.Draw(img)
        a.circle(d, n / 2, n / 2, n * 0.49, a.rgba(P.darker(P.GOLD, 0.55)))
        a.circle(d, n / 2, n / 2, n * 0.45, a.rgba(P.GOLD))
        # Laurel leaves around the face.
        for k in range(10):
            ang = math.pi * (0.65 + k * 0.17) if k < 5 else math.pi * (0.35 - (k - 5) * 0.17)
            x, y = n / 2 + math.cos(ang) * n * 0.38, n / 2 + math.sin(ang) * n * 0.38
            a.circle(d, x, y, n * 0.06, a.rgba(P.GREEN_DARK))
        face = Image.open(os.path.join(a.OUT, "faces", "face_%04d_01.png" % cid)).convert("RGBA")
        size = int(n * 0.62 * a.S)
        face = face.resize((size, size), Image.LANCZOS)
        img.alpha_composite(face, ((n * a.S - size) // 2, (n * a.S - size) // 2 - a.S * 2))
        a.poly(d, [(n * 0.36, n * 0.88), (n * 0.5, n * 0.78), (n * 0.64, n * 0.88)], a.rgba(P.GEM_RED),
               a.rgba(P.INK))
        a.save(img, "glory", "Glory_%02d" % int(row["ID"]), n, n)


def draw(a):
    bless_icons(a)
    glory_icons(a)
