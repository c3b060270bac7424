#!/usr/bin/python3
"""Writes the two tutorial cutscenes the tutorial director plays over the battle screen, and their
pictures: a guide figure with a speech balloon (the character group that slides up when a menu tab
opens) and a pointing finger. The scripts' "tuto N" lines set the director's flags; on the flags
where the player has to act the director holds the clock, so the timing below only paces the talk.

    /usr/bin/python3 data/tools/gen_tutorial.py
Outputs: ui/tutorial/*.png, prefab/app/Tutorial_1.prefab.json, prefab/app/Tutorial_2.prefab.json.
Texts are keys of data/text/TextEvent.txt ("Text:<key>").
"""
import json
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(__file__))
from common import DATA, palette as P  # noqa: E402

ROOT = DATA
S = 4  # drawn at four times the size, then reduced, for smooth edges
FPS = 10

# Frame, text key (or None), script (or None). The director's flags and what waits on them:
# tutorial 1: 3 gold 280, 5 tab 1, 6 raider 1 levelled, 7 menu closed, 10 skill used, 12 tab 1,
#             13 raider 2 hired, 14 menu closed; 16 ends it.
# tutorial 2: 2 tab 2, 4 first building built, 5 menu closed, 8 tab 0, 10 defenders levelled,
#             11 menu closed; 13 ends it.
TUTORIAL_1 = [
    (1, "tutorial1_01", None),
    (40, "tutorial1_02", "tuto 1"),
    (70, None, "tuto 3"),
    (71, "tutorial1_03", "tuto 5"),
    (72, "tutorial1_04", None),
    (100, "tutorial1_05", "tuto 10"),
    (101, "tutorial1_07", "tuto 12"),
    (102, "tutorial1_06", None),
    # The last line says what the other tabs wait for (the first boss); it stays long enough to read.
    (165, None, "tuto 16"),
]
TUTORIAL_2 = [
    (1, "tutorial2_03", "tuto 1"),
    (30, "tutorial2_04", "tuto 2"),
    (31, None, "tuto 4"),
    (32, "tutorial2_01", "tuto 7"),
    (60, "tutorial2_02", None),
    (90, "tutorial2_05", "tuto 8"),
    (91, None, "tuto 10"),
    (92, "tutorial2_06", None),
    (120, None, "tuto 13"),
]
GUIDES = {1: ("skeleton/defender_pigking", "cos_1"), 2: ("skeleton/defender_boo", "cos_1")}
# The group rests above the bottom menu; an open tab raises it by half a strip, above the view.
GROUP_REST_Y = 540


def rgba(c, a=255):
    return tuple(c) + (a,)


def save_png(img, name, w, h):
    d = os.path.join(ROOT, "ui", "tutorial")
    os.makedirs(d, exist_ok=True)
    img.resize((w, h), Image.LANCZOS).save(os.path.join(d, name + ".png"), optimize=True)


def draw_finger():
    # A hand pointing up; the tip is at the top centre (the pivot the finger rocks about).
    w, h = 96, 128
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    skin, line = rgba(P.SKIN_LIGHT), rgba(P.INK)

    def rr(box, r, fill):
        d.rounded_rectangle([v * S for v in box], radius=r * S, fill=fill, outline=line, width=3 * S)

    rr((14, 56, 82, 122), 16, skin)  # palm and fist
    for x in (40, 54, 68):  # folded fingers
        rr((x - 2, 58, x + 12, 80), 6, skin)
    rr((36, 2, 56, 74), 10, skin)  # the pointing finger
    d.ellipse([40 * S, 8 * S, 52 * S, 20 * S], fill=rgba(P.lighter(P.SKIN_LIGHT, 0.6)))  # nail
    rr((4, 62, 26, 96), 9, skin)  # thumb
    d.rounded_rectangle([18 * S, 108 * S, 78 * S, 126 * S], radius=6 * S, fill=rgba(P.ORB_BLUE),
                        outline=line, width=3 * S)  # cuff
    save_png(img, "finger", w, h)


def draw_balloon():
    # A light panel with a tail on its left, toward the guide.
    w, h = 560, 180
    img = Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    edge, fill = rgba(P.darker(P.PANEL_LIGHT, 0.55)), rgba(P.PANEL_LIGHT)
    d.polygon([(2 * S, 120 * S), (40 * S, 88 * S), (40 * S, 136 * S)], fill=edge)
    d.rounded_rectangle([26 * S, 4 * S, (w - 4) * S, (h - 4) * S], radius=22 * S, fill=fill, outline=edge,
                        width=4 * S)
    d.polygon([(9 * S, 119 * S), (44 * S, 94 * S), (44 * S, 130 * S)], fill=fill)
    d.rounded_rectangle([36 * S, 12 * S, (w - 14) * S, 40 * S], radius=14 * S,
                        fill=rgba(P.lighter(P.PANEL_LIGHT, 0.5)))
    save_png(img, "balloon", w, h)


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "anchoredPosition": [pos[0], pos[1], 0], "sizeDelta": list(size)}


def obj(name, r, components=None, children=None, active=True):
    o = {"name": name, "rect": r}
    if not active:
        o["active"] = False
    if components:
        o["components"] = components
    if children:
        o["children"] = children
    return o


def image(sprite, raycast=False):
    return {"type": "Image", "fields": {"m_Color": "#FFFFFFFF", "m_bRaycastTarget": raycast,
                                        "m_Sprite": {"asset": sprite}}}


def keys(kind, field, entries, scratch):
    return [dict({"m_nFrameIdx": -1}, **{field: scratch})] + [
        {"m_nFrameIdx": f, field: v} for f, v in entries]


def cutscene(n, timeline):
    R = "Tutorial_%d" % n
    skeleton, skin = GUIDES[n]
    group_path, text_path = R + "/RootCharacter", R + "/RootCharacter/Balloon/Text"
    last = max(f for f, _, _ in timeline)
    # The group stretches over the screen above its lower edge, so moving that edge (its lower-left
    # offset) carries the guide and the balloon, which sit on it.
    group = obj("RootCharacter", {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                  "anchoredPosition": [0, GROUP_REST_Y / 2, 0], "sizeDelta": [0, -GROUP_REST_Y]},
                None, [
                    obj("Guide", rect((-250, 96), (160, 180), (0.5, 0)), [
                        {"type": "SkeletonAnimation", "fields": {"m_strSkeleton": skeleton, "m_strInitialSkin": skin,
                                                                 "m_strAnimationName": "idle"}},
                        {"type": "SkeletonGraphic", "fields": {"m_bRaycastTarget": False}}]),
                    obj("Balloon", rect((84, 100), (540, 174), (0.5, 0)), [image("ui/tutorial/balloon")], [
                        obj("Text", rect((16, -4), (-62, -40), (0, 0), (1, 1)), [
                            {"type": "Text", "fields": {"m_strText": "", "m_nFontSize": 26,
                                                        "m_Color": "#1E1824FF", "m_nAlignment": 3,
                                                        "m_bWrap": True, "m_bRaycastTarget": False}}])])],
                active=False)
    finger = obj("Finger", rect((0, 0), (0, 0)), None, [
        obj("Image", rect((0, 0), (72, 96), (0.5, 0.5), None, (0.5, 1)), [image("ui/tutorial/finger")])],
        active=False)
    tracks = [
        {"m_strName": "guide", "m_TrackType": 2, "m_GO_Target": {"ref": group_path},
         "m_listKey_Active": keys("Active", "m_Active", [(0, False), (1, True)], True)},
        {"m_strName": "line", "m_TrackType": 5, "m_GO_Target": {"ref": text_path},
         "m_listKey_Text": keys("Text", "m_Text", [(0, "")] + [(f, "Text:" + t) for f, t, _ in timeline if t], "")},
        {"m_strName": "script", "m_TrackType": 1, "m_GO_Target": {"ref": R},
         "m_listKey_Script": keys("Script", "m_Script", [(f, s) for f, _, s in timeline if s], "")},
    ]
    root = {"name": R, "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
                                "anchoredPosition": [0, 0, 0], "sizeDelta": [0, 0]},
            "components": [{"type": "HWLEvent", "fields": {
                # The last script ends the tutorial well before the cutscene would run out.
                "m_nTotalFrame": last + 20, "m_nFPS": FPS, "m_listTracks": tracks}}],
            "children": [group, finger]}
    path = os.path.join(ROOT, "prefab", "app", R + ".prefab.json")
    with open(path, "w", encoding="utf-8") as f:
        json.dump(root, f, ensure_ascii=False, indent=1)
        f.write("\n")


if __name__ == "__main__":
    draw_finger()
    draw_balloon()
    cutscene(1, TUTORIAL_1)
    cutscene(2, TUTORIAL_2)
