"""What the data generators share, in one module: the data folder they write into, the palette,
the design-table writer, the template and scene nodes, the picture primitives and glyphs, and the
menu templates' pieces. A generator imports this module and no other generator.

    sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
    import common as C  # noqa: E402
"""
import json
import math
import os
from types import SimpleNamespace

try:
    from PIL import Image, ImageDraw
except ImportError:  # the table and template writers (and balance.py) need no imaging library
    Image = ImageDraw = None

# The data folder: the parent of this tools folder, so a copy of data/ regenerates into itself.
DATA = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


# ---- palette: the one every art script draws with, so currencies and families keep their colours.
# Colours are (r, g, b) tuples.
def darker(c, f=0.75):
    return tuple(max(0, int(v * f)) for v in c)


def lighter(c, f=0.35):
    return tuple(min(255, int(v + (255 - v) * f)) for v in c)


palette = SimpleNamespace(
    SKIN_LIGHT=(250, 214, 180),
    SKIN_DARK=(196, 140, 100),
    PIG_PINK=(246, 150, 180),
    GOLD=(250, 196, 40),
    ORB_BLUE=(70, 150, 240),
    GEM_RED=(220, 50, 70),
    GREEN_LIGHT=(120, 200, 90),
    GREEN_DARK=(50, 120, 60),
    PURPLE_LIGHT=(170, 110, 220),
    PURPLE_DARK=(90, 50, 140),
    PANEL_DARK=(48, 42, 60),
    PANEL_LIGHT=(236, 226, 206),
    # Derived tones for outlines, highlights and text.
    INK=(30, 24, 36),
    WHITE=(255, 255, 255),
    darker=darker,
    lighter=lighter,
)
P = palette  # the short name the art scripts use
# Colour families: raiders and defenders in warm and steel tones, monsters in greens and purples.
palette.FAMILIES = {
    "raider": [P.GEM_RED, P.GOLD, P.ORB_BLUE, P.GREEN_LIGHT, P.PURPLE_LIGHT, P.PIG_PINK],
    "defender": [P.ORB_BLUE, darker(P.ORB_BLUE), P.PANEL_LIGHT, P.GOLD],
    "monster": [P.GREEN_LIGHT, P.GREEN_DARK, P.PURPLE_LIGHT, P.PURPLE_DARK],
    "pet": [P.PIG_PINK, P.GOLD, P.PANEL_LIGHT],
}


# ---- design tables ------------------------------------------------------------------------------
# A table is built column by column (id, type word), then row by row. A cell of a "text" column is
# given as a (key, text) pair or as a bare key already added with add_text(); the key goes into the
# table and the text into its string table. The files are written as UTF-8 without a byte-order
# mark, with LF line ends.
class Table:
    def __init__(self, name, columns):
        # columns: list of (column id, type word)
        self.name = name
        self.columns = list(columns)
        self.rows = []
        self.strings = {}  # key -> text, insertion ordered
        self.declared_rows = None

    def add_text(self, key, text):
        if key in self.strings and self.strings[key] != text:
            raise ValueError(f"{self.name}: key {key} given two texts")
        if "\n" in text or "\r" in text:
            raise ValueError(f"{self.name}: key {key}: use \\n, not a real line break")
        self.strings[key] = text
        return key

    def row(self, **cells):
        ids = [c for c, _ in self.columns]
        unknown = set(cells) - set(ids)
        if unknown:
            raise ValueError(f"{self.name}: unknown columns {sorted(unknown)}")
        out = []
        for cid, ctype in self.columns:
            if cid not in cells:
                raise ValueError(f"{self.name}: row {len(self.rows)} lacks {cid}")
            v = cells[cid]
            if ctype == "text":
                if isinstance(v, tuple):
                    key, text = v
                    self.add_text(key, text)
                    v = key
                elif v == "none":
                    self.add_text("none", "none")
                elif v not in self.strings:
                    raise ValueError(f"{self.name}: text key {v} has no text")
            v = fmt(v)
            if "," in v or "\n" in v:
                raise ValueError(f"{self.name}: cell {cid}={v!r} holds a separator")
            out.append(v)
        self.rows.append(out)

    def write(self, folder):
        os.makedirs(folder, exist_ok=True)
        n = self.declared_rows if self.declared_rows is not None else len(self.rows)
        lines = [f"{len(self.columns)},{n}",
                 ",".join(t for _, t in self.columns),
                 ",".join(c for c, _ in self.columns)]
        lines += [",".join(r) for r in self.rows]
        write_text(os.path.join(folder, self.name + ".csv"), "\n".join(lines) + "\n")
        write_dict(os.path.join(folder, self.name + "_String.txt"), self.strings,
                   f"{self.name}: texts of the table's text cells")


def fmt(v):
    if isinstance(v, bool):
        return "true" if v else "false"
    if isinstance(v, float):
        s = repr(v)
        if s.endswith(".0"):
            s = s[:-2]
        return s
    if isinstance(v, (list, tuple)):
        return ";".join(fmt(x) for x in v) if v else "none"
    return str(v)


def write_text(path, text):
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def write_dict(path, entries, comment):
    lines = [f"// {comment}"]
    for k, v in entries.items():
        if "=" in k or k != k.strip() or not k:
            raise ValueError(f"{path}: bad key {k!r}")
        if v.startswith("=") or "==" in v:
            raise ValueError(f"{path}: value of {k} begins with '=' or holds '=='")
        if "\n" in v:
            raise ValueError(f"{path}: value of {k} holds a real line break")
        lines.append(f"{k}={v}")
    write_text(path, "\n".join(lines) + "\n")


def table_rows(name):
    """The rows of a written design table (data/table/<name>.csv) as dicts by column id."""
    with open(os.path.join(DATA, "table", name + ".csv"), encoding="utf-8") as f:
        lines = [r.rstrip("\n").split(",") for r in f]
    header = lines[2]
    return [dict(zip(header, cells)) for cells in lines[3:] if cells and cells[0].isdigit()]


# ---- templates and scenes: an object node, a reference to an object (or one of its components) by
# path, and writing a data file the way the game's loader and the repository keep them (UTF-8,
# one-space indent, a final newline).
def node(name, r=None, comps=None, children=None, active=True):
    d = {"name": name}
    if not active:
        d["active"] = False
    if r is not None:
        d["rect"] = r
    if comps:
        d["components"] = comps
    if children:
        d["children"] = children
    return d


o = node


def ref(path, comp=None):
    r = {"ref": path}
    if comp:
        r["component"] = comp
    return r


def write(path, data):
    """Writes data to path, relative to the data folder."""
    full = os.path.join(DATA, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        json.dump(data, f, ensure_ascii=False, indent=1)
        f.write("\n")


# ---- pictures: drawn at S times the size and reduced; glyphs are drawn inside a square of size n.
# The side modes' stages by map 1 to 10: sky top, sky bottom, hills, ground, path (their battle
# backgrounds and their list icons).
PARALLEL_STAGE_COLORS = [
    ((70, 120, 200), (170, 210, 240), (80, 130, 90), (110, 160, 70), (190, 170, 120)),
    ((40, 50, 110), (120, 110, 180), (60, 60, 110), (80, 90, 120), (150, 140, 170)),
    ((230, 140, 90), (250, 210, 150), (170, 100, 70), (200, 150, 90), (230, 200, 140)),
    ((120, 190, 230), (220, 240, 250), (200, 220, 240), (230, 240, 250), (190, 200, 220)),
    ((30, 20, 50), (90, 40, 60), (90, 40, 40), (120, 60, 40), (170, 110, 70)),
    ((60, 150, 150), (170, 230, 220), (50, 110, 110), (70, 140, 100), (170, 190, 140)),
    ((130, 90, 180), (220, 180, 230), (110, 70, 150), (130, 100, 160), (200, 170, 200)),
    ((90, 140, 60), (200, 230, 150), (60, 100, 50), (90, 130, 60), (170, 160, 100)),
    ((20, 30, 60), (60, 90, 140), (30, 50, 80), (50, 70, 90), (120, 130, 150)),
    ((200, 90, 120), (250, 190, 200), (150, 70, 100), (180, 110, 120), (230, 180, 170)),
]


S = 2  # drawn at twice the size, then reduced, for smooth edges


def canvas(w, h):
    return Image.new("RGBA", (w * S, h * S), (0, 0, 0, 0))


def save(img, sub, name, w, h, folder="ui/menu"):
    """Reduces a drawing to its size and writes it as data/<folder>/<sub>/<name>.png."""
    d = os.path.join(DATA, folder, sub)
    os.makedirs(d, exist_ok=True)
    img = img.resize((w, h), Image.LANCZOS)
    img = img.quantize(colors=64, method=Image.FASTOCTREE).convert("RGBA") if w * h > 4096 else img
    img.save(os.path.join(d, name + ".png"), optimize=True)


def rgba(c, a=255):
    return tuple(c) + (a,)


def rounded(d, box, r, fill, outline=None, width=1):
    d.rounded_rectangle([v * S for v in box], radius=r * S, fill=fill, outline=outline, width=width * S)


def panel(name, w, h, base, r=10, sub="frames"):
    img = canvas(w, h)
    d = ImageDraw.Draw(img)
    rounded(d, (0, 0, w - 1, h - 1), r, rgba(P.darker(base, 0.6)))
    rounded(d, (1, 1, w - 2, h - 2), r - 1, rgba(base))
    rounded(d, (3, 2, w - 4, h // 2), r - 2, rgba(P.lighter(base, 0.18)))
    rounded(d, (3, h // 3, w - 4, h - 4), r - 2, rgba(base))
    save(img, sub, name, w, h)


def circle(d, cx, cy, r, fill, outline=None, width=1):
    d.ellipse([(cx - r) * S, (cy - r) * S, (cx + r) * S, (cy + r) * S], fill=fill, outline=outline,
              width=width * S)


def poly(d, pts, fill, outline=None):
    d.polygon([(x * S, y * S) for x, y in pts], fill=fill, outline=outline)


def line(d, pts, fill, width):
    d.line([(x * S, y * S) for x, y in pts], fill=fill, width=int(width * S), joint="curve")


# ---- glyphs drawn inside a square of size n --------------------------------------------------
def glyph_coin(d, n, c=P.GOLD):
    circle(d, n / 2, n / 2, n * 0.42, rgba(P.darker(c, 0.7)))
    circle(d, n / 2, n / 2, n * 0.36, rgba(c))
    circle(d, n / 2, n / 2, n * 0.22, rgba(P.lighter(c, 0.4)))


def glyph_orb(d, n):
    circle(d, n / 2, n / 2, n * 0.42, rgba(P.darker(P.ORB_BLUE, 0.6)))
    circle(d, n / 2, n / 2, n * 0.37, rgba(P.ORB_BLUE))
    circle(d, n * 0.4, n * 0.38, n * 0.12, rgba(P.WHITE, 200))


def glyph_gem(d, n):
    pts = [(n * 0.5, n * 0.1), (n * 0.88, n * 0.38), (n * 0.5, n * 0.92), (n * 0.12, n * 0.38)]
    poly(d, pts, rgba(P.GEM_RED), rgba(P.darker(P.GEM_RED, 0.6)))
    poly(d, [(n * 0.5, n * 0.1), (n * 0.7, n * 0.38), (n * 0.3, n * 0.38)], rgba(P.lighter(P.GEM_RED, 0.4)))


def glyph_pigtail(d, n):
    pts = []
    for i in range(60):
        t = i / 59 * 4 * math.pi
        r = n * (0.08 + 0.3 * i / 59)
        pts.append((n / 2 + r * math.cos(t), n / 2 + r * math.sin(t)))
    line(d, pts, rgba(P.darker(P.PIG_PINK, 0.7)), n * 0.14)
    line(d, pts, rgba(P.PIG_PINK), n * 0.09)


def glyph_pignose(d, n):
    circle(d, n / 2, n / 2, n * 0.4, rgba(P.darker(P.PIG_PINK, 0.75)))
    circle(d, n / 2, n / 2, n * 0.34, rgba(P.PIG_PINK))
    circle(d, n * 0.38, n / 2, n * 0.08, rgba(P.darker(P.PIG_PINK, 0.45)))
    circle(d, n * 0.62, n / 2, n * 0.08, rgba(P.darker(P.PIG_PINK, 0.45)))


def glyph_sword(d, n, c=P.PANEL_LIGHT):
    line(d, [(n * 0.25, n * 0.75), (n * 0.78, n * 0.22)], rgba(P.INK), n * 0.16)
    line(d, [(n * 0.25, n * 0.75), (n * 0.78, n * 0.22)], rgba(c), n * 0.1)
    line(d, [(n * 0.2, n * 0.55), (n * 0.45, n * 0.8)], rgba(P.GOLD), n * 0.1)


def glyph_shield(d, n):
    pts = [(n * 0.2, n * 0.2), (n * 0.8, n * 0.2), (n * 0.8, n * 0.5), (n * 0.5, n * 0.88), (n * 0.2, n * 0.5)]
    poly(d, pts, rgba(P.ORB_BLUE), rgba(P.INK))
    poly(d, [(n * 0.5, n * 0.25), (n * 0.72, n * 0.25), (n * 0.72, n * 0.5), (n * 0.5, n * 0.8)],
         rgba(P.lighter(P.ORB_BLUE, 0.3)))


def glyph_house(d, n, c=P.GEM_RED):
    poly(d, [(n * 0.15, n * 0.5), (n * 0.5, n * 0.18), (n * 0.85, n * 0.5)], rgba(c), rgba(P.INK))
    d.rectangle([n * 0.25 * S, n * 0.5 * S, n * 0.75 * S, n * 0.85 * S], fill=rgba(P.PANEL_LIGHT),
                outline=rgba(P.INK), width=S)
    d.rectangle([n * 0.43 * S, n * 0.62 * S, n * 0.57 * S, n * 0.85 * S], fill=rgba(P.darker(P.GOLD, 0.6)))


def glyph_pig(d, n):
    circle(d, n * 0.3, n * 0.28, n * 0.12, rgba(P.darker(P.PIG_PINK, 0.8)))
    circle(d, n * 0.7, n * 0.28, n * 0.12, rgba(P.darker(P.PIG_PINK, 0.8)))
    circle(d, n / 2, n * 0.55, n * 0.34, rgba(P.PIG_PINK), rgba(P.darker(P.PIG_PINK, 0.6)), 1)
    circle(d, n / 2, n * 0.65, n * 0.13, rgba(P.lighter(P.PIG_PINK, 0.3)))
    circle(d, n * 0.45, n * 0.65, n * 0.03, rgba(P.INK))
    circle(d, n * 0.55, n * 0.65, n * 0.03, rgba(P.INK))
    circle(d, n * 0.38, n * 0.45, n * 0.04, rgba(P.INK))
    circle(d, n * 0.62, n * 0.45, n * 0.04, rgba(P.INK))


def glyph_trophy(d, n):
    poly(d, [(n * 0.25, n * 0.2), (n * 0.75, n * 0.2), (n * 0.65, n * 0.55), (n * 0.35, n * 0.55)], rgba(P.GOLD),
         rgba(P.INK))
    d.rectangle([n * 0.45 * S, n * 0.55 * S, n * 0.55 * S, n * 0.72 * S], fill=rgba(P.GOLD))
    d.rectangle([n * 0.3 * S, n * 0.72 * S, n * 0.7 * S, n * 0.82 * S], fill=rgba(P.darker(P.GOLD)))


def glyph_bag(d, n):
    circle(d, n / 2, n * 0.6, n * 0.3, rgba(P.GREEN_LIGHT), rgba(P.INK), 1)
    poly(d, [(n * 0.35, n * 0.2), (n * 0.65, n * 0.2), (n * 0.58, n * 0.35), (n * 0.42, n * 0.35)],
         rgba(P.GREEN_DARK))
    glyph_coin_small(d, n)


def glyph_coin_small(d, n):
    circle(d, n / 2, n * 0.62, n * 0.12, rgba(P.GOLD))


def glyph_star(d, n, c=P.GOLD):
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        r = n * (0.44 if i % 2 == 0 else 0.2)
        pts.append((n / 2 + r * math.cos(a), n / 2 + r * math.sin(a)))
    poly(d, pts, rgba(c), rgba(P.darker(c, 0.6)))


def glyph_bolt(d, n):
    poly(d, [(n * 0.55, n * 0.1), (n * 0.25, n * 0.55), (n * 0.48, n * 0.55), (n * 0.4, n * 0.9),
             (n * 0.75, n * 0.42), (n * 0.52, n * 0.42)], rgba(P.GOLD), rgba(P.INK))


def glyph_target(d, n):
    circle(d, n / 2, n / 2, n * 0.38, rgba(P.WHITE), rgba(P.INK), 1)
    circle(d, n / 2, n / 2, n * 0.26, rgba(P.GEM_RED))
    circle(d, n / 2, n / 2, n * 0.12, rgba(P.WHITE))


def glyph_hourglass(d, n, c=P.ORB_BLUE):
    poly(d, [(n * 0.28, n * 0.15), (n * 0.72, n * 0.15), (n * 0.5, n * 0.5)], rgba(c), rgba(P.INK))
    poly(d, [(n * 0.5, n * 0.5), (n * 0.72, n * 0.85), (n * 0.28, n * 0.85)], rgba(P.lighter(c, 0.4)), rgba(P.INK))


def glyph_arrow_up(d, n, c=P.GREEN_LIGHT):
    poly(d, [(n * 0.5, n * 0.12), (n * 0.85, n * 0.5), (n * 0.62, n * 0.5), (n * 0.62, n * 0.88),
             (n * 0.38, n * 0.88), (n * 0.38, n * 0.5), (n * 0.15, n * 0.5)], rgba(c), rgba(P.INK))


def glyph_clock(d, n):
    circle(d, n / 2, n / 2, n * 0.38, rgba(P.PANEL_LIGHT), rgba(P.INK), 1)
    line(d, [(n / 2, n / 2), (n / 2, n * 0.25)], rgba(P.INK), n * 0.07)
    line(d, [(n / 2, n / 2), (n * 0.68, n * 0.58)], rgba(P.INK), n * 0.07)


def glyph_fist(d, n):
    rounded(ImageDraw.Draw(Image.new("RGBA", (1, 1))), (0, 0, 0, 0), 0, None)
    d.rounded_rectangle([n * 0.25 * S, n * 0.3 * S, n * 0.75 * S, n * 0.75 * S], radius=int(n * 0.12 * S),
                        fill=rgba(P.SKIN_LIGHT), outline=rgba(P.INK), width=S)
    for i in range(3):
        x = n * (0.37 + i * 0.13)
        line(d, [(x, n * 0.32), (x, n * 0.48)], rgba(P.SKIN_DARK), n * 0.04)


def glyph_crown(d, n):
    poly(d, [(n * 0.15, n * 0.75), (n * 0.15, n * 0.35), (n * 0.35, n * 0.55), (n * 0.5, n * 0.25),
             (n * 0.65, n * 0.55), (n * 0.85, n * 0.35), (n * 0.85, n * 0.75)], rgba(P.GOLD), rgba(P.INK))


def glyph_key(d, n):
    circle(d, n * 0.35, n * 0.4, n * 0.16, rgba(P.GOLD), rgba(P.INK), 1)
    line(d, [(n * 0.45, n * 0.5), (n * 0.8, n * 0.82)], rgba(P.GOLD), n * 0.1)


def icon(name, draw, n=64, ring=None, sub="icons"):
    img = canvas(n, n)
    d = ImageDraw.Draw(img)
    if ring is not None:
        circle(d, n / 2, n / 2, n * 0.48, rgba(P.darker(ring, 0.6)))
        circle(d, n / 2, n / 2, n * 0.44, rgba(ring))
    draw(d, n)
    save(img, sub, name, n, n)


# ---- the menus' templates: colours as the templates store them, rectangles, images, texts, buttons
# and the pieces every window shares (header, scrolling list). Sprites are under data/ui/menu/.
PIC = "ui/menu/"

WHITE = "#FFFFFFFF"
INK = "#1E1824FF"
CREAM = "#FFF6DCFF"
GOLDTXT = "#FFD84AFF"
SUB = "#D8CFE8FF"


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100), omin=None, omax=None):
    r = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot)}
    if omin is not None:
        r["offsetMin"] = list(omin)
        r["offsetMax"] = list(omax)
    else:
        r["anchoredPosition"] = [pos[0], pos[1], 0]
        r["sizeDelta"] = list(size)
    return r


def stretch(l=0, b=0, r=0, t=0):
    return rect((0, 0), (1, 1), (0.5, 0.5), omin=(l, b), omax=(-r, -t))


def top(h, y=0, l=0, r=0):
    return rect((0, 1), (1, 1), (0.5, 1), omin=(l, -y - h), omax=(-r, -y))


def at(ax, ay, x, y, w, h, px=0.5, py=0.5):
    """A fixed-size box whose centre (or the given pivot) sits at (x, y) from the anchor."""
    return rect((ax, ay), (ax, ay), (px, py), (x, y), (w, h))


def img(sprite=None, color=WHITE, sliced=False, ray=True, filled=False, fill=1.0):
    """An image of one of the menus' own pictures (by its name under PIC)."""
    return img_at(PIC + sprite if sprite else None, color, sliced, ray, filled, fill)


def img_at(sprite=None, color=WHITE, sliced=False, ray=True, filled=False, fill=1.0):
    """An image by its full picture path: sliced with the frames' 14-pixel border, or filled
    horizontally to `fill`; `ray` False lets taps through."""
    f = {"m_Color": color}
    if sprite:
        f["m_Sprite"] = {"asset": sprite}
    if sliced:
        f["m_nType"] = 1
        f["m_aBorder"] = [14, 14, 14, 14]
    if filled:
        f["m_nType"] = 3
        f["m_nFillMethod"] = 0
        f["m_fFillAmount"] = fill
    if not ray:
        f["m_bRaycastTarget"] = False
    return {"type": "Image", "fields": f}


def txt(s, size=24, align=4, color=WHITE, wrap=True):
    f = {"m_strText": s, "m_nFontSize": size, "m_nAlignment": align, "m_Color": color, "m_bRaycastTarget": False}
    if not wrap:
        f["m_bWrap"] = False
    return {"type": "Text", "fields": f}


def key():
    return {"type": "QJMenuTextKey"}


def label(name, r, s, size=24, align=4, color=WHITE, is_key=False, active=True):
    comps = [txt(s, size, align, color)]
    if is_key:
        comps.append(key())
    return o(name, r, comps, active=active)


def button(target, toggle=None, extra=None):
    f = {"m_GO_ClickEvent": {"ref": target}, "m_ButtonType": 4,
         "m_ButtonColorTint": {"m_ColorDisable": "#8C8C8CFF", "m_ColorDown": "#D0D0D0FF"}}
    if toggle:
        f["m_GO_ToggleOnImage"] = {"ref": toggle}
    if extra:
        f.update(extra)
    return {"type": "ZBButton", "fields": f}


def doll_cell(name, path, target, add_slot=False, mark=True, active=True):
    """One doll cell (the doll window's, and wherever else dolls are shown): the tinted frame, the
    picture, five stars, the power and the mark; the whole cell is a button that only scales when
    pressed (a tint would fight the grade colour)."""
    f = {"m_Image_Frame": ref(path + "/Image_Frame", "Image"), "m_Image_Face": ref(path + "/Image_Face", "Image"),
         "m_Image_Stars": [ref(path + "/Stars/Star_%d" % i, "Image") for i in range(5)],
         "m_Text_PowerUp": ref(path + "/Text_PowerUp", "Text")}
    ch = [node("Image_Frame", stretch(), [img_at("ui/dolls/cells/frame", "#686868FF", True, ray=False)]),
          node("Image_Face", at(0.5, 0.5, 0, 8, 78, 78), [img_at("ui/dolls/toys/toys_2001_01", ray=False)]),
          node("Stars", rect((0, 0), (1, 0), (0.5, 0), omin=(4, 2), omax=(-4, 20)), [],
               [node("Star_%d" % i, at(0.5, 0.5, -32 + 16 * i, 0, 16, 16),
                     [img_at("ui/dolls/cells/star_dark", ray=False)]) for i in range(5)]),
          label("Text_PowerUp", at(1, 1, -22, -14, 44, 24), "", 18, 5, "#80A3F5FF", active=False)]
    if mark:
        f["m_GO_Equiped"] = ref(path + "/Equiped")
        f["m_Image_Equipped"] = ref(path + "/Equiped/Image_Equipped", "Image")
        ch.append(node("Equiped", at(0, 1, 14, -14, 26, 26), [], [
            node("Image_Equipped", stretch(), [img_at("ui/dolls/cells/mark", ray=False)])], active=False))
    if add_slot:
        f["m_GO_AddSlot"] = ref(path + "/AddSlot")
        ch.append(node("AddSlot", stretch(), [img_at(None, "#00000090", ray=False)], [
            node("Image_Add", at(0.5, 0.5, 0, 0, 44, 44), [img_at("ui/dolls/cells/addslot", ray=False)])],
            active=False))
    b = button(target, extra={"m_ButtonType": 1})
    return node(name, at(0.5, 0.5, 0, 0, 92, 106), [img_at(None, "#00000000"), b,
                                                    {"type": "QJBattleUI_ToySlot", "fields": f}], ch, active=active)


def header(root, title_key, close=True, info=True, extra=None):
    ch = [label("Text_Title", rect((0, 0), (1, 1), omin=(24, 0), omax=(-150, 0)), title_key, 30, 3, CREAM, True)]
    if info:
        ch.append(o("Button_Info", at(1, 0.5, -96, 0, 52, 52), [img("frames/info"), button(root)]))
    if close:
        ch.append(o("Button_Close", at(1, 0.5, -34, 0, 56, 56), [img("frames/close"), button(root)]))
    ch += extra or []
    return o("Header", top(64), [img("frames/topbar", "#FFFFFFFF", True)], ch)


def scroll(children, t, b=8):
    return o("Scroll_List", stretch(8, b, 8, t), [img(None, "#00000030"), {"type": "ScrollView", "fields": {
        "m_Content": {"ref": "__CONTENT__"}}}], [
        o("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), [{"type": "LayoutGroup", "fields": {
            "m_fSpacing": 6, "m_fPaddingTop": 6, "m_fPaddingBottom": 6, "m_fPaddingLeft": 4, "m_fPaddingRight": 4,
            "m_bControlChildWidth": True, "m_bFitContent": True}}], children)])


# The ten plots of a building page, (x, y) of each plot's ground from the page's lower left on a
# 720 x 360 page: the map picture draws its road through them and the overlay places the plots there.
PAGE_W, PAGE_H = 720.0, 360.0
PLOTS = [(52, 100), (140, 176), (226, 94), (312, 180), (398, 100), (484, 180), (570, 100), (660, 176),
         (600, 275), (468, 280)]
