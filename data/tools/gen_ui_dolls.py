#!/usr/bin/python3
"""Writes the doll window: its pictures (data/ui/dolls/: a picture per doll face and collection
stage, the pets' faces, stars, the cell frame and mark), its template (data/prefab/ui/dolls/
ToyView.prefab.json) and the scene that holds it alone for the tests
(data/ui_dolls_test/Dolls.scene.json). Laid out at the 720 x 1280 reference like the menus, whose
frames and icons (data/ui/menu/) it shares. Deterministic.
Run: /usr/bin/python3 data/tools/gen_ui_dolls.py
"""
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as C  # noqa: E402
from common import P, at, button, label, rect, ref, rgba, stretch, top, write  # noqa: E402
from common import node as o  # noqa: E402

MENU = "ui/menu/"
OWN = "ui/dolls/"
WHITE, INK, CREAM, SUB = C.WHITE, C.INK, C.CREAM, C.SUB
S = C.S

# ---- pictures -----------------------------------------------------------------------------------
# The doll faces the doll table names (FACE_ID, COSTUME_SLOT_ID), each stage with its ribbon colour.
FACES = {2001: ("pig", P.PIG_PINK), 2002: ("rabbit", (240, 240, 246)), 2003: ("bear", (176, 120, 76)),
         2004: ("cat", (250, 196, 110)), 1101: ("pinky", (255, 120, 180)), 1102: ("kkuri", (150, 96, 50))}
STAGE_COLOURS = [P.GREEN_LIGHT, P.GREEN_DARK, P.ORB_BLUE, P.PURPLE_DARK, P.GOLD, (230, 240, 250), P.GEM_RED,
                 (140, 200, 250), (40, 90, 160), P.PURPLE_LIGHT]
# The pets' colours by kind, as their battle figures wear them (gen_skeletons.py).
PET_COLOURS = {"piglet": P.PIG_PINK, "chick": P.GOLD, "puppy": P.SKIN_DARK, "kitten": P.PANEL_LIGHT,
               "bunny": (244, 244, 250), "owl": P.darker(P.SKIN_DARK), "turtle": P.GREEN_DARK}


def pets():
    """(FACE_ID, kind) of every row of the pet table."""
    return [(int(r["FACE_ID"]), r["CHARACTER_ID"]) for r in C.table_rows("Pet")]


def doll_faces():
    """(face, slot) of every row of the doll table."""
    out = set()
    for r in C.table_rows("Doll"):
        out.add((int(r["FACE_ID"]), int(r["COSTUME_SLOT_ID"])))
    return sorted(out)


def save(img, name, w, h):
    sub, base = name.rsplit("/", 1)
    C.save(img, sub, base, w, h, folder="ui/dolls")


def draw_doll(face, slot):
    kind, colour = FACES.get(face, ("pig", P.PIG_PINK))
    n = 96 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    edge = rgba(P.darker(colour, 0.55))
    cx, cy, r = n / 2, n * 0.56, n * 0.32
    # Ears by kind, behind the head.
    if kind == "rabbit":
        for sx in (-1, 1):
            d.ellipse([cx + sx * r * 0.55 - r * 0.22, cy - r * 2.0, cx + sx * r * 0.55 + r * 0.22, cy - r * 0.5],
                      fill=rgba(colour), outline=edge, width=2 * S)
            d.ellipse([cx + sx * r * 0.55 - r * 0.1, cy - r * 1.8, cx + sx * r * 0.55 + r * 0.1, cy - r * 0.7],
                      fill=rgba(P.PIG_PINK))
    elif kind in ("bear", "pinky"):
        for sx in (-1, 1):
            d.ellipse([cx + sx * r * 0.8 - r * 0.35, cy - r * 1.2, cx + sx * r * 0.8 + r * 0.35, cy - r * 0.5],
                      fill=rgba(colour), outline=edge, width=2 * S)
    elif kind in ("cat", "pig"):
        for sx in (-1, 1):
            d.polygon([(cx + sx * r * 0.95, cy - r * 0.3), (cx + sx * r * 0.75, cy - r * 1.25),
                       (cx + sx * r * 0.2, cy - r * 0.8)], fill=rgba(colour), outline=edge)
    if kind == "kkuri":
        # A chestnut: a pointed cap over a round body.
        d.polygon([(cx - r, cy - r * 0.1), (cx, cy - r * 1.45), (cx + r, cy - r * 0.1)], fill=rgba(P.darker(colour, 0.8)),
                  outline=edge)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=rgba(colour), outline=edge, width=2 * S)
    # Eyes, cheeks and a snout or mouth.
    for sx in (-1, 1):
        d.ellipse([cx + sx * r * 0.38 - 4 * S, cy - r * 0.2 - 4 * S, cx + sx * r * 0.38 + 4 * S, cy - r * 0.2 + 4 * S],
                  fill=rgba(P.INK))
        d.ellipse([cx + sx * r * 0.62 - 6 * S, cy + r * 0.2 - 3 * S, cx + sx * r * 0.62 + 6 * S, cy + r * 0.2 + 3 * S],
                  fill=rgba(P.PIG_PINK, 200))
    if kind in ("pig", "pinky"):
        d.ellipse([cx - r * 0.3, cy + r * 0.05, cx + r * 0.3, cy + r * 0.45], fill=rgba(P.lighter(colour, 0.3)),
                  outline=edge, width=S)
        for sx in (-1, 1):
            d.ellipse([cx + sx * r * 0.12 - 2 * S, cy + r * 0.2 - 3 * S, cx + sx * r * 0.12 + 2 * S,
                       cy + r * 0.2 + 3 * S], fill=rgba(P.INK))
    else:
        d.arc([cx - r * 0.25, cy + r * 0.05, cx + r * 0.25, cy + r * 0.4], 20, 160, fill=rgba(P.INK), width=2 * S)
    # The stage's ribbon.
    ribbon = STAGE_COLOURS[(slot - 1) % len(STAGE_COLOURS)]
    d.polygon([(cx - r * 0.5, cy + r * 0.75), (cx, cy + r * 0.95), (cx - r * 0.5, cy + r * 1.15)], fill=rgba(ribbon),
              outline=rgba(P.darker(ribbon, 0.6)))
    d.polygon([(cx + r * 0.5, cy + r * 0.75), (cx, cy + r * 0.95), (cx + r * 0.5, cy + r * 1.15)], fill=rgba(ribbon),
              outline=rgba(P.darker(ribbon, 0.6)))
    d.ellipse([cx - 5 * S, cy + r * 0.95 - 5 * S, cx + 5 * S, cy + r * 0.95 + 5 * S], fill=rgba(P.darker(ribbon, 0.8)))
    save(img, "toys/toys_%04d_%02d" % (face, slot), 96, 96)


def draw_pet(kind, colour, pid):
    """A pet's whole figure on a clear ground, in the colours of its battle figure. The collection
    tints it black for a pet never owned and grey for one with pieces only, so its outline alone
    must say which pet it is."""
    n = 96 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    # A firm outline, so the light pets stand out from the cream row too.
    edge = rgba(P.darker(colour, 0.45))
    fill, light = rgba(colour), rgba(P.lighter(colour, 0.35))
    cheek = rgba(tuple((a + b) // 2 for a, b in zip(colour, P.PIG_PINK)))  # opaque: no hole in the silhouette
    w = 3 * S

    def oval(cx, cy, rx, ry, f=fill, e=edge):
        d.ellipse([cx - rx, cy - ry, cx + rx, cy + ry], fill=f, outline=e, width=w if e else 0)

    def tri(pts, f=fill):
        d.polygon(pts, fill=f, outline=edge, width=w)

    hx, hy, hr = n * 0.5, n * 0.42, n * 0.25  # the head
    bx, by = n * 0.5, n * 0.74                # the body below it
    # Behind the head and body: ears, tails, wings, the shell.
    if kind == "piglet":
        d.arc([n * 0.74, by - n * 0.12, n * 0.9, by + n * 0.02], 180, 470, fill=edge, width=3 * S)
        for sx in (-1, 1):
            tri([(hx + sx * hr * 0.95, hy - hr * 0.35), (hx + sx * hr * 0.85, hy - hr * 1.2),
                 (hx + sx * hr * 0.3, hy - hr * 0.85)])
    elif kind == "kitten":
        tail = [(n * 0.7, by), (n * 0.86, by - n * 0.12), (n * 0.84, by - n * 0.3)]
        d.line(tail, fill=edge, width=10 * S, joint="curve")
        d.line(tail, fill=fill, width=5 * S, joint="curve")
        for sx in (-1, 1):
            tri([(hx + sx * hr * 1.0, hy - hr * 0.2), (hx + sx * hr * 0.9, hy - hr * 1.35),
                 (hx + sx * hr * 0.25, hy - hr * 0.85)])
    elif kind == "bunny":
        for sx in (-1, 1):
            oval(hx + sx * hr * 0.45, hy - hr * 1.35, hr * 0.24, hr * 0.75)
            oval(hx + sx * hr * 0.45, hy - hr * 1.3, hr * 0.1, hr * 0.55, rgba(P.PIG_PINK), None)
    elif kind == "puppy":
        d.line([(n * 0.68, by - n * 0.02), (n * 0.84, by - n * 0.14)], fill=edge, width=6 * S)
    elif kind == "owl":
        for sx in (-1, 1):
            tri([(hx + sx * hr * 0.95, hy - hr * 0.4), (hx + sx * hr * 0.9, hy - hr * 1.25),
                 (hx + sx * hr * 0.45, hy - hr * 0.8)])
            oval(bx + sx * n * 0.2, by - n * 0.02, n * 0.08, n * 0.15)
    elif kind == "chick":
        for sx in (-1, 0, 1):
            oval(hx + sx * n * 0.05, hy - hr * 1.05, n * 0.03, n * 0.07)
        for sx in (-1, 1):
            oval(bx + sx * n * 0.2, by - n * 0.03, n * 0.07, n * 0.1)
    if kind == "turtle":
        # A low shell with the head peeking out in front and four short legs.
        for lx in (0.28, 0.42, 0.58, 0.72):
            oval(n * lx, n * 0.8, n * 0.06, n * 0.07)
        oval(n * 0.2, n * 0.58, n * 0.15, n * 0.14)
        d.pieslice([n * 0.26, n * 0.36, n * 0.84, n * 0.96], 180, 360, fill=rgba(P.GREEN_LIGHT), outline=edge,
                   width=w)
        d.rectangle([n * 0.26, n * 0.64, n * 0.84, n * 0.72], fill=rgba(P.darker(P.GREEN_LIGHT, 0.8)), outline=edge,
                    width=w)
        for cx in (0.42, 0.55, 0.68):
            oval(n * cx, n * 0.55, n * 0.045, n * 0.045, rgba(P.lighter(P.GREEN_LIGHT, 0.3)), None)
        hx, hy, hr = n * 0.2, n * 0.56, n * 0.15
    else:
        oval(bx, by, n * 0.2, n * 0.17)
        oval(bx, by + n * 0.02, n * 0.11, n * 0.1, light, None)
        for sx in (-1, 1):
            oval(bx + sx * n * 0.1, n * 0.9, n * 0.06, n * 0.04)
        oval(hx, hy, hr, hr * (0.95 if kind != "owl" else 0.9))
    if kind == "puppy":
        for sx in (-1, 1):
            oval(hx + sx * hr * 0.95, hy + hr * 0.05, hr * 0.28, hr * 0.55, rgba(P.darker(colour, 0.8)))
    # The face: eyes, cheeks, and a snout, beak or mouth by kind.
    er = n * (0.05 if kind == "owl" else 0.028)
    for sx in (-1, 1):
        ex = hx + sx * hr * 0.4
        if kind == "owl":
            oval(ex, hy - hr * 0.1, er * 1.5, er * 1.5, rgba(P.WHITE), edge)
        oval(ex, hy - hr * 0.1, er, er, rgba(P.INK), None)
        if kind not in ("owl", "turtle"):
            oval(hx + sx * hr * 0.62, hy + hr * 0.3, n * 0.035, n * 0.02, cheek, None)
    if kind == "piglet":
        oval(hx, hy + hr * 0.35, hr * 0.32, hr * 0.22, light)
        for sx in (-1, 1):
            oval(hx + sx * hr * 0.12, hy + hr * 0.35, n * 0.012, n * 0.02, rgba(P.INK), None)
    elif kind in ("chick", "owl"):
        tri([(hx - hr * 0.15, hy + hr * 0.2), (hx + hr * 0.15, hy + hr * 0.2), (hx, hy + hr * 0.48)],
            rgba(P.GEM_RED if kind == "chick" else P.GOLD))
    elif kind == "puppy":
        oval(hx, hy + hr * 0.3, hr * 0.14, hr * 0.1, rgba(P.INK), None)
    else:
        d.arc([hx - hr * 0.25, hy + hr * 0.1, hx + hr * 0.25, hy + hr * 0.45], 20, 160, fill=rgba(P.INK), width=w)
    save(img, "pets/pet_%04d" % pid, 96, 96)


def draw_star(name, fill, edge):
    n = 32 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    C.glyph_star(d, n, fill)
    save(img, "cells/" + name, 32, 32)


def draw_cell_frame():
    """The cell frame: white, so the grade colour tints it (sliced)."""
    n = 48 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([1 * S, 1 * S, n - 1 * S, n - 1 * S], radius=10 * S, fill=(255, 255, 255, 255))
    d.rounded_rectangle([5 * S, 5 * S, n - 5 * S, n - 5 * S], radius=7 * S, fill=(236, 232, 240, 255))
    save(img, "cells/frame", 48, 48)


def draw_mark():
    """The cell's mark: a white pin, tinted light, dark or red."""
    n = 32 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([2 * S, 2 * S, n - 2 * S, n - 2 * S], fill=(255, 255, 255, 255), outline=(120, 120, 120, 255), width=2 * S)
    d.line([(9 * S, 16 * S), (14 * S, 22 * S), (23 * S, 10 * S)], fill=(90, 90, 90, 255), width=3 * S)
    save(img, "cells/mark", 32, 32)


def draw_lock():
    """The buy-slot sign of a locked equipment cell: a plus on a gem-coloured disc."""
    n = 48 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([4 * S, 4 * S, n - 4 * S, n - 4 * S], fill=rgba(P.GEM_RED, 220), outline=rgba(P.darker(P.GEM_RED)),
              width=2 * S)
    d.rectangle([21 * S, 12 * S, 27 * S, 36 * S], fill=(255, 255, 255, 255))
    d.rectangle([12 * S, 21 * S, 36 * S, 27 * S], fill=(255, 255, 255, 255))
    save(img, "cells/addslot", 48, 48)


def draw_pictures():
    for face, slot in doll_faces():
        draw_doll(face, slot)
    for pid, kind in pets():
        draw_pet(kind, PET_COLOURS.get(kind, P.PIG_PINK), pid)
    draw_star("star_bright", P.GOLD, P.darker(P.GOLD))
    draw_star("star_dark", (200, 200, 200), (120, 120, 120))
    draw_cell_frame()
    draw_mark()
    draw_lock()


# ---- template pieces ----------------------------------------------------------------------------
img = C.img_at


def btn(name, r, target, caption_name=None, caption="", sprite=MENU + "frames/button_blue", size=22, key=False,
        toggle=None, active=True, children=None):
    ch = list(children or [])
    if caption_name:
        ch.append(label(caption_name, stretch(4, 4, 4, 4), caption, size, 4, WHITE, key))
    comps = [img(sprite, WHITE, True), button(target, toggle=toggle)]
    return o(name, r, comps, ch, active=active)


cell = C.doll_cell


def place(node, r):
    node["rect"] = r
    return node


# ---- the window ---------------------------------------------------------------------------------
ROOT = "UI_ToyView"
WIN = ROOT + "/Window"
GRID_X0, GRID_Y0 = -250, 235  # centre of cell 0 in the grid holder


def tab_button(name, x, caption_name, key, holder=""):
    p = WIN + "/Tabs/" + holder + name
    return o(name, at(0.5, 0.5, x, 0, 166, 58), [img(MENU + "frames/tab", WHITE, True),
                                                 button(ROOT, toggle=p + "/ToggleOn")], [
        o("ToggleOn", stretch(), [img(MENU + "frames/tab_on", WHITE, True, ray=False)], active=False),
        label(caption_name, stretch(4, 4, 4, 4), key, 22, 4, WHITE)])


def equip_panel():
    base = WIN + "/EquipMenu"
    inv = base + "/ToyInventory"
    panel = inv + "/CharacterToyContent"
    # The template is the first raider's button; the code lays out the rest in two rows.
    char_button = o("Button_Raiders_1", at(0, 1, 40, -30, 60, 50), [img(MENU + "frames/tab", WHITE, True),
                                                                    button(inv, toggle=inv + "/Button_Raiders_1/ToggleOn")], [
        o("ToggleOn", stretch(), [img(MENU + "frames/tab_on", WHITE, True, ray=False)], active=False),
        o("image_face", stretch(4, 4, 4, 4), [img(MENU + "faces/face_0001_01", ray=False)])])
    stats = []
    for i, n in enumerate(["m_Text_orb", "m_Text_gold", "m_Text_atk", "m_Text_cd", "m_Text_pigtail"]):
        stats.append(label(n[2:], at(0, 1, 170, -164 - 24 * i, 300, 24), "", 17, 3, INK))
    pstats = [label(n[2:], at(0, 1, 80 + 165 * (i % 2), -12 - 24 * (i // 2), 160, 24), "", 16, 3, INK)
              for i, n in enumerate(["m_Text_plevelup", "m_Text_patk", "m_Text_php", "m_Text_phpsteal", "m_Text_pdef",
                                     "m_Text_phpregen"])]
    slot0 = cell("ToySlot_0", panel + "/ToySlot_0", panel, add_slot=True, mark=False)
    place(slot0, at(0, 1, 180, -62, 92, 106))
    pfields = {"m_Image_Face": ref(panel + "/Image_Face", "Image"),
               "m_Text_StoryModeTitle": ref(panel + "/Text_StoryModeTitle", "Text"),
               "m_Text_PararelModeTitle": ref(panel + "/Text_PararelModeTitle", "Text"),
               "m_GO_pstats": ref(panel + "/pstats"), "m_ToySlot": ref(panel + "/ToySlot_0", "QJBattleUI_ToySlot")}
    for n in ["m_Text_orb", "m_Text_gold", "m_Text_atk", "m_Text_cd", "m_Text_pigtail"]:
        pfields[n] = ref(panel + "/" + n[2:], "Text")
    for n in ["m_Text_plevelup", "m_Text_patk", "m_Text_php", "m_Text_phpsteal", "m_Text_pdef", "m_Text_phpregen"]:
        pfields[n] = ref(panel + "/pstats/" + n[2:], "Text")
    character = o("CharacterToyContent", rect((0, 0), (1, 0), (0.5, 0), omin=(10, 4), omax=(-10, 300)),
                  [img(MENU + "frames/panel_light", WHITE, True, ray=False),
                   {"type": "QJBattleUI_CharacterToyContent", "fields": pfields}], [
        o("Image_Face", at(0, 1, 66, -62, 100, 100), [img(MENU + "faces/face_0001_01", ray=False)]),
        label("Text_StoryModeTitle", at(0, 1, 170, -138, 300, 26), "stat_for_storymode", 18, 3, "#5A3A8AFF"),
        *stats,
        label("Text_PararelModeTitle", at(0, 1, 500, -138, 340, 26), "", 16, 3, "#5A3A8AFF"),
        o("pstats", at(0, 1, 500, -152, 340, 80, py=1), [], pstats),
        slot0])
    bar = base + "/ToyInventory/SellMode"
    sell_bar = o("SellMode", rect((0, 0), (1, 0), (0.5, 0), omin=(10, 4), omax=(-10, 80)),
                 [img(MENU + "frames/panel_dark", WHITE, True)], [
        label("Text_SellCount", at(0, 0.5, 150, 12, 280, 30), "", 20, 3, CREAM),
        o("Image_Gem", at(0, 0.5, 30, -16, 30, 30), [img(MENU + "icons/gem", ray=False)]),
        label("Text_SellDS", at(0, 0.5, 150, -16, 200, 30), "", 22, 3, C.GOLDTXT),
        btn("Button_sell_ok", at(1, 0.5, -240, 0, 150, 60), inv, "Text_Ok", "doll_sell", MENU + "frames/button_green",
            key=True),
        btn("Button_sell_cancel", at(1, 0.5, -80, 0, 150, 60), inv, "Text_Cancel", "Cancel", MENU + "frames/button_pink"),
    ], active=False)
    ifields = {"m_Button_Character": ref(inv + "/Button_Raiders_1", "ZBButton"),
               "m_CharacterToyContent": ref(panel, "QJBattleUI_CharacterToyContent"),
               "m_GO_SellMode": ref(bar), "m_Text_SellCount": ref(bar + "/Text_SellCount", "Text"),
               "m_Text_SellDS": ref(bar + "/Text_SellDS", "Text"),
               "m_Button_sell_ok": ref(bar + "/Button_sell_ok", "ZBButton")}
    inventory = o("ToyInventory", stretch(), [{"type": "QJBattleUI_ToyInventory", "fields": ifields}], [
        char_button, character,
        btn("Button_sell", at(1, 0, -76, 34, 124, 48), inv, "Text_Sell", "doll_sell", MENU + "frames/button_orange",
            key=True),
        sell_bar])
    return o("EquipMenu", rect((0, 1), (1, 1), (0.5, 1), omin=(0, -560), omax=(0, -150)), [], [
        label("Text_DescEquip", at(0.5, 1, -70, -148, 420, 40), "TOY_DESC_EQUIP", 16, 3, SUB), inventory])


def evolve_panel():
    base = WIN + "/EvolveMenu"
    ev = base + "/ToyEvolution"

    def slot(name, x, caption_name, key, frame, face, stars):
        p = ev + "/" + name
        return o(name, at(0.5, 1, x, -110, 140, 160), [img(None, "#00000000"), button(ev, extra={"m_ButtonType": 1})], [
            o(frame, stretch(0, 20, 0, 0), [img(OWN + "cells/frame", "#A5A5A5FF", True, ray=False)]),
            o(face, at(0.5, 0.5, 0, 14, 110, 110), [img(OWN + "toys/toys_2001_01", ray=False)], active=False),
            o("Stars", rect((0, 0), (1, 0), (0.5, 0), omin=(4, 22), omax=(-4, 44)), [],
              [o("Star_%d" % i, at(0.5, 0.5, -44 + 22 * i, 0, 22, 22), [img(OWN + "cells/star_bright", ray=False)],
                 active=False) for i in range(5)]),
            label(caption_name, rect((0, 0), (1, 0), (0.5, 0), omin=(0, -6), omax=(0, 20)), key, 18, 4, INK),
        ]), [ref(p + "/Stars/Star_%d" % i, "Image") for i in range(5)]

    host, host_stars = slot("Button_HostDoll", -230, "Text_DollHost", "doll_host", "Image_HostFrame", "Image_Toy", 5)
    mat, mat_stars = slot("Button_MaterialDoll", 230, "Text_DollMaterial", "doll_material", "Image_MaterialFrame",
                          "Image_MaterialFace", 5)
    f = {"m_Image_HostFrame": ref(ev + "/Button_HostDoll/Image_HostFrame", "Image"),
         "m_Image_Toy": ref(ev + "/Button_HostDoll/Image_Toy", "Image"),
         "m_Image_HostStars": host_stars,
         "m_Text_HostName": ref(ev + "/Text_HostName", "Text"), "m_Text_HostPower": ref(ev + "/Text_HostPower", "Text"),
         "m_GO_Line": ref(ev + "/Line"), "m_Text_Line": ref(ev + "/Line/Text_Line", "Text"),
         "m_Text_PowerUpMaterialCount": ref(ev + "/Text_PowerUpMaterialCount", "Text"),
         "m_Image_MaterialFrame": ref(ev + "/Button_MaterialDoll/Image_MaterialFrame", "Image"),
         "m_Image_MaterialFace": ref(ev + "/Button_MaterialDoll/Image_MaterialFace", "Image"),
         "m_Image_MaterialStars": mat_stars,
         "m_Button_HostDoll": ref(ev + "/Button_HostDoll", "ZBButton"),
         "m_Button_MaterialDoll": ref(ev + "/Button_MaterialDoll", "ZBButton"),
         "m_Button_DoEvolve": ref(ev + "/Button_DoEvolve", "ZBButton"),
         "m_Button_KkuriAuto": ref(ev + "/Button_KkuriAuto", "ZBButton"),
         "m_Text_ButtonEvolutionType": ref(ev + "/Button_DoEvolve/Text_Type", "Text"),
         "m_Text_ButtonEvolutionPrice": ref(ev + "/Button_DoEvolve/Text_Price", "Text"),
         "m_Text_DollHost": ref(ev + "/Button_HostDoll/Text_DollHost", "Text"),
         "m_Text_DollMaterial": ref(ev + "/Button_MaterialDoll/Text_DollMaterial", "Text")}
    stat_rows = []
    for i in range(1, 4):
        f["m_Text_HostStat_%d" % i] = ref(ev + "/Stats/Text_HostStat_%d" % i, "Text")
        f["m_Text_HostStatAdd_%d" % i] = ref(ev + "/Stats/Text_HostStatAdd_%d" % i, "Text")
        h = 44 if i == 2 else 24
        y = [-2, -30, -78][i - 1]
        stat_rows.append(label("Text_HostStat_%d" % i, at(0, 1, 150, y - h / 2, 290, h), "", 16, 3, INK))
        stat_rows.append(label("Text_HostStatAdd_%d" % i, at(0, 1, 400, y - h / 2, 200, h), "", 16, 3, "#2E8A3EFF"))
    panel = o("ToyEvolution", stretch(), [img(MENU + "frames/panel_light", WHITE, True, ray=False),
                                          {"type": "QJBattleUI_ToyEvolution", "fields": f}], [
        host, mat,
        o("Image_Arrow", at(0.5, 1, 0, -110, 70, 60), [img(MENU + "frames/arrow_right", ray=False)]),
        label("Text_HostName", at(0.5, 1, 0, -28, 420, 30), "", 22, 4, INK),
        label("Text_HostPower", at(0.5, 1, 0, -56, 200, 24), "", 18, 4, "#80A3F5FF"),
        label("Text_PowerUpMaterialCount", at(0.5, 1, 0, -168, 300, 24), "", 17, 4, "#7A3050FF"),
        o("Stats", at(0.5, 1, 0, -250, 620, 110), [], stat_rows),
        o("Line", at(0.5, 0, -90, 30, 440, 40), [img(None, "#00000018", ray=False)], [
            label("Text_Line", stretch(8, 2, 8, 2), "", 15, 3, "#5A4A78FF")], active=False),
        btn("Button_KkuriAuto", at(1, 0, -110, 96, 190, 56), ev, "Text_KkuriAuto", "evol_kkuriauto",
            MENU + "frames/button_orange", 17, True),
        btn("Button_DoEvolve", at(1, 0, -110, 34, 190, 60), ev, sprite=MENU + "frames/button_green", children=[
            label("Text_Type", rect((0, 0.5), (1, 1), omin=(4, 0), omax=(-4, -2)), "", 18, 4, WHITE),
            o("Image_Gem", at(0, 0.25, 26, 0, 24, 24), [img(MENU + "icons/gem", ray=False)]),
            label("Text_Price", rect((0, 0), (1, 0.5), omin=(40, 2), omax=(-4, 0)), "0", 18, 4, C.GOLDTXT)]),
    ])
    return o("EvolveMenu", rect((0, 1), (1, 1), (0.5, 1), omin=(10, -560), omax=(-10, -192)), [], [
        label("Text_DescEvolve", at(0.5, 1, 0, 22, 600, 34), "TOY_DESC_EVOLVE", 16, 4, SUB), panel],
             active=False)


def grid():
    g = WIN + "/Inventory"
    cell0 = cell("InvenSlot_0", g + "/InvenSlot_0", g)
    place(cell0, at(0.5, 0.5, GRID_X0, GRID_Y0, 92, 106))
    sorts = []
    for i, (n, key) in enumerate([("Text_SortAcquired", "doll_sort_acquired"), ("Text_SortStoryStat", "doll_sort_story"),
                                  ("Text_SortParallelStat", "doll_sort_parallel")]):
        p = g + "/Button_Sort_%d" % i
        sorts.append(o("Button_Sort_%d" % i, at(0, 1, 100 + 170 * i, -22, 160, 42), [img(MENU + "frames/tab", WHITE, True),
                                                                                   button(g, toggle=p + "/ToggleOn")], [
            o("ToggleOn", stretch(), [img(MENU + "frames/tab_on", WHITE, True, ray=False)], active=False),
            label(n, stretch(4, 2, 4, 2), key, 17, 4, WHITE)]))
    f = {"m_InvenSlot": ref(g + "/InvenSlot_0", "QJBattleUI_ToySlot"),
         "m_SortingButtons": [ref(g + "/Button_Sort_%d" % i, "ZBButton") for i in range(3)],
         "m_Balloon": ref(WIN + "/Balloon", "QJBattleUI_ToyBalloon"),
         "m_Button_Prev": ref(g + "/bt_prev", "ZBButton"), "m_Button_Next": ref(g + "/bt_next", "ZBButton"),
         "m_Text_Page": ref(g + "/Text_Page", "Text"),
         "m_Text_SortAcquired": ref(g + "/Button_Sort_0/Text_SortAcquired", "Text"),
         "m_Text_SortStoryStat": ref(g + "/Button_Sort_1/Text_SortStoryStat", "Text"),
         "m_Text_SortParallelStat": ref(g + "/Button_Sort_2/Text_SortParallelStat", "Text"),
         "m_Text_DollCount": ref(g + "/Text_DollCount", "Text")}
    return o("Inventory", rect((0, 0), (1, 0), (0.5, 0), omin=(10, 10), omax=(-10, 700)),
             [img(None, "#FFFFFF14", ray=False), {"type": "QJBattleUI_Inventory", "fields": f}], sorts + [
        label("Text_DollCount", at(1, 1, -70, -22, 130, 36), "", 18, 5, CREAM),
        cell0,
        o("bt_prev", at(0.5, 0, -170, 30, 80, 48), [img(MENU + "frames/arrow_left", WHITE), button(g)]),
        label("Text_Page", at(0.5, 0, 0, 30, 200, 40), "1 / 1", 22, 4, CREAM),
        o("bt_next", at(0.5, 0, 170, 30, 80, 48), [img(MENU + "frames/arrow_right", WHITE), button(g)]),
    ])


def balloon():
    b = WIN + "/Balloon"
    body = b + "/Position/Body"
    f = {"m_RT_Position": ref(b + "/Position"), "m_GO_tail_up": ref(b + "/Position/Tail_up"),
         "m_GO_tail_down": ref(b + "/Position/Tail_down"), "m_RT_Body": ref(body),
         "m_Text_Name": ref(body + "/Text_Name", "Text"),
         "m_Image_Stars": [ref(body + "/Stars/Star_%d" % i, "Image") for i in range(5)],
         "m_Image_Face": ref(body + "/Image_Face", "Image"),
         "m_Button_Equip": ref(body + "/Button_equip", "ZBButton"),
         "m_Text_ButtonEquip": ref(body + "/Button_equip/Text", "Text"),
         "m_Button_Evolve": ref(body + "/Button_evolve", "ZBButton"),
         "m_Text_ButtonEvolve": ref(body + "/Button_evolve/Text", "Text"),
         "m_Button_Sell": ref(body + "/Button_sell", "ZBButton"), "m_Text_Sell": ref(body + "/Button_sell/Text", "Text"),
         "m_Button_Close": ref(body + "/Button_close", "ZBButton"),
         "m_Text_Close": ref(body + "/Button_close/Text", "Text"),
         "m_Button_Change": ref(body + "/Button_change", "ZBButton"),
         "m_Image_ButtonChange": ref(body + "/Button_change", "Image"),
         "m_Text_ButtonChange": ref(body + "/Button_change/Text", "Text"),
         "m_Color_ChangeToPinky": "#FF8CC8FF", "m_Color_ChangeToKKuri": "#B07A40FF",
         "m_Image_BalloonFrames": [ref(body + "/Frame_%d" % i, "Image") for i in range(3)]}
    stats = []
    for i in range(3):
        f["m_Text_Stat_%d" % i] = ref(body + "/Stat_%d/Text" % i, "Text")
        f["m_GO_Stat_%d_dark" % i] = ref(body + "/Stat_%d/Dark" % i)
        stats.append(o("Stat_%d" % i, at(0, 1, 200, -92 - 30 * i, 300, 28), [], [
            label("Text", stretch(), "", 16, 3, INK),
            o("Dark", stretch(-2, -2, -2, -2), [img(None, "#30303090", ray=False)], active=False)]))

    def action(name, x, y, sprite):
        return btn(name, at(0, 0, x, y, 124, 52), ROOT + "/Window/Balloon", "Text", "", sprite, 19)

    body_node = o("Body", at(0.5, 0.5, 0, 170, 420, 270), [], [
        o("Frame_0", stretch(), [img(MENU + "frames/panel_light", "#3DFF00FF", True, ray=False)]),
        o("Frame_1", top(8, 0, 12, 12), [img(None, "#3DFF00FF", ray=False)]),
        o("Frame_2", rect((0, 0), (1, 0), (0.5, 0), omin=(12, 0), omax=(-12, 8)), [img(None, "#3DFF00FF", ray=False)]),
        o("Inner", stretch(6, 6, 6, 6), [img(MENU + "frames/panel_light", WHITE, True)]),
        label("Text_Name", at(0.5, 1, -30, -24, 330, 30), "", 21, 3, INK),
        o("Stars", at(0, 1, 120, -56, 200, 24), [], [
            o("Star_%d" % i, at(0, 0.5, 12 + 24 * i, 0, 22, 22), [img(OWN + "cells/star_bright", ray=False)])
            for i in range(5)]),
        o("Image_Face", at(1, 1, -44, -44, 64, 64), [img(MENU + "faces/face_0001_01", ray=False)], active=False),
        *stats,
        action("Button_equip", 78, 36, MENU + "frames/button_green"),
        action("Button_evolve", 210, 36, MENU + "frames/button_blue"),
        action("Button_sell", 342, 36, MENU + "frames/button_orange"),
        action("Button_change", 342, 94, MENU + "frames/button_blue"),
        o("Button_close", at(1, 1, -18, -18, 40, 40), [img(MENU + "frames/close"), button(ROOT + "/Window/Balloon")],
          [label("Text", at(0.5, 0, 0, -10, 80, 20), "", 12, 4, INK)]),
    ])
    return o("Balloon", stretch(), [{"type": "QJBattleUI_ToyBalloon", "fields": f}], [
        o("Image_Black", stretch(), [img(None, "#00000066"), button(b, extra={"m_ButtonType": 0})]),
        o("Position", at(0.5, 0.5, 0, 0, 10, 10), [], [
            o("Tail_up", at(0.5, 0.5, 0, -50, 30, 24), [img(None, "#ECE2CEFF", ray=False)]),
            o("Tail_down", at(0.5, 0.5, 0, 50, 30, 24), [img(None, "#ECE2CEFF", ray=False)], active=False),
            body_node])], active=False)


def collection_panel():
    base = WIN + "/CollectionMenu"
    col = base + "/ToyCollection"
    desc = col + "/ToyDesc"
    row0 = col + "/ToyContent_0"
    stage_button = o("Button_Dungeon_0", at(0.5, 1, -270, -40, 50, 50), [img(MENU + "frames/tab", WHITE, True),
                                                                         button(col, toggle=col + "/Button_Dungeon_0/ToggleOn")], [
        o("ToggleOn", stretch(), [img(MENU + "frames/tab_on", WHITE, True, ray=False)], active=False),
        o("Image_Icon", stretch(5, 5, 5, 5), [img(None, WHITE, ray=False)]),
        o("Image_Complete", at(1, 1, -8, -8, 20, 20), [img(OWN + "cells/mark", "#7CFF6CFF", ray=False)], active=False)])
    c0 = cell("ToySlot_0", row0 + "/ToySlot_0", row0, mark=False)
    place(c0, at(0, 0.5, 150, -6, 92, 106))
    row = o("ToyContent_0", at(0.5, 1, 0, -260, 680, 180), [img(MENU + "frames/panel_light", WHITE, True, ray=False),
                                                            {"type": "QJBattleUI_ToyCollection_Content", "fields": {
                                                                "m_Text_TypeName": ref(row0 + "/Text_TypeName", "Text"),
                                                                "m_ToySlot": ref(row0 + "/ToySlot_0", "QJBattleUI_ToySlot"),
                                                                "m_ToyDescWindow": ref(desc, "QJBattleUI_ToyDesc")}}], [
        label("Text_TypeName", at(0, 1, 160, -18, 300, 28), "", 19, 3, "#5A3A8AFF"), c0])
    dstats = [label("Text_Stat_%d" % i, at(0.5, 1, 0, -250 - 30 * i, 420, 28), "", 18, 4, INK) for i in range(3)]
    detail = o("ToyDesc", stretch(), [img(None, "#000000A0"), button(desc, extra={"m_ButtonType": 0}),
                                      {"type": "QJBattleUI_ToyDesc", "fields": {
                                          "m_Button_Close": ref(desc + "/Window/Button_Close", "ZBButton"),
                                          "m_Image_Toy": ref(desc + "/Window/Image_Toy", "Image"),
                                          "m_Image_Frame": ref(desc + "/Window/Image_Frame", "Image"),
                                          "m_ToyName": ref(desc + "/Window/Text_Name", "Text"),
                                          "m_Image_Stars": [ref(desc + "/Window/Stars/Star_%d" % i, "Image") for i in range(5)],
                                          "m_Text_Stats": [ref(desc + "/Window/Text_Stat_%d" % i, "Text") for i in range(3)],
                                          "m_Text_ToyLines": ref(desc + "/Window/Text_Lines", "Text")}}], [
        o("Window", at(0.5, 0.5, 0, 0, 500, 460), [img(MENU + "frames/panel_light", WHITE, True)], [
            o("Image_Frame", at(0.5, 1, 0, -100, 150, 150), [img(OWN + "cells/frame", WHITE, True, ray=False)]),
            o("Image_Toy", at(0.5, 1, 0, -100, 130, 130), [img(OWN + "toys/toys_2001_01", ray=False)]),
            label("Text_Name", at(0.5, 1, 0, -196, 440, 30), "", 22, 4, INK),
            o("Stars", at(0.5, 1, 0, -222, 200, 24), [], [
                o("Star_%d" % i, at(0.5, 0.5, -48 + 24 * i, 0, 22, 22), [img(OWN + "cells/star_bright", ray=False)])
                for i in range(5)]),
            *dstats,
            label("Text_Lines", at(0.5, 0, 0, 60, 440, 60), "", 16, 4, "#5A4A78FF"),
            o("Button_Close", at(1, 1, -30, -30, 50, 50), [img(MENU + "frames/close"), button(desc)])])], active=False)
    f = {"m_Button_Dungeon": ref(col + "/Button_Dungeon_0", "ZBButton"),
         "m_Text_DungeonName": ref(col + "/Text_DungeonName", "Text"),
         "m_Text_CollectProgress": ref(col + "/Text_CollectProgress", "Text"),
         "m_GO_Pointer": ref(col + "/Pointer"), "m_Text_BonusTitle": ref(col + "/Bonus/Text_BonusTitle", "Text"),
         "m_Text_CollectionBonus": ref(col + "/Bonus/Text_CollectionBonus", "Text"),
         "m_Text_CollectionBonusProgress": ref(col + "/Bonus/Text_CollectionBonusProgress", "Text"),
         "m_ToyContent": ref(row0, "QJBattleUI_ToyCollection_Content")}
    panel = o("ToyCollection", stretch(), [{"type": "QJBattleUI_ToyCollection", "fields": f}], [
        stage_button,
        o("Pointer", at(0.5, 1, -270, -74, 30, 12), [img(None, C.GOLDTXT, ray=False)]),
        label("Text_DungeonName", at(0.5, 1, -120, -110, 400, 34), "", 24, 3, CREAM),
        label("Text_CollectProgress", at(0.5, 1, 200, -110, 260, 34), "", 20, 5, C.GOLDTXT),
        row,
        o("Bonus", rect((0, 0), (1, 0), (0.5, 0), omin=(10, 10), omax=(-10, 110)), [img(MENU + "frames/panel_dark", WHITE, True)], [
            label("Text_BonusTitle", top(30, 8, 16, 16), "dollcollect_bonustitle", 19, 4, SUB),
            label("Text_CollectionBonus", top(34, 40, 16, 16), "", 22, 4, C.GOLDTXT),
            label("Text_CollectionBonusProgress", top(28, 70, 16, 16), "", 18, 4, CREAM)]),
        detail])
    return o("CollectionMenu", rect((0, 0), (1, 1), omin=(10, 10), omax=(-10, -192)), [], [
        label("Text_DescCollection", top(34, -36, 0, 0), "TOY_DESC_COLLECTION", 16, 4, SUB), panel], active=False)


def pet_panel():
    base = WIN + "/Pet"
    pc = base + "/PetCollection"
    content = pc + "/Scroll_List/Content"
    row = content + "/PetContent_01"
    rf = {"m_Text_PetName": ref(row + "/Text_PetName", "Text"), "m_Image_Face": ref(row + "/Image_Face", "Image"),
          "m_Text_Level": ref(row + "/Text_Level", "Text"), "m_Text_PieceCount": ref(row + "/Gauge/Text_PieceCount", "Text"),
          "m_Image_PieceCountBar": ref(row + "/Gauge/Image_Bar", "Image"),
          "m_Text_Stat": ref(row + "/Text_Stat", "Text"), "m_Text_Stat_2": ref(row + "/Text_Stat_2", "Text"),
          "m_Text_NextLevel_Stat": ref(row + "/Text_NextLevel_Stat", "Text"),
          "m_Button_LevelUp": ref(row + "/Button_LevelUp", "ZBButton"),
          "m_Text_ButtoneLevelUp_DS": ref(row + "/Button_LevelUp/Text_DS", "Text"),
          "m_Button_Summon": ref(row + "/Button_Summon", "ZBButton"),
          "m_Text_ButtoneSummon_DS": ref(row + "/Button_Summon/Text_DS", "Text")}

    def buy(name, caption_key, sprite):
        return btn(name, at(1, 0.5, -90, 0, 160, 84), row, sprite=sprite, children=[
            label("Text_Caption", rect((0, 0.5), (1, 1), omin=(4, 0), omax=(-4, -4)), caption_key, 19, 4, WHITE, True),
            o("Image_Gem", at(0, 0.25, 30, 0, 26, 26), [img(MENU + "icons/gem", ray=False)]),
            label("Text_DS", rect((0, 0), (1, 0.5), omin=(44, 4), omax=(-6, 0)), "", 19, 4, C.GOLDTXT)])

    pet_row = o("PetContent_01", rect(size=(0, 150)), [img(MENU + "frames/panel_light", WHITE, True, ray=False),
                                                     {"type": "QJBattleUI_PetCollection_Content", "fields": rf}], [
        o("Image_Face", at(0, 0.5, 70, 0, 110, 110), [img(OWN + "pets/pet_3001", ray=False)]),
        label("Text_PetName", at(0, 1, 250, -22, 200, 30), "", 21, 3, INK),
        label("Text_Level", at(0, 1, 400, -22, 110, 30), "", 20, 5, "#5A3A8AFF"),
        label("Text_Stat", at(0, 1, 290, -52, 300, 24), "", 16, 3, "#5A4A78FF"),
        label("Text_Stat_2", at(0, 1, 223, -80, 146, 24), "", 15, 3, INK),
        # Beside the stat, up to the buy button with a margin, on up to two lines.
        label("Text_NextLevel_Stat", rect((0, 1), (1, 1), (0, 1), omin=(300, -104), omax=(-178, -60)), "", 13, 3,
              "#2E8A3EFF"),
        o("Gauge", at(0, 0, 330, 28, 360, 28), [img(MENU + "frames/gauge_bg", WHITE, True, ray=False)], [
            o("Image_Bar", stretch(3, 3, 3, 3), [img(MENU + "frames/gauge_fill", WHITE, ray=False, filled=True)]),
            label("Text_PieceCount", stretch(4, 0, 4, 0), "", 16, 4, WHITE)]),
        buy("Button_Summon", "pet_summon", MENU + "frames/button_orange"),
        buy("Button_LevelUp", "pet_levelup", MENU + "frames/button_green"),
    ])
    faces = [{"asset": OWN + "pets/pet_%04d" % pid} for pid, _ in pets()]
    panel = o("PetCollection", stretch(), [{"type": "QJBattleUI_PetCollection", "fields": {
        "m_PetContent": ref(row, "QJBattleUI_PetCollection_Content"), "m_ArrayPetFace": faces}}], [
        o("Scroll_List", stretch(0, 0, 0, 0), [img(None, "#00000030"), {"type": "ScrollView", "fields": {
            "m_Content": {"ref": content}}}], [
            o("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), [{"type": "LayoutGroup", "fields": {
                "m_fSpacing": 8, "m_fPaddingTop": 8, "m_fPaddingBottom": 8, "m_fPaddingLeft": 6, "m_fPaddingRight": 6,
                "m_bControlChildWidth": True, "m_bFitContent": True}}], [pet_row])])])
    return o("Pet", rect((0, 0), (1, 1), omin=(10, 10), omax=(-10, -192)), [], [
        label("Text_DescPet", top(34, -36, 0, 0), "TOY_DESC_PET", 16, 4, SUB), panel], active=False)


def toy_view():
    tabs = o("Tabs", top(62, 76, 16, 16), [], [
        tab_button("Button_EquipMode", -258, "Text_MenuEquip", "TOY_MENU_EQUIP"),
        tab_button("Button_EvolveMode", -86, "Text_MenuEvolve", "TOY_MENU_EVOLVE"),
        tab_button("Button_CollectionMode", 86, "Text_MenuCollection", "TOY_MENU_COLLECTION"),
        o("TabPet", at(0.5, 0.5, 258, 0, 166, 58), [], [place(tab_button("Button_PetMode", 0, "Text_Pet", "TOY_MENU_PET", "TabPet/"),
                                                              stretch())])])
    help_balloon = o("BalloonInfo", stretch(), [img(None, "#000000A0")], [
        o("Panel", at(0.5, 0.5, 0, 100, 600, 420), [img(MENU + "frames/panel_light", WHITE, True)], [
            label("Text_BalloonInfo", stretch(24, 24, 64, 24), "", 20, 0, INK),  # clear of the close button
            o("Button_BalloonClose", at(1, 1, -30, -30, 50, 50), [img(MENU + "frames/close"), button(ROOT)])])],
        active=False)
    window = o("Window", at(0.5, 0.5, 0, 0, 720, 1280), [img(MENU + "frames/panel_dark", WHITE, True)], [
        label("Text_Title", top(64, 8, 24, 150), "TOY_TITLE", 30, 3, CREAM, True),
        o("Button_Help", at(1, 1, -110, -40, 52, 52), [img(MENU + "frames/info"), button(ROOT)]),
        o("Button_Close", at(1, 1, -42, -40, 60, 60), [img(MENU + "frames/close"), button(ROOT)]),
        tabs, equip_panel(), evolve_panel(), collection_panel(), pet_panel(), grid(), balloon(), help_balloon])
    t = WIN + "/Tabs/"
    fields = {"m_Button_Close": ref(WIN + "/Button_Close", "ZBButton"),
              "m_Button_Equip": ref(t + "Button_EquipMode", "ZBButton"),
              "m_Button_Evolve": ref(t + "Button_EvolveMode", "ZBButton"),
              "m_Button_Collection": ref(t + "Button_CollectionMode", "ZBButton"),
              "m_Button_Pet": ref(t + "TabPet/Button_PetMode", "ZBButton"),
              "m_GO_BalloonInfo": ref(WIN + "/BalloonInfo"),
              "m_Button_BalloonClose": ref(WIN + "/BalloonInfo/Panel/Button_BalloonClose", "ZBButton"),
              "m_Text_BalloonInfo": ref(WIN + "/BalloonInfo/Panel/Text_BalloonInfo", "Text"),
              "m_Text_MenuEquip": ref(t + "Button_EquipMode/Text_MenuEquip", "Text"),
              "m_Text_DescEquip": ref(WIN + "/EquipMenu/Text_DescEquip", "Text"),
              "m_Text_MenuEvolve": ref(t + "Button_EvolveMode/Text_MenuEvolve", "Text"),
              "m_Text_DescEvolve": ref(WIN + "/EvolveMenu/Text_DescEvolve", "Text"),
              "m_Text_MenuCollection": ref(t + "Button_CollectionMode/Text_MenuCollection", "Text"),
              "m_Text_DescCollection": ref(WIN + "/CollectionMenu/Text_DescCollection", "Text"),
              "m_Text_Pet": ref(t + "TabPet/Button_PetMode/Text_Pet", "Text"),
              "m_Text_DescPet": ref(WIN + "/Pet/Text_DescPet", "Text"),
              "m_GO_EquipMenu": ref(WIN + "/EquipMenu"),
              "m_ToyInventory": ref(WIN + "/EquipMenu/ToyInventory", "QJBattleUI_ToyInventory"),
              "m_GO_EvolveMenu": ref(WIN + "/EvolveMenu"),
              "m_ToyEvolution": ref(WIN + "/EvolveMenu/ToyEvolution", "QJBattleUI_ToyEvolution"),
              "m_GO_CollectionMenu": ref(WIN + "/CollectionMenu"),
              "m_ToyCollection": ref(WIN + "/CollectionMenu/ToyCollection", "QJBattleUI_ToyCollection"),
              "m_CommonInventory": ref(WIN + "/Inventory", "QJBattleUI_Inventory"),
              "m_GO_TabPet": ref(t + "TabPet"), "m_GO_Pet": ref(WIN + "/Pet"),
              "m_PetCollection": ref(WIN + "/Pet/PetCollection", "QJBattleUI_PetCollection"),
              "m_Spr_BrightStar": {"asset": OWN + "cells/star_bright"},
              "m_Spr_DarkStar": {"asset": OWN + "cells/star_dark"},
              "m_aToySprites": [{"asset": OWN + "toys/toys_%04d_%02d" % fs} for fs in doll_faces()],
              "m_GO_Window": ref(WIN)}
    return o(ROOT, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_ToyView", "fields": fields}], [window])


def test_scene():
    host = {"type": "QJBattleUIHost", "fields": {"m_aShownWindows": [],
                                                 "m_aHiddenWindows": [ref("Canvas/" + ROOT, "QJBattleUI_ToyView")]}}
    return {"name": "Dolls", "objects": [
        o("Canvas", None, [{"type": "Canvas", "fields": {"m_vReferenceResolution": [720, 1280],
                                                          "m_fMatchWidthOrHeight": 0.5}}],
          [o("Background", stretch(), [img(None, "#2A2440FF", ray=False)]), {"include": "prefab/ui/dolls/ToyView"}]),
        o("UIHost", None, [host])]}


def main():
    draw_pictures()
    write("prefab/ui/dolls/ToyView.prefab.json", toy_view())
    write("ui_dolls_test/Dolls.scene.json", test_scene())


if __name__ == "__main__":
    main()
