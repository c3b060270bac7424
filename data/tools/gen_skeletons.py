#!/usr/bin/python3
"""Writes the battle figures: one skeleton model and one unit template per fighter, monster and pet
the shipped tables name, the projectile and effect templates, and their small pictures.

    python3 data/tools/gen_skeletons.py

Outputs (checked in):
    data/skeleton/<prefab>.skeleton.json         slots, skins and animations (engine/skeleton format)
    data/prefab/{raiders,defenders,monsters,pets}/<prefab>.prefab.json   the unit templates
    data/prefab/projectiles/prefab_proj_<type>.prefab.json
    data/prefab/effects/{hit,smoke}.prefab.json
    data/effects/*.png, data/effects/projectiles/*.png
    data/sound/battle/hit_{melee,shot,magic}.wav   the sound a unit's landed hit plays

Figures are built from coloured boxes (the window's stand-in drawing): model units are battle
pixels with the feet at (0, 0), facing left. Every skin shows its own outfit box ("outfit_<n>"), so
a costume changes what the strip shows. The timings below are the ones the battles play; retune
them here and run the script again.
"""

import csv
import json
import math
import os
import random
import struct
import sys
import wave

from PIL import Image, ImageDraw

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from common import DATA, palette  # noqa: E402

# Animation timings in seconds; "Attack" marks the strike inside the swing.
TIMING = {
    "idle": 1.2,
    "walk": 0.6,
    "attack_0": 0.8,
    "attack_event": 0.45,
    "attack_event_ranged": 0.5,
    "hit": 0.3,
    "death": 1.0,
}
RAIDER_SKINS = [0, 1, 2, 3, 4]
MONSTER_SKINS = list(range(0, 11))  # castle (0) and the ten maps of a season
OUTFITS = [palette.GEM_RED, palette.ORB_BLUE, palette.GOLD, palette.GREEN_LIGHT, palette.PURPLE_LIGHT,
           palette.PIG_PINK, palette.GREEN_DARK, palette.PURPLE_DARK, palette.PANEL_LIGHT, palette.SKIN_DARK,
           palette.INK]


def hexc(c, a=255):
    return "#%02X%02X%02X%02X" % (c[0], c[1], c[2], a)


def read_table(name):
    with open(os.path.join(DATA, "table", name + ".csv"), encoding="utf-8") as f:
        rows = list(csv.reader(f))
    header = rows[2]
    return [dict(zip(header, r)) for r in rows[3:] if r]


class Figure:
    """A list of boxes; box coordinates are model units, y up, feet at 0."""

    def __init__(self, scale=1.0):
        self.k = scale
        self.slots = []

    def box(self, name, x, y, w, h, colour, shown=True, alpha=255):
        k = self.k
        self.slots.append({"name": name, "attachment": name if shown else "",
                           "rect": [round(x * k, 1), round(y * k, 1), round(w * k, 1), round(h * k, 1)],
                           "color": hexc(colour, alpha)})

    def face(self, x, y, w, h, skin):
        self.box("slot_face", x, y, w, h, skin)
        self.box("slot_face_attacked", x, y, w, h, palette.lighter(palette.GEM_RED, 0.2), shown=False)
        # Two eyes on the side the figure faces (left).
        self.box("eye_l", x + w * 0.15, y + h * 0.45, w * 0.14, h * 0.2, palette.INK)
        self.box("eye_r", x + w * 0.45, y + h * 0.45, w * 0.14, h * 0.2, palette.INK)

    def outfits(self, x, y, w, h, count):
        for n in range(count):
            self.box("outfit_%d" % n, x, y, w, h, OUTFITS[n % len(OUTFITS)])


def raider_figure(cid, ranged):
    f = Figure(1.0)
    skin = palette.SKIN_LIGHT
    f.box("legs", -12, 0, 24, 14, palette.PANEL_DARK)
    f.outfits(-16, 12, 32, 26, len(RAIDER_SKINS))
    f.face(-15, 38, 30, 28, skin)
    hair = {"allen": palette.GOLD, "rina": palette.GEM_RED, "gordon": palette.SKIN_DARK, "mimi": palette.PURPLE_LIGHT,
            "jin": palette.INK, "cecil": palette.PANEL_LIGHT, "balt": palette.darker(palette.GOLD),
            "lulu": palette.PIG_PINK, "draco": palette.GREEN_DARK}.get(cid, palette.INK)
    f.box("hair", -16, 60, 32, 9, hair)
    weapon = {
        "allen": ("sword", -34, 20, 20, 6, palette.PANEL_LIGHT),
        "gordon": ("axe", -36, 14, 14, 26, palette.darker(palette.PANEL_LIGHT)),
        "balt": ("spear", -48, 26, 40, 4, palette.GOLD),
        "rina": ("bow", -26, 12, 6, 36, palette.SKIN_DARK),
        "mimi": ("staff", -24, 0, 5, 56, palette.PURPLE_DARK),
        "cecil": ("staff", -24, 0, 5, 56, palette.GOLD),
        "lulu": ("orb", -30, 30, 12, 12, palette.ORB_BLUE),
        "jin": ("star", -28, 26, 10, 10, palette.PANEL_LIGHT),
        "draco": ("wing", 10, 28, 22, 26, palette.GREEN_DARK),
    }.get(cid, ("sword", -34, 20, 20, 6, palette.PANEL_LIGHT))
    f.box("weapon_" + weapon[0], *weapon[1:])
    if cid == "gordon":
        f.box("beard", -14, 36, 20, 8, palette.SKIN_DARK)
    if cid in ("mimi", "lulu"):
        f.box("hat", -18, 68, 36, 10, palette.PURPLE_DARK)
    return f


def pig_figure(cid, ranged):
    big = {"pigking": 1.35, "boar": 1.15}.get(cid, 1.0)
    f = Figure(big)
    body = palette.darker(palette.SKIN_DARK) if cid == "boar" else palette.PIG_PINK
    f.box("feet", -14, 0, 28, 8, palette.darker(body))
    f.outfits(-20, 8, 40, 30, len(RAIDER_SKINS))
    f.face(-18, 36, 36, 28, body)
    f.box("snout", -24, 42, 12, 10, palette.lighter(body, 0.3))
    f.box("ear_l", -16, 62, 9, 9, palette.darker(body, 0.85))
    f.box("ear_r", 6, 62, 9, 9, palette.darker(body, 0.85))
    extra = {
        "boo": ("club", -32, 14, 8, 28, palette.SKIN_DARK),
        "tonkichi": ("sling", -30, 26, 10, 14, palette.GREEN_DARK),
        "pigko": ("bow", -30, 12, 6, 36, palette.GOLD),
        "boar": ("tusk", -28, 38, 8, 5, palette.PANEL_LIGHT),
        "pigking": ("crown", -14, 70, 28, 12, palette.GOLD),
        "pig": ("bell", -6, 30, 12, 8, palette.GOLD),
        "pignone": ("tail", 18, 20, 8, 8, palette.darker(body)),
    }.get(cid)
    if extra:
        f.box("tool_" + extra[0], *extra[1:])
    if cid == "pig":
        f.box("slot_ribbon", 4, 66, 16, 10, palette.GEM_RED)
    return f


MONSTER_SHAPES = {
    # name: (body colour, builder)
    "slime": palette.GREEN_LIGHT, "goblin": palette.GREEN_DARK, "bat": palette.PURPLE_DARK,
    "wolf": palette.PANEL_DARK, "mushroom": palette.GEM_RED, "skeleton": palette.PANEL_LIGHT,
    "orc": palette.GREEN_DARK, "ghost": palette.lighter(palette.PURPLE_LIGHT, 0.5), "lizard": palette.GREEN_LIGHT,
    "scorpion": palette.SKIN_DARK, "snowman": palette.WHITE, "mermaid": palette.ORB_BLUE,
    "imp": palette.PURPLE_LIGHT, "darkmage": palette.PURPLE_DARK,
    "kingslime": palette.GREEN_LIGHT, "goblinchief": palette.GREEN_DARK, "vampire": palette.PANEL_DARK,
    "werewolf": palette.SKIN_DARK, "golem": palette.darker(palette.PANEL_LIGHT), "mummy": palette.PANEL_LIGHT,
    "icequeen": palette.lighter(palette.ORB_BLUE, 0.5), "kraken": palette.PURPLE_LIGHT,
    "blackknight": palette.INK, "mawang": palette.GEM_RED, "truemawang": palette.darker(palette.GEM_RED, 0.5),
}


def monster_figure(cid, boss):
    f = Figure(1.0)
    c = MONSTER_SHAPES.get(cid, palette.GREEN_LIGHT)
    acc_y = 50  # where the map's accessory sits
    if cid in ("slime", "kingslime"):
        f.box("body", -26, 0, 52, 26, c)
        f.face(-20, 10, 40, 22, palette.lighter(c, 0.3))
        acc_y = 30
    elif cid == "bat":
        f.box("wing_l", -36, 26, 24, 14, palette.darker(c))
        f.box("wing_r", 12, 26, 24, 14, palette.darker(c))
        f.face(-12, 22, 24, 22, c)
        acc_y = 44
    elif cid in ("wolf", "werewolf"):
        f.box("body", -10, 8, 36, 20, c)
        f.box("legs", -8, 0, 32, 8, palette.darker(c))
        f.face(-26, 18, 22, 20, palette.lighter(c, 0.2))
        f.box("tail", 26, 20, 12, 6, c)
        acc_y = 38
    elif cid == "mushroom":
        f.box("stem", -8, 0, 16, 22, palette.PANEL_LIGHT)
        f.face(-10, 6, 20, 14, palette.PANEL_LIGHT)
        f.box("cap", -24, 22, 48, 18, c)
        acc_y = 40
    elif cid in ("snowman",):
        f.box("ball_low", -20, 0, 40, 30, c)
        f.face(-14, 30, 28, 24, c)
        f.box("nose", -22, 40, 8, 4, palette.GOLD)
        acc_y = 54
    elif cid in ("scorpion",):
        f.box("body", -18, 0, 40, 16, c)
        f.box("claw", -34, 8, 16, 10, palette.darker(c))
        f.box("sting", 16, 16, 8, 24, c)
        f.face(-20, 12, 18, 14, c)
        acc_y = 30
    elif cid in ("mermaid",):
        f.box("tail", -6, 0, 24, 20, palette.GREEN_LIGHT)
        f.box("body", -12, 20, 24, 22, c)
        f.face(-12, 42, 24, 22, palette.SKIN_LIGHT)
        acc_y = 64
    elif cid in ("ghost",):
        f.box("sheet", -18, 10, 36, 40, c, alpha=200)
        f.face(-14, 30, 28, 18, c)
        acc_y = 50
    elif cid in ("kraken",):
        for i in range(4):
            f.box("arm_%d" % i, -34 + i * 18, 0, 10, 26, palette.darker(c))
        f.face(-26, 22, 52, 40, c)
        acc_y = 62
    elif cid in ("golem",):
        f.box("legs", -20, 0, 40, 18, palette.darker(c))
        f.box("body", -28, 18, 56, 34, c)
        f.face(-14, 52, 28, 20, c)
        acc_y = 72
    else:  # walkers: goblins, skeletons, orcs, lizards, imps, mages, knights, the demon lords
        big = cid in ("orc", "goblinchief", "blackknight", "mawang", "truemawang", "vampire", "mummy", "icequeen")
        w = 34 if big else 26
        f.box("legs", -w / 2 + 2, 0, w - 4, 12, palette.darker(c))
        f.box("body", -w / 2, 12, w, 26 if big else 20, c)
        top = 38 if big else 32
        f.face(-w / 2 + 2, top, w - 4, 24, palette.lighter(c, 0.25))
        acc_y = top + 24
        if cid in ("skeleton", "blackknight", "goblinchief", "orc"):
            f.box("weapon_blade", -w / 2 - 16, 16, 16, 5, palette.PANEL_LIGHT)
        if cid in ("darkmage", "imp", "mawang", "truemawang", "icequeen", "vampire"):
            f.box("weapon_staff", -w / 2 - 8, 0, 5, top + 14, palette.PURPLE_DARK if cid != "icequeen" else palette.ORB_BLUE)
        if cid in ("lizard",):
            f.box("tail", w / 2, 6, 18, 6, c)
        if cid in ("vampire", "darkmage", "mawang", "truemawang"):
            f.box("cape", w / 2 - 4, 10, 10, top, palette.GEM_RED if cid == "vampire" else palette.INK)
    # The map's accessory: a band whose colour tells the map (the costume slot).
    f.outfits(-10, acc_y, 20, 5, len(MONSTER_SKINS))
    if boss:
        f.box("crown", -14, acc_y + 5, 28, 10, palette.GOLD)
        f.box("horn_l", -18, acc_y + 2, 5, 12, palette.PANEL_LIGHT)
        f.box("horn_r", 13, acc_y + 2, 5, 12, palette.PANEL_LIGHT)
    return f


def pet_figure(cid):
    f = Figure(0.8)
    c = {"piglet": palette.PIG_PINK, "chick": palette.GOLD, "puppy": palette.SKIN_DARK,
         "kitten": palette.PANEL_LIGHT, "bunny": palette.WHITE, "owl": palette.darker(palette.SKIN_DARK),
         "turtle": palette.GREEN_DARK}.get(cid, palette.PIG_PINK)
    f.box("legs", -10, 0, 20, 6, palette.darker(c))
    f.box("body", -14, 6, 28, 16, c)
    f.face(-12, 20, 24, 20, palette.lighter(c, 0.2))
    ears = {"bunny": (6, 16), "kitten": (6, 6), "puppy": (7, 8), "piglet": (6, 5), "owl": (5, 6)}.get(cid)
    if ears:
        f.box("ear_l", -10, 40, ears[0], ears[1], c)
        f.box("ear_r", 4, 40, ears[0], ears[1], c)
    if cid == "chick":
        f.box("beak", -18, 28, 7, 5, palette.GEM_RED)
    if cid == "turtle":
        f.box("shell", -16, 10, 32, 16, palette.GREEN_LIGHT)
    # The sleep skin shows a night cap; the normal one a collar.
    f.box("outfit_normal", -10, 18, 20, 4, palette.GEM_RED)
    f.box("outfit_sleep", -12, 38, 24, 8, palette.ORB_BLUE)
    return f


def skins_for(f, names, outfit_for):
    """Each skin shows only its own outfit box; the other outfit boxes get no attachment."""
    outfit_slots = [s["name"] for s in f.slots if s["name"].startswith("outfit_")]
    skins = {}
    for name in names:
        mine = outfit_for(name)
        entry = {slot: ([slot] if slot == mine else []) for slot in outfit_slots}
        if any(s["name"] == "slot_face" for s in f.slots):
            entry["slot_face"] = ["face_" + name]
            entry["slot_face_attacked"] = ["face_hurt_" + name]
        if any(s["name"] == "slot_ribbon" for s in f.slots):
            entry["slot_ribbon"] = ["ribbon"]
        skins[name] = entry
    return skins


def animations(ranged, pigking):
    event = TIMING["attack_event_ranged" if ranged else "attack_event"]
    anims = {
        "idle": {"duration": TIMING["idle"]},
        "walk": {"duration": TIMING["walk"]},
        "attack_0": {"duration": TIMING["attack_0"], "events": [{"name": "Attack", "time": event}]},
        "hit": {"duration": TIMING["hit"]},
        "death": {"duration": TIMING["death"]},
    }
    if pigking:
        anims["idle2"] = {"duration": TIMING["idle"] * 1.5}
    return anims


def write_json(path, obj, compact_lists=True):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(obj, indent=1, ensure_ascii=False)
    with open(path, "w", encoding="utf-8", newline="\n") as fh:
        fh.write(text + "\n")


MAGIC = {"fireball", "holylight", "spirit", "dragonbreath", "darkball"}


def hit_sound(projectile):
    if not projectile:
        return "sound/battle/hit_melee"
    return "sound/battle/hit_magic" if projectile in MAGIC else "sound/battle/hit_shot"


def unit_template(prefab, skeleton_path, folder, box, ranged, pig, projectile=""):
    figure_children = []
    if pig:
        figure_children.append({"name": "PigClick", "components": [
            {"type": "ZBButton", "fields": {"m_ClickEventFunction": "OnPigClick"}}]})
    figure = {"name": "Figure", "components": [
        {"type": "SkeletonAnimation", "fields": {"m_strSkeleton": skeleton_path, "m_strAnimationName": "idle",
                                                  "m_fScale": 1.0, "m_nSortingOrder": 10}}],
              "children": figure_children}
    shadow = {"name": "shadow", "components": [
        {"type": "SpriteRenderer", "fields": {"m_Sprite": {"asset": "effects/shadow"}, "m_fPixelsPerUnit": 1,
                                              "m_Color": "#00000060", "m_nSortingOrder": 1}}]}
    return {
        "name": prefab,
        "components": [
            {"type": "QJCharacter", "fields": {
                "m_Transform_Y_with_Shadow": {"ref": prefab + "/Body"},
                "m_Transform_Y_only_Character": {"ref": prefab + "/Body/Figure"},
                "m_ProjectileStartX": 25 if ranged else 20, "m_ProjectileStartY": 30,
                "m_MaterialSkillEffect": "Particles/Additive",
                "m_AudioClip_Attack": {"asset": hit_sound(projectile)}}},
            {"type": "QJBoxCollider2D", "fields": {"m_Offset": [0, box[1] / 2], "m_Size": [box[0], box[1]]}},
        ],
        "children": [{"name": "Body", "children": [shadow, figure]}],
    }


def figure_extent(f):
    xs = [s["rect"][0] for s in f.slots] + [s["rect"][0] + s["rect"][2] for s in f.slots]
    ys = [s["rect"][1] + s["rect"][3] for s in f.slots]
    return [round(max(xs) - min(xs), 1), round(max(ys), 1)]


def write_fighter(kind, prefab, cid, f, skins, ranged, pig=False, pigking=False, projectile=""):
    skel_path = "skeleton/" + prefab
    size = figure_extent(f)
    write_json(os.path.join(DATA, skel_path + ".skeleton.json"),
               {"size": size, "slots": f.slots, "skins": skins, "animations": animations(ranged, pigking)})
    write_json(os.path.join(DATA, "prefab", kind, prefab + ".prefab.json"),
               unit_template(prefab, skel_path, kind, size, ranged, pig, projectile))


def main():
    written = []
    for table, kind in (("RaiderTable", "raiders"), ("DefenderTable", "defenders")):
        for row in read_table(table):
            cid, prefab = row["CHARACTER_ID"], row["PREFAB_NAME"]
            ranged = row["PREFAB_PROJECTILE"] != "none"
            f = raider_figure(cid, ranged) if kind == "raiders" else pig_figure(cid, ranged)
            skins = skins_for(f, ["cos_%d" % n for n in RAIDER_SKINS], lambda s: "outfit_%d" % int(s[4:]))
            write_fighter(kind, prefab, cid, f, skins, ranged, pig=(row["ID"] == "1101"), pigking=(row["ID"] == "1100"),
                          projectile=row["PREFAB_PROJECTILE"] if ranged else "")
            written.append(prefab)
    for row in read_table("MonsterTable"):
        cid, prefab = row["CHARACTER_ID"], row["PREFAB_NAME"]
        f = monster_figure(cid, row["BOSS"] != "0")
        skins = skins_for(f, ["cos_%d" % n for n in MONSTER_SKINS], lambda s: "outfit_%d" % int(s[4:]))
        shot = row["PREFAB_PROJECTILE"] if row["PREFAB_PROJECTILE"] != "none" else ""
        write_fighter("monsters", prefab, cid, f, skins, bool(shot), projectile=shot)
        written.append(prefab)
    for row in read_table("Pet"):
        cid, prefab = row["CHARACTER_ID"], row["PREFAB_NAME"]
        f = pet_figure(cid)
        names = sorted({row["skin_normal"], row["skin_sleep"]})
        skins = skins_for(f, names, lambda s: "outfit_" + s)
        write_fighter("pets", prefab, cid, f, skins, False)
        written.append(prefab)

    # Projectiles: one template per type the tables name; "holylight" is a lightning bolt.
    types = set()
    for table in ("RaiderTable", "DefenderTable", "MonsterTable"):
        for row in read_table(table):
            if row["PREFAB_PROJECTILE"] != "none":
                types.add(row["PREFAB_PROJECTILE"].split("_")[0])
    types.add("doll")
    for t in sorted(types):
        name = "prefab_proj_" + t
        if t == "holylight":
            comp = {"type": "QJProjectile_LightningBolt", "fields": {"m_Color": "#FFF4A0FF",
                                                                     "m_fStartHeight_from": 8, "m_fStartHeight_to": 16}}
            obj = {"name": name, "components": [comp]}
        else:
            obj = {"name": name, "components": [{"type": "QJProjectile_Sprite",
                                                 "fields": {"m_SpriteRenderer": {"ref": name + "/Picture",
                                                                                 "component": "SpriteRenderer"}}}],
                   "children": [{"name": "Picture", "components": [
                       {"type": "SpriteRenderer", "fields": {"m_Sprite": {"asset": "effects/projectiles/" + t},
                                                             "m_nSortingOrder": 50}}]}]}
        write_json(os.path.join(DATA, "prefab", "projectiles", name + ".prefab.json"), obj)
    for name, comp, field, pic in (("hit", "QJEffect_Hit", "m_Sprite_Hit_Add", "effects/hit"),
                                   ("smoke", "QJEffect_Smoke", "m_Sprite_Smoke", "effects/smoke")):
        write_json(os.path.join(DATA, "prefab", "effects", name + ".prefab.json"),
                   {"name": "effect_" + name,
                    "components": [{"type": comp, "fields": {field: {"ref": "effect_" + name + "/Picture",
                                                                     "component": "SpriteRenderer"}}}],
                    "children": [{"name": "Picture", "components": [
                        {"type": "SpriteRenderer", "fields": {"m_Sprite": {"asset": pic}, "m_nSortingOrder": 60}}]}]})
    write_pictures(sorted(types))
    write_sounds()
    print("wrote %d figures, %d projectile types" % (len(written), len(types)))


def write_pictures(types):
    out = os.path.join(DATA, "effects")
    os.makedirs(os.path.join(out, "projectiles"), exist_ok=True)
    img = Image.new("RGBA", (50, 16), (0, 0, 0, 0))
    ImageDraw.Draw(img).ellipse([0, 0, 49, 15], fill=(255, 255, 255, 255))
    img.save(os.path.join(out, "shadow.png"))
    img = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(32, 0), (40, 24), (64, 32), (40, 40), (32, 64), (24, 40), (0, 32), (24, 24)], fill=(255, 255, 255, 255))
    img.save(os.path.join(out, "hit.png"))
    img = Image.new("RGBA", (64, 64), (0, 0, 0, 0))
    ImageDraw.Draw(img).ellipse([4, 12, 60, 52], fill=(255, 255, 255, 255))
    img.save(os.path.join(out, "smoke.png"))
    colours = {"arrow": palette.SKIN_DARK, "shuriken": palette.PANEL_LIGHT, "fireball": palette.GEM_RED,
               "dragonbreath": palette.GOLD, "spirit": palette.ORB_BLUE, "acorn": palette.SKIN_DARK,
               "darkball": palette.PURPLE_DARK, "doll": palette.PIG_PINK}
    for t in types:
        if t == "holylight":
            continue
        img = Image.new("RGBA", (48, 48), (0, 0, 0, 0))
        d = ImageDraw.Draw(img)
        c = colours.get(t, palette.GOLD) + (255,)
        if t == "arrow":
            d.rectangle([4, 22, 40, 26], fill=c)
            d.polygon([(48, 24), (38, 16), (38, 32)], fill=palette.PANEL_LIGHT + (255,))
        elif t == "shuriken":
            d.polygon([(24, 0), (30, 18), (48, 24), (30, 30), (24, 48), (18, 30), (0, 24), (18, 18)], fill=c)
        else:
            d.ellipse([8, 8, 40, 40], fill=c, outline=palette.INK + (255,))
        img.save(os.path.join(out, "projectiles", t + ".png"))


def write_sounds():
    """Three short, quiet hit sounds: a thud, a snap and a chime, 22.05 kHz mono 16-bit."""
    out = os.path.join(DATA, "sound", "battle")
    os.makedirs(out, exist_ok=True)
    rnd = random.Random(7)
    rate = 22050

    def write(name, seconds, sample):
        n = int(rate * seconds)
        with wave.open(os.path.join(out, name + ".wav"), "wb") as w:
            w.setnchannels(1)
            w.setsampwidth(2)
            w.setframerate(rate)
            frames = b"".join(struct.pack("<h", int(max(-1.0, min(1.0, sample(i / rate, i / n))) * 9000))
                              for i in range(n))
            w.writeframes(frames)

    write("hit_melee", 0.12, lambda t, k: (rnd.uniform(-1, 1) * 0.6 + math.sin(2 * math.pi * 110 * t)) * (1 - k) ** 3)
    write("hit_shot", 0.08, lambda t, k: math.sin(2 * math.pi * (900 - 600 * k) * t) * (1 - k) ** 2)
    write("hit_magic", 0.25, lambda t, k: (math.sin(2 * math.pi * 660 * t) + 0.5 * math.sin(2 * math.pi * 990 * t))
          * 0.6 * (1 - k) ** 2)


if __name__ == "__main__":
    main()
