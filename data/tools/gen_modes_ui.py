#!/usr/bin/python3
"""Writes the side modes' templates: the anti-macro challenge (prefab/modes/CheckMacro.prefab.json),
which the common overlay carries, the side modes' manager with its lobby (prefab/modes/ParallelVuzezuzo),
which the game scene carries, and the minigame mode with its runner (prefab/modes/Minigame). Laid out once at the 720 x 1280 reference, centred so 9:16 and
3:4 windows both fit; it uses the menus' frame pictures. Run: /usr/bin/python3 data/tools/gen_modes_ui.py
"""
from common import node as o, ref, write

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


def stretch(x=0, y=0):
    return rect((0, 0), (1, 1), omin=(x, y), omax=(-x, -y))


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


def label(name, r, key, size=26, color=WHITE):
    return o(name, r, txt(key, size, color, True))


def minigame():
    """The minigame mode: its camera and runner scene (world units are pixels), the list screen,
    the mode's buttons and its black fade."""
    root = "Minigame"
    game = root + "/Minigame_1"
    ui = root + "/Canvas_Minigame"
    bottom = lambda x, w=150: rect((0.5, 0), (0.5, 0), (0.5, 0), (x, 24), (w, 84))
    common = ui + "/Common"
    scene = o("Minigame_1", None, [{"type": "QJMinigameMain_1", "fields": {
        "m_GO_Game": ref(game + "/Game"),
        "m_SR_Stage00": ref(game + "/Game/Stage00", "SpriteRenderer"),
        "m_SR_Stage01": ref(game + "/Game/Stage00/Stage01", "SpriteRenderer"),
        "m_Player": ref(game + "/Game/Player", "QJMinigame_1_Player")}}], [
        o("Game", None, [], [
            o("Stage00", None, [{"type": "SpriteRenderer", "fields": {"m_fPixelsPerUnit": 1, "m_nSortingOrder": -10}}], [
                {"name": "Stage01", "transform": {"position": [1024, 0, 0]},
                 "components": [{"type": "SpriteRenderer", "fields": {"m_fPixelsPerUnit": 1, "m_nSortingOrder": -10}}]}]),
            o("Player", None, [{"type": "QJMinigame_1_Player", "fields": {
                "m_SkeletonAnimation": ref(game + "/Game/Player/Figure", "SkeletonAnimation")}}], [
                o("Figure", None, [{"type": "SkeletonAnimation", "fields": {
                    "m_strSkeleton": "skeleton/raider_allen", "m_strInitialSkin": "cos_1", "m_strAnimationName": "idle",
                    "m_fScale": 1.6, "m_nSortingOrder": 10}}])])]),
        o("Canvas_Game", None, [{"type": "Canvas", "fields": {"m_vReferenceResolution": [720, 1280],
                                                               "m_fMatchWidthOrHeight": 0.5, "m_nSortingOrder": 41}}], [
            o("Button_Jump", rect((1, 0), (1, 0), (1, 0), (-24, 140), (200, 200)),
              [img("frames/button_orange", WHITE, True), button(game)],
              [label("Text", stretch(), "MINIGAME_JUMP", 34)])])], active=False)
    menu = o("Menu", stretch(), [img(None, "#201A2AFF"), {"type": "QJMinigameUI_Menu"}], [
        label("Text_Title", rect((0, 1), (1, 1), (0.5, 1), omin=(20, -110), omax=(-20, -40)), "MINIGAME_LIST", 36, CREAM),
        o("Row_01", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -150), (640, 150)),
          [img("frames/row", WHITE, True, ray=False), {"type": "QJMinigameUI_GameListContent", "fields": {"m_MinigameID": 1}}], [
            label("Text_Name", rect((0, 0), (1, 1), omin=(30, 0), omax=(-220, 0)), "MINIGAME_1_NAME", 28, CREAM),
            o("Button_Play", rect((1, 0.5), (1, 0.5), (1, 0.5), (-20, 0), (180, 96)),
              [img("frames/button_green", WHITE, True), button(ui + "/Menu/Row_01")],
              [label("Text", stretch(), "MINIGAME_PLAY", 26)])])])
    buttons = o("Common", stretch(), [{"type": "QJMinigameUI_Common", "fields": {
        "m_Button_Back": ref(common + "/Bar/Button_Back", "ZBButton"),
        "m_Button_Practice": ref(common + "/Bar/Button_Practice", "ZBButton"),
        "m_Button_GemPlay": ref(common + "/Bar/Button_GemPlay", "ZBButton"),
        "m_Button_Play": ref(common + "/Bar/Button_Play", "ZBButton"),
        "m_Text_ButtonBack": ref(common + "/Bar/Button_Back/Text", "Text"),
        "m_Text_ButtonPlay": ref(common + "/Bar/Button_Play/Text", "Text"),
        "m_Image_Fade": ref(common + "/Image_Fade", "Image")}}], [
        o("Bar", rect((0, 0), (1, 0), (0.5, 0), omin=(0, 0), omax=(0, 132)), [img("frames/topbar", WHITE, True)], [
            o("Button_Back", bottom(-255, 170), [img("frames/button_blue", WHITE, True), button(common)],
              [label("Text", stretch(4, 4), "MINIGAME_BACK", 20)]),
            o("Button_Practice", bottom(-80), [img("frames/button_pink", WHITE, True), button(common)],
              [label("Text", stretch(4, 4), "MINIGAME_PRACTICE", 20)]),
            o("Button_GemPlay", bottom(80), [img("frames/button_orange", WHITE, True), button(common)],
              [label("Text", stretch(4, 4), "MINIGAME_GEMPLAY", 20)]),
            o("Button_Play", bottom(245, 170), [img("frames/button_green", WHITE, True), button(common)],
              [label("Text", stretch(4, 4), "MINIGAME_PLAY", 20)])]),
        o("Image_Fade", stretch(), [img(None, "#000000FF")], active=False)])
    canvas = o("Canvas_Minigame", None, [{"type": "Canvas", "fields": {
        "m_vReferenceResolution": [720, 1280], "m_fMatchWidthOrHeight": 0.5, "m_nSortingOrder": 40}}], [menu, buttons])
    camera = o("Camera_Minigame", None, [{"type": "Camera", "fields": {
        "m_fOrthographicSize": 640, "m_fDepth": 5, "m_BackgroundColor": "#000000FF"}}])
    camera["transform"] = {"position": [0, 0, -10]}
    return o(root, None, [{"type": "QJMinigameManager", "fields": {
        "m_UI_MinigameCommon": ref(common, "QJMinigameUI_Common"),
        "m_UI_MinigameMenu": ref(ui + "/Menu", "QJMinigameUI_Menu"),
        "m_MinigameArray": [{"m_uiID": 1, "m_MinigameMain": ref(game, "QJMinigameMain_1")}]}}],
             [camera, scene, canvas])


def lobby():
    """The side modes' manager and its lobby: top bar with the back and menu buttons, the crystal,
    record and raid-token counters, the three tab buttons over their panes, and the fade image."""
    root = "ParallelVuzezuzo"
    lb = root + "/Canvas_ParallelVuzezuzo/Lobby"
    top = lb + "/Top"
    tabs = lb + "/Tabs"
    panes = lb + "/Panes"
    MODES = "ui/menu/modes/"

    def icon(name, x, y, n=48):
        return o(name, rect((0.5, 1), (0.5, 1), (0.5, 0.5), (x, y), (n, n)),
                 [{"type": "Image", "fields": {"m_Sprite": {"asset": MODES + name.split("_")[1].lower()},
                                               "m_bRaycastTarget": False}}])

    def value(name, x, y, w, size=24, color=WHITE, align=3):
        return o(name, rect((0.5, 1), (0.5, 1), (0.5, 0.5), (x, y), (w, 40)), [
            {"type": "Text", "fields": {"m_strText": "", "m_nFontSize": size, "m_nAlignment": align, "m_Color": color,
                                        "m_bRaycastTarget": False}}])

    def tab(name, x, key, extra=()):
        p = tabs + "/" + name
        return o(name, rect((0.5, 0.5), (0.5, 0.5), (0.5, 0.5), (x, 0), (224, 76)),
                 [img("frames/tab", WHITE, True), button(lb, p + "/On")],
                 [o("On", stretch(), [img("frames/tab_on", WHITE, True, ray=False)], active=False),
                  label("Text", stretch(6, 4), key, 24)] + list(extra))

    def pane(name, key):
        return o(name, stretch(), [img("frames/panel_dark", WHITE, True, ray=False)], [
            label("Text_Title", rect((0, 1), (1, 1), (0.5, 1), omin=(20, -70), omax=(-20, -14)), key, 30, CREAM)],
                 active=False)

    raid_count = o("Text_RaidBigCount", rect((0.5, 0), (0.5, 0), (0.5, 1), (0, -2), (220, 30)), [
        {"type": "Text", "fields": {"m_strText": "", "m_nFontSize": 18, "m_nAlignment": 4, "m_Color": CREAM,
                                    "m_bRaycastTarget": False}}])
    fields = {
        "m_Button_Back": ref(top + "/Button_Back", "ZBButton"),
        "m_GO_StageList": ref(panes + "/Pane_StageList"),
        "m_GO_RaidBig": ref(panes + "/Pane_RaidBig"),
        "m_GO_RaidSmall": ref(panes + "/Pane_RaidSmall"),
        "m_Image_Fade": ref(lb + "/Image_Fade", "Image"),
        "m_Text_Record": ref(top + "/Text_Record", "Text"),
        "m_Text_BestRecord": ref(top + "/Text_BestRecord", "Text"),
        "m_Text_Menu": ref(top + "/Button_Menu/Text", "Text"),
        "m_Text_EnergySaveMode": ref(top + "/Text_EnergySaveMode", "Text"),
        "m_Button_PDD": ref(tabs + "/Button_PDD", "ZBButton"),
        "m_Button_RaidBig": ref(tabs + "/Button_RaidBig", "ZBButton"),
        "m_Button_RaidSmall": ref(tabs + "/Button_RaidSmall", "ZBButton"),
        "m_Text_Crystal": ref(top + "/Text_Crystal", "Text"),
        "m_Text_RemainTime": ref(top + "/Text_RemainTime", "Text"),
        "m_Text_RaidBigCount": ref(tabs + "/Button_RaidBig/Text_RaidBigCount", "Text"),
        "m_Text_RaidToken": ref(top + "/Text_RaidToken", "Text")}
    bar = o("Top", rect((0, 1), (1, 1), (0.5, 1), omin=(0, -190), omax=(0, 0)), [img("frames/topbar", WHITE, True)], [
        o("Button_Back", rect((0, 1), (0, 1), (0, 1), (16, -14), (150, 76)),
          [img("frames/button_blue", WHITE, True), button(lb)], [label("Text", stretch(4, 4), "MINIGAME_BACK", 24)]),
        label("Text_Title", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -20), (360, 64)), "pdd_title", 34, CREAM),
        o("Button_Menu", rect((1, 1), (1, 1), (1, 1), (-16, -14), (150, 76)),
          [img("frames/button_pink", WHITE, True), button(lb)],
          [o("Text", stretch(4, 4), txt("PDD_MENU", 24, WHITE, False))]),
        icon("Icon_Crystal", -318, -124),
        value("Text_Crystal", -220, -112, 140, 26, WHITE),
        value("Text_RemainTime", -220, -144, 140, 18, SUB),
        value("Text_Record", 20, -124, 170, 22, CREAM, 5),
        value("Text_BestRecord", 186, -124, 160, 22, SUB),
        icon("Icon_RaidToken", 250, -124, 40),
        value("Text_RaidToken", 316, -124, 80, 20, WHITE, 3),
        o("Text_EnergySaveMode", rect((0.5, 0), (0.5, 0), (0.5, 1), (0, -4), (400, 30)),
          txt("PDD_ENERGYSAVE", 18, "#A0F0A0FF", False), active=False)])
    tabs_row = o("Tabs", rect((0, 1), (1, 1), (0.5, 1), omin=(0, -290), omax=(0, -200)), [], [
        tab("Button_PDD", -236, "PDD_TAB_STAGE"),
        tab("Button_RaidBig", 0, "PDD_TAB_RAIDBIG", [raid_count]),
        tab("Button_RaidSmall", 236, "PDD_TAB_RAIDSMALL")])
    pane_box = o("Panes", rect((0, 0), (1, 1), omin=(12, 12), omax=(-12, -320)), [], [
        pane("Pane_StageList", "PDD_TAB_STAGE"),
        pane("Pane_RaidBig", "PDD_TAB_RAIDBIG"),
        pane("Pane_RaidSmall", "PDD_TAB_RAIDSMALL")])
    backdrop = {"type": "Image", "fields": {"m_Sprite": {"asset": MODES + "backdrop"}, "m_Color": WHITE}}
    lobby_node = o("Lobby", stretch(), [backdrop, {"type": "QJParallelVuzezuzoUI_Common", "fields": fields}], [
        bar, tabs_row, pane_box, o("Image_Fade", stretch(), [img(None, "#000000FF")], active=False)], active=False)
    canvas = o("Canvas_ParallelVuzezuzo", None, [{"type": "Canvas", "fields": {
        "m_vReferenceResolution": [720, 1280], "m_fMatchWidthOrHeight": 0.5, "m_nSortingOrder": 30}}], [lobby_node])
    return o(root, None, [{"type": "QJParallelVuzezuzoManager", "fields": {
        "m_UI_Common": ref(lb, "QJParallelVuzezuzoUI_Common")}}], [canvas])


def main():
    write("prefab/modes/CheckMacro.prefab.json", check_macro())
    write("prefab/modes/ParallelVuzezuzo.prefab.json", lobby())
    write("prefab/modes/Minigame.prefab.json", minigame())


if __name__ == "__main__":
    main()
