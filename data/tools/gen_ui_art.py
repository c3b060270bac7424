#!/usr/bin/python3
"""Draws the main screen's menu pictures into data/ui/menu/: panels, buttons, tab icons, currency
icons, fighter faces per costume, building, statue and map pictures, the side-mode stage icons and
the grace-node icons.
Deterministic: no random draws, fixed sizes. Run: /usr/bin/python3 data/tools/gen_ui_art.py
"""
import math
import os
import sys

from PIL import ImageDraw

sys.path.insert(0, os.path.dirname(__file__))
from common import (  # noqa: E402
    P, PARALLEL_STAGE_COLORS, S, canvas, circle, glyph_arrow_up, glyph_bag, glyph_bolt, glyph_clock, glyph_coin, glyph_crown,
    glyph_fist, glyph_gem, glyph_hourglass, glyph_house, glyph_key, glyph_orb, glyph_pig, glyph_pignose,
    glyph_pigtail, glyph_shield, glyph_star, glyph_sword, glyph_target, glyph_trophy, icon, line, panel,
    poly, rgba, rounded, save)

# ---- faces --------------------------------------------------------------------------------
RAIDER_HAIR = [P.GEM_RED, P.GOLD, P.ORB_BLUE, P.GREEN_LIGHT, P.PURPLE_LIGHT, P.PIG_PINK, P.GREEN_DARK,
               P.PURPLE_DARK, P.INK]
HATS = {1: None, 2: P.GEM_RED, 3: P.ORB_BLUE, 4: P.GOLD}


def face(fid, slot):
    n = 96
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    circle(d, n / 2, n / 2, n * 0.48, rgba(P.PANEL_LIGHT))
    if fid < 1000:
        hair = RAIDER_HAIR[(fid - 1) % len(RAIDER_HAIR)]
        skin = P.SKIN_LIGHT if fid % 2 else P.SKIN_DARK
        circle(d, n / 2, n * 0.55, n * 0.32, rgba(skin), rgba(P.INK), 1)
        d.chord([n * 0.18 * S, n * 0.2 * S, n * 0.82 * S, n * 0.7 * S], 180, 360, fill=rgba(hair))
        circle(d, n * 0.4, n * 0.58, n * 0.04, rgba(P.INK))
        circle(d, n * 0.6, n * 0.58, n * 0.04, rgba(P.INK))
        d.arc([n * 0.42 * S, n * 0.62 * S, n * 0.58 * S, n * 0.74 * S], 20, 160, fill=rgba(P.INK), width=S * 2)
    else:
        body = P.PIG_PINK if fid != 1004 else P.SKIN_DARK
        if fid == 1102:
            body = P.PANEL_LIGHT
        circle(d, n * 0.28, n * 0.3, n * 0.11, rgba(P.darker(body, 0.8)))
        circle(d, n * 0.72, n * 0.3, n * 0.11, rgba(P.darker(body, 0.8)))
        circle(d, n / 2, n * 0.56, n * 0.32, rgba(body), rgba(P.INK), 1)
        circle(d, n / 2, n * 0.66, n * 0.12, rgba(P.lighter(body, 0.35)), rgba(P.darker(body, 0.6)), 1)
        circle(d, n * 0.45, n * 0.66, n * 0.03, rgba(P.INK))
        circle(d, n * 0.55, n * 0.66, n * 0.03, rgba(P.INK))
        circle(d, n * 0.38, n * 0.5, n * 0.04, rgba(P.INK))
        circle(d, n * 0.62, n * 0.5, n * 0.04, rgba(P.INK))
    # The leader (1100) always wears its crown, whatever slot the picture is saved under.
    look = 4 if fid == 1100 else slot
    hat = HATS.get(look)
    if hat is not None:
        if look == 4:
            poly(d, [(n * 0.3, n * 0.3), (n * 0.3, n * 0.12), (n * 0.4, n * 0.22), (n * 0.5, n * 0.08),
                     (n * 0.6, n * 0.22), (n * 0.7, n * 0.12), (n * 0.7, n * 0.3)], rgba(hat), rgba(P.INK))
        elif look == 3:
            d.chord([n * 0.2 * S, n * 0.12 * S, n * 0.8 * S, n * 0.6 * S], 180, 360, fill=rgba(hat),
                    outline=rgba(P.INK), width=S)
        else:
            poly(d, [(n * 0.25, n * 0.32), (n * 0.5, n * 0.04), (n * 0.75, n * 0.32)], rgba(hat), rgba(P.INK))
    save(img, "faces", "face_%04d_%02d" % (fid, slot), n, n)


MONSTER_COLOURS = [P.GREEN_LIGHT, P.GREEN_DARK, P.PURPLE_LIGHT, P.PURPLE_DARK]


def monster_face(fid, boss, slot):
    """A monster's round face in its family colour; bosses carry horns."""
    n = 96
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    body = MONSTER_COLOURS[(fid - 2001) % len(MONSTER_COLOURS)]
    circle(d, n / 2, n / 2, n * 0.48, rgba(P.PANEL_DARK))
    if boss:
        poly(d, [(n * 0.24, n * 0.34), (n * 0.16, n * 0.08), (n * 0.38, n * 0.26)], rgba(P.PANEL_LIGHT), rgba(P.INK))
        poly(d, [(n * 0.76, n * 0.34), (n * 0.84, n * 0.08), (n * 0.62, n * 0.26)], rgba(P.PANEL_LIGHT), rgba(P.INK))
    circle(d, n / 2, n * 0.56, n * 0.33, rgba(body), rgba(P.INK), 1)
    circle(d, n * 0.38, n * 0.5, n * 0.08, rgba(P.WHITE))
    circle(d, n * 0.62, n * 0.5, n * 0.08, rgba(P.WHITE))
    circle(d, n * 0.39, n * 0.52, n * 0.04, rgba(P.INK))
    circle(d, n * 0.61, n * 0.52, n * 0.04, rgba(P.INK))
    d.arc([n * 0.38 * S, n * 0.6 * S, n * 0.62 * S, n * 0.76 * S], 200, 340, fill=rgba(P.INK), width=S * 2)
    save(img, "faces", "face_%04d_%02d" % (fid, slot), n, n)


# ---- buildings, statues, maps ----------------------------------------------------------------
BUILDING_COLOURS = [P.GEM_RED, P.ORB_BLUE, P.GREEN_DARK, P.PURPLE_LIGHT, P.GOLD, P.PIG_PINK, P.GREEN_LIGHT,
                    P.PURPLE_DARK, P.SKIN_DARK, P.PIG_PINK]


def building(bid, band):
    n = 96
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    roof = BUILDING_COLOURS[(bid - 1) % len(BUILDING_COLOURS)]
    wall = P.PANEL_LIGHT
    d.ellipse([n * 0.08 * S, n * 0.82 * S, n * 0.92 * S, n * 0.96 * S], fill=rgba(P.GREEN_DARK, 140))
    floors = band + 1
    top = n * (0.55 - 0.15 * band)
    d.rectangle([n * 0.22 * S, top * S, n * 0.78 * S, n * 0.88 * S], fill=rgba(wall), outline=rgba(P.INK), width=S)
    poly(d, [(n * 0.14, top + 2), (n * 0.5, top - n * 0.28), (n * 0.86, top + 2)], rgba(roof), rgba(P.INK))
    for f in range(floors):
        y = n * 0.88 - (f + 1) * (n * 0.88 - top) / floors + n * 0.05
        for x in (0.3, 0.58):
            d.rectangle([n * x * S, y * S, (n * x + n * 0.12) * S, (y + n * 0.1) * S], fill=rgba(P.ORB_BLUE),
                        outline=rgba(P.INK), width=S)
    d.rectangle([n * 0.44 * S, n * 0.74 * S, n * 0.56 * S, n * 0.88 * S], fill=rgba(P.darker(P.GOLD, 0.55)))
    if band == 2:
        poly(d, [(n * 0.5, top - n * 0.28), (n * 0.5, top - n * 0.42), (n * 0.62, top - n * 0.36)], rgba(P.GOLD))
    save(img, "buildings", "building_%02d_%02d" % (bid, band), n, n)


def empty_plot():
    n = 96
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    d.ellipse([n * 0.1 * S, n * 0.6 * S, n * 0.9 * S, n * 0.95 * S], fill=rgba(P.SKIN_DARK), outline=rgba(P.INK),
              width=S)
    line(d, [(n * 0.5, n * 0.72), (n * 0.5, n * 0.3)], rgba(P.darker(P.SKIN_DARK, 0.6)), n * 0.04)
    poly(d, [(n * 0.5, n * 0.3), (n * 0.75, n * 0.38), (n * 0.5, n * 0.46)], rgba(P.GEM_RED))
    save(img, "buildings", "building_00_00", n, n)


def statue(owner):
    n = 96
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    stone = (170, 170, 180)
    d.rectangle([n * 0.25 * S, n * 0.75 * S, n * 0.75 * S, n * 0.9 * S], fill=rgba(P.darker(stone, 0.8)),
                outline=rgba(P.INK), width=S)
    circle(d, n / 2, n * 0.35, n * 0.17, rgba(stone), rgba(P.INK), 1)
    poly(d, [(n * 0.34, n * 0.75), (n * 0.4, n * 0.5), (n * 0.6, n * 0.5), (n * 0.66, n * 0.75)], rgba(stone),
         rgba(P.INK))
    if owner > 1000:
        circle(d, n / 2, n * 0.4, n * 0.06, rgba(P.lighter(stone, 0.3)))
    else:
        d.chord([n * 0.33 * S, n * 0.17 * S, n * 0.67 * S, n * 0.45 * S], 180, 360,
                fill=rgba(RAIDER_HAIR[(owner - 1) % len(RAIDER_HAIR)]))
    save(img, "statues", "statue_%04d" % owner, n, n)


MAP_SKIES = [(150, 200, 240), (240, 200, 150), (120, 160, 120), (90, 80, 130), (200, 220, 240),
             (230, 170, 120), (80, 110, 90), (60, 50, 90), (170, 130, 170), (40, 40, 60)]


def stage(mid):
    w, h = 96, 64
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    sky = MAP_SKIES[(mid - 1) % len(MAP_SKIES)]
    rounded(d, (0, 0, w - 1, h - 1), 8, rgba(sky))
    ground = P.darker(sky, 0.55)
    for i in range(3):
        cx = w * (0.2 + 0.3 * i)
        d.ellipse([(cx - 24) * S, (h * 0.45) * S, (cx + 24) * S, (h * 0.45 + 40) * S], fill=rgba(P.darker(sky, 0.75)))
    d.rounded_rectangle([0, int(h * 0.7 * S), (w - 1) * S, (h - 1) * S], radius=8 * S, fill=rgba(ground))
    save(img, "stages", "spr_stage%02d" % mid, w, h)


def mix(a, b, t):
    return tuple(int(a[i] + (b[i] - a[i]) * t) for i in range(3))


def parallel_stage_icon(mid):
    """A side-mode stage's list icon: its battle's sky, hills and ground seen through a gate ring;
    mid None draws the "xx" icon of the stages beyond the drawn ones (a night gate with a star)."""
    n = 96
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    if mid is None:
        top, bottom, hills, ground, path = (40, 24, 70), (96, 52, 120), (62, 36, 86), (48, 28, 62), (120, 90, 140)
    else:
        top, bottom, hills, ground, path = PARALLEL_STAGE_COLORS[(mid - 1) % len(PARALLEL_STAGE_COLORS)]
    rounded(d, (0, 0, n - 1, n - 1), 12, rgba(P.darker(top, 0.6)))
    inner = canvas(n, n)
    di = ImageDraw.Draw(inner)
    for y in range(int(n * 0.62 * S)):
        di.line([(0, y), (n * S, y)], fill=rgba(mix(top, bottom, y / (n * 0.62 * S))))
    for i in range(3):
        cx = n * (0.15 + 0.35 * i)
        di.ellipse([(cx - 26) * S, n * 0.45 * S, (cx + 26) * S, (n * 0.45 + 44) * S], fill=rgba(hills))
    di.rectangle([0, n * 0.66 * S, n * S, n * S], fill=rgba(ground))
    di.polygon([(n * 0.42 * S, n * 0.66 * S), (n * 0.58 * S, n * 0.66 * S), (n * 0.8 * S, n * S),
                (n * 0.2 * S, n * S)], fill=rgba(path))
    if mid is None:
        pts = [(n / 2 + n * (0.2 if i % 2 == 0 else 0.09) * math.cos(-math.pi / 2 + i * math.pi / 5),
                n * 0.36 + n * (0.2 if i % 2 == 0 else 0.09) * math.sin(-math.pi / 2 + i * math.pi / 5))
               for i in range(10)]
        poly(di, pts, rgba(P.GOLD), rgba(P.darker(P.GOLD, 0.6)))
    mask = canvas(n, n)
    ImageDraw.Draw(mask).ellipse([n * 0.1 * S, n * 0.1 * S, n * 0.9 * S, n * 0.9 * S], fill=(255, 255, 255, 255))
    img.paste(inner, (0, 0), mask)
    d.ellipse([n * 0.1 * S, n * 0.1 * S, n * 0.9 * S, n * 0.9 * S], outline=rgba(P.lighter(path, 0.4)), width=4 * S)
    d.ellipse([n * 0.06 * S, n * 0.06 * S, n * 0.94 * S, n * 0.94 * S], outline=rgba(P.INK), width=S)
    save(img, "parallel", "icon_parallelxx" if mid is None else "icon_parallel%02d" % mid, n, n)


def main():
    # Panels and buttons (nine-slice friendly).
    panel("panel_dark", 48, 48, P.PANEL_DARK)
    panel("panel_light", 48, 48, P.PANEL_LIGHT)
    panel("row", 48, 48, P.lighter(P.PANEL_DARK, 0.12), r=8)
    panel("button_green", 48, 48, P.GREEN_LIGHT, r=10)
    panel("button_orange", 48, 48, (240, 150, 60), r=10)
    panel("button_blue", 48, 48, P.ORB_BLUE, r=10)
    panel("button_pink", 48, 48, P.PIG_PINK, r=10)
    panel("tab", 48, 48, P.darker(P.PANEL_DARK, 0.9), r=10)
    panel("tab_on", 48, 48, P.PURPLE_LIGHT, r=10)
    panel("balloon", 48, 48, (255, 250, 225), r=12)
    panel("gauge_bg", 32, 16, P.INK, r=6)
    panel("gauge_fill", 32, 16, P.GOLD, r=6)
    panel("max_badge", 48, 48, P.GOLD, r=10)
    panel("topbar", 48, 48, P.darker(P.PANEL_DARK, 0.8), r=4)
    # Round buttons.
    icon("close", lambda d, n: (line(d, [(n * 0.3, n * 0.3), (n * 0.7, n * 0.7)], rgba(P.WHITE), n * 0.12),
                                line(d, [(n * 0.7, n * 0.3), (n * 0.3, n * 0.7)], rgba(P.WHITE), n * 0.12)),
         ring=P.GEM_RED, sub="frames")
    icon("info", lambda d, n: (circle(d, n / 2, n * 0.3, n * 0.07, rgba(P.WHITE)),
                               line(d, [(n / 2, n * 0.45), (n / 2, n * 0.75)], rgba(P.WHITE), n * 0.12)),
         ring=P.ORB_BLUE, sub="frames")
    icon("arrow_left", lambda d, n: poly(d, [(n * 0.3, n / 2), (n * 0.65, n * 0.25), (n * 0.65, n * 0.75)],
                                         rgba(P.WHITE)), ring=P.PURPLE_DARK, sub="frames")
    icon("arrow_right", lambda d, n: poly(d, [(n * 0.7, n / 2), (n * 0.35, n * 0.25), (n * 0.35, n * 0.75)],
                                          rgba(P.WHITE)), ring=P.PURPLE_DARK, sub="frames")
    icon("glow", lambda d, n: None, ring=P.lighter(P.GOLD, 0.6), sub="frames")
    icon("step_cover", lambda d, n: (rounded(d, (4, 4, n - 5, n - 5), 10, rgba(P.PANEL_DARK), rgba(P.INK), 1),
                                     rounded(d, (n * 0.36, n * 0.46, n * 0.64, n * 0.7), 3, rgba((150, 150, 160))),
                                     d.arc([n * 0.4 * S, n * 0.3 * S, n * 0.6 * S, n * 0.56 * S], 180, 360,
                                           fill=rgba((150, 150, 160)), width=int(n * 0.05 * S))), 80, sub="frames")
    icon("step_selected", lambda d, n: rounded(d, (2, 2, n - 3, n - 3), 12, None, rgba(P.GOLD), 3), 88, sub="frames")
    # Currency and marks.
    icon("gold", glyph_coin, 48)
    icon("orb", glyph_orb, 48)
    icon("gem", glyph_gem, 48)
    icon("pigtail", glyph_pigtail, 48)
    icon("pignose", glyph_pignose, 48)
    icon("star", glyph_star, 24)
    icon("step", lambda d, n: rounded(d, (2, 4, n - 3, n - 5), 3, rgba(P.WHITE)), 24)
    icon("lvup", glyph_arrow_up, 48)
    icon("hire", lambda d, n: (glyph_coin(d, n), glyph_arrow_up(d, n)), 48)
    # Tab icons.
    icon("tab_defenders", glyph_shield, 64)
    icon("tab_raiders", glyph_sword, 64)
    icon("tab_buildings", glyph_house, 64)
    icon("tab_presents", glyph_pig, 64)
    icon("tab_museum", glyph_trophy, 64)
    icon("tab_store", glyph_bag, 64)
    # Grace icons: the glyph says the stat, the ring the tier.
    rings = [P.PURPLE_DARK, P.ORB_BLUE, P.GREEN_DARK, P.GEM_RED, P.GOLD]
    glyphs = [("attackdamage", glyph_sword), ("criticaldamage", glyph_star), ("attackspeed", glyph_bolt),
              ("criticalprobability", glyph_target), ("buildinggold", glyph_house), ("buildingtime", glyph_hourglass),
              ("dropgold", glyph_coin), ("levelupgold", glyph_arrow_up), ("pigtail", glyph_pigtail),
              ("pigshowinterval", glyph_clock), ("bodyattack2", glyph_fist), ("bodyattack", glyph_fist),
              ("pigland_crown", glyph_crown), ("pigland_key", glyph_key), ("timeslip", glyph_hourglass)]
    table = os.path.join(os.path.dirname(__file__), "..", "table", "GraceOfPigTable.csv")
    names = set()
    with open(table, encoding="utf-8") as f:
        for row in list(f)[3:]:
            cells = row.strip().split(",")
            if len(cells) > 14 and cells[14] not in ("", "none"):
                names.add(cells[14])
    for name in sorted(names):
        tier = 0
        base = name
        if name[-2] == "_" and name[-1].isdigit():
            tier = int(name[-1]) - 1
            base = name[:-2]
        g = next((fn for key, fn in glyphs if base.endswith(key)), glyph_star)
        ring = rings[tier % len(rings)]
        if base.startswith("icon_gop_r_"):
            ring = P.darker(P.GEM_RED, 0.8) if tier == 0 else ring
        if base.startswith("icon_gop_d_"):
            ring = P.darker(P.ORB_BLUE, 0.8) if tier == 0 else ring
        icon(name, g, 64, ring=ring, sub="grace")
    # Faces per costume slot.
    for fid in range(1, 10):
        for slot in range(1, 5):
            face(fid, slot)
    for fid in (1001, 1002, 1003, 1004):
        for slot in range(1, 5):
            face(fid, slot)
    for fid in (1100, 1101, 1102):
        face(fid, 1)
    # Monsters speak in balloons too. A monster's costume slot is the map it walks on (0 in the
    # castle), so each has a face for every slot, and the balloon never asks for a missing one.
    tables = os.path.join(os.path.dirname(__file__), "..", "table")
    with open(os.path.join(tables, "MapTable.csv"), encoding="utf-8") as f:
        maps = [int(r.split(",")[0]) for r in list(f)[3:] if r.split(",")[0].isdigit()]
    with open(os.path.join(tables, "MonsterTable.csv"), encoding="utf-8") as f:
        for row in list(f)[3:]:
            cells = row.strip().split(",")
            if len(cells) > 3 and cells[3].isdigit():
                for slot in [0] + maps:
                    monster_face(int(cells[3]), cells[2] not in ("", "0"), slot)
    empty_plot()
    for bid in range(1, 11):
        for band in range(3):
            building(bid, band)
    for owner in list(range(1, 10)) + [1100]:
        statue(owner)
    for mid in range(1, 11):
        stage(mid)
        parallel_stage_icon(mid)
    parallel_stage_icon(None)


if __name__ == "__main__":
    main()
