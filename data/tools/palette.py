"""The one palette every art script draws with, so currencies and families keep their colours.

Colours are (r, g, b) tuples. Scripts import this module by path:
    sys.path.insert(0, os.path.dirname(__file__)); import palette
"""

SKIN_LIGHT = (250, 214, 180)
SKIN_DARK = (196, 140, 100)
PIG_PINK = (246, 150, 180)
GOLD = (250, 196, 40)
ORB_BLUE = (70, 150, 240)
GEM_RED = (220, 50, 70)
GREEN_LIGHT = (120, 200, 90)
GREEN_DARK = (50, 120, 60)
PURPLE_LIGHT = (170, 110, 220)
PURPLE_DARK = (90, 50, 140)
PANEL_DARK = (48, 42, 60)
PANEL_LIGHT = (236, 226, 206)

# Derived tones for outlines, highlights and text.
INK = (30, 24, 36)
WHITE = (255, 255, 255)


def darker(c, f=0.75):
    return tuple(max(0, int(v * f)) for v in c)


def lighter(c, f=0.35):
    return tuple(min(255, int(v + (255 - v) * f)) for v in c)


# Colour families: raiders and defenders in warm and steel tones, monsters in greens and purples.
FAMILIES = {
    "raider": [GEM_RED, GOLD, ORB_BLUE, GREEN_LIGHT, PURPLE_LIGHT, PIG_PINK],
    "defender": [ORB_BLUE, darker(ORB_BLUE), PANEL_LIGHT, GOLD],
    "monster": [GREEN_LIGHT, GREEN_DARK, PURPLE_LIGHT, PURPLE_DARK],
    "pet": [PIG_PINK, GOLD, PANEL_LIGHT],
}
