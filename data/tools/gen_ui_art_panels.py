#!/usr/bin/python3
"""Draws the settings panel's and the shared panels' pictures into data/ui/menu/: the login-type
icons of the account line (game service, platform centre, social sign-in, guest), the badge of a
button with something waiting, and the balance panel's slider parts. Plain glyphs, no logos.
Run: /usr/bin/python3 data/tools/gen_ui_art_panels.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import P, circle, icon, line, panel, poly, rgba, rounded  # noqa: E402


def main():

    def pad(d, n):  # game service: a game pad
        rounded(d, (n * 0.12, n * 0.3, n * 0.88, n * 0.72), n * 0.18, rgba(P.GREEN_LIGHT), rgba(P.INK), 2)
        line(d, [(n * 0.24, n * 0.51), (n * 0.42, n * 0.51)], rgba(P.WHITE), n * 0.07)
        line(d, [(n * 0.33, n * 0.42), (n * 0.33, n * 0.6)], rgba(P.WHITE), n * 0.07)
        circle(d, n * 0.64, n * 0.46, n * 0.05, rgba(P.WHITE))
        circle(d, n * 0.74, n * 0.56, n * 0.05, rgba(P.WHITE))

    def rings(d, n):  # platform centre: overlapping rings
        for cx, cy, c in ((0.38, 0.42, P.ORB_BLUE), (0.62, 0.42, P.PIG_PINK), (0.5, 0.62, P.GOLD)):
            circle(d, n * cx, n * cy, n * 0.2, None, rgba(c), max(2, int(n * 0.06)))

    def bubble(d, n):  # social sign-in: a speech bubble
        rounded(d, (n * 0.14, n * 0.2, n * 0.86, n * 0.66), n * 0.14, rgba(P.ORB_BLUE), rgba(P.INK), 2)
        poly(d, [(n * 0.3, n * 0.64), (n * 0.26, n * 0.84), (n * 0.46, n * 0.64)], rgba(P.ORB_BLUE))
        for x in (0.34, 0.5, 0.66):
            circle(d, n * x, n * 0.43, n * 0.05, rgba(P.WHITE))

    def guest(d, n):  # guest: a plain figure
        circle(d, n * 0.5, n * 0.34, n * 0.15, rgba(P.PANEL_LIGHT), rgba(P.INK), 2)
        rounded(d, (n * 0.24, n * 0.54, n * 0.76, n * 0.86), n * 0.14, rgba(P.PANEL_LIGHT), rgba(P.INK), 2)

    icon("login_gameservice", pad, 64, ring=P.darker(P.PANEL_DARK, 0.8))
    icon("login_platform", rings, 64, ring=P.darker(P.PANEL_DARK, 0.8))
    icon("login_social", bubble, 64, ring=P.darker(P.PANEL_DARK, 0.8))
    icon("login_guest", guest, 64, ring=P.darker(P.PANEL_DARK, 0.8))
    icon("badge_new", lambda d, n: (circle(d, n / 2, n / 2, n * 0.44, rgba(P.GEM_RED), rgba(P.WHITE), 2),
                                    line(d, [(n / 2, n * 0.24), (n / 2, n * 0.58)], rgba(P.WHITE), n * 0.13),
                                    circle(d, n / 2, n * 0.74, n * 0.07, rgba(P.WHITE))), 32)
    panel("slider_bg", 32, 16, P.INK, r=6)
    panel("slider_fill", 32, 16, P.ORB_BLUE, r=6)
    icon("slider_handle", lambda d, n: circle(d, n / 2, n / 2, n * 0.42, rgba(P.GOLD), rgba(P.INK), 2), 40,
         sub="frames")


if __name__ == "__main__":
    main()
