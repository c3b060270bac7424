#!/usr/bin/python3
"""Writes the side modes' templates: the anti-macro challenge (prefab/modes/CheckMacro.prefab.json),
which the common overlay carries, the side modes' manager with its lobby (prefab/modes/ParallelVuzezuzo),
which the game scene carries, and the minigame mode with its runner (prefab/modes/Minigame). Laid out once at the 720 x 1280 reference, centred so 9:16 and
3:4 windows both fit; it uses the menus' frame pictures. Run: /usr/bin/python3 data/tools/gen_modes_ui.py
"""
import common as C
from common import node as o, ref, write

PIC = "ui/menu/"
WHITE = "#FFFFFFFF"
CREAM = "#FFF6DCFF"
SUB = "#D8CFE8FF"
INK = "#1E1824FF"
HINT = "#6A5A84FF"  # a hint on the light panels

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


img = C.img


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
    # The letters float at two to four times their size (three on average), so their font is a third
    # of what they show.
    letters = [o("Letter_%d" % i, at(0, 0, 80, 80), txt("", 14, WHITE, False)) for i in range(LETTERS)]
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



def dim_button(target, color="#000000B0"):
    """A click target over the whole screen that keeps its dim colour (the tint would whiten it)."""
    b = button(target)
    b["fields"]["m_ButtonColorTint"] = {"m_ColorNormal": color, "m_ColorDown": color, "m_ColorDisable": color}
    return b


def plain(name, r, s, size, color=WHITE, align=4):
    """A text the code writes (no key look-up)."""
    return o(name, r, [{"type": "Text", "fields": {"m_strText": s, "m_nFontSize": size, "m_nAlignment": align,
                                                     "m_Color": color, "m_bRaycastTarget": False}}])


def stage_row_body(row, top):
    """The children of a stage row below `top` pixels: icon, texts, obtainable dolls, play buttons."""
    tl = lambda x, y, w, h: rect((0, 1), (0, 1), (0, 1), (x, y - top), (w, h))
    tr = lambda x, y, w, h: rect((1, 1), (1, 1), (1, 1), (x, y - top), (w, h))
    frames = [o("Frame_%d" % i, tl(136 + i * 52, -112, 46, 46), [img("frames/panel_light", WHITE, True, ray=False)], [
        o("Image", stretch(4, 4), [img(None, WHITE, ray=False)])]) for i in range(4)]
    return [
        o("Icon", tl(12, -12, 112, 112), [img("frames/panel_light", WHITE, True, ray=False)], [
            o("Image_ProfileIcon", stretch(6, 6), [img(None, WHITE, ray=False)])]),
        o("Events", tl(6, -6, 70, 26), [img("frames/button_orange", WHITE, True, ray=False)],
          [plain("Text", stretch(), "EVENT", 14)], active=False),
        plain("Text_Stage", tl(136, -10, 250, 32), "", 24, CREAM, 3),
        plain("Text_StageName", tl(136, -40, 250, 26), "", 18, SUB, 3),
        plain("Text_RewardClear_Desc", tl(136, -66, 300, 22), "", 14, WHITE, 3),
        plain("Text_Statues", tl(136, -88, 300, 22), "", 14, "#FFE08AFF", 3),
    ] + frames + [
        o("Button_UseCrystal", tr(-12, -12, 170, 64), [img("frames/button_blue", WHITE, True), button(row)], [
            o("Icon", rect((0, 0.5), (0, 0.5), (0, 0.5), (10, 0), (36, 36)),
              [{"type": "Image", "fields": {"m_Sprite": {"asset": "ui/menu/modes/crystal"}, "m_bRaycastTarget": False}}]),
            plain("Text", rect((0, 0), (1, 1), omin=(46, 0), omax=(-6, 0)), "x 1", 24)]),
        o("Button_UseStone", tr(-12, -84, 170, 64), [img("frames/button_pink", WHITE, True), button(row)], [
            o("Icon", rect((0, 0.5), (0, 0.5), (0, 0.5), (10, 0), (36, 36)),
              [{"type": "Image", "fields": {"m_Sprite": {"asset": "ui/menu/icons/gem"}, "m_bRaycastTarget": False}}]),
            plain("Text_NeedGem", rect((0, 0), (1, 1), omin=(46, 0), omax=(-6, 0)), "", 24)]),
        o("AutoClear", tr(-190, -12, 110, 64), [img("frames/button_green", WHITE, True, ray=False)], [
            plain("Text_AutoClear", rect((0, 0.5), (1, 1), omin=(2, 0), omax=(-2, -2)), "", 16),
            plain("Text_Immediately", rect((0, 0), (1, 0.5), omin=(2, 2), omax=(-2, 0)), "", 14, CREAM)], active=False)]


def stage_row_fields(row, body_path):
    return {
        "m_Image_ProfileIcon": ref(body_path + "/Icon/Image_ProfileIcon", "Image"),
        "m_Text_Stage": ref(body_path + "/Text_Stage", "Text"),
        "m_Text_StageName": ref(body_path + "/Text_StageName", "Text"),
        "m_Text_RewardClear_Desc": ref(body_path + "/Text_RewardClear_Desc", "Text"),
        "m_Text_Statues": ref(body_path + "/Text_Statues", "Text"),
        "m_Image_Obtainables": [ref(body_path + "/Frame_%d/Image" % i, "Image") for i in range(4)],
        "m_Button_PlayCrystal": ref(body_path + "/Button_UseCrystal", "ZBButton"),
        "m_Button_PlayGem": ref(body_path + "/Button_UseStone", "ZBButton"),
        "m_GO_Events": ref(body_path + "/Events"),
        "m_Text_NeedGem": ref(body_path + "/Button_UseStone/Text_NeedGem", "Text"),
        "m_GO_AutoClear": ref(body_path + "/AutoClear"),
        "m_Text_AutoClear": ref(body_path + "/AutoClear/Text_AutoClear", "Text"),
        "m_Text_Immediately": ref(body_path + "/AutoClear/Text_Immediately", "Text")}


def stage_list(pane_path):
    """The stage tab: header with the doll mileage and help, the special row over 21 stage rows in a
    scrolling list, the sweep result and the help balloon."""
    content = pane_path + "/Scroll_List/Content"
    bonus = content + "/Row_Bonus"
    row = content + "/Row_00"
    result = pane_path + "/Result"
    balloon = stage_balloon_path(pane_path)
    bonus_fields = stage_row_fields(bonus, bonus)
    bonus_fields.update({
        "m_Button_ChangeStage_Prev": ref(bonus + "/Button_Prev", "ZBButton"),
        "m_Button_ChangeStage_Next": ref(bonus + "/Button_Next", "ZBButton"),
        "m_GO_PlayTime": ref(bonus + "/PlayTime"),
        "m_GO_WaitTime": ref(bonus + "/WaitTime"),
        "m_Text_RemainTime": ref(bonus + "/PlayTime/Text_RemainTime", "Text"),
        "m_Text_WaitTime": ref(bonus + "/WaitTime/Text_WaitTime", "Text"),
        "m_Text_ChangeStage": ref(bonus + "/Text_ChangeStage", "Text")})
    tl = lambda x, y, w, h: rect((0, 1), (0, 1), (0, 1), (x, y), (w, h))
    tr = lambda x, y, w, h: rect((1, 1), (1, 1), (1, 1), (x, y), (w, h))
    bonus_row = o("Row_Bonus", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 222)),
                  [img("frames/row", "#FFE6B0FF", True, ray=False),
                   {"type": "QJParallelVuzezuzoUI_StageList_Content_Bonus", "fields": bonus_fields}], [
        o("Button_Prev", tl(10, -8, 56, 40), [img("frames/arrow_left", WHITE), button(bonus)]),
        plain("Text_ChangeStage", tl(70, -8, 150, 40), "", 18, CREAM),
        o("Button_Next", tl(224, -8, 56, 40), [img("frames/arrow_right", WHITE), button(bonus)]),
        o("PlayTime", tr(-10, -8, 360, 40), [img("frames/button_green", WHITE, True, ray=False)], [
            plain("Text_RemainTime", stretch(6, 2), "", 18)]),
        o("WaitTime", tr(-10, -8, 360, 40), [img("frames/panel_dark", WHITE, True, ray=False)], [
            plain("Text_WaitTime", stretch(6, 2), "", 18, SUB)], active=False)] + stage_row_body(bonus, 52))
    template = o("Row_00", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 170)),
                 [img("frames/row", WHITE, True, ray=False),
                  {"type": "QJParallelVuzezuzoUI_StageList_Content", "fields": stage_row_fields(row, row)}],
                 stage_row_body(row, 0))
    scroll = o("Scroll_List", rect((0, 0), (1, 1), omin=(8, 0), omax=(-8, -112)),
               [img(None, "#00000030"), {"type": "ScrollView", "fields": {"m_Content": ref(content)}}], [
        o("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), [{"type": "LayoutGroup", "fields": {
            "m_fSpacing": 8, "m_fPaddingTop": 6, "m_fPaddingBottom": 6, "m_fPaddingLeft": 4, "m_fPaddingRight": 4,
            "m_bControlChildWidth": True, "m_bFitContent": True}}], [bonus_row, template])])
    gauge = img("frames/gauge_fill", WHITE, True, ray=False)
    gauge["fields"].update({"m_nType": 3, "m_nFillMethod": 0, "m_fFillAmount": 0.0})
    header = [
        plain("Text_Title", tl(20, -14, 300, 50), "PDD_TAB_STAGE", 30, CREAM, 3),
        plain("Text_TitleDescription", tr(-84, -12, 300, 32), "", 20, WHITE, 5),
        o("Gauge", tr(-84, -48, 300, 20), [img("frames/gauge_bg", WHITE, True, ray=False)], [
            o("Fill", stretch(2, 2), [gauge])]),
        o("Button_Help", tr(-16, -14, 56, 56), [img("frames/info", WHITE), button(pane_path)]),
        o("EventMark", tl(20, -66, 380, 44), [img("frames/button_orange", WHITE, True, ray=False)], [
            plain("Text_EventDesc", stretch(8, 2), "", 14)], active=False)]
    line = lambda name, y, icon: o(name, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, y), (420, 44)), [], [
        o("Icon", rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (40, 40)),
          [{"type": "Image", "fields": {"m_Sprite": {"asset": icon}, "m_bRaycastTarget": False}}]),
        plain("Text", rect((0, 0), (1, 1), omin=(52, 0), omax=(0, 0)), "", 24, WHITE, 3)])
    result_node = o("Result", stretch(), [img(None, "#000000B0"), dim_button(pane_path)], [
        o("Window", at(0, 60, 520, 420), [img("frames/panel_dark", WHITE, True, ray=False)], [
            plain("Text_ResultTitle", rect((0, 1), (1, 1), (0.5, 1), omin=(20, -80), omax=(-20, -20)), "", 32, CREAM),
            line("InvaderLevel", -100, "ui/menu/icons/star"),
            line("Pignose", -150, "ui/menu/icons/pignose"),
            line("Raidtoken", -200, "ui/menu/modes/raidtoken"),
            o("Doll", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -250), (420, 110)), [], [
                o("Image_Doll", rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (100, 100)), [img(None, WHITE, ray=False)]),
                plain("Text_Doll", rect((0, 0), (1, 1), omin=(116, 0), omax=(0, 0)), "", 24, WHITE, 3)]),
            plain("Text_DollMileage", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -260), (420, 44)), "", 24, "#FFE08AFF")])],
                    active=False)
    # On the lobby, after the party panel, so that panel's foot does not cover its window; placed
    # where it stood on the pane (whose centre is 187 under the lobby's).
    balloon_node = o(balloon.rsplit("/", 1)[1], stretch(), [img(None, "#00000090")], [
        o("Window", at(0, 40 - 187, 640, 720), [img("frames/balloon", WHITE, True, ray=False)], [
            # The right margin clears the close button in the corner.
            plain("Text_BalloonInfo", rect((0, 0), (1, 1), omin=(28, 28), omax=(-64, -28)), "", 18, INK, 0),
            o("Button_BalloonClose", rect((1, 1), (1, 1), (0.5, 0.5), (-18, -18), (64, 64)),
              [img("frames/close", WHITE), button(pane_path)])])], active=False)
    fields = {
        "m_ContentBonus": ref(bonus, "QJParallelVuzezuzoUI_StageList_Content_Bonus"),
        "m_Content": ref(row, "QJParallelVuzezuzoUI_StageList_Content"),
        "m_Text_Title": ref(pane_path + "/Text_Title", "Text"),
        "m_Text_TitleDescription": ref(pane_path + "/Text_TitleDescription", "Text"),
        "m_Gauge_DollMileage": ref(pane_path + "/Gauge/Fill", "Image"),
        "m_GO_Result": ref(result),
        "m_Text_ResultTitle": ref(result + "/Window/Text_ResultTitle", "Text"),
        "m_GO_Result_InvaderLevel": ref(result + "/Window/InvaderLevel"),
        "m_Text_Result_InvaderLevel": ref(result + "/Window/InvaderLevel/Text", "Text"),
        "m_GO_Result_Pignose": ref(result + "/Window/Pignose"),
        "m_Text_Result_Pignose": ref(result + "/Window/Pignose/Text", "Text"),
        "m_GO_Result_Raidtoken": ref(result + "/Window/Raidtoken"),
        "m_Text_Result_Raidtoken": ref(result + "/Window/Raidtoken/Text", "Text"),
        "m_GO_ResultSuccess_Doll": ref(result + "/Window/Doll"),
        "m_Image_Result_Doll": ref(result + "/Window/Doll/Image_Doll", "Image"),
        "m_Text_Result_Doll": ref(result + "/Window/Doll/Text_Doll", "Text"),
        "m_Text_Result_DollMileage": ref(result + "/Window/Text_DollMileage", "Text"),
        "m_GO_BalloonInfo": ref(balloon),
        "m_Button_BalloonClose": ref(balloon + "/Window/Button_BalloonClose", "ZBButton"),
        "m_Text_BalloonInfo": ref(balloon + "/Window/Text_BalloonInfo", "Text"),
        "m_GO_EventMark": ref(pane_path + "/EventMark"),
        "m_Text_EventDesc": ref(pane_path + "/EventMark/Text_EventDesc", "Text")}
    return o("Pane_StageList", stretch(), [img("frames/panel_dark", WHITE, True, ray=False),
                                           {"type": "QJParallelVuzezuzoUI_StageList", "fields": fields}],
             header + [scroll, result_node], active=False), balloon_node


def stage_balloon_path(pane_path):
    """The stage tab's help balloon: on the lobby, drawn over the party panel."""
    lobby_path = pane_path.rsplit("/Panes/", 1)[0]
    return lobby_path + "/Balloon_StageList"


STATS = [("Text_Level", "Lv"), ("Text_HP", "HP"), ("Text_Atk", "ATK"), ("Text_ASPD", "ASPD"), ("Text_CD", "CRI DMG"),
         ("Text_CP", "CRI %"), ("Text_Def", "DEF"), ("Text_HPSteal", "STEAL"), ("Text_HPRegen", "REGEN")]


def party_panel(lb):
    """The party panel: a handle that slides it over the stage pane (five slots, the chosen member's
    sheet) or the raid pane (every side-mode fighter and the pets with their attack power)."""
    root = lb + "/PartyUI"
    box = root + "/Root"
    pdd = box + "/PDD"
    raid = box + "/Raid"
    tl = lambda x, y, w, h: rect((0, 1), (0, 1), (0, 1), (x, y), (w, h))
    slots = []
    for i in range(5):
        p = pdd + "/Image_party_%d" % i
        kids = [o("On", stretch(-4, -4), [img("frames/step_selected", WHITE, True, ray=False)], active=False),
                o("Face", stretch(6, 6), [img(None, WHITE, ray=False)])]
        slots.append(o("Image_party_%d" % i, tl(12 + i * 86, -12, 78, 78),
                       [img("frames/panel_light", WHITE, True), button(pdd, p + "/On")], kids))
        if i in (1, 2, 3):
            slots.append(o("Button_Change_%d" % i, tl(20 + i * 86, -96, 62, 40),
                           [img("frames/button_green", WHITE, True), button(pdd)], [plain("Text", stretch(), ">", 26)]))
    sheet = [plain("Text_Name", tl(450, -10, 230, 30), "", 22, CREAM, 3)]
    for k, (name, cap) in enumerate(STATS):
        x = 450 + (k % 2) * 118
        y = -42 - (k // 2) * 24
        # The caption column holds the widest caption ("CRI DMG") with a gap before its value.
        sheet.append(plain("Cap_" + name, tl(x, y, 58, 22), cap, 12, SUB, 3))
        sheet.append(plain(name, tl(x + 60, y, 58, 22), "", 14, WHITE, 3))
    sheet += [plain("Text_SkillName", tl(12, -142, 200, 26), "", 18, "#A0A0FFFF", 3),
              plain("Text_SkillTime_1", tl(214, -142, 220, 26), "", 14, SUB, 3),
              plain("Text_SkillDesc", tl(12, -168, 430, 52), "", 14, WHITE, 0)]
    # The chosen member's doll cells (as many as its equipment slots can be), at half the doll
    # window's size under the sheet; only shown, so they take no taps.
    cells = []
    for k in range(5):
        c = C.doll_cell("ToySlot_%d" % k, pdd + "/ToySlot_%d" % k, pdd, mark=False, active=False)
        c["rect"] = tl(450 + k * 48, -166, 92, 106)
        c["transform"] = {"scale": [0.5, 0.5, 1]}
        c["components"] = [x for x in c["components"] if x["type"] != "ZBButton"]
        c["components"][0]["fields"]["m_bRaycastTarget"] = False
        cells.append(c)
    pdd_fields = {"m_ArrayButton_Party": [ref(pdd + "/Image_party_%d" % i, "ZBButton") for i in range(5)],
                  "m_ArrayImage_Party": [ref(pdd + "/Image_party_%d/Face" % i, "Image") for i in range(5)],
                  "m_list_ToySlot": [ref(pdd + "/ToySlot_%d" % k, "QJBattleUI_ToySlot") for k in range(5)]}
    for name in ["Text_Name", "Text_SkillName", "Text_SkillTime_1", "Text_SkillDesc"] + [n for n, _ in STATS]:
        pdd_fields["m_" + name] = ref(pdd + "/" + name, "Text")
    pdd_node = o("PDD", rect((0, 0), (1, 1), omin=(0, 0), omax=(0, -52)), [{"type": "QJZPartyUI_PDD", "fields": pdd_fields}],
                 slots + sheet + cells)
    raid_buttons = []
    for i in range(15):
        p = raid + "/Image_party_%02d" % i
        raid_buttons.append(o("Image_party_%02d" % i, tl(10 + (i % 8) * 56, -8 - (i // 8) * 58, 52, 52),
                              [img("frames/panel_light", WHITE, True), button(raid, p + "/On")], [
            o("On", stretch(-3, -3), [img("frames/step_selected", WHITE, True, ray=False)], active=False),
            o("Face", stretch(4, 4), [img("icons/pigtail" if i == 14 else None, WHITE, ray=False)])]))
    raid_text = [plain("Text_Name", tl(462, -10, 220, 28), "", 20, CREAM, 3),
                 plain("Text_Name_ATK", tl(462, -40, 220, 26), "", 16, WHITE, 3)]
    for k in range(3):
        raid_text += [plain("Text_Stat%d_Name" % (k + 1), tl(462, -70 - k * 26, 130, 24), "", 14, SUB, 3),
                      plain("Text_Stat%d_Value" % (k + 1), tl(592, -70 - k * 26, 90, 24), "", 14, WHITE, 5)]
    raid_fields = {"m_ArrayButton_Party": [ref(raid + "/Image_party_%02d" % i, "ZBButton") for i in range(15)],
                   "m_ArrayImage_Party": [ref(raid + "/Image_party_%02d/Face" % i, "Image") for i in range(14)]}
    for name in ["Text_Name", "Text_Name_ATK"] + ["Text_Stat%d_%s" % (k, w) for k in (1, 2, 3) for w in ("Name", "Value")]:
        raid_fields["m_" + name] = ref(raid + "/" + name, "Text")
    raid_node = o("Raid", rect((0, 0), (1, 1), omin=(0, 0), omax=(0, -52)),
                  [{"type": "QJZPartyUI_Raid", "fields": raid_fields}], raid_buttons + raid_text, active=False)
    handle = o("Button_Show", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (320, 50)),
               [img("frames/tab_on", WHITE, True), button(root)], [
        plain("Text_Button", stretch(40, 2), "", 20),
        o("Arrow_up", rect((0, 0.5), (0, 0.5), (0, 0.5), (8, 0), (28, 28)),
          [img("frames/arrow_right", WHITE, ray=False)], active=False),
        o("Arrow_down", rect((1, 0.5), (1, 0.5), (1, 0.5), (-8, 0), (28, 28)),
          [img("frames/arrow_left", WHITE, ray=False)])])
    fields = {"m_Text_Button": ref(box + "/Button_Show/Text_Button", "Text"),
              "m_Text_MyRaidDamage": ref(box + "/Text_MyRaidDamage", "Text"),
              "m_GO_Arrow_up": ref(box + "/Button_Show/Arrow_up"),
              "m_GO_Arrow_down": ref(box + "/Button_Show/Arrow_down"),
              "m_PDDParty": ref(pdd, "QJZPartyUI_PDD"),
              "m_RaidParty": ref(raid, "QJZPartyUI_Raid"),
              "m_RT_RootParty": ref(box),
              "m_PosRootParty_Show": [0, 6], "m_PosRootParty_Hide": [0, -240],
              "m_RT_ScrollView_PDD": ref(lb + "/Panes/Pane_StageList/Scroll_List"),
              "m_RT_ScrollView_RaidBig": ref(lb + "/Panes/Pane_RaidBig/Scroll_List"),
              "m_RT_ScrollView_RaidSmall": ref(lb + "/Panes/Pane_RaidSmall/Scroll_List")}
    return o("PartyUI", rect((0, 0), (1, 0), (0.5, 0), omin=(12, 0), omax=(-12, 0)),
             [{"type": "QJZPartyUI", "fields": fields}], [
        o("Root", rect((0, 0), (1, 0), (0.5, 0), (0, 6), (0, 296)), [], [
            o("Panel", rect((0, 0), (1, 1), omin=(0, 0), omax=(0, -48)), [img("frames/panel_dark", WHITE, True)]),
            handle,
            # Under the chosen fighter's parts, clear of the handle.
            plain("Text_MyRaidDamage", tl(462, -214, 224, 30), "", 15, CREAM, 3),
            pdd_node, raid_node])])


STAGE_Y = 8000  # the stage battle's world, away from the strips
# The side modes' canvases: the lobby, the stage battle's and raid show's overlays over it, the
# lobby's fade over all (the shared panels are drawn over the fade in the side modes).
LOBBY_ORDER, BATTLE_HUD_ORDER, FADE_ORDER = 30, 31, 32
HUD_TOP = 266  # the battles' top bands start where the lobby's tabs do, under its bar and the band below it


def stage_battle(root):
    """The stage battle (world objects and its camera, hidden until a stage starts) and its HUD
    canvas: title, time, course bar, the member cards and skill buttons, and the result panel."""
    game = root + "/Game_ParallelVuzezuzo"
    battle = game + "/Battle"
    scroll = battle + "/BGScroll"
    hud = game + "/Canvas_Stage/HUD"
    # The camera looks a little below the course, so the fighters walk clear of the member cards on
    # a 3:4 screen too; the tiles are drawn a little taller so they still fill the view.
    tiles = [{"name": "Tile_%d" % i, "transform": {"position": [-1024 + 1024 * i, 0, 0], "scale": [1, 1.12, 1]},
              "components": [{"type": "SpriteRenderer", "fields": {"m_fPixelsPerUnit": 1, "m_nSortingOrder": -10}}]}
             for i in range(5)]
    camera = {"name": "Camera_Stage", "transform": {"position": [150, STAGE_Y - 70, -10]},
              "components": [{"type": "Camera", "fields": {"m_fOrthographicSize": 640, "m_fDepth": 8,
                                                           "m_BackgroundColor": "#101018FF"}}]}
    world = {"name": "Battle", "transform": {"position": [0, STAGE_Y, 0]},
             "components": [{"type": "QJParallelVuzezuzo_GameMain", "fields": {
                 "m_GO_BgRoot": ref(scroll + "/BgRoot"), "m_GO_PlayersRoot": ref(scroll + "/PlayersRoot"),
                 "m_GO_MonstersRoot": ref(scroll + "/MonstersRoot"), "m_GO_EffectsRoot": ref(scroll + "/EffectsRoot"),
                 "m_BoxCollider_Area": ref(scroll + "/WalkArea", "QJBoxCollider2D"),
                 "m_InGameUI_SortChildren_1": ref(game + "/Canvas_Stage/Gauges", "QJInGameUI_SortChildren"),
                 "m_InGameUI_SortChildren_2": ref(game + "/Canvas_Stage/Texts", "QJInGameUI_SortChildren"),
                 "m_BattleUI": ref(hud), "m_TransformBGScroll": ref(scroll)}}],
             "children": [{"name": "BGScroll", "children": [
                 {"name": "BgRoot", "children": tiles}, {"name": "PlayersRoot"}, {"name": "MonstersRoot"},
                 {"name": "EffectsRoot"},
                 {"name": "WalkArea", "transform": {"position": [300, 0, 0]},
                  "components": [{"type": "QJBoxCollider2D", "fields": {"m_Offset": [0, -120], "m_Size": [600, 150]}}]}]}]}
    tl = lambda x, y, w, h: rect((0, 1), (0, 1), (0, 1), (x, y), (w, h))
    card_path = hud + "/Cards/Card_01"
    card_fields = {"m_Image_face": ref(card_path + "/Face", "Image"), "m_Image_Attacked": ref(card_path + "/Attacked", "Image")}
    # The name column holds the longest fighter's name (seven characters) inside the card.
    card_kids = [o("Face", tl(6, -6, 40, 40), [img(None, WHITE, ray=False)]),
                 plain("Text_Name", tl(48, -4, 86, 22), "", 12, CREAM, 3),
                 plain("Text_Level", tl(48, -26, 86, 20), "", 12, SUB, 3),
                 plain("Text_HP", tl(4, -52, 128, 20), "", 12, WHITE, 3)]
    for k, (name, cap) in enumerate([("Text_Atk", "ATK"), ("Text_ASPD", "SPD"), ("Text_CD", "CD"), ("Text_CP", "CP"),
                                     ("Text_Def", "DEF"), ("Text_HPSteal", "STL"), ("Text_HPRegen", "RGN")]):
        y = -70 - k * 13
        card_kids += [plain("Cap_" + name, tl(4, y, 36, 13), cap, 11, SUB, 3), plain(name, tl(40, y, 94, 13), "", 11, WHITE, 3)]
        card_fields["m_" + name] = ref(card_path + "/" + name, "Text")
    # The stats' rows are tight so the skill description (set at 14 with spacing 0.7 by the card)
    # has room for four lines inside the card.
    card_kids += [plain("Text_SkillName", tl(4, -162, 128, 18), "", 12, WHITE, 3),
                  plain("Text_SkillTime_1", tl(4, -178, 128, 14), "", 10, SUB, 3),
                  plain("Text_SkillDesc", tl(4, -192, 128, 60), "", 14, WHITE, 0),
                  o("Attacked", stretch(), [img(None, "#FF000000", ray=False)])]
    for name in ("Text_Name", "Text_Level", "Text_HP", "Text_SkillName", "Text_SkillTime_1", "Text_SkillDesc"):
        card_fields["m_" + name] = ref(card_path + "/" + name, "Text")
    card = o("Card_01", tl(8, -4, 136, 256), [img("frames/panel_dark", WHITE, True, ray=False),
                                            {"type": "QJParallelVuzezuzo_BattleUI_Player", "fields": card_fields}], card_kids)
    skill_path = hud + "/Skills/Skill_01"
    gauge = img("frames/gauge_fill", "#E04848FF", True, ray=False)
    gauge["fields"].update({"m_nType": 3, "m_nFillMethod": 0, "m_fFillAmount": 1.0})
    cool = img("frames/gauge_fill", WHITE, True, ray=False)
    cool["fields"].update({"m_nType": 3, "m_nFillMethod": 0, "m_fFillAmount": 0.0})
    skill = o("Skill_01", rect((0.5, 0), (0.5, 0), (0.5, 0), (-250, 8), (118, 170)), [
        {"type": "QJParallelVuzezuzo_BattleUI_Skill", "fields": {
            "m_Image_HPGauge_BGBlack": ref(skill_path + "/HP_BGBlack", "Image"),
            "m_Image_HPGauge_BG": ref(skill_path + "/HP_BGBlack/HP_BG", "Image"),
            "m_Image_HPGauge": ref(skill_path + "/HP_BGBlack/HP_BG/HP", "Image"),
            "m_Text_HPGauge": ref(skill_path + "/HP_BGBlack/Text_HP", "Text"),
            "m_Image_Face": ref(skill_path + "/SkillButton/Button/Face", "Image"),
            "m_Image_Button": ref(skill_path + "/SkillButton/Button", "Image"),
            "m_Button_Skill": ref(skill_path + "/SkillButton", "ZBButton"),
            "m_RT_CoolTime": ref(skill_path + "/SkillButton/Button/CoolTime"),
            "m_Image_CoolTimeGaugeFrame": ref(skill_path + "/SkillButton/Button/CoolTime", "Image"),
            "m_Image_CoolTimeGauge": ref(skill_path + "/SkillButton/Button/CoolTime/Gauge", "Image"),
            "m_Text_CoolTime": ref(skill_path + "/SkillButton/Button/CoolTime/Text", "Text"),
            "m_Image_Attacked": ref(skill_path + "/SkillButton/Button/Attacked", "Image"),
            "m_Text_Damage": ref(skill_path + "/Text_Damage", "Text"),
            "m_Color_Damage": "#FFFFFFFF", "m_Color_DamageCritical": "#FFC030FF", "m_Color_DamageHeal": "#60FF60FF",
            "m_Text_SkillName": ref(skill_path + "/Text_SkillName", "Text")}}], [
        o("SkillButton", rect((0, 0), (1, 0), (0.5, 0), omin=(0, 30), omax=(0, 150)), [img(None, "#00000001"), button(skill_path)], [
            o("Button", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, 0), (110, 110)), [img("frames/button_blue", WHITE, True, ray=False)], [
                o("Face", stretch(10, 10), [img(None, WHITE, ray=False)]),
                o("Attacked", stretch(4, 4), [img(None, "#FF000000", ray=False)]),
                o("CoolTime", rect((0, 0), (1, 0), (0.5, 0), omin=(6, 6), omax=(-6, 30)), [img("frames/gauge_bg", WHITE, True, ray=False)], [
                    o("Gauge", stretch(2, 2), [cool]), plain("Text", stretch(), "", 16)], active=False)])]),
        o("HP_BGBlack", rect((0, 0), (1, 0), (0.5, 0), omin=(4, 0), omax=(-4, 26)), [img(None, "#000000FF", ray=False)], [
            o("HP_BG", stretch(2, 2), [img("frames/gauge_bg", WHITE, True, ray=False)], [o("HP", stretch(1, 1), [gauge])]),
            plain("Text_HP", stretch(), "", 12)]),
        plain("Text_Damage", rect((0.5, 1), (0.5, 1), (0.5, 0), (0, 4), (118, 30)), "", 22),
        o("Text_SkillName", rect((0.5, 1), (0.5, 1), (0.5, 0), (0, 30), (240, 40)),
          [{"type": "Text", "fields": {"m_strText": "", "m_nFontSize": 26, "m_nAlignment": 4, "m_Color": WHITE,
                                       "m_bRaycastTarget": False}}], active=False)])
    line = lambda name, y: o(name, rect((0.5, 1), (0.5, 1), (0.5, 1), (0, y), (440, 44)), [], [
        plain("Text", stretch(), "", 24, WHITE)])
    result = o("Result", stretch(), [img(None, "#000000B0"), dim_button(hud)], [
        o("Window", at(0, 60, 540, 460), [img("frames/panel_dark", WHITE, True, ray=False)], [
            plain("Text_ResultTitle", rect((0, 1), (1, 1), (0.5, 1), omin=(20, -90), omax=(-20, -20)), "", 34, CREAM),
            line("InvaderLevel", -110), line("Pignose", -160), line("Raidtoken", -210),
            o("Success", stretch(), [], [
                o("Doll", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -260), (440, 110)), [], [
                    o("Image_Doll", rect((0, 0.5), (0, 0.5), (0, 0.5), (0, 0), (100, 100)), [img(None, WHITE, ray=False)]),
                    plain("Text_Doll", rect((0, 0), (1, 1), omin=(116, 0), omax=(0, 0)), "", 24, WHITE, 3)]),
                plain("Text_DollMileage", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -270), (440, 44)), "", 24, "#FFE08AFF")]),
            o("Failed", stretch(), [], [plain("Text", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -300), (440, 44)), "", 22, SUB)]),
            plain("Text_Tap", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 20), (440, 30)), "", 16, SUB)])], active=False)
    w = hud + "/Result/Window"
    fields = {"m_Text_MapName": ref(hud + "/Top/Text_MapName", "Text"),
              "m_Text_Time": ref(hud + "/Top/Text_Time", "Text"),
              "m_RT_DistInfoMyPos": ref(hud + "/Top/Course/MyPos"),
              "m_UI_Player": ref(card_path, "QJParallelVuzezuzo_BattleUI_Player"),
              "m_GO_DummyPlayerUI": [],
              "m_UI_Skill": ref(skill_path, "QJParallelVuzezuzo_BattleUI_Skill"),
              "m_GO_Result": ref(hud + "/Result"),
              "m_Text_ResultTitle": ref(w + "/Text_ResultTitle", "Text"),
              "m_GO_Result_InvaderLevel": ref(w + "/InvaderLevel"),
              "m_Text_Result_InvaderLevel": ref(w + "/InvaderLevel/Text", "Text"),
              "m_GO_Result_Pignose": ref(w + "/Pignose"),
              "m_Text_Result_Pignose": ref(w + "/Pignose/Text", "Text"),
              "m_GO_Result_Raidtoken": ref(w + "/Raidtoken"),
              "m_Text_Result_Raidtoken": ref(w + "/Raidtoken/Text", "Text"),
              "m_GO_ResultSuccess": ref(w + "/Success"),
              "m_GO_ResultSuccess_Doll": ref(w + "/Success/Doll"),
              "m_Image_Result_Doll": ref(w + "/Success/Doll/Image_Doll", "Image"),
              "m_Text_Result_Doll": ref(w + "/Success/Doll/Text_Doll", "Text"),
              "m_Text_Result_DollMileage": ref(w + "/Success/Text_DollMileage", "Text"),
              "m_GO_ResultFailed": ref(w + "/Failed"),
              "m_Text_LivingPoint": ref(w + "/Failed/Text", "Text")}
    # In the place of the lobby's tabs (idle during a battle), under its bar.
    top = o("Top", rect((0, 1), (1, 1), (0.5, 1), omin=(0, -HUD_TOP - 126), omax=(0, -HUD_TOP)),
            [img("frames/topbar", WHITE, True, ray=False)], [
        plain("Text_MapName", rect((0, 1), (0, 1), (0, 1), (16, -14), (420, 44)), "", 22, CREAM, 3),
        plain("Text_Time", rect((1, 1), (1, 1), (1, 1), (-16, -14), (200, 44)), "", 30, WHITE, 5),
        o("Course", rect((0, 0), (1, 0), (0.5, 0), omin=(20, 22), omax=(-20, 38)), [img("frames/gauge_bg", WHITE, True, ray=False)], [
            o("MyPos", rect((0, 0.5), (0, 0.5), (0.5, 0.5), (0, 0), (26, 26)),
              [{"type": "Image", "fields": {"m_Sprite": {"asset": "ui/menu/icons/star"}, "m_bRaycastTarget": False}}])])])
    hud_node = o("HUD", stretch(), [{"type": "QJParallelVuzezuzo_BattleUI", "fields": fields}], [
        top,
        o("Cards", rect((0, 0), (1, 0), (0.5, 0), omin=(8, 186), omax=(-8, 450)), [{"type": "LayoutGroup", "fields": {
            "m_nDirection": 1, "m_fSpacing": 4, "m_fPaddingLeft": 2}}], [card]),
        o("Skills", rect((0, 0), (1, 0), (0.5, 0), omin=(0, 0), omax=(0, 186)), [img(None, "#00000080", ray=False)], [skill]),
        result], active=False)
    # The units' HP gauges and numbers, under the HUD, placed by the stage's own camera.
    holders = [{"name": n, "rect": stretch(), "components": [{"type": "QJInGameUI_SortChildren", "fields": {
        "m_GO_StripRoot": ref(scroll + "/PlayersRoot"), "m_Camera": ref(game + "/Camera_Stage", "Camera")}}]}
        for n in ("Gauges", "Texts")]
    canvas = o("Canvas_Stage", None, [{"type": "Canvas", "fields": {
        "m_vReferenceResolution": [720, 1280], "m_fMatchWidthOrHeight": 0.5, "m_nSortingOrder": BATTLE_HUD_ORDER}}],
               holders + [hud_node])
    return o("Game_ParallelVuzezuzo", None, [], [camera, world, canvas], active=False)
# ---- the raid tabs: the big-raid and small-raid panes, their row templates and rank windows.
GOLDEN = "#FFE08AFF"
ROWTEXT = "#F4EEFFFF"
RAID = "ui/menu/raids/"


def dyn(name, r, size=20, color=WHITE, align=4):
    """A label the code fills (no key)."""
    return o(name, r, txt("", size, color, False) if align == 4 else [
        {"type": "Text", "fields": {"m_strText": "", "m_nFontSize": size, "m_nAlignment": align, "m_Color": color,
                                    "m_bRaycastTarget": False}}])


def left(x, y, w, h):
    """A rectangle by its top-left corner inside its parent's top-left."""
    return rect((0, 1), (0, 1), (0, 1), (x, -y), (w, h))


def small_button(name, r, target, frame, key, size=20, extra=(), toggle=None):
    return o(name, r, [img("frames/" + frame, WHITE, True), button(target, toggle)],
             list(extra) + [label("Text", stretch(4, 4), key, size)])


def hp_bar(path, x, y, w):
    return o("HPBar", left(x, y, w, 22), [img("frames/gauge_bg", WHITE, True, ray=False)], [
        o("Image_HPBar", stretch(3, 3), [{"type": "Image", "fields": {
            "m_Sprite": {"asset": PIC + "frames/gauge_fill"}, "m_Color": "#E85A5AFF", "m_nType": 3, "m_nFillMethod": 0,
            "m_fFillAmount": 1.0, "m_bRaycastTarget": False}}])])


def scroll_list(path, children):
    content = path + "/Scroll_List/Content"
    return o("Scroll_List", rect((0, 0), (1, 1), omin=(8, 8), omax=(-8, -150)), [
        img(None, "#00000030"), {"type": "ScrollView", "fields": {"m_Content": ref(content)}}], [
        o("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), [{"type": "LayoutGroup", "fields": {
            "m_fSpacing": 8, "m_fPaddingTop": 8, "m_fPaddingBottom": 8, "m_fPaddingLeft": 6, "m_fPaddingRight": 6,
            "m_bControlChildWidth": True, "m_bFitContent": True}}], children)])


def row_height(h):
    return {"type": "LayoutElement", "fields": {"m_fPreferredHeight": h, "m_fMinHeight": h}}


def rank_window(path):
    """The rank window of one raid tab: reward and ranking tabs, ten rows each (one template
    copied nine times), the player's rank, the special-reward note, the time and refresh."""
    w = path + "/Window"
    rw = w + "/Page_Reward"
    rk = w + "/Page_Ranking"

    # The heading (title, then its note) stands a clear gap under the tabs; the ten rows follow it
    # and end above the player's rank and the special-reward note.
    def rows(name, row):
        return o(name, left(20, 168, 620, 565), [{"type": "LayoutGroup", "fields": {
            "m_fSpacing": 5, "m_bControlChildWidth": True}}], [row])

    def heading(title, note):
        return [dyn(title, left(20, 100, 620, 36), 26, CREAM), dyn(note, left(20, 138, 620, 26), 18, SUB)]

    def reward_row():
        rp = rw + "/Rows/RewardRow_01"
        return o("RewardRow_01", rect(size=(0, 52)), [row_height(52),
            img("frames/row", WHITE, True, ray=False), {"type": "QJWorldRaidUI_Raid_Rank_RewardContent", "fields": {
                "m_Image_Frame": ref(rp, "Image"), "m_Text_Rank": ref(rp + "/Text_Rank", "Text"),
                "m_Text_PigCoin": ref(rp + "/Text_PigCoin", "Text"), "m_Text_Doll": ref(rp + "/Text_Doll", "Text"),
                "m_Text_PigNose": ref(rp + "/Text_PigNose", "Text")}}], [
            dyn("Text_Rank", left(10, 6, 150, 40), 20, INK),
            dyn("Text_PigNose", left(160, 6, 150, 40), 18, INK),
            dyn("Text_PigCoin", left(310, 6, 150, 40), 18, INK),
            dyn("Text_Doll", left(460, 6, 130, 40), 18, INK)])

    def rank_row():
        rp = rk + "/Rows/RankRow_01"
        return o("RankRow_01", rect(size=(0, 52)), [row_height(52),
            img("frames/row", WHITE, True, ray=False), {"type": "QJWorldRaidUI_Raid_Rank_RankContent", "fields": {
                "m_Image_Frame": ref(rp, "Image"), "m_Text_Rank": ref(rp + "/Text_Rank", "Text"),
                "m_Text_Nickname": ref(rp + "/Text_Nickname", "Text"), "m_Text_Damage": ref(rp + "/Text_Damage", "Text"),
                "m_Text_PlayCount": ref(rp + "/Text_PlayCount", "Text")}}], [
            dyn("Text_Rank", left(10, 6, 90, 40), 20, INK),
            dyn("Text_Nickname", left(100, 6, 220, 40), 18, INK, 3),
            dyn("Text_Damage", left(320, 6, 170, 40), 18, INK, 5),
            dyn("Text_PlayCount", left(500, 6, 90, 40), 18, INK)])

    fields = {
        "m_Button_Close": ref(w + "/Button_Close", "ZBButton"),
        "m_Button_Tab_Reward": ref(w + "/Button_Tab_Reward", "ZBButton"),
        "m_GO_Tab_Reward": ref(rw),
        "m_Text_Reward": ref(rw + "/Text_Reward", "Text"),
        "m_Text_RewardDesc": ref(rw + "/Text_RewardDesc", "Text"),
        "m_Button_Tab_Ranking": ref(w + "/Button_Tab_Ranking", "ZBButton"),
        "m_GO_Tab_Ranking": ref(rk),
        "m_Text_Ranking": ref(rk + "/Text_Ranking", "Text"),
        "m_Text_RankingDesc": ref(rk + "/Text_RankingDesc", "Text"),
        "m_GO_MyRank": ref(rk + "/MyRank"),
        "m_Text_MyRanking": ref(rk + "/MyRank/Text_MyRanking", "Text"),
        "m_GO_SpecialReward": ref(w + "/SpecialReward"),
        "m_Text_specialreward_desc": ref(w + "/SpecialReward/Text_specialreward_desc", "Text"),
        "m_Text_Pignose": ref(w + "/SpecialReward/Text_Pignose", "Text"),
        "m_Text_Pignose_desc": ref(w + "/SpecialReward/Text_Pignose_desc", "Text"),
        "m_RewardContent": ref(rw + "/Rows/RewardRow_01", "QJWorldRaidUI_Raid_Rank_RewardContent"),
        "m_RankContent": ref(rk + "/Rows/RankRow_01", "QJWorldRaidUI_Raid_Rank_RankContent"),
        "m_Text_Time": ref(rk + "/Text_Time", "Text"),
        "m_Text_Refresh": ref(rk + "/Button_Refresh/Text", "Text"),
        "m_Button_Refresh": ref(rk + "/Button_Refresh", "ZBButton")}
    # Over the lobby's tabs and party panel, under its bar and the band the shared travel-point
    # panel stands in; a little smaller than drawn, so it fits there on a 3:4 screen too.
    window = o("Window", at(0, 0, 660, 920), [img("frames/panel_dark", WHITE, True)], [
            small_button("Button_Tab_Reward", left(20, 20, 200, 64), path, "tab", "RAID_TAB_REWARD", 22,
                         [o("On", stretch(), [img("frames/tab_on", WHITE, True, ray=False)], active=False)],
                         w + "/Button_Tab_Reward/On"),
            small_button("Button_Tab_Ranking", left(230, 20, 200, 64), path, "tab", "RAID_TAB_RANKING", 22,
                         [o("On", stretch(), [img("frames/tab_on", WHITE, True, ray=False)], active=False)],
                         w + "/Button_Tab_Ranking/On"),
            o("Button_Close", left(580, 14, 64, 64), [img("frames/close", WHITE), button(path)]),
            o("Page_Reward", stretch(), [], [
                *heading("Text_Reward", "Text_RewardDesc"),
                rows("Rows", reward_row())]),
            o("Page_Ranking", stretch(), [], [
                *heading("Text_Ranking", "Text_RankingDesc"),
                rows("Rows", rank_row()),
                o("MyRank", left(20, 740, 620, 44), [img("frames/panel_light", "#A0E8FFFF", True, ray=False)], [
                    dyn("Text_MyRanking", stretch(8, 2), 22, INK)], active=False),
                dyn("Text_Time", left(20, 800, 400, 36), 18, SUB, 3),
                o("Button_Refresh", left(450, 792, 190, 64), [img("frames/button_blue", WHITE, True), button(path)],
                  [o("Text", stretch(4, 4), txt("RAID_RANK_REFRESH", 22, WHITE, False))])]),
            o("SpecialReward", left(20, 740, 620, 160), [img("frames/panel_light", "#FFF0C8FF", True, ray=False)], [
                label("Text_specialreward_desc", left(10, 8, 600, 60), "RAID_SPECIALREWARD_SMALL", 18, INK),
                dyn("Text_Pignose", left(10, 70, 600, 36), 22, INK),
                dyn("Text_Pignose_desc", left(10, 108, 600, 44), 16, INK)])])
    window["transform"] = {"scale": [0.9, 0.9, 1]}
    return o(path.rsplit("/", 1)[1], rect((0, 0), (1, 1), omin=(0, 0), omax=(0, -HUD_TOP)),
             [img(None, "#000000B0"), {"type": "QJWorldRaidUI_Raid_Rank", "fields": fields}], [window], active=False)


def big_row(path):
    """A big raid: portrait, level and name, HP, attackers, own attacks and damage, the play
    reward, the time line, the attack / claim button and the rank button."""
    btn = path + "/Button_StartRaidBig"
    fields = texts(path, ["Text_Level", "Text_Name"])
    fields["m_Image_Profile"] = ref(path + "/Image_Profile", "Image")
    fields.update(texts(path, ["Text_CurHP", "Text_MaxHP"]))
    fields["m_Image_HPBar"] = ref(path + "/HPBar/Image_HPBar", "Image")
    fields.update(texts(path, ["Text_TotalUser", "Text_MyPlayCount", "Text_MyTotalDamage", "Text_EnterReward",
                               "Text_TimeDescription"]))
    fields["m_Button_StartRaidBig"] = ref(btn, "ZBButton")
    fields.update(texts(btn, ["Text_StartButton", "Text_StartButton_Count", "Text_RewardButton"]))
    return o("Row_00", rect(size=(0, 250)), [img("frames/row", WHITE, True, ray=False), row_height(250),
                              {"type": "QJWorldRaidUI_RaidBig_Content", "fields": fields}], [
        o("Image_Profile", left(14, 14, 150, 150), [img(None, WHITE, ray=False)]),
        dyn("Text_Level", left(176, 12, 110, 36), 22, GOLDEN, 3),
        dyn("Text_Name", left(280, 12, 380, 36), 24, ROWTEXT, 3),
        hp_bar(path, 176, 56, 480),
        dyn("Text_CurHP", left(176, 80, 240, 28), 18, ROWTEXT, 3),
        dyn("Text_MaxHP", left(416, 80, 240, 28), 18, ROWTEXT, 5),
        dyn("Text_TotalUser", left(176, 110, 240, 28), 18, ROWTEXT, 3),
        dyn("Text_MyPlayCount", left(416, 110, 240, 28), 18, ROWTEXT, 5),
        dyn("Text_MyTotalDamage", left(176, 140, 480, 28), 18, ROWTEXT, 3),
        dyn("Text_EnterReward", left(14, 176, 420, 28), 17, SUB, 3),
        dyn("Text_TimeDescription", left(14, 208, 420, 30), 18, "#FFB4A0FF", 3),
        rank_button(path, 440, 178),
        o("Button_StartRaidBig", left(544, 170, 130, 72),
          [img("frames/button_green", WHITE, True), button(path, btn + "/On")], [
              o("On", stretch(), [img("frames/button_orange", WHITE, True, ray=False)], active=False),
              dyn("Text_StartButton", rect((0, 0.5), (1, 1), omin=(4, 0), omax=(-4, -4)), 22),
              dyn("Text_StartButton_Count", rect((0, 0), (1, 0.5), omin=(4, 4), omax=(-4, 0)), 16),
              dyn("Text_RewardButton", stretch(4, 4), 24)])])


def raid_pane_top(path, key):
    return [label("Text_Title", rect((0, 1), (1, 1), (0.5, 1), omin=(20, -64), omax=(-120, -10)), key, 30, CREAM),
            o("Button_Help", left(640, 12, 44, 44), [img("frames/info", WHITE), button(path)])]


def balloon(path, name_text):
    return o("Balloon", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -70), (620, 360)),
             [img("frames/balloon", WHITE, True)], [
                 dyn(name_text, rect((0, 0), (1, 1), omin=(24, 24), omax=(-68, -24)), 20, INK, 0),  # clear of the close button
                 o("Button_BalloonClose", left(556, 8, 56, 56), [img("frames/close", WHITE), button(path)])],
             active=False)


def texts(base, names):
    """The text fields of a component, each the Text of the object of that name under base."""
    return {"m_" + n: ref(base + "/" + n, "Text") for n in names}


def rank_button(path, x, y):
    return o("Button_Rank", left(x, y, 96, 60), [img("frames/button_blue", WHITE, True), button(path)],
             [label("Text", stretch(4, 4), "RAID_RANK_BUTTON", 20)])


def rank_path(pane_path):
    """A raid tab's rank window: on the lobby, after the party panel, so it is drawn over it."""
    lobby_path, pane = pane_path.rsplit("/Panes/", 1)
    return lobby_path + "/RaidRank_" + pane[len("Pane_Raid"):]


def result_fields(path, res):
    """A raid tab's rank window and the head of its claim result panel."""
    fields = {"m_Raid_Rank": ref(rank_path(path), "QJWorldRaidUI_Raid_Rank"), "m_GO_Result": ref(res)}
    fields.update(texts(res + "/Panel", ["Text_Result_Title", "Text_Result_Name", "Text_Result_Rank"]))
    return fields


def balloon_fields(path):
    return {"m_GO_BalloonInfo": ref(path + "/Balloon"),
            "m_Button_BalloonClose": ref(path + "/Balloon/Button_BalloonClose", "ZBButton"),
            "m_Text_BalloonInfo": ref(path + "/Balloon/Text_BalloonInfo", "Text")}


def result_panel(path, height, rewards):
    """A claim's result over the tab: title, raid, rank, then the rewards; a tap closes it."""
    return o("Result", stretch(), [img(None, "#000000A0"), dim_button(path, "#000000A0")], [
        o("Panel", at(0, 60, 560, height), [img("frames/panel_light", WHITE, True, ray=False)], [
            dyn("Text_Result_Title", left(20, 20, 520, 50), 32, INK),
            dyn("Text_Result_Name", left(20, 80, 520, 40), 24, INK),
            dyn("Text_Result_Rank", left(20, 124, 520, 50), 34, "#C04040FF")] + rewards)], active=False)


def raid_pane(name, component, path, fields, children):
    """A raid tab: its frame and component over its contents, then its help balloon."""
    return o(name, stretch(), [img("frames/panel_dark", WHITE, True, ray=False), {"type": component, "fields": fields}],
             children + [balloon(path, "Text_BalloonInfo")], active=False)


def big_pane(path):
    content = path + "/Scroll_List/Content"
    res = path + "/Result"
    fields = {
        "m_Content": ref(content + "/Row_00", "QJWorldRaidUI_RaidBig_Content"),
        "m_RT_RefreshList": ref(content + "/RefreshList"),
        "m_Button_Refresh": ref(content + "/RefreshList/Button_Refresh", "ZBButton"),
        "m_Text_ButtonRefresh": ref(content + "/RefreshList/Button_Refresh/Text", "Text")}
    fields.update(result_fields(path, res))
    fields.update(texts(res + "/Panel", ["Text_Result_Pignose", "Text_Result_Pigcoin"]))
    fields.update({"m_GO_Result_Doll": ref(res + "/Panel/Doll"),
                   "m_Image_Result_Doll": ref(res + "/Panel/Doll/Image_Result_Doll", "Image"),
                   "m_Text_Result_Doll": ref(res + "/Panel/Doll/Text_Result_Doll", "Text")})
    fields.update(balloon_fields(path))
    refresh = o("RefreshList", rect(size=(0, 90)), [row_height(90)], [
        o("Button_Refresh", at(0, 0, 260, 72), [img("frames/button_blue", WHITE, True), button(path)],
          [o("Text", stretch(4, 4), txt("RAID_REFRESH", 24, WHITE, False))])])
    result = result_panel(path, 440, [
        dyn("Text_Result_Pignose", left(20, 190, 520, 40), 24, INK),
        dyn("Text_Result_Pigcoin", left(20, 236, 520, 40), 24, INK),
        o("Doll", left(20, 290, 520, 120), [], [
            o("Image_Result_Doll", left(0, 0, 110, 110), [img(None, WHITE, ray=False)]),
            dyn("Text_Result_Doll", left(120, 30, 400, 50), 22, INK, 3)], active=False)])
    return raid_pane("Pane_RaidBig", "QJWorldRaidUI_RaidBig", path, fields, raid_pane_top(path, "PDD_TAB_RAIDBIG") + [
        scroll_list(path, [big_row(content + "/Row_00"), refresh]), result])


def small_row(path, mine):
    """A small raid: boss portrait and name, level and finder, HP, time, attackers, own attacks and
    damage, the token / gem attack buttons, the claim and the rank button. The own-raid row holds
    the same inside its "opened" panel, beside the discovery panels."""
    base = path + "/Opened" if mine else path
    fields = {"m_IsMyContent": mine}
    fields.update(texts(base, ["Text_Level", "Text_MonsterName", "Text_Name"]))
    fields["m_Image_Profile"] = ref(base + "/Image_Profile", "Image")
    fields.update(texts(base, ["Text_CurHP", "Text_MaxHP"]))
    fields["m_Image_HPBar"] = ref(base + "/HPBar/Image_HPBar", "Image")
    fields.update(texts(base, ["Text_RemainTime", "Text_TotalUser", "Text_MyPlayCount", "Text_MyTotalDamage",
                               "Text_MyTotalDamage_Value"]))
    fields["m_Button_UseToken"] = ref(base + "/Button_UseToken", "ZBButton")
    fields.update(texts(base + "/Button_UseToken", ["Text_UseToken_Token"]))
    fields["m_Button_UseStone"] = ref(base + "/Button_UseStone", "ZBButton")
    fields.update(texts(base + "/Button_UseStone", ["Text_NeedStone_Token", "Text_NeedStone_Stone"]))
    fields["m_Button_Reward"] = ref(base + "/Button_Reward", "ZBButton")
    data = [
        o("Image_Profile", left(14, 14, 130, 130), [img(None, WHITE, ray=False)]),
        dyn("Text_Level", left(156, 10, 100, 34), 22, GOLDEN, 3),
        dyn("Text_MonsterName", left(250, 10, 300, 34), 22, ROWTEXT, 3),
        dyn("Text_Name", left(156, 42, 400, 28), 18, SUB, 3),
        hp_bar(base, 156, 74, 500),
        dyn("Text_CurHP", left(156, 98, 250, 26), 17, ROWTEXT, 3),
        dyn("Text_MaxHP", left(406, 98, 250, 26), 17, ROWTEXT, 5),
        dyn("Text_TotalUser", left(156, 126, 250, 26), 17, ROWTEXT, 3),
        dyn("Text_RemainTime", left(406, 126, 250, 26), 17, "#FFB4A0FF", 5),
        dyn("Text_MyPlayCount", left(14, 156, 300, 26), 17, ROWTEXT, 3),
        dyn("Text_MyTotalDamage", left(14, 184, 200, 26), 17, ROWTEXT, 3),
        dyn("Text_MyTotalDamage_Value", left(180, 184, 250, 26), 17, ROWTEXT, 3),
        rank_button(path, 330, 160),
        o("Button_UseToken", left(440, 156, 226, 70), [img("frames/button_green", WHITE, True), button(path)], [
            label("Text", left(8, 6, 120, 58), "RAIDSMALL_attack", 22),
            o("Icon", left(126, 17, 36, 36), [{"type": "Image", "fields": {
                "m_Sprite": {"asset": "ui/menu/modes/raidtoken"}, "m_bRaycastTarget": False}}]),
            dyn("Text_UseToken_Token", left(164, 14, 56, 40), 22, WHITE, 3)]),
        o("Button_UseStone", left(440, 156, 226, 70), [img("frames/button_orange", WHITE, True), button(path)], [
            label("Text", left(6, 6, 90, 58), "RAIDSMALL_attack", 20),
            o("Icon", left(94, 20, 30, 30), [{"type": "Image", "fields": {
                "m_Sprite": {"asset": "ui/menu/modes/raidtoken"}, "m_bRaycastTarget": False}}]),
            dyn("Text_NeedStone_Token", left(124, 16, 30, 38), 20, WHITE, 3),
            o("Icon2", left(152, 20, 30, 30), [{"type": "Image", "fields": {
                "m_Sprite": {"asset": PIC + "icons/gem"}, "m_bRaycastTarget": False}}]),
            dyn("Text_NeedStone_Stone", left(182, 16, 40, 38), 20, WHITE, 3)], active=False),
        o("Button_Reward", left(440, 156, 226, 70), [img("frames/button_pink", WHITE, True), button(path)],
          [label("Text", stretch(4, 4), "RAIDSMALL_reward", 24)], active=False)]
    comps = [img("frames/row", WHITE, True, ray=False), row_height(240),
             {"type": "QJWorldRaidUI_RaidSmall_Content", "fields": fields}]
    if not mine:
        return o("Row_00", rect(size=(0, 240)), comps, data)
    fields.update({
        "m_GO_NotifyDiscover": ref(path + "/NotifyDiscover"), "m_GO_Discovered": ref(path + "/Discovered"),
        "m_GO_Opened": ref(path + "/Opened"), "m_GO_Finished": ref(path + "/Finished"),
        "m_Button_OpenRaid": ref(path + "/Discovered/Button_OpenRaid", "ZBButton")})
    return o("ContentMy", rect(size=(0, 240)), comps, [
        o("NotifyDiscover", stretch(), [], [label("Text", stretch(20, 20), "RAIDSMALL_notify_discover", 22, INK)],
          active=False),
        o("Discovered", stretch(), [], [
            label("Text", rect((0, 0), (1, 1), omin=(20, 20), omax=(-260, -20)), "RAIDSMALL_discovered", 22, INK),
            small_button("Button_OpenRaid", rect((1, 0.5), (1, 0.5), (1, 0.5), (-20, 0), (220, 80)), path,
                         "button_green", "RAIDSMALL_open", 24)], active=False),
        o("Opened", stretch(), [], data, active=False),
        o("Finished", stretch(), [], [label("Text", stretch(20, 20), "RAIDSMALL_finished", 22, INK)],
          active=False)])


def small_pane(path):
    content = path + "/Scroll_List/Content"
    res = path + "/Result"
    sort = path + "/Sort"
    fields = {
        "m_ContentMy": ref(content + "/ContentMy", "QJWorldRaidUI_RaidSmall_Content"),
        "m_Content": ref(content + "/Row_00", "QJWorldRaidUI_RaidSmall_Content"),
        "m_Text_RaidSmallCount": ref(path + "/Text_RaidSmallCount", "Text"),
        "m_Button_Refresh": ref(path + "/Button_Refresh", "ZBButton"),
        "m_Text_ButtonRefresh": ref(path + "/Button_Refresh/Text", "Text"),
        "m_RT_RefreshList": ref(content + "/RefreshList"),
        "m_Button_Refresh2": ref(content + "/RefreshList/Button_Refresh2", "ZBButton"),
        "m_Text_ButtonRefresh2": ref(content + "/RefreshList/Button_Refresh2/Text", "Text")}
    fields.update(result_fields(path, res))
    fields["m_GO_Reward_2"] = ref(res + "/Panel/Reward_2")
    fields.update(texts(res + "/Panel/Reward_2", ["Text_Result_Pignose", "Text_Result_Pigcoin"]))
    fields["m_GO_Reward_3"] = ref(res + "/Panel/Reward_3")
    fields.update(texts(res + "/Panel/Reward_3",
                        ["Text_Result3_STTicket", "Text_Result3_Pignose", "Text_Result3_Pigcoin"]))
    fields.update(balloon_fields(path))
    sorts = []
    for i, (name, key) in enumerate([("all", "RAIDSMALL_sort_all"), ("attacked", "RAIDSMALL_sort_attacked"),
                                     ("notattacked", "RAIDSMALL_sort_notattacked"), ("reward", "RAIDSMALL_sort_reward")]):
        b = "Button_sort_" + name
        fields["m_Button_sort_" + name] = ref(sort + "/" + b, "ZBButton")
        # The caption keeps its key in the scene; the tab looks it up at set-up.
        fields["m_Text_sort_" + name] = ref(sort + "/" + b + "/Text", "Text")
        sorts.append(o(b, left(i * 128, 0, 122, 56), [img("frames/tab", WHITE, True), button(path, sort + "/" + b + "/On")], [
            o("On", stretch(), [img("frames/tab_on", WHITE, True, ray=False)], active=False),
            dyn("Text", stretch(4, 4), 18)]))
        sorts[-1]["children"][1]["components"][0]["fields"]["m_strText"] = key
    refresh = o("RefreshList", rect(size=(0, 90)), [row_height(90)], [
        small_button("Button_Refresh2", at(0, 0, 260, 72), path, "button_blue", "", 24)])
    refresh["children"][0]["children"][0]["components"] = txt("RAID_REFRESH", 24, WHITE, False)
    result = result_panel(path, 400, [
        o("Reward_2", left(20, 190, 520, 190), [], [
            dyn("Text_Result_Pignose", left(0, 0, 520, 40), 24, INK),
            dyn("Text_Result_Pigcoin", left(0, 46, 520, 40), 24, INK)], active=False),
        o("Reward_3", left(20, 190, 520, 190), [], [
            dyn("Text_Result3_STTicket", left(0, 0, 520, 40), 24, "#2060C0FF"),
            dyn("Text_Result3_Pignose", left(0, 46, 520, 40), 24, INK),
            dyn("Text_Result3_Pigcoin", left(0, 92, 520, 40), 24, INK)], active=False)])
    top = raid_pane_top(path, "PDD_TAB_RAIDSMALL")
    top += [dyn("Text_RaidSmallCount", left(20, 64, 300, 30), 20, GOLDEN, 3),
            o("Button_Refresh", left(520, 60, 160, 56), [img("frames/button_blue", WHITE, True), button(path)],
              [o("Text", stretch(4, 4), txt("RAID_REFRESH", 20, WHITE, False))]),
            o("Sort", left(20, 100, 510, 56), [], sorts)]
    # The player's own row scrolls with the others: under the header and over the party panel a
    # 3:4 screen has room for one row only.
    rows = scroll_list(path, [small_row(content + "/ContentMy", True), small_row(content + "/Row_00", False), refresh])
    return raid_pane("Pane_RaidSmall", "QJWorldRaidUI_RaidSmall", path, fields, top + [rows, result])


def raid_show(root):
    """The raid show: a battle far from the strips with its own camera, the scrolling background,
    the unit roots and walk area, and its overlay (over the lobby's canvas, under its fade's):
    level, boss name, HP bar, the kings' name labels and the result panel."""
    show = root + "/WorldRaid"
    hud_canvas = root + "/Canvas_WorldRaid"
    hud = hud_canvas + "/HUD"
    bg = [{"name": "Background_%d" % i, "transform": {"position": [-512 + 1024 * i, 0, 0]},
           "components": [{"type": "SpriteRenderer", "fields": {"m_fPixelsPerUnit": 1.0, "m_nSortingOrder": -10}}]}
          for i in range(3)]
    battle = {"name": "WorldRaid", "transform": {"position": [0, -20000, 0]},
              "components": [{"type": "QJWorldRaid_GameMain", "fields": {
                  "m_GO_BgRoot": ref(show + "/BGScroll/BgRoot"), "m_GO_PlayersRoot": ref(show + "/PlayersRoot"),
                  "m_GO_MonstersRoot": ref(show + "/MonstersRoot"), "m_GO_EffectsRoot": ref(show + "/EffectsRoot"),
                  "m_BoxCollider_Area": ref(show + "/WalkArea", "QJBoxCollider2D"),
                  "m_BattleUI": ref(hud),
                  "m_InGameUI_SortChildren_1": ref(hud_canvas + "/Gauges", "QJInGameUI_SortChildren"),
                  "m_InGameUI_SortChildren_2": ref(hud_canvas + "/Texts", "QJInGameUI_SortChildren"),
                  "m_TransformBGScroll": ref(show + "/BGScroll")}}],
              "children": [
                  {"name": "Camera_WorldRaid", "transform": {"position": [400, 0, -10]}, "active": False,
                   "components": [{"type": "Camera", "fields": {"m_fOrthographicSize": 640, "m_fDepth": 6,
                                                                "m_BackgroundColor": "#000000FF"}}]},
                  {"name": "BGScroll", "children": [{"name": "BgRoot", "transform": {"position": [400, 0, 0]},
                                                     "children": bg}]},
                  {"name": "PlayersRoot"}, {"name": "MonstersRoot"}, {"name": "EffectsRoot"},
                  {"name": "WalkArea", "components": [{"type": "QJBoxCollider2D", "fields": {
                      "m_Offset": [0, -300], "m_Size": [800, 260]}}]}]}
    teams = []
    for t in range(4):
        teams.append(o("Team_%d" % t, rect((0, 0), (0, 0), (0.5, 0), (0, 0), (200, 34)),
                       [img(None, "#00000080", ray=False)], [dyn("Text_PlayerName", stretch(4, 2), 18, CREAM)],
                       active=False))
    result = hud + "/Result"
    fields = {
        "m_Text_MapName": ref(hud + "/Top/Text_MapName", "Text"),
        "m_Text_Level": ref(hud + "/Top/Text_Level", "Text"),
        "m_Text_MapName_RaidSmall": ref(hud + "/Top/Text_MapName_RaidSmall", "Text"),
        "m_Text_MonsterName": ref(hud + "/Top/Text_MonsterName", "Text"),
        "m_Array_RT_Team": [ref(hud + "/Teams/Team_%d" % t) for t in range(4)],
        "m_Array_TextPlayerName": [ref(hud + "/Teams/Team_%d/Text_PlayerName" % t, "Text") for t in range(4)],
        "m_Image_HPBar": ref(hud + "/Top/HPBar/Image_HPBar", "Image"),
        "m_Image_HPBar_behind": ref(hud + "/Top/HPBar/Image_HPBar_behind", "Image"),
        "m_Text_HP_Current": ref(hud + "/Top/Text_HP_Current", "Text"),
        "m_Text_HP_Max": ref(hud + "/Top/Text_HP_Max", "Text"),
        "m_GO_Result": ref(result),
        "m_Text_Result_Damage": ref(result + "/Panel/Text_Result_Damage", "Text"),
        "m_Text_Result_PlayCount": ref(result + "/Panel/Text_Result_PlayCount", "Text"),
        "m_Text_Result_TotalDamage": ref(result + "/Panel/Text_Result_TotalDamage", "Text"),
        "m_GO_Result_Reward": ref(result + "/Panel/Reward"),
        "m_Text_Result_Dedudavudo": ref(result + "/Panel/Reward/Text_Result_Dedudavudo", "Text"),
        "m_Text_Result_RaidToken": ref(result + "/Panel/Reward/Text_Result_RaidToken", "Text"),
        "m_Camera": ref(show + "/Camera_WorldRaid", "Camera"),
        "m_Canvas": ref(hud_canvas, "Canvas")}
    bar = o("HPBar", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -96), (640, 30)),
            [img("frames/gauge_bg", WHITE, True, ray=False)], [
                o("Image_HPBar_behind", stretch(3, 3), [{"type": "Image", "fields": {
                    "m_Sprite": {"asset": PIC + "frames/gauge_fill"}, "m_Color": "#FFFFFFC0", "m_nType": 3,
                    "m_nFillMethod": 0, "m_fFillAmount": 1.0, "m_bRaycastTarget": False}}]),
                o("Image_HPBar", stretch(3, 3), [{"type": "Image", "fields": {
                    "m_Sprite": {"asset": PIC + "frames/gauge_fill"}, "m_Color": "#E85A5AFF", "m_nType": 3,
                    "m_nFillMethod": 0, "m_fFillAmount": 1.0, "m_bRaycastTarget": False}}])])
    # In the place of the lobby's tabs (idle during a show), under its bar.
    top = o("Top", rect((0, 1), (1, 1), (0.5, 1), omin=(0, -HUD_TOP - 200), omax=(0, -HUD_TOP)),
            [img("frames/topbar", WHITE, True, ray=False)], [
        dyn("Text_Level", rect((0.5, 1), (0.5, 1), (0.5, 1), (-250, -12), (120, 40)), 24, GOLDEN),
        dyn("Text_MonsterName", rect((0.5, 1), (0.5, 1), (0.5, 1), (40, -12), (440, 40)), 28, CREAM),
        dyn("Text_MapName", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -52), (600, 34)), 20, SUB),
        dyn("Text_MapName_RaidSmall", rect((0.5, 1), (0.5, 1), (0.5, 1), (0, -52), (600, 34)), 20, SUB),
        bar,
        dyn("Text_HP_Current", rect((0.5, 1), (0.5, 1), (0.5, 1), (-160, -134), (300, 34)), 22, WHITE, 5),
        dyn("Text_HP_Max", rect((0.5, 1), (0.5, 1), (0.5, 1), (160, -134), (300, 34)), 22, SUB, 3)])
    panel = o("Result", stretch(), [img(None, "#00000090"), dim_button(hud, "#00000090")], [
        o("Panel", at(0, -60, 600, 440), [img("frames/panel_light", WHITE, True, ray=False)], [
            label("Text_Title", left(20, 20, 560, 50), "RAIDRESULT_title", 34, INK),
            dyn("Text_Result_Damage", left(20, 90, 560, 44), 28, "#C04040FF"),
            dyn("Text_Result_PlayCount", left(20, 144, 560, 40), 24, INK),
            dyn("Text_Result_TotalDamage", left(20, 194, 560, 40), 24, INK),
            o("Reward", left(20, 250, 560, 120), [], [
                label("Text_RewardTitle", left(0, 0, 560, 36), "RAIDRESULT_reward_title", 22, "#5A4A70FF"),
                o("Icon_Gem", left(120, 46, 48, 48), [{"type": "Image", "fields": {
                    "m_Sprite": {"asset": PIC + "icons/gem"}, "m_bRaycastTarget": False}}]),
                dyn("Text_Result_Dedudavudo", left(172, 46, 120, 48), 26, INK, 3),
                o("Icon_Token", left(310, 46, 48, 48), [{"type": "Image", "fields": {
                    "m_Sprite": {"asset": "ui/menu/modes/raidtoken"}, "m_bRaycastTarget": False}}]),
                dyn("Text_Result_RaidToken", left(362, 46, 120, 48), 26, INK, 3)], active=False),
            label("Text_Tap", left(20, 390, 560, 36), "RAIDRESULT_tap", 18, HINT)])], active=False)
    hud_node = o("HUD", stretch(), [{"type": "QJWorldRaid_BattleUI", "fields": fields}],
                 [o("Teams", stretch(), [], teams), top, panel], active=False)
    holders = [{"name": n, "rect": stretch(), "components": [{"type": "QJInGameUI_SortChildren", "fields": {
        "m_GO_StripRoot": ref(show + "/MonstersRoot"), "m_Camera": ref(show + "/Camera_WorldRaid", "Camera")}}]}
        for n in ("Gauges", "Texts")]
    canvas = o("Canvas_WorldRaid", None, [{"type": "Canvas", "fields": {
        "m_vReferenceResolution": [720, 1280], "m_fMatchWidthOrHeight": 0.5, "m_nSortingOrder": BATTLE_HUD_ORDER}}],
               holders + [hud_node])
    return [battle, canvas]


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
        "m_Image_Fade": ref(root + "/Canvas_ParallelVuzezuzoFade/Image_Fade", "Image"),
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
        "m_Text_RaidToken": ref(top + "/Text_RaidToken", "Text"),
        "m_StageList": ref(panes + "/Pane_StageList", "QJParallelVuzezuzoUI_StageList"),
        "m_PartyUI": ref(lb + "/PartyUI", "QJZPartyUI"),
        "m_RaidBig": ref(panes + "/Pane_RaidBig", "QJWorldRaidUI_RaidBig"),
        "m_RaidSmall": ref(panes + "/Pane_RaidSmall", "QJWorldRaidUI_RaidSmall")}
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
    # Between the bar and the tabs a band of 76 is kept free for the shared travel-point panel, which
    # moves there over the lobby (ui/dolls/QJRireruravTravelPoint.cpp), clear of the lists.
    tabs_row = o("Tabs", rect((0, 1), (1, 1), (0.5, 1), omin=(0, -356), omax=(0, -266)), [], [
        tab("Button_PDD", -236, "PDD_TAB_STAGE"),
        tab("Button_RaidBig", 0, "PDD_TAB_RAIDBIG", [raid_count]),
        tab("Button_RaidSmall", 236, "PDD_TAB_RAIDSMALL")])
    stage_pane, stage_balloon = stage_list(panes + "/Pane_StageList")
    pane_box = o("Panes", rect((0, 0), (1, 1), omin=(12, 12), omax=(-12, -386)), [], [
        stage_pane,
        big_pane(panes + "/Pane_RaidBig"),
        small_pane(panes + "/Pane_RaidSmall")])
    backdrop = {"type": "Image", "fields": {"m_Sprite": {"asset": MODES + "backdrop"}, "m_Color": WHITE}}
    lobby_node = o("Lobby", stretch(), [backdrop, {"type": "QJParallelVuzezuzoUI_Common", "fields": fields}], [
        bar, tabs_row, pane_box, party_panel(lb), stage_balloon,
        rank_window(rank_path(panes + "/Pane_RaidBig")), rank_window(rank_path(panes + "/Pane_RaidSmall"))], active=False)
    canvas = o("Canvas_ParallelVuzezuzo", None, [{"type": "Canvas", "fields": {
        "m_vReferenceResolution": [720, 1280], "m_fMatchWidthOrHeight": 0.5, "m_nSortingOrder": LOBBY_ORDER}}], [lobby_node])
    # The battles' overlays are drawn over the lobby (its bar and tabs stay over the battles, under
    # their result panels); the lobby's fade is a canvas of its own over both.
    fade = o("Canvas_ParallelVuzezuzoFade", None, [{"type": "Canvas", "fields": {
        "m_vReferenceResolution": [720, 1280], "m_fMatchWidthOrHeight": 0.5, "m_nSortingOrder": FADE_ORDER}}],
             [o("Image_Fade", stretch(), [img(None, "#000000FF")], active=False)])
    return o(root, None, [{"type": "QJParallelVuzezuzoManager", "fields": {
        "m_UI_Common": ref(lb, "QJParallelVuzezuzoUI_Common"),
        "m_GO_GameParallelVuzezuzo": ref(root + "/Game_ParallelVuzezuzo"),
        "m_GameMain": ref(root + "/Game_ParallelVuzezuzo/Battle", "QJParallelVuzezuzo_GameMain")}}],
             [canvas, stage_battle(root)] + raid_show(root) + [fade])


def main():
    write("prefab/modes/CheckMacro.prefab.json", check_macro())
    write("prefab/modes/ParallelVuzezuzo.prefab.json", lobby())
    write("prefab/modes/Minigame.prefab.json", minigame())


if __name__ == "__main__":
    main()
