#!/usr/bin/python3
"""Draws the raid bosses' portraits (ui/menu/raids/boss_{monster:0000}_{bg:00}, and boss_2002_xx for
the third background's goblin): a round frame in the background's sky colours holding the boss's
head, a slime for 2001 and a goblin for 2002. Deterministic. Run: /usr/bin/python3 data/tools/gen_raids_art.py
"""
from PIL import ImageDraw

from common import P, canvas, circle, poly, rgba, save

N = 150
# Sky colours of the raids' backgrounds 1 to 3, as the stage backgrounds have them.
SKIES = {1: ((70, 120, 200), (170, 210, 240)), 2: ((40, 50, 110), (120, 110, 180)), 3: ((230, 140, 90), (250, 210, 150))}


def frame(d, sky):
    top, bottom = sky
    circle(d, N / 2, N / 2, N * 0.48, rgba(P.INK))
    for i in range(30):
        t = i / 29
        c = tuple(int(top[k] + (bottom[k] - top[k]) * t) for k in range(3))
        r = N * 0.45 * (1 - t * 0.9)
        circle(d, N / 2, N / 2 - (1 - t) * 4, r, rgba(c))


def slime(d, body):
    poly(d, [(22, 128), (128, 128), (122, 84), (98, 46), (75, 30), (52, 46), (28, 84)], rgba(P.darker(body, 0.6)))
    poly(d, [(27, 124), (123, 124), (117, 86), (95, 52), (75, 37), (55, 52), (33, 86)], rgba(body))
    circle(d, 58, 84, 9, rgba(P.WHITE))
    circle(d, 92, 84, 9, rgba(P.WHITE))
    circle(d, 60, 86, 5, rgba(P.INK))
    circle(d, 90, 86, 5, rgba(P.INK))
    circle(d, 58, 60, 7, rgba(P.lighter(body, 0.5), 200))
    poly(d, [(62, 104), (88, 104), (75, 112)], rgba(P.INK))


def goblin(d, skin, hat):
    poly(d, [(18, 70), (48, 62), (48, 84)], rgba(P.darker(skin, 0.7)))
    poly(d, [(132, 70), (102, 62), (102, 84)], rgba(P.darker(skin, 0.7)))
    circle(d, 75, 84, 38, rgba(P.darker(skin, 0.6)))
    circle(d, 75, 84, 35, rgba(skin))
    poly(d, [(40, 62), (110, 62), (92, 22), (75, 16), (58, 22)], rgba(hat))
    circle(d, 62, 80, 6, rgba((255, 230, 80)))
    circle(d, 88, 80, 6, rgba((255, 230, 80)))
    circle(d, 62, 80, 3, rgba(P.INK))
    circle(d, 88, 80, 3, rgba(P.INK))
    poly(d, [(60, 102), (90, 102), (84, 110), (66, 110)], rgba(P.INK))
    poly(d, [(64, 102), (68, 102), (66, 107)], rgba(P.WHITE))
    poly(d, [(82, 102), (86, 102), (84, 107)], rgba(P.WHITE))


def portrait(name, bg, draw):
    img = canvas(N, N)
    d = ImageDraw.Draw(img)
    frame(d, SKIES[bg])
    draw(d)
    save(img, "raids", name, N, N)


def main():
    portrait("boss_2001_01", 1, lambda d: slime(d, P.GREEN_LIGHT))
    portrait("boss_2002_01", 1, lambda d: goblin(d, (120, 170, 90), P.GEM_RED))
    portrait("boss_2002_02", 2, lambda d: goblin(d, (100, 130, 120), P.PURPLE_DARK))
    portrait("boss_2002_xx", 3, lambda d: goblin(d, (150, 160, 80), P.GOLD))


if __name__ == "__main__":
    main()
