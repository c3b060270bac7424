#!/usr/bin/python3
"""Writes the side modes' templates: the anti-macro challenge (prefab/modes/CheckMacro.prefab.json),
which the common overlay carries. Laid out once at the 720 x 1280 reference, centred so 9:16 and
3:4 windows both fit; it uses the menus' frame pictures. Run: /usr/bin/python3 data/tools/gen_modes_ui.py
"""
from template_json import node as o, ref, write

PIC = "ui/menu/"
WHITE = "#FFFFFFFF"
CREAM = "#FFF6DCFF"
SUB = "#D8CFE8FF"
INK = "#1E1824FF"

# The ray graphics' colours (the challenge blends them) and the buttons' (shuffled per puzzle).
RAY_COLORS = ["#FF6A6A90", "#6AB8FF90", "#FFE06A90"]
BUTTON_COLORS = ["#E85A5AFF", "#5AA0E8FF", "#6AC86AFF", "#E8C040FF", "#B070E0FF", "#40C8C0FF",
                 "#F08C3CFF", "#E070B0FF", "#8CA0B4FF", "#A0D050FF", "#7080F0FF", "#D0A080FF"]
LETTERS = 4


def rect(amin=(0.5, 0.5), amax=None, pivot=(0.5, 0.5), pos=(0, 0), size=(100, 100), omin=None, omax=None):
    r = {"anchorMin": list(amin), "anchorMax": list(amax or amin), "pivot": list(pivot)}
    if omin is not None:
        r["offsetMin"] = list(omin)
        r["offsetMax"] = list(omax)
    else:
        r["anchoredPosition"] = [pos[0], pos[1], 0]
        r["sizeDelta"] = list(size)
    return r


def stretch():
    return rect((0, 0), (1, 1), omin=(0, 0), omax=(0, 0))


def at(x, y, w, h):
    return rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (x, y), (w, h))


def img(sprite=None, color=WHITE, sliced=False, ray=True):
    f = {"m_Color": color}
    if sprite:
        f["m_Sprite"] = {"asset": PIC + sprite}
    if sliced:
        f["m_nType"] = 1
        f["m_aBorder"] = [14, 14, 14, 14]
    if not ray:
        f["m_bRaycastTarget"] = False
    return {"type": "Image", "fields": f}


def txt(s, size, color, key):
    comps = [{"type": "Text", "fields": {"m_strText": s, "m_nFontSize": size, "m_nAlignment": 4, "m_Color": color,
                                         "m_bRaycastTarget": False}}]
    if key:
        comps.append({"type": "HWLText", "fields": {"m_UseTextAsTag": True}})
    return comps


def button(target, toggle=None):
    f = {"m_GO_ClickEvent": ref(target), "m_ButtonType": 4,
         "m_ButtonColorTint": {"m_ColorDisable": "#8C8C8CFF", "m_ColorDown": "#D0D0D0FF"}}
    if toggle:
        f["m_GO_ToggleOnImage"] = ref(toggle)
    return {"type": "ZBButton", "fields": f}


def check_macro():
    root = "CheckMacro"
    w = root + "/Window"
    area = w + "/Area"
    rays = [o("Rays_%d" % i, stretch(), [{"type": "QJUI_CheckMacro_LineRender", "fields": {
        "m_Color": c, "m_bRaycastTarget": False, "LineCount": 36 + 12 * i, "LineThickness": 3}}])
            for i, c in enumerate(RAY_COLORS)]
    letters = [o("Letter_%d" % i, at(0, 0, 80, 80), txt("", 40, WHITE, False)) for i in range(LETTERS)]
    grid = []
    for i, c in enumerate(BUTTON_COLORS):
        x = -225 + (i % 4) * 150
        y = -(i // 4) * 100
        p = w + "/Grid/Button_%02d" % i
        grid.append(o("Button_%02d" % i, at(x, y, 136, 88), [img("frames/panel_light", c, True), button(root, p + "/Veil")], [
            o("Veil", stretch(), [img(None, "#00000070", ray=False)]),
            o("Text", stretch(), txt("", 40, WHITE, False))]))
    fields = {
        "m_Button_Cancel": ref(w + "/Button_Cancel", "ZBButton"),
        "m_ArrayLineRenderer": [ref(area + "/Rays_%d" % i, "QJUI_CheckMacro_LineRender") for i in range(len(rays))],
        "m_ArrayTextLetter": [ref(area + "/Letter_%d" % i, "Text") for i in range(LETTERS)],
        "m_ArrayButton": [ref(w + "/Grid/Button_%02d" % i, "ZBButton") for i in range(len(grid))],
        "m_Button_Ok": ref(w + "/Button_Ok", "ZBButton")}
    return o(root, stretch(), [img(None, "#000000C0"), {"type": "QJUI_CheckMacro", "fields": fields}], [
        o("Window", at(0, 0, 680, 1000), [img("frames/panel_dark", WHITE, True)], [
            o("Text_Title", rect((0, 1), (1, 1), (0.5, 1), omin=(20, -84), omax=(-20, -20)),
              txt("CHECKMACRO_TITLE", 34, CREAM, True)),
            o("Text_Description", rect((0, 1), (1, 1), (0.5, 1), omin=(28, -150), omax=(-28, -88)),
              txt("CHECKMACRO_DESC", 22, SUB, True)),
            o("Area", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -160), (620, 360)),
              [img(None, "#120E1AFF", ray=False)], rays + letters),
            o("Grid", rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (0, -60), (620, 300)), [], grid),
            o("Button_Refresh", rect((0.5, 0), (0.5, 0), (0.5, 0), (-220, 40), (180, 84)),
              [img("frames/button_blue", WHITE, True), button(root)],
              [o("Text", stretch(), txt("CHECKMACRO_REFRESH", 24, WHITE, True))]),
            o("Button_Cancel", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 40), (180, 84)),
              [img("frames/button_pink", WHITE, True), button(root)],
              [o("Text", stretch(), txt("CHECKMACRO_CANCEL", 24, WHITE, True))]),
            o("Button_Ok", rect((0.5, 0), (0.5, 0), (0.5, 0), (220, 40), (180, 84)),
              [img("frames/button_green", WHITE, True), button(root)],
              [o("Text", stretch(), txt("CHECKMACRO_OK", 24, WHITE, True))])])], active=True)


def main():
    write("prefab/modes/CheckMacro.prefab.json", check_macro())


if __name__ == "__main__":
    main()
