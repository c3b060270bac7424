#!/usr/bin/python3
"""Writes the templates of the overlays over the three battle strips (data/prefab/ui/menu/
Overlay_Castle, Overlay_Dungeon, Overlay_Realty). Each overlay spans its strip (360 x 720 at the
reference) and follows the strip's camera; the game scene places them on the battle canvas.
Run: /usr/bin/python3 data/tools/gen_ui_overlays.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from common import (CREAM, GOLDTXT, INK, PAGE_H, PAGE_W, PLOTS, SUB, WHITE, at, button, key, o, rect, ref,  # noqa: E402
                    stretch, txt, write)

OV = "../overlay/"  # pictures of data/ui/overlay, relative to the menu's picture folder
RAIDERS, DEFENDERS = 68, 63


def share(x, y):
    """A plot's place (common.PLOTS) as a share of the page, so it keeps its place on the map
    whatever the strip's height."""
    return (round(x / PAGE_W, 4), round(y / PAGE_H, 4))


def pic(sprite, color=WHITE, ray=False, sliced=False, filled=False, fill=1.0, origin=0):
    f = {"m_Color": color, "m_bRaycastTarget": ray}
    if sprite:
        f["m_Sprite"] = {"asset": ("ui/" + sprite[3:]) if sprite.startswith("../") else "ui/menu/" + sprite}
    if sliced:
        f["m_nType"] = 1
        f["m_aBorder"] = [12, 12, 12, 12]
    if filled:
        f["m_nType"] = 3
        f["m_nFillMethod"] = 0
        f["m_nFillOrigin"] = origin
        f["m_fFillAmount"] = fill
    return {"type": "Image", "fields": f}


def label(name, r, s, size=18, align=4, color=WHITE, is_key=False, active=True, wrap=False):
    comps = [txt(s, size, align, color, wrap)]
    if is_key:
        comps.append(key())
    return o(name, r, comps, active=active)


def fade():
    return o("Image_Fade", stretch(), [pic(OV + "white", "#000000CC", ray=True, filled=True)], active=False)


def skill_bar(root, kind):
    """The skill bar across the strip's foot: the first button is the template of the others."""
    bar = root + "/SkillBar"
    b = bar + "/Skill_01"
    spacing = RAIDERS if kind == "Raider" else DEFENDERS
    content = {"type": "QJBattleUI_Battle_Dungeon_Skill_Content", "fields": {
        "m_Image_Face": ref(b + "/Face", "Image"), "m_Image_Button": ref(b, "Image"),
        "m_RT_CoolTime": ref(b + "/CoolTime"),
        "m_Image_CoolTimeGaugeFrame": ref(b + "/CoolTime/Frame", "Image"),
        "m_Image_CoolTimeGauge": ref(b + "/CoolTime/Frame/Gauge", "Image"),
        "m_Text_CoolTime": ref(b + "/CoolTime/Text", "Text"),
        "m_Text_SkillName": ref(b + "/Text_SkillName", "Text"),
        "m_AudioClipStartSkill": {"asset": "Sound/levelup"}}}
    skill = button(b, extra={"m_PressEventFunction": "OnButtonPress",
                             "m_PressFinishedEventFunction": "OnButtonPressFinished"})
    template = o("Skill_01", at(0.5, 0, -318, -12, 56, 56, 0.5, 0), [pic("../overlay/skill_button", ray=True, sliced=True),
                                                                      skill, content], [
        o("Face", at(0.5, 0.5, 0, 2, 46, 46), [pic(None)]),
        o("CoolTime", at(0.5, 0, 0, -2, 56, 20, 0.5, 0), [], [
            o("Frame", stretch(), [pic("frames/gauge_bg", sliced=True)], [
                o("Gauge", stretch(2, 2, 2, 2), [pic(OV + "white", filled=True)])]),
            label("Text", stretch(), "00:00", 14, 4, WHITE)], active=False),
        label("Text_SkillName", at(0.5, 0.5, 0, 30, 260, 40), "", 26, 4, WHITE, active=False)])
    info = o("SkillInfo", at(0.5, 0, 0, 60, 320, 120, 0.5, 0), [pic("frames/balloon", sliced=True)], [
        o("Face", at(0, 1, 12, -12, 48, 48, 0, 1), [pic(None)]),
        o("Text_SkillDesc", stretch(68, 8, 10, 8), [{"type": "Text", "fields": {
            "m_strText": "", "m_nFontSize": 14, "m_nAlignment": 0, "m_Color": INK, "m_bRaycastTarget": False}}])],
        active=False)
    all_button = o("Button_SkillAll", at(0.5, 0, 318, 4, 76, 56, 0.5, 0),
                   [pic("../overlay/skill_all", ray=True, sliced=True), button(bar)], [
                       o("Icon", at(0.5, 0.5, 0, 8, 30, 30), [pic(OV + "skill_all_icon")]),
                       label("Label", at(0.5, 0, 0, 9, 76, 18), "OVERLAY_SkillAll", 13, 4, WHITE, True)])
    return o("SkillBar", at(0, 0, 360, 14, 720, 64, 0.5, 0), [
        {"type": "QJBattleUI_Battle_Dungeon_Skill", "fields": {
            "m_GO_SkillInfo": ref(bar + "/SkillInfo"), "m_Image_SkillDesc_Face": ref(bar + "/SkillInfo/Face", "Image"),
            "m_Text_SkillDesc": ref(bar + "/SkillInfo/Text_SkillDesc", "Text"),
            "m_SkillContent": ref(b, "QJBattleUI_Battle_Dungeon_Skill_Content"),
            "m_Button_SkillAll": ref(bar + "/Button_SkillAll", "ZBButton")}}], [template, all_button, info]), spacing


def crystal_panel(root):
    c = root + "/UI_Crystal"
    glints = [o("Glint_%02d" % i, at(0.5, 0.5, x, y, 18, 18), [pic(OV + "glint")], active=False)
              for i, (x, y) in enumerate([(-14, 18), (12, 4), (-4, -16)], 1)]
    return o("UI_Crystal", at(1, 0.5, -64, 30, 110, 170), [
        pic(OV + "strip_panel", ray=True, sliced=True), button(c, extra={"m_ClickEventFunction": "OnCrystalTouch"}),
        {"type": "QJBattleUI_Battle_Castle_Crystal", "fields": {
            "m_Text_Crtystal": ref(c + "/Text_Count", "Text"), "m_Text_RemainTime": ref(c + "/Text_RemainTime", "Text"),
            "m_Text_Sign": ref(c + "/Text_Sign", "Text"), "m_rt_CrystalBody": ref(c + "/CrystalBody"),
            "m_Image_CrystalCover": ref(c + "/CrystalBody/Cover", "Image"),
            "m_Image_Crystal_small": ref(c + "/Small", "Image"),
            "m_aImage_eff": [ref(c + "/CrystalBody/Glint_%02d" % i, "Image") for i in range(1, 4)],
            "m_GO_EventMark": ref(c + "/EventMark")}}], [
        label("Text_Sign", at(0.5, 1, 0, -16, 104, 30), "OVERLAY_CrystalSign", 14, 4, CREAM, True),
        o("CrystalBody", at(0.5, 0.5, 0, 10, 52, 66), [pic(OV + "crystal")], [
            o("Cover", stretch(), [pic(OV + "crystal", "#20182880", filled=True, fill=0.0)])] + glints),
        o("Small", at(0, 0, 22, 24, 18, 22), [pic(OV + "crystal_small")]),
        label("Text_Count", at(0, 0, 66, 24, 60, 22), "x0", 16, 3, WHITE),
        label("Text_RemainTime", at(0.5, 0, 0, 6, 104, 18), "", 12, 4, GOLDTXT),
        o("EventMark", at(1, 1, -8, -8, 22, 22), [pic("icons/star")], active=False)])  # hides itself when made


def castle():
    root = "Overlay_Castle"
    bar, _ = skill_bar(root, "Defender")
    return o(root, stretch(), [{"type": "QJBattleUI_Battle_Castle", "fields": {
        "m_Image_Fade": ref(root + "/Image_Fade", "Image"), "m_nStrip": 0,
        "m_SkillUI": ref(root + "/SkillBar", "QJBattleUI_Battle_Dungeon_Skill"),
        "m_Image_BuffAttack": ref(root + "/Buffs/BuffAttack", "Image"),
        "m_Image_BuffMoveSpeed": ref(root + "/Buffs/BuffMoveSpeed", "Image")}}], [
        o("Buffs", at(0, 1, 100, -28, 120, 40), [], [
            o("BuffAttack", at(0, 0.5, 20, 0, 34, 34), [pic(OV + "buff_attack")], active=False),
            o("BuffMoveSpeed", at(0, 0.5, 60, 0, 34, 34), [pic(OV + "buff_move")], active=False)]),
        crystal_panel(root), bar, fade()])


def dungeon():
    root = "Overlay_Dungeon"
    bar, _ = skill_bar(root, "Raider")
    p = root + "/"
    ads = p + "AdsBroker"
    fields = {
        "m_Text_MapName": ref(p + "Text_MapName", "Text"), "m_Image_Fade": ref(p + "Image_Fade", "Image"), "m_nStrip": 1,
        "m_Image_DistInfo": ref(p + "DistInfo", "Image"), "m_RT_DistInfoMyPos": ref(p + "DistInfo/MyPos"),
        "m_Image_MapStart": ref(p + "MapStart", "Image"),
        "m_Text_MapStart_MapCount": ref(p + "MapStart/Text_MapCount", "Text"),
        "m_Text_MapStart_MapModifier": ref(p + "MapStart/Text_MapModifier", "Text"),
        "m_Text_MapStart_MapName": ref(p + "MapStart/Text_MapName", "Text"),
        "m_Image_Boss": ref(p + "Boss", "Image"), "m_Text_Boss": ref(p + "Boss/Text_Boss", "Text"),
        "m_Text_BossName": ref(p + "Boss/Text_BossName", "Text"),
        "m_Image_BossTime": ref(p + "BossTime", "Image"), "m_Text_BossTime": ref(p + "BossTime/Text_BossTime", "Text"),
        "m_gauge_BossHp": ref(p + "BossTime/HpBar/Gauge", "Image"),
        "m_gauge_BossTimer": ref(p + "BossTime/TimeBar/Gauge", "Image"),
        "m_Text_BossName2": ref(p + "BossTime/Text_BossName", "Text"),
        "m_SkillUI": ref(p + "SkillBar", "QJBattleUI_Battle_Dungeon_Skill"),
        "m_Image_BuffMoveSpeed": ref(p + "Buffs/BuffMoveSpeed", "Image"),
        "m_Text_BuffMoveSpeed": ref(p + "Buffs/BuffMoveSpeed/Text", "Text"),
        "m_Image_BuffAttack": ref(p + "Buffs/BuffAttack", "Image"),
        "m_Text_BuffAttack": ref(p + "Buffs/BuffAttack/Text", "Text"),
        "m_RT_AdsBroke": ref(ads), "m_Text_AdsBrokerCount": ref(ads + "/Text_Count", "Text"),
        "m_GO_OnePunchMode": ref(p + "OnePunchMode"), "m_Text_OnePunchMode": ref(p + "OnePunchMode/Text", "Text")}
    bar_rect = at(1, 1, -150, -20, 250, 14)
    return o(root, stretch(), [{"type": "QJBattleUI_Battle_Dungeon", "fields": fields}], [
        o("Header", at(0, 1, 150, -20, 290, 28), [pic(OV + "strip_panel", sliced=True)]),
        label("Text_MapName", at(0, 1, 150, -20, 280, 26), "", 16, 4, CREAM),
        o("DistInfo", bar_rect, [pic(OV + "bar_bg", sliced=True)], [
            o("Flag", at(1, 0.5, 6, 0, 26, 26), [pic(OV + "flag")]),
            o("MyPos", at(0, 0.5, 0, 0, 24, 24), [pic(OV + "marker")])]),
        o("BossTime", at(1, 1, -150, -34, 270, 56), [pic(OV + "strip_panel", sliced=True)], [
            label("Text_BossName", at(0, 1, 70, -14, 130, 22), "", 14, 3, CREAM),
            label("Text_BossTime", at(1, 1, -50, -14, 90, 22), "00 : 00", 18, 5, GOLDTXT),
            o("TimeBar", at(0.5, 0, 0, 22, 250, 9), [pic(OV + "bar_bg", sliced=True)], [
                o("Gauge", stretch(1, 1, 1, 1), [pic(OV + "bar_time", filled=True)])]),
            o("HpBar", at(0.5, 0, 0, 9, 250, 9), [pic(OV + "bar_bg", sliced=True)], [
                o("Gauge", stretch(1, 1, 1, 1), [pic(OV + "bar_hp", filled=True)])])], active=False),
        o("Buffs", at(0, 1, 100, -52, 200, 30), [], [
            o("BuffMoveSpeed", at(0, 0.5, 44, 0, 88, 28), [pic(OV + "strip_panel", sliced=True)], [
                o("Icon", at(0, 0.5, 14, 0, 26, 26), [pic(OV + "buff_move")]),
                label("Text", stretch(30, 0, 4, 0), "", 13, 4, WHITE)], active=False),
            o("BuffAttack", at(0, 0.5, 136, 0, 88, 28), [pic(OV + "strip_panel", sliced=True)], [
                o("Icon", at(0, 0.5, 14, 0, 26, 26), [pic(OV + "buff_attack")]),
                label("Text", stretch(30, 0, 4, 0), "", 13, 4, WHITE)], active=False)]),
        o("OnePunchMode", at(0.5, 1, 0, -56, 150, 26), [pic("frames/button_pink", sliced=True)], [
            label("Text", stretch(), "", 14, 4, WHITE)]),
        o("MapStart", at(0.5, 0.5, 0, 50, 420, 112), [pic(OV + "banner", sliced=True)], [
            label("Text_MapCount", at(0.5, 1, 0, -20, 400, 30), "", 24, 4, WHITE),
            label("Text_MapModifier", at(0.5, 0.5, 0, 0, 400, 22), "", 16, 4, SUB),
            label("Text_MapName", at(0.5, 0, 0, 22, 400, 34), "", 28, 4, CREAM)], active=False),
        o("Boss", at(0.5, 0.5, 0, 50, 420, 100), [pic(OV + "banner_boss", sliced=True)], [
            label("Text_Boss", at(0.5, 1, 0, -26, 400, 36), "OVERLAY_Boss", 30, 4, GOLDTXT),
            label("Text_BossName", at(0.5, 0, 0, 24, 400, 28), "", 20, 4, WHITE)], active=False),
        bar,
        o("AdsBroker", at(0.5, 0.5, 0, -360, 470, 170), [pic("frames/panel_light", ray=True, sliced=True)], [
            label("Text_Title", at(0.5, 1, 0, -24, 440, 28), "adsBroker_title", 20, 4, INK, True),
            label("Text_Message", at(0.5, 1, 0, -56, 440, 24), "OVERLAY_AdsMsg", 15, 4, INK, True),
            label("Text_Count", at(0, 0, 60, 44, 60, 50), "5", 40, 4, "#E04050FF"),
            o("Button_Ads", at(0.5, 0, 40, 40, 200, 56), [pic("frames/button_orange", ray=True, sliced=True),
                                                         button(root, extra={"m_ClickEventFunction":
                                                                             "OnButtonClick_Ads"})], [
                label("Label", stretch(), "OVERLAY_AdsButton", 22, 4, WHITE, True)])], active=False),
        fade()])


def plot(path, n, x, y):
    p = path
    comps = [{"type": "QJBattleUI_Battle_Realty_Stage", "fields": {
        "m_GO_BuildingUI": ref(p + "/BuildingUI"), "m_GO_BuildingName": ref(p + "/BuildingUI/Name"),
        "m_Text_BuildingName": ref(p + "/BuildingUI/Name/Text", "Text"),
        "m_GO_BuildingLevel": ref(p + "/BuildingUI/Level"),
        "m_Text_BuildingLevel": ref(p + "/BuildingUI/Level/Text", "Text"),
        "m_Image_Building": ref(p + "/BuildingUI/Building", "Image"),
        "m_GO_Gauge": ref(p + "/BuildingUI/Gauge"), "m_Image_Gauge": ref(p + "/BuildingUI/Gauge/Fill", "Image"),
        "m_Image_BuildComplete": ref(p + "/BuildingUI/Complete", "Image"),
        "m_GO_GetGold": ref(p + "/GetGold"), "m_Image_Coin": ref(p + "/GetGold/Coin", "Image"),
        "m_Text_GetGold": ref(p + "/GetGold/Text", "Text")}}]
    name_y = 78 if n % 2 else 70
    return o("Plot_%02d" % n, at(*share(x, y), 0, 0, 90, 40), comps, [
        o("BuildingUI", stretch(), [], [
            o("Building", at(0.5, 0.5, 0, 6, 58, 58, 0.5, 0), [pic("buildings/building_00_00")]),
            o("Name", at(0.5, 0.5, 0, name_y, 96, 18), [pic(OV + "strip_panel", sliced=True)], [
                label("Text", stretch(), "", 12, 4, WHITE)]),
            o("Level", at(0.5, 0.5, 0, -10, 60, 16), [pic(OV + "strip_panel", sliced=True)], [
                label("Text", stretch(), "", 11, 4, GOLDTXT)]),
            o("Gauge", at(0.5, 0.5, 0, -23, 56, 7), [pic(OV + "bar_bg", sliced=True)], [
                o("Fill", stretch(1, 1, 1, 1), [pic(OV + "bar_fill", filled=True)])]),
            o("Complete", at(0.5, 0.5, 34, -22, 16, 16), [pic("icons/gold")])]),
        o("GetGold", at(0.5, 0.5, 0, 40, 100, 30), [], [
            o("Coin", at(0, 0.5, 14, 0, 24, 24), [pic("icons/gold")]),
            label("Text", stretch(26, 0, 0, 0), "", 16, 3, GOLDTXT)])])


def curves(path):
    """One path per map, from its plot to the next along the road, in shares of the page's size."""
    objs = []
    for k in range(10):
        (x0, y0), (x1, y1) = PLOTS[k], PLOTS[(k + 1) % 10]
        if k == 9:
            x1, y1 = x0 - 60, y0 + 40
        pts = [(x0, y0), (x0 + (x1 - x0) / 3, y0 + 20), (x1 - (x1 - x0) / 3, y1 + 20), (x1, y1)]
        pts = [list(share(x, y)) + [0] for x, y in pts]
        objs.append(o("Curve_%02d" % (k + 1), stretch(), [{"type": "BezierPath", "fields": {"m_aPoints": pts}}]))
    objs.append(o("Cursor", at(*share(*PLOTS[0]), 0, 0, 28, 28, 0.5, 0.1), [pic(OV + "cursor")]))
    return o("Curves", stretch(), [], objs)


def season_page(root, n):
    page = "SeasonTemplate_%02d" % n
    path = root + "/Scroll/Content/" + page
    plots = [plot(path + "/Plots/Plot_%02d" % (i + 1), i + 1, x, y) for i, (x, y) in enumerate(PLOTS)]
    tiles = [o("Map_%02d" % (i + 1), at(*share(x, y), 0, 0, 84, 40), [pic(OV + "plot")])
             for i, (x, y) in enumerate(PLOTS)]
    return o(page, rect((0, 0), (0, 1), (0, 0.5), (0, 0), (720, 0)), [
        {"type": "LayoutElement", "fields": {"m_fMinWidth": 720}},
        {"type": "QJBattleUI_Battle_Realty_Season", "fields": {
            "m_aImageStages": [ref(path + "/Maps/Map_%02d" % i, "Image") for i in range(1, 11)],
            "m_aRealtyStages": [ref(path + "/Plots/Plot_%02d" % i, "QJBattleUI_Battle_Realty_Stage") for i in range(1, 11)],
            "m_aStageCurves": [ref(path + "/Curves/Curve_%02d" % i, "BezierPath") for i in range(1, 11)],
            "m_Image_CursorPos": ref(path + "/Curves/Cursor", "Image"),
            "m_GO_Info": ref(path + "/Info"), "m_GO_Curves": ref(path + "/Curves")}}], [
        o("Ground", stretch(), [pic(OV + "map_page")]),
        o("Maps", stretch(), [], tiles),
        curves(path),
        o("Plots", stretch(), [], plots),
        o("Info", stretch(), [])])


def season_button(root):
    # A grey tint alone barely shows on the dark arrow: a season button that cannot turn also fades.
    return button(root, extra={"m_ButtonColorTint": {"m_ColorDisable": "#9090905C", "m_ColorDown": "#D0D0D0FF"}})


def realty():
    root = "Overlay_Realty"
    p = root + "/"
    return o(root, stretch(), [{"type": "QJBattleUI_Battle_Realty", "fields": {
        "m_Image_Fade": ref(p + "Image_Fade", "Image"), "m_nStrip": 2,
        "m_ScrollRect": ref(p + "Scroll", "ScrollView"),
        "m_Button_PrevSeason": ref(p + "Button_Tab_Left", "ZBButton"),
        "m_Button_NextSeason": ref(p + "Button_Tab_Right", "ZBButton"),
        "m_GO_SeasonParent": ref(p + "Scroll/Content"),
        "m_RealtySeason": [ref(p + "Scroll/Content/SeasonTemplate_01", "QJBattleUI_Battle_Realty_Season")],
        "m_AudioClip_CollectCoins": {"asset": "Sound/coin"}}}], [
        o("Scroll", rect((0.5, 0), (0.5, 1), (0.5, 0.5), (0, 0), (720, 0)), [pic(None, "#00000001", ray=True),
                                                   {"type": "ScrollView", "fields": {
                                                       "m_Content": ref(p + "Scroll/Content"), "m_bHorizontal": True,
                                                       "m_bVertical": False}},
                                                   {"type": "PageList", "fields": {"m_fSwipeThreshold": 0.2}}], [
            o("Content", rect((0, 0), (0, 1), (0, 0.5), (0, 0), (0, 0)), [{"type": "LayoutGroup", "fields": {
                "m_nDirection": 1, "m_bControlChildHeight": True, "m_bFitContent": True}}],
              [season_page(root, 1)])]),
        # In the lower corners, under the first and last plots' gauges and clear of the tab bar's edge.
        o("Button_Tab_Left", at(0, 0, 26, 46, 40, 40), [pic("frames/arrow_left", ray=True), season_button(root)]),
        o("Button_Tab_Right", at(1, 0, -26, 46, 40, 40), [pic("frames/arrow_right", ray=True), season_button(root)]),
        fade()])


def main():
    write("prefab/ui/menu/Overlay_Castle.prefab.json", castle())
    write("prefab/ui/menu/Overlay_Dungeon.prefab.json", dungeon())
    write("prefab/ui/menu/Overlay_Realty.prefab.json", realty())


if __name__ == "__main__":
    main()
