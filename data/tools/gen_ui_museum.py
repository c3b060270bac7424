#!/usr/bin/python3
"""Writes the museum and the settings panel's small windows: their pictures (the story-book covers
under data/StoryBook/, the seals under data/SEAL/, the tutorial pages under data/Tutorial/ and
the rows' marks under data/ui/windows/museum/), their templates (data/prefab/ui/windows/) and the
scene that holds them with the bottom menu and the shared panels for the tests
(data/ui_museum_test/Museum.scene.json). Laid out at the 720 x 1280 reference like the menus.
Deterministic.
Run: /usr/bin/python3 data/tools/gen_ui_museum.py
"""
import math
import os
import sys

from PIL import Image, ImageDraw, ImageFont

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as C  # noqa: E402
from common import P, at, button, label, rect, ref, rgba, stretch, top, write  # noqa: E402
from common import node as o  # noqa: E402

MENU = "ui/menu/"
OWN = "ui/windows/"
WHITE, INK, CREAM, SUB = C.WHITE, C.INK, C.CREAM, C.SUB
S = C.S
INK_SOFT = "#5A4A78FF"


def table(name):
    """The rows of a design table as dictionaries (the generated CSV: count line, types, header)."""
    with open(os.path.join(C.DATA, "table", name + ".csv"), encoding="utf-8") as f:
        lines = f.read().splitlines()
    head = lines[2].split(",")
    return [dict(zip(head, line.split(","))) for line in lines[3:] if line]


STORY = table("StoryBookTable")
SEALS = table("SealBookTable")
EVENTS = table("EventTable")
PAGES_PER_BOOK = 4


# ---- pictures ---------------------------------------------------------------------------------
def save_at(img, folder, name, w, h):
    d = os.path.join(C.DATA, folder)
    os.makedirs(d, exist_ok=True)
    img = img.resize((w, h), Image.LANCZOS)
    img = img.quantize(colors=128, method=Image.FASTOCTREE).convert("RGBA")
    img.save(os.path.join(d, name + ".png"), optimize=True)


def save_own(img, name, w, h):
    C.save(img, "museum", name, w, h, folder="ui/windows")


def star(d, cx, cy, r, fill):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    d.polygon(pts, fill=fill)


def draw_cover(cid, colour):
    """A book cover: cloth of the character's colour, gilt frame and corners, the face in a medal."""
    w, h = 480 * S, 360 * S
    img = Image.new("RGBA", (w, h), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=18 * S, fill=rgba(P.darker(colour, 0.45)))
    d.rounded_rectangle([8 * S, 6 * S, w - 8 * S, h - 8 * S], radius=14 * S, fill=rgba(colour))
    # Cloth weave.
    for y in range(14 * S, h - 14 * S, 6 * S):
        d.line([(12 * S, y), (w - 12 * S, y)], fill=rgba(P.darker(colour, 0.9), 90), width=S)
    gilt = rgba(P.GOLD)
    d.rounded_rectangle([26 * S, 24 * S, w - 26 * S, h - 26 * S], radius=10 * S, outline=gilt, width=4 * S)
    d.rounded_rectangle([36 * S, 34 * S, w - 36 * S, h - 36 * S], radius=8 * S, outline=rgba(P.GOLD, 150), width=2 * S)
    for cx, cy in [(40, 38), (440, 38), (40, 322), (440, 322)]:
        star(d, cx * S, cy * S, 14 * S, gilt)
    # The spine's shadow on the left.
    d.rectangle([8 * S, 6 * S, 20 * S, h - 8 * S], fill=rgba(P.darker(colour, 0.6), 200))
    # The medal and the face.
    cx, cy, r = w // 2, h // 2 - 6 * S, 104 * S
    d.ellipse([cx - r - 8 * S, cy - r - 8 * S, cx + r + 8 * S, cy + r + 8 * S], fill=rgba(P.darker(P.GOLD, 0.6)))
    d.ellipse([cx - r - 4 * S, cy - r - 4 * S, cx + r + 4 * S, cy + r + 4 * S], fill=gilt)
    d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=rgba(P.PANEL_LIGHT))
    face_file = os.path.join(C.DATA, "ui", "menu", "faces", "face_%04d_01.png" % cid)
    if os.path.exists(face_file):
        face = Image.open(face_file).convert("RGBA").resize((2 * r - 24 * S, 2 * r - 24 * S), Image.LANCZOS)
        mask = Image.new("L", face.size, 0)
        ImageDraw.Draw(mask).ellipse([0, 0, face.size[0] - 1, face.size[1] - 1], fill=255)
        img.paste(face, (cx - face.size[0] // 2, cy - face.size[1] // 2), Image.composite(face, Image.new(
            "RGBA", face.size, (0, 0, 0, 0)), mask))
    # A ribbon under the medal.
    d.polygon([(cx - 150 * S, cy + 96 * S), (cx + 150 * S, cy + 96 * S), (cx + 130 * S, cy + 128 * S),
               (cx + 150 * S, cy + 150 * S), (cx - 150 * S, cy + 150 * S), (cx - 130 * S, cy + 128 * S)],
              fill=rgba(P.GEM_RED))
    d.line([(cx - 120 * S, cy + 106 * S), (cx + 120 * S, cy + 106 * S)], fill=rgba(P.lighter(P.GEM_RED, 0.4)), width=2 * S)
    save_at(img, "StoryBook", "story_%04d" % cid, 480, 360)


COVER_COLOURS = [P.PURPLE_DARK, P.GREEN_DARK, (40, 80, 150), (150, 60, 50), (120, 80, 40), (60, 110, 120),
                 (140, 60, 110), (80, 80, 80), (40, 100, 70)]


def draw_covers():
    books = sorted({int(r["CHARACTER_ID"]) for r in STORY if r["PICTURE_NAME"] != "none"})
    for i, cid in enumerate(books):
        draw_cover(cid, COVER_COLOURS[i % len(COVER_COLOURS)])


SEAL_GLYPHS = [C.glyph_pig, C.glyph_crown, C.glyph_sword, C.glyph_shield, C.glyph_star, C.glyph_trophy,
               C.glyph_house, C.glyph_target, C.glyph_gem]
SEAL_COLOURS = [P.PIG_PINK, P.GOLD, P.ORB_BLUE, P.GREEN_LIGHT, P.PURPLE_LIGHT, P.GEM_RED]


def draw_seal(n, name):
    """A seal: a scalloped sticker of its colour with a glyph and a ring of dots."""
    size = 256 * S
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    colour = SEAL_COLOURS[n % len(SEAL_COLOURS)]
    c = size / 2
    pts = []
    for i in range(48):
        a = i * 2 * math.pi / 48
        r = (118 if i % 2 == 0 else 108) * S
        pts.append((c + r * math.cos(a), c + r * math.sin(a)))
    d.polygon(pts, fill=rgba(P.darker(colour, 0.55)))
    d.ellipse([c - 104 * S, c - 104 * S, c + 104 * S, c + 104 * S], fill=rgba(colour))
    d.ellipse([c - 86 * S, c - 86 * S, c + 86 * S, c + 86 * S], fill=rgba(P.lighter(colour, 0.55)))
    for i in range(24):
        a = i * 2 * math.pi / 24
        x, y = c + 95 * S * math.cos(a), c + 95 * S * math.sin(a)
        d.ellipse([x - 3 * S, y - 3 * S, x + 3 * S, y + 3 * S], fill=rgba(P.WHITE, 220))
    g = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    SEAL_GLYPHS[n % len(SEAL_GLYPHS)](ImageDraw.Draw(g), 256)
    g = g.resize((size * 9 // 16, size * 9 // 16), Image.LANCZOS)
    img.alpha_composite(g, ((size - g.size[0]) // 2, (size - g.size[1]) // 2))
    # A shine across the top.
    shine = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    ImageDraw.Draw(shine).ellipse([c - 70 * S, c - 96 * S, c + 40 * S, c - 40 * S], fill=(255, 255, 255, 70))
    img.alpha_composite(shine)
    save_at(img, "SEAL", name, 256, 256)


def draw_seals():
    for i, r in enumerate(SEALS):
        if r["PICTURE_NAME"] != "none":
            draw_seal(i, r["PICTURE_NAME"])


def phone(d, x, y, w, h):
    """A phone outline with its screen; returns the screen box."""
    d.rounded_rectangle([x, y, x + w, y + h], radius=28 * S, fill=rgba(P.INK))
    box = (x + 14 * S, y + 40 * S, x + w - 14 * S, y + h - 40 * S)
    d.rectangle(box, fill=rgba(P.PANEL_DARK))
    return box


def hand(d, x, y):
    """A tapping finger with its ripple."""
    for r, a in [(34, 90), (22, 160)]:
        d.ellipse([x - r * S, y - r * S, x + r * S, y + r * S], outline=(255, 255, 255, a), width=4 * S)
    d.rounded_rectangle([x - 12 * S, y, x + 12 * S, y + 70 * S], radius=12 * S, fill=rgba(P.SKIN_LIGHT),
                        outline=rgba(P.SKIN_DARK), width=2 * S)
    d.rounded_rectangle([x - 26 * S, y + 44 * S, x + 30 * S, y + 120 * S], radius=20 * S, fill=rgba(P.SKIN_LIGHT),
                        outline=rgba(P.SKIN_DARK), width=2 * S)


def arrow(d, x0, y0, x1, y1, colour=P.GOLD):
    d.line([(x0, y0), (x1, y1)], fill=rgba(colour), width=10 * S)
    a = math.atan2(y1 - y0, x1 - x0)
    tip = [(x1 + 8 * S * math.cos(a), y1 + 8 * S * math.sin(a)),
           (x1 - 30 * S * math.cos(a - 0.5), y1 - 30 * S * math.sin(a - 0.5)),
           (x1 - 30 * S * math.cos(a + 0.5), y1 - 30 * S * math.sin(a + 0.5))]
    d.polygon(tip, fill=rgba(colour))


def glyph_at(img, glyph, cx, cy, n):
    g = Image.new("RGBA", (n * S, n * S), (0, 0, 0, 0))
    glyph(ImageDraw.Draw(g), n)
    img.alpha_composite(g, (int(cx - n * S / 2), int(cy - n * S / 2)))


# The fonts the game draws its texts with (Debian's fonts-noto-cjk, installed by scripts/setup):
# face 0 of each collection is the Japanese one. The plain layout keeps the pictures the same
# whatever text-shaping library the machine has.
FONT_DIR = "/usr/share/fonts/opentype/noto/"


def font(px, bold=False):
    path = FONT_DIR + ("NotoSansCJK-Bold.ttc" if bold else "NotoSansCJK-Regular.ttc")
    if not os.path.isfile(path):
        sys.exit(f"gen_ui_museum: {path} is missing (install fonts-noto-cjk): the tutorial pages need it")
    return ImageFont.truetype(path, px * S, index=0, layout_engine=ImageFont.Layout.BASIC)


def caption(d, cx, cy, text, px, colour=P.WHITE, bold=False, outline=P.INK):
    """Centred lines of text around (cx, cy), outlined so they read on any strip."""
    f = font(px, bold)
    lines = text.split("\n")
    step = px * S * 1.35
    for i, line in enumerate(lines):
        y = cy + (i - (len(lines) - 1) / 2) * step
        d.text((cx, y), line, font=f, fill=rgba(colour), anchor="mm", stroke_width=(3 if outline else 0) * S,
               stroke_fill=rgba(outline) if outline else None)


# Each page: its title and what it says under the phone.
TUTORIAL_TEXTS = [
    ("三つの戦い", "三つの戦いは、見ていない間も\n休まず進みます"),
    ("ゴールドをためる", "探検隊がモンスターをたおすと\nゴールドがたまります"),
    ("レベルアップ", "下のメニューで仲間を雇って\nゴールドでレベルを上げよう"),
    ("タイムスリップ", "ステージ1からやり直して\n豚のしっぽで永久に強くなろう"),
    ("博物館", "物語とシールを集めて\nジェムをもらおう"),
]


def draw_tutorial(page):
    """How to play, a page each: the three strips, gold from the dungeon, levelling up, the time
    slip, the museum; a title above the phone and a short caption under it."""
    w, h = 600 * S, 800 * S
    img = Image.new("RGBA", (w, h), rgba(P.lighter(P.PANEL_DARK, 0.12)))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, w - 1, h - 1], radius=24 * S, outline=rgba(P.GOLD), width=6 * S)
    title, text = TUTORIAL_TEXTS[page]
    caption(d, w / 2, 58 * S, title, 40, P.GOLD, bold=True)
    sx0, sy0, sx1, sy1 = phone(d, 150 * S, 108 * S, 300 * S, 480 * S)
    sh = (sy1 - sy0) / 3
    strips = [(92, 127, 168), (78, 107, 74), (122, 106, 78)]
    for i, col in enumerate(strips):
        d.rectangle([sx0, sy0 + i * sh, sx1, sy0 + (i + 1) * sh - 2 * S], fill=rgba(col))
    cx = (sx0 + sx1) / 2
    if page == 0:
        # The three fights, each with its glyph and what it is: the castle, the dungeon, the buildings.
        for i, (glyph, name) in enumerate([(C.glyph_shield, "お城を守る"), (C.glyph_sword, "ダンジョンを進む"),
                                           (C.glyph_house, "建物でかせぐ")]):
            glyph_at(img, glyph, cx, sy0 + sh * (i + 0.5) - 18 * S, 56)
            caption(d, cx, sy0 + sh * (i + 0.5) + 34 * S, name, 22)
        for i in range(3):
            y = sy0 + sh * (i + 0.5)
            arrow(d, 90 * S, y, sx0 - 14 * S, y, P.lighter(P.GOLD, 0.3))
    elif page == 1:
        # The dungeon's coins fly up to the gold counter at the top of the screen.
        d.rounded_rectangle([sx0 + 16 * S, sy0 + 12 * S, sx1 - 16 * S, sy0 + 52 * S], radius=10 * S,
                            fill=rgba(P.INK))
        glyph_at(img, C.glyph_coin, sx0 + 40 * S, sy0 + 32 * S, 30)
        caption(d, cx + 14 * S, sy0 + 32 * S, "ゴールド", 20, P.GOLD, outline=None)
        for k in range(5):
            glyph_at(img, C.glyph_coin, cx - 60 * S + k * 30 * S, sy0 + sh * 1.5 - k * 22 * S, 36)
        arrow(d, cx + 100 * S, sy0 + sh * 1.5, cx + 100 * S, sy0 + 70 * S)
    elif page == 2:
        # The bottom menu levels up: an arrow up over a fighter row.
        d.rectangle([sx0, sy1 - 90 * S, sx1, sy1], fill=rgba(P.PANEL_LIGHT))
        for k in range(3):
            d.rounded_rectangle([sx0 + 10 * S, sy1 - 84 * S + k * 28 * S, sx1 - 10 * S, sy1 - 62 * S + k * 28 * S],
                                radius=6 * S, fill=rgba(P.lighter(P.PURPLE_LIGHT, 0.3)))
        glyph_at(img, C.glyph_arrow_up, sx1 - 40 * S, sy1 - 130 * S, 64)
        caption(d, cx - 30 * S, sy1 - 130 * S, "Lv.UP", 26, P.GREEN_LIGHT, bold=True)
        hand(d, sx1 - 40 * S, sy1 - 60 * S)
    elif page == 3:
        # The time slip: an hourglass turns the stage back and brings pig tails.
        glyph_at(img, C.glyph_hourglass, cx, sy0 + sh * 1.5, 120)
        d.arc([cx - 110 * S, sy0 + sh * 0.6, cx + 110 * S, sy0 + sh * 2.4], 200, 340, fill=rgba(P.GOLD), width=8 * S)
        glyph_at(img, C.glyph_pigtail, cx + 90 * S, sy0 + sh * 0.5, 56)
        caption(d, cx, sy0 + sh * 2.6, "ステージ1へ", 24)
    else:
        # The museum: a book and a seal to collect.
        glyph_at(img, C.glyph_star, cx - 50 * S, sy0 + sh * 1.0, 80)
        d.rounded_rectangle([cx - 20 * S, sy0 + sh * 1.3, cx + 100 * S, sy0 + sh * 2.3], radius=10 * S,
                            fill=rgba(P.PURPLE_DARK), outline=rgba(P.GOLD), width=4 * S)
        glyph_at(img, C.glyph_gem, cx + 40 * S, sy0 + sh * 1.8, 56)
    caption(d, w / 2, 655 * S, text, 28)
    # Page dots.
    for k in range(5):
        x = w / 2 + (k - 2) * 34 * S
        r = 9 * S if k == page else 6 * S
        d.ellipse([x - r, 752 * S - r, x + r, 752 * S + r], fill=rgba(P.GOLD if k == page else P.PANEL_LIGHT))
    save_at(img, "Tutorial", "Tutorial_%d" % page, 600, 800)


def draw_paper():
    """A story page button: a cream leaf with a folded corner and lines of text."""
    n = 64 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(8 * S, 4 * S), (44 * S, 4 * S), (56 * S, 16 * S), (56 * S, 60 * S), (8 * S, 60 * S)],
              fill=rgba(P.PANEL_LIGHT), outline=rgba(P.darker(P.PANEL_LIGHT, 0.6)))
    d.polygon([(44 * S, 4 * S), (44 * S, 16 * S), (56 * S, 16 * S)], fill=rgba(P.darker(P.PANEL_LIGHT, 0.8)))
    for y in (24, 32, 40, 48):
        d.line([(15 * S, y * S), (49 * S, y * S)], fill=rgba(P.darker(P.PANEL_LIGHT, 0.55)), width=2 * S)
    save_own(img, "paper", 64, 64)


def draw_page_corner():
    """The reader's page corners: a turned-up corner, left and right."""
    n = 96 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.polygon([(n, 0), (n, n), (0, n)], fill=rgba(P.darker(P.PANEL_LIGHT, 0.75)))
    d.polygon([(n, 0), (0, n), (n * 0.25, n * 0.25)], fill=rgba(P.lighter(P.PANEL_LIGHT, 0.4)),
              outline=rgba(P.darker(P.PANEL_LIGHT, 0.55)))
    save_own(img, "corner_right", 96, 96)
    save_own(img.transpose(Image.FLIP_LEFT_RIGHT), "corner_left", 96, 96)


def draw_page_bg():
    """The reader's open book: two cream pages with a spine shadow (sliced)."""
    n = 64 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([0, 0, n - 1, n - 1], radius=12 * S, fill=rgba(P.darker(P.PANEL_LIGHT, 0.7)))
    d.rounded_rectangle([3 * S, 2 * S, n - 4 * S, n - 5 * S], radius=10 * S, fill=rgba(P.lighter(P.PANEL_LIGHT, 0.35)))
    save_own(img, "page", 64, 64)


def draw_pictures():
    draw_covers()
    draw_seals()
    for page in range(5):
        draw_tutorial(page)
    draw_paper()
    draw_page_corner()
    draw_page_bg()


# ---- template pieces ----------------------------------------------------------------------------
img = C.img_at


def raw(color=WHITE):
    return {"type": "RawImage", "fields": {"m_Color": color, "m_bRaycastTarget": False}}


def keyed(name, r, k, size=24, align=4, color=WHITE):
    """A label whose scene text is a key it looks up itself."""
    return label(name, r, k, size, align, color, True)


def big_button(name, r, target, frame, text_name, text, size=26, extra=None, is_key=True):
    return o(name, r, [img(MENU + "frames/" + frame, WHITE, True), button(target)],
             [label(text_name, stretch(6, 6, 6, 4), text, size, 4, WHITE, is_key)] + (extra or []))


def window_frame(root, w, h, title_key, children, y=0, title_field=True):
    win = root + "/Window"
    title = label("Text_Title", top(64, 14, 24, 84), title_key, 32, 4, CREAM, not title_field)
    return o("Window", at(0.5, 0.5, 0, y, w, h), [img(MENU + "frames/panel_dark", WHITE, True)], [
        title, o("Button_Close", at(1, 1, -42, -46, 60, 60), [img(MENU + "frames/close"), button(root)]),
    ] + children), win


def scroll(content_path, children, r, spacing=8):
    return o("Scroll_List", r, [img(None, "#00000030"), {"type": "ScrollView", "fields": {
        "m_Content": {"ref": content_path}}}], [
        o("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), [{"type": "LayoutGroup", "fields": {
            "m_fSpacing": spacing, "m_fPaddingTop": 8, "m_fPaddingBottom": 8, "m_fPaddingLeft": 6,
            "m_fPaddingRight": 6, "m_bControlChildWidth": True, "m_bFitContent": True}}], children)])


def reward_groups(root, win, y):
    """The OK group, and the reward group (claim with the gem amount, or claim and share)."""
    normal = o("ButtonsNormal", at(0.5, 0, 0, y, 600, 96), [], [
        big_button("Button_Ok", at(0.5, 0.5, 0, 0, 260, 88), root, "button_green", "Text_Ok", "Ok", 28, is_key=False)])
    reward = o("ButtonsReward", at(0.5, 0, 0, y, 600, 96), [], [
        o("Button_Reward", at(0.5, 0.5, -142, 0, 272, 88), [img(MENU + "frames/button_orange", WHITE, True),
                                                              button(root)], [
            label("Text_GetReward", rect((0, 0.45), (1, 1), omin=(8, 0), omax=(-8, -6)), "MUSEUM_GETREWARD", 24, 4,
                  WHITE),
            o("Image_Gem", at(0.5, 0, -34, 24, 34, 34), [img(MENU + "icons/gem", ray=False)]),
            label("Text_Reward", rect((0.5, 0), (0.5, 0), (0, 0.5), (-12, 24), (90, 34)), "", 24, 3, WHITE)]),
        big_button("Button_Share", at(0.5, 0.5, 142, 0, 272, 88), root, "button_blue", "Text_Share", "MUSEUM_SHARE", 24),
    ], active=False)
    fields = {"m_GO_ButtonsNormal": ref(win + "/ButtonsNormal"), "m_GO_ButtonsReward": ref(win + "/ButtonsReward"),
              "m_Text_Ok": ref(win + "/ButtonsNormal/Button_Ok/Text_Ok", "Text"),
              "m_Text_GetReward": ref(win + "/ButtonsReward/Button_Reward/Text_GetReward", "Text"),
              "m_Text_Reward": ref(win + "/ButtonsReward/Button_Reward/Text_Reward", "Text")}
    return [normal, reward], fields


# ---- museum tab ---------------------------------------------------------------------------------
def story_row(path):
    """One character's book: face, name and count, where its pages drop, a button per page with
    the gem mark of a waiting reward, and the read button of a finished book."""
    papers, gems = [], []
    for k in range(PAGES_PER_BOOK):
        name = "Button_Paper_%d" % (k + 1)
        papers.append(o(name, at(0, 0, 150 + k * 76, 36, 64, 64), [img(OWN + "museum/paper"), button(path)], [
            o("Image_Gem", at(1, 1, -6, -6, 30, 30), [img(MENU + "icons/gem", ray=False)], active=False)]))
        gems.append(ref(path + "/" + name + "/Image_Gem", "Image"))
    fields = {"m_ImageIcon": ref(path + "/Image_Face", "Image"), "m_Text_Name": ref(path + "/Text_Name", "Text"),
              "m_Text_Desc": ref(path + "/Text_Desc", "Text"), "m_Text_Where": ref(path + "/Text_Where", "Text"),
              "m_Text_ReadBook": ref(path + "/Button_Read/Text_ReadBook", "Text"),
              "m_ArrayButtonPaper": [ref(path + "/Button_Paper_%d" % (k + 1), "ZBButton") for k in range(PAGES_PER_BOOK)],
              "m_ArrayImageGem": gems, "m_Button_Read": ref(path + "/Button_Read", "ZBButton")}
    return o("StoryBook_01", rect(size=(0, 132)), [img(OWN + "attendance/day", WHITE, True, ray=False),
                                                    {"type": "QJBattleUI_StoryBook_Content", "fields": fields}], [
        o("Image_Face", at(0, 0.5, 66, 0, 100, 100), [img(MENU + "frames/row", WHITE, True, ray=False)]),
        label("Text_Name", rect((0, 1), (0, 1), (0, 1), (130, -8), (300, 30)), "", 16, 3, INK),
        label("Text_Desc", rect((1, 1), (1, 1), (1, 1), (-16, -8), (110, 30)), "", 18, 5, INK_SOFT),
        label("Text_Where", rect((0, 1), (1, 1), (0.5, 1), omin=(130, -62), omax=(-16, -36)), "", 15, 3, INK_SOFT),
    ] + papers + [
        o("Button_Read", at(1, 0, -96, 38, 160, 60), [img(MENU + "frames/button_green", WHITE, True), button(path)], [
            label("Text_ReadBook", stretch(4, 6, 4, 4), "", 24, 4, WHITE)], active=False)])


def seal_row(path, name):
    fields = {"m_Text_Name": ref(path + "/Text_Name", "Text"), "m_Text_Desc": ref(path + "/Text_Desc", "Text"),
              "m_Button_View": ref(path + "/Button_View", "ZBButton"),
              "m_Text_View": ref(path + "/Button_View/Text_View", "Text")}
    return o(name, rect(size=(0, 96)), [img(OWN + "attendance/day", WHITE, True, ray=False),
                                         {"type": "QJBattleUI_SealBook_Content", "fields": fields}], [
        label("Text_Name", rect((0, 1), (1, 1), (0.5, 1), omin=(20, -44), omax=(-190, -8)), "", 24, 3, INK),
        label("Text_Desc", rect((0, 0), (1, 1), omin=(20, 8), omax=(-190, -44)), "", 17, 3, INK_SOFT),
        o("Button_View", at(1, 0.5, -92, 0, 156, 68), [img(MENU + "frames/button_blue", WHITE, True),
                                                       button(path, path + "/Button_View/ToggleOn")], [
            o("ToggleOn", stretch(), [img(MENU + "frames/button_orange", WHITE, True, ray=False)], active=False),
            label("Text_View", stretch(4, 6, 4, 4), "", 24, 4, WHITE)])])


def museum_view():
    root = "View_Museum"
    vp = root
    story_content = vp + "/StoryBook/View_StoryBook/Scroll_List/Content"
    seal_content = vp + "/SealBook/View_SealBook/Scroll_List/Content"

    def tab(name, x, text_name, k, badge):
        p = vp + "/" + name
        return o(name, at(0, 1, x, -70, 220, 56, 0, 1), [img(MENU + "frames/tab", WHITE, True),
                                                           button(vp, p + "/ToggleOn")], [
            o("ToggleOn", stretch(), [img(MENU + "frames/tab_on", WHITE, True, ray=False)], active=False),
            label(text_name, stretch(4, 4, 4, 4), k, 22, 4, WHITE),
            o(badge, at(1, 1, -10, -8, 30, 30), [img(MENU + "icons/badge_new", ray=False)], active=False)])

    seal_rows = [seal_row(seal_content + "/SealFixed_%d" % i, "SealFixed_%d" % i) for i in (1, 2, 3)]
    seal_rows.append(seal_row(seal_content + "/Seal_01", "Seal_01"))
    story_list = o("View_StoryBook", stretch(), [{"type": "QJBattleUI_View_StoryBook", "fields": {
        "m_StoryBook_Content": ref(story_content + "/StoryBook_01", "QJBattleUI_StoryBook_Content")}}], [
        scroll(story_content, [story_row(story_content + "/StoryBook_01")], stretch(8, 8, 8, 0))])
    seal_list = o("View_SealBook", stretch(), [{"type": "QJBattleUI_View_SealBook", "fields": {
        "m_SealBook_Content_1": ref(seal_content + "/SealFixed_1", "QJBattleUI_SealBook_Content"),
        "m_SealBook_Content_2": ref(seal_content + "/SealFixed_2", "QJBattleUI_SealBook_Content"),
        "m_SealBook_Content_3": ref(seal_content + "/SealFixed_3", "QJBattleUI_SealBook_Content"),
        "m_SealBook_Content_seal": ref(seal_content + "/Seal_01", "QJBattleUI_SealBook_Content")}}], [
        scroll(seal_content, seal_rows, stretch(8, 8, 8, 0), 6)])
    header = o("Header", top(64), [img(MENU + "frames/topbar", WHITE, True)], [
        keyed("Text_Title", rect((0, 0), (1, 1), omin=(24, 0), omax=(-330, 0)), "MENU_Museum", 30, 3, CREAM),
        big_button("Button_Playground", at(1, 0.5, -170, 0, 200, 52), vp, "button_pink", "Text_Playground",
                   "MUSEUM_PLAYGROUND", 22),
        o("Button_Close", at(1, 0.5, -34, 0, 56, 56), [img(MENU + "frames/close"), button(vp)])])
    fields = {"m_Button_Close": ref(vp + "/Header/Button_Close", "ZBButton"),
              "m_Button_Story": ref(vp + "/Button_StoryBook", "ZBButton"),
              "m_Button_Seal": ref(vp + "/Button_SealBook", "ZBButton"),
              "m_Text_Story": ref(vp + "/Button_StoryBook/Text_Story", "Text"),
              "m_Text_Seal": ref(vp + "/Button_SealBook/Text_Seal", "Text"),
              "m_GO_StoryMenuDescription": ref(vp + "/StoryMenuDescription"),
              "m_GO_SealMenuDescription": ref(vp + "/SealMenuDescription"),
              "m_GO_StoryBook": ref(vp + "/StoryBook"), "m_GO_SealBook": ref(vp + "/SealBook"),
              "m_View_StoryBook": ref(vp + "/StoryBook/View_StoryBook", "QJBattleUI_View_StoryBook"),
              "m_View_SealBook": ref(vp + "/SealBook/View_SealBook", "QJBattleUI_View_SealBook"),
              "m_GO_New_StoryBook": ref(vp + "/Button_StoryBook/New_StoryBook"),
              "m_GO_New_SealBook": ref(vp + "/Button_SealBook/New_SealBook"),
              "m_Text_StoryBookDescription": ref(vp + "/StoryMenuDescription/Text_StoryBookDescription", "Text"),
              "m_Text_SealBookDescription": ref(vp + "/SealMenuDescription/Text_SealBookDescription", "Text")}
    return o(root, stretch(), [img(MENU + "frames/panel_dark", WHITE, True),
                               {"type": "QJBattleUI_View_Museum", "fields": fields}], [
        header,
        tab("Button_StoryBook", 16, "Text_Story", "MUSEUM_STORY", "New_StoryBook"),
        tab("Button_SealBook", 244, "Text_Seal", "MUSEUM_SEAL", "New_SealBook"),
        o("StoryMenuDescription", top(34, 130, 16, 16), [], [
            label("Text_StoryBookDescription", stretch(), "MUSEUM_STORY_DESC", 14, 3, SUB)]),
        o("SealMenuDescription", top(34, 130, 16, 16), [], [
            label("Text_SealBookDescription", stretch(), "MUSEUM_SEAL_DESC", 14, 3, SUB)], active=False),
        o("StoryBook", stretch(0, 0, 0, 166), [], [story_list]),
        o("SealBook", stretch(0, 0, 0, 166), [], [seal_list], active=False),
    ])


# ---- story-book reader and seal viewer -------------------------------------------------------------
def storybook_window():
    root = "UI_StoryBookDesc"
    groups, gfields = reward_groups(root, root + "/Window", 62)
    pg = root + "/Window/Page"
    page = o("Page", rect((0, 0), (1, 1), omin=(28, 130), omax=(-28, -96)), [img(OWN + "museum/page", WHITE, True,
                                                                              ray=False)], [
        o("RawImage_Illist", at(0.5, 0.5, 0, 50, 560, 420), [raw()]),
        label("Text_Story", rect((0, 0), (1, 1), omin=(48, 120), omax=(-48, -40)), "", 28, 1, INK),
        label("Text_Page", rect((0, 0), (1, 0), (0.5, 0), omin=(0, 44), omax=(0, 84)), "", 24, 4, INK_SOFT),
        o("Button_PrevPage", at(0, 0, 48, 48, 96, 96), [img(OWN + "museum/corner_left"), button(root)]),
        o("Button_NextPage", at(1, 0, -48, 48, 96, 96), [img(OWN + "museum/corner_right"), button(root)]),
    ])
    window, win = window_frame(root, 680, 1080, "", [
        page,
        o("Button_PrevPageArrow", at(0, 0.5, 4, 40, 56, 96), [img(MENU + "frames/arrow_left"), button(root)]),
        o("Button_NextPageArrow", at(1, 0.5, -4, 40, 56, 96), [img(MENU + "frames/arrow_right"), button(root)]),
    ] + groups, y=0)
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"),
              "m_Text_Title": ref(win + "/Text_Title", "Text"), "m_Text_Page": ref(pg + "/Text_Page", "Text"),
              "m_Text_Story": ref(pg + "/Text_Story", "Text"),
              "m_RawImage_Illist": ref(pg + "/RawImage_Illist", "RawImage"),
              "m_Button_PrevPage": ref(pg + "/Button_PrevPage", "ZBButton"),
              "m_Button_PrevPageArrow": ref(win + "/Button_PrevPageArrow", "ZBButton"),
              "m_Button_NextPage": ref(pg + "/Button_NextPage", "ZBButton"),
              "m_Button_NextPageArrow": ref(win + "/Button_NextPageArrow", "ZBButton")}
    fields.update(gfields)
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_StoryBookDesc", "fields": fields}],
             [window])


def sealbook_window():
    root = "UI_SealBookDesc"
    groups, gfields = reward_groups(root, root + "/Window", 62)
    win = root + "/Window"
    type0 = o("Contents_Type_0", rect((0, 0), (1, 1), omin=(28, 140), omax=(-28, -96)),
              [img(OWN + "museum/page", WHITE, True, ray=False)], [
        o("Image_Seal", at(0.5, 1, 0, -110, 120, 120), [img(OWN + "trophy/icon_ach_costume", ray=False)]),
        label("Text_Title_0", top(50, 200, 24, 24), "", 32, 4, INK),
        label("Text_Comments_0", rect((0, 0), (1, 1), omin=(40, 40), omax=(-40, -270)), "", 19, 1, INK)])
    type1 = o("Contents_Type_1", rect((0, 0), (1, 1), omin=(28, 140), omax=(-28, -96)),
              [img(OWN + "museum/page", WHITE, True, ray=False)], [
        o("RawImage_Seal", at(0.5, 1, 0, -160, 256, 256), [raw()]),
        label("Text_Title_1", top(50, 300, 24, 24), "", 32, 4, INK),
        label("Text_Comments_1", rect((0, 0), (1, 1), omin=(40, 30), omax=(-40, -370)), "", 22, 1, INK)],
              active=False)
    window, _ = window_frame(root, 640, 860, "SEALBOOK_TITLE", [type0, type1] + groups, title_field=False)
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"),
              "m_GO_Contents_Type_0": ref(win + "/Contents_Type_0"),
              "m_Text_Title_0": ref(win + "/Contents_Type_0/Text_Title_0", "Text"),
              "m_Text_Comments_0": ref(win + "/Contents_Type_0/Text_Comments_0", "Text"),
              "m_GO_Contents_Type_1": ref(win + "/Contents_Type_1"),
              "m_Text_Title_1": ref(win + "/Contents_Type_1/Text_Title_1", "Text"),
              "m_Text_Comments_1": ref(win + "/Contents_Type_1/Text_Comments_1", "Text"),
              "m_RawImage_Seal": ref(win + "/Contents_Type_1/RawImage_Seal", "RawImage")}
    fields.update(gfields)
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_SealBookDesc", "fields": fields}],
             [window])


# ---- the settings panel's small windows ------------------------------------------------------------
def review_window():
    root = "UI_ReviewEvents"
    content = root + "/Window/Scroll_List/Content"
    rows = []
    for i, ev in enumerate(EVENTS):
        name = "Button_Event_%02d" % (i + 1)
        p = content + "/" + name
        rows.append(o(name, rect(size=(0, 92)), [
            img(OWN + "attendance/day", WHITE, True), button(root),
            {"type": "QJBattleUI_ReviewEvents_Content", "fields": {
                "m_EventID": int(ev["ID"]), "m_Text_Name": ref(p + "/Text_Name", "Text"),
                "m_Button": ref(p, "ZBButton")}}], [
            o("Image_Play", at(0, 0.5, 50, 0, 52, 52), [img(MENU + "frames/arrow_right", ray=False)]),
            label("Text_Name", rect((0, 0), (1, 1), omin=(96, 6), omax=(-20, -6)), "?", 26, 3, INK)]))
    window, win = window_frame(root, 640, 900, "MENU_ETC_ViewEvent", [
        label("Text_Desc", top(36, 78, 28, 28), "REVIEW_DESC", 19, 4, SUB, True),
        scroll(content, rows, stretch(20, 24, 20, 126))])
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"), "m_Text_Title": ref(win + "/Text_Title", "Text")}
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_ReviewEvents", "fields": fields}], [window])


CREDITS = [("CREDIT_ROLE_PLAN", "CREDIT_NAME_PLAN"), ("CREDIT_ROLE_PROGRAM", "CREDIT_NAME_PROGRAM"),
           ("CREDIT_ROLE_ART", "CREDIT_NAME_ART"), ("CREDIT_ROLE_SOUND", "CREDIT_NAME_SOUND"),
           ("CREDIT_ROLE_SERVER", "CREDIT_NAME_SERVER"), ("CREDIT_ROLE_THANKS", "CREDIT_NAME_THANKS")]


def credit_window():
    root = "UI_Credit"
    lines = []
    for i, (role, name) in enumerate(CREDITS):
        y = 110 + i * 118
        lines.append(keyed("Text_Role_%d" % (i + 1), top(36, y, 40, 40), role, 20, 4, C.GOLDTXT))
        lines.append(keyed("Text_Name_%d" % (i + 1), top(60, y + 38, 40, 40), name, 26, 4, CREAM))
    glyph = o("Image_Pig", at(0.5, 0, 0, 70, 80, 80), [img(OWN + "trophy/icon_ach_pig", ray=False)])
    window, win = window_frame(root, 600, 960, "MENU_ETC_Credit", lines + [glyph])
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"), "m_Text_Title": ref(win + "/Text_Title", "Text")}
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_Credit", "fields": fields}], [window])


MYINFOS = ["MYINFO_LINE_1", "MYINFO_LINE_2", "MYINFO_LINE_3"]


def myinfos_window():
    root = "UI_MyInfos"
    lines = [o("Line_%d" % (i + 1), top(150, 100 + i * 168, 28, 28), [img(OWN + "attendance/day", WHITE, True, ray=False)], [
        keyed("Text", stretch(18, 10, 18, 10), k, 22, 3, INK)]) for i, k in enumerate(MYINFOS)]
    window, win = window_frame(root, 620, 720, "MENU_ETC_MyInfos", lines, title_field=False)
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton")}
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_MyInfos", "fields": fields}], [window])


def tutorial_pager():
    """The pager sits inside the settings panel's page (which keeps its place) and covers the screen."""
    root = "TutorialImages"
    win = root + "/Window"
    window = o("Window", at(0.5, 0.5, 0, 70, 640, 1000), [img(MENU + "frames/panel_dark", WHITE, True)], [
        keyed("Text_Title", top(64, 14, 24, 84), "MENU_ETC_Tutorial", 32, 4, CREAM),
        o("Button_Close", at(1, 1, -42, -46, 60, 60), [img(MENU + "frames/close"), button(root)]),
        o("RawImage_Tutotial", at(0.5, 0.5, 0, -10, 540, 720), [raw()]),
        o("Button_Prev", at(0, 0, 110, 60, 150, 84), [img(MENU + "frames/button_blue", WHITE, True), button(root)], [
            o("Arrow", at(0.5, 0.5, 0, 0, 40, 64), [img(MENU + "frames/arrow_left", ray=False)])]),
        o("Button_Next", at(1, 0, -110, 60, 150, 84), [img(MENU + "frames/button_blue", WHITE, True), button(root)], [
            o("Arrow", at(0.5, 0.5, 0, 0, 40, 64), [img(MENU + "frames/arrow_right", ray=False)])]),
    ])
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"),
              "m_RawImage_Tutotial": ref(win + "/RawImage_Tutotial", "RawImage"),
              "m_Button_Prev": ref(win + "/Button_Prev", "ZBButton"),
              "m_Button_Next": ref(win + "/Button_Next", "ZBButton"), "m_nPage_Max": 4}
    return o(root, rect((0, 0), (1, 1), omin=(-600, -600), omax=(600, 600)),
             [img(None, "#000000C0"), {"type": "QJBattleUI_TutorialImages", "fields": fields}], [window], active=False)


# ---- files --------------------------------------------------------------------------------------
# The windows the menu host initialises: template name, root, component.
WINDOWS = [("StoryBookDesc", "UI_StoryBookDesc", "QJBattleUI_StoryBookDesc", storybook_window),
           ("SealBookDesc", "UI_SealBookDesc", "QJBattleUI_SealBookDesc", sealbook_window),
           ("ReviewEvents", "UI_ReviewEvents", "QJBattleUI_ReviewEvents", review_window),
           ("Credit", "UI_Credit", "QJBattleUI_Credit", credit_window),
           ("MyInfos", "UI_MyInfos", "QJBattleUI_MyInfos", myinfos_window)]


def test_scene():
    host = {"type": "QJBattleUIHost", "fields": {
        "m_aShownWindows": [ref("Canvas/UI_Menu", "QJBattleMenuUI")],
        "m_aHiddenWindows": [ref("Canvas/" + root, comp) for _, root, comp, _ in WINDOWS],
        "m_NetworkNotice": ref("Canvas/UI_ParallelCommon/UI_Notice", "QJBattleNetworkNoticeUI")}}
    return {"name": "Museum", "objects": [
        o("Canvas", None, [{"type": "Canvas", "fields": {"m_vReferenceResolution": [720, 1280],
                                                          "m_fMatchWidthOrHeight": 0.5}}],
          [o("Background", stretch(), [img(None, "#2A2440FF", ray=False)]),
           {"include": "prefab/ui/menu/BottomMenu"}, {"include": "prefab/ui/menu/ParallelCommon"}] +
          [{"include": "prefab/ui/windows/" + name} for name, _, _, _ in WINDOWS]),
        o("UIHost", None, [host])]}


def main():
    draw_pictures()
    write("prefab/ui/windows/Museum.prefab.json", museum_view())
    write("prefab/ui/windows/TutorialImages.prefab.json", tutorial_pager())
    for name, _, _, make in WINDOWS:
        write("prefab/ui/windows/%s.prefab.json" % name, make())
    write("ui_museum_test/Museum.scene.json", test_scene())


if __name__ == "__main__":
    main()
