#!/usr/bin/python3
"""Writes the main screen's menu templates (data/prefab/ui/menu/*.prefab.json) and the menu test
scene (data/ui_menu_test/MainScreen.scene.json). The layouts are laid out here once, at the
720 x 1280 reference, anchored so that 9:16 and 3:4 windows both fit; the files are the data the
game loads, this script only keeps them consistent. Run: /usr/bin/python3 data/tools/gen_ui_menu_prefabs.py
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import ui_menu_panels as more  # noqa: E402
import ui_menu_presents as PRESENTS  # noqa: E402
import ui_store as STORE  # noqa: E402
from common import (  # noqa: E402
    CREAM, DATA, GOLDTXT, INK, PIC, SUB, WHITE, at, button, header, img, label, o, rect, ref, scroll, stretch,
    top, txt, write)

ROOT = DATA

# The tab bar's height as a share of the window's (120 of 1280 at the reference): the strips'
# cameras are laid out in shares of the window, so a bar of fixed canvas units would cover more of
# the building strip wherever the canvas is scaled up (3:4 windows).
TABS = 0.09375


# ---- shared pieces ------------------------------------------------------------------------
def balloon(root, text_key):
    return o("Balloon", at(0.5, 0.5, 0, 0, 600, 260), [img("frames/balloon", WHITE, True)], [
        # The right margin clears the close button in the corner.
        label("Text_Balloon", stretch(24, 24, 68, 24), text_key, 22, 0, INK, True),
        o("Button_BalloonClose", at(1, 1, -10, -10, 48, 48, 1, 1), [img("frames/close"), button(root)]),
    ], active=False)


def glow():
    return [o("Image_LvUpGlow", stretch(), [img("frames/row", "#FFE27AFF", True, ray=False)], active=False),
            o("Image_LvUp", at(0, 1, 70, -8, 36, 36, 0.5, 1), [img("icons/lvup", "#FFFFFF00", ray=False)])]


def fix_content(node, path):
    """Fills the scroll views' content references with their real paths."""
    if "include" in node:
        return
    here = path + "/" + node["name"] if path else node["name"]
    for c in node.get("components", []):
        if c.get("type") == "ScrollView" and c["fields"]["m_Content"]["ref"] == "__CONTENT__":
            c["fields"]["m_Content"]["ref"] = here + "/Content"
    for ch in node.get("children", []):
        fix_content(ch, here)


# ---- fighter tabs -------------------------------------------------------------------------
def fighter_row(row_path, kind):
    comp = "QJBattleUI_DefenderContent" if kind == "d" else "QJBattleUI_RaiderContent"
    p = row_path
    return o("Row_01", rect(size=(0, 112)), [img("frames/row", WHITE, True), {"type": comp, "fields": {
        "m_Image_Profile": ref(p + "/Button_Profile", "Image"),
        "m_Text_Name": ref(p + "/Text_Name", "Text"),
        "m_Text_Level": ref(p + "/Text_Level", "Text"),
        "m_Text_GradeDesc": ref(p + "/Text_GradeDesc", "Text"),
        "m_Text_DPS": ref(p + "/Text_DPS", "Text"),
        "m_Image_Level0": ref(p + "/Button_Profile/Image_Level0", "Image"),
        "m_Text_LevelUp_AddDPS": ref(p + "/Button_LevelUp/Text_AddDPS", "Text"),
        "m_Text_LevelUp_Gold": ref(p + "/Button_LevelUp/Text_Gold", "Text"),
        "m_Button_LevelUpButton": ref(p + "/Button_LevelUp", "ZBButton"),
        "m_GO_LevelMax": ref(p + "/LevelMax"),
        "m_Image_LvUpGlow": ref(p + "/Image_LvUpGlow", "Image"),
        "m_Image_LvUp": ref(p + "/Image_LvUp", "Image")}}], [
        o("Button_Profile", at(0, 0.5, 58, 0, 96, 96), [img("faces/face_0001_01"), button(p)], [
            o("Image_Level0", stretch(), [img(None, "#1E182499", ray=False)])]),
        label("Text_Name", rect((0, 1), (0.6, 1), (0, 1), omin=(118, -46), omax=(0, -8)), "", 26, 3, CREAM),
        label("Text_Level", rect((0, 1), (0.6, 1), (0, 1), omin=(118, -80), omax=(0, -46)), "", 22, 3, GOLDTXT),
        label("Text_GradeDesc", rect((0, 0), (0.6, 0), (0, 0), omin=(118, 4), omax=(0, 30)), "", 18, 3, SUB),
        label("Text_DPSLabel", rect((0, 0), (0, 0), (0, 0), omin=(118, 6), omax=(178, 36)), "dps", 18, 3, SUB, True),
        label("Text_DPS", rect((0, 0), (0.6, 0), (0, 0), omin=(180, 6), omax=(0, 36)), "", 20, 3, WHITE),
        o("Button_LevelUp", at(1, 0.5, -112, 0, 204, 92), [img("frames/button_green", WHITE, True), button(p)], [
            label("Text_AddDPS", top(40, 6, 8, 8), "", 20, 4, WHITE),
            o("Icon_Gold", at(0, 0, 34, 26, 30, 30), [img("icons/gold", ray=False)]),
            label("Text_Gold", rect((0, 0), (1, 0), (0.5, 0), omin=(54, 8), omax=(-8, 44)), "", 24, 3, WHITE)]),
        o("LevelMax", at(1, 0.5, -112, 0, 180, 70), [img("frames/max_badge", WHITE, True, ray=False)], [
            label("Text_Max", stretch(), "levelMax", 24, 4, INK, True)], active=False),
    ] + glow())


def level_all_row(path, kind):
    comp = "QJBattleUI_DefenderContent_All" if kind == "d" else "QJBattleUI_RaiderContent_All"
    p = path
    return o("ContentAll", top(96, 70, 8, 8), [img("frames/panel_light", "#E8DDF5FF", True), {"type": comp, "fields": {
        "m_Text_LevelTo": ref(p + "/Text_LevelTo", "Text"),
        "m_Text_DPS": ref(p + "/Text_DPS", "Text"),
        "m_Text_LevelUp_AddDPS": ref(p + "/Button_LevelUp/Text_AddDPS", "Text"),
        "m_Text_LevelUp_Gold": ref(p + "/Button_LevelUp/Text_Gold", "Text"),
        "m_Button_LevelUpButton": ref(p + "/Button_LevelUp", "ZBButton"),
        "m_GO_LevelMax": ref(p + "/LevelMax")}}], [
        label("Text_AllTitle", rect((0, 1), (0.62, 1), (0, 1), omin=(16, -44), omax=(0, -6)), "LEVELALL_TITLE", 24, 3,
              INK, True),
        label("Text_LevelTo", rect((0, 1), (0.62, 1), (0, 1), omin=(150, -44), omax=(0, -6)), "", 24, 3, "#6A3FB0FF"),
        label("Text_DPSLabel", rect((0, 0), (0, 0), (0, 0), omin=(16, 8), omax=(150, 42)), "TOTAL_DPS", 20, 3, INK,
              True),
        label("Text_DPS", rect((0, 0), (0.62, 0), (0, 0), omin=(150, 8), omax=(0, 42)), "", 22, 3, INK),
        o("Button_LevelUp", at(1, 0.5, -112, 0, 204, 84), [img("frames/button_orange", WHITE, True), button(p)], [
            label("Text_AddDPS", top(36, 6, 8, 8), "", 20, 4, WHITE),
            o("Icon_Gold", at(0, 0, 34, 24, 28, 28), [img("icons/gold", ray=False)]),
            label("Text_Gold", rect((0, 0), (1, 0), (0.5, 0), omin=(54, 6), omax=(-8, 42)), "", 24, 3, WHITE)]),
        o("LevelMax", at(1, 0.5, -112, 0, 180, 64), [img("frames/max_badge", WHITE, True, ray=False)], [
            label("Text_Max", stretch(), "levelMax", 24, 4, INK, True)], active=False),
    ])


def fighter_view(kind, root):
    name = "View_Defenders" if kind == "d" else "View_Raiders"
    vp = root + "/Panels/" + name
    comp = "QJBattleUI_View_Defenders" if kind == "d" else "QJBattleUI_View_Raiders"
    desc = root + "/Panels/" + ("View_DefendersDesc" if kind == "d" else "View_RaidersDesc")
    rows = vp + "/Scroll_List/Content/Row_01"
    fields = {"m_Button_Close": ref(vp + "/Header/Button_Close", "ZBButton"),
              "m_DescView": ref(desc, "QJBattleUI_View_DefendersDesc" if kind == "d" else "QJBattleUI_View_RaidersDesc"),
              "m_GO_BalloonInfo": ref(vp + "/Balloon"),
              "m_Button_BalloonClose": ref(vp + "/Balloon/Button_BalloonClose", "ZBButton"),
              "m_Button_AutoLevelup": ref(vp + "/Header/Button_AutoLevelup", "ZBButton"),
              "m_Text_AutoLevelup": ref(vp + "/Header/Button_AutoLevelup/Text_Auto", "Text")}
    if kind == "d":
        fields["m_DefenderContent_All"] = ref(vp + "/ContentAll", "QJBattleUI_DefenderContent_All")
        fields["m_DefenderContent"] = ref(rows, "QJBattleUI_DefenderContent")
    else:
        fields["m_RaiderContent_All"] = ref(vp + "/ContentAll", "QJBattleUI_RaiderContent_All")
        fields["m_RaiderContent"] = ref(rows, "QJBattleUI_RaiderContent")
    auto = o("Button_AutoLevelup", at(1, 0.5, -200, 0, 110, 48),
             [img("frames/button_blue", WHITE, True), button(vp, vp + "/Header/Button_AutoLevelup/ToggleOn")], [
                 o("ToggleOn", stretch(), [img("frames/button_pink", WHITE, True, ray=False)], active=False),
                 label("Text_Auto", stretch(), "AutoLevelup_On", 13, 4, WHITE, True)])
    return o(name, stretch(), [img("frames/panel_dark", WHITE, True), {"type": comp, "fields": fields}], [
        header(vp, "MENU_Defenders" if kind == "d" else "MENU_Raiders", extra=[auto]),
        level_all_row(vp + "/ContentAll", kind),
        scroll([fighter_row(rows, kind)], 172),
        balloon(vp, "ballooninfo_defenders" if kind == "d" else "ballooninfo_raiders"),
    ])


def costume_row(p):
    # 86 high: two rows with their bonus lines fit the list under the profile at 720 x 1280.
    return o("Costume_01", rect(size=(0, 86)), [img("frames/row", WHITE, True), {"type": "QJBattleUI_CostumeContent",
        "fields": {
        "m_Image_Profile": ref(p + "/Button_Profile", "Image"),
        "m_Text_Name": ref(p + "/Text_Name", "Text"),
        "m_Text_Values": ref(p + "/Text_Values", "Text"),
        "m_Text_ForDetail": ref(p + "/Button_Profile/Text_ForDetail", "Text"),
        "m_Text_BuyCos": ref(p + "/Button_Buy/Text_Buy", "Text"),
        "m_Text_WearCos": ref(p + "/Button_Wear/Text_Wear", "Text"),
        "m_Text_EquipedCos": ref(p + "/Button_Wear/ToggleOn/Text_Equiped", "Text"),
        "m_Text_Buy_Gem": ref(p + "/Button_Buy/Text_Gem", "Text"),
        "m_Button_Buy": ref(p + "/Button_Buy", "ZBButton"),
        "m_Button_Wear": ref(p + "/Button_Wear", "ZBButton")}}], [
        # The face's caption on a dark band, so it reads over the light face.
        o("Button_Profile", at(0, 0.5, 52, 0, 84, 84), [img("faces/face_0001_01"), button(p)], [
            o("Band", rect((0, 0), (1, 0), (0.5, 0), omin=(6, 0), omax=(-6, 20)), [img(None, "#000000A0", ray=False)]),
            label("Text_ForDetail", rect((0, 0), (1, 0), (0.5, 0), omin=(0, 0), omax=(0, 20)), "", 14, 4, WHITE)]),
        # The name and the bonus lines end a margin before the buy and wear buttons (182 wide with
        # their right margin), whatever the row's width.
        label("Text_Name", rect((0, 1), (1, 1), (0, 1), omin=(104, -34), omax=(-190, -2)), "", 22, 3, CREAM),
        label("Text_Values", rect((0, 0), (1, 1), (0, 0), omin=(104, 2), omax=(-190, -34)), "", 16, 0, SUB),
        o("Button_Buy", at(1, 0.5, -96, 0, 172, 80), [img("frames/button_pink", WHITE, True), button(p)], [
            label("Text_Buy", top(34, 4), "", 22, 4, WHITE),
            o("Icon_Gem", at(0, 0, 36, 22, 28, 28), [img("icons/gem", ray=False)]),
            label("Text_Gem", rect((0, 0), (1, 0), (0.5, 0), omin=(56, 6), omax=(-6, 40)), "", 22, 3, WHITE)]),
        o("Button_Wear", at(1, 0.5, -96, 0, 172, 80),
          [img("frames/button_green", WHITE, True), button(p, p + "/Button_Wear/ToggleOn")], [
            label("Text_Wear", stretch(), "", 24, 4, WHITE),
            o("ToggleOn", stretch(), [img("frames/max_badge", WHITE, True, ray=False)], [
                label("Text_Equiped", stretch(), "", 24, 4, INK)], active=False)]),
    ])


def stat_line(p, y, name, key_):
    return [label("Text_" + name + "_Title", rect((0, 1), (0.42, 1), (0, 1), omin=(12, -y - 26), omax=(0, -y)), key_, 18, 3,
                  SUB, False),
            label("Text_" + name, rect((0.42, 1), (1, 1), (0, 1), omin=(0, -y - 26), omax=(-8, -y)), "", 18, 3, WHITE)]


def fighter_desc(kind, root):
    name = "View_DefendersDesc" if kind == "d" else "View_RaidersDesc"
    vp = root + "/Panels/" + name
    comp = "QJBattleUI_View_DefendersDesc" if kind == "d" else "QJBattleUI_View_RaidersDesc"
    st = vp + "/Status_Story"
    stats = [("DPS", "STATUS_DPS"), ("AttackDamage", "STATUS_ATTACK"), ("AttackSpeed", "STATUS_ATTACKSPEED"),
             ("CriticalProbability", "STATUS_CRITICALPROB"), ("CriticalDamage", "STATUS_CRITICALDAMAGE"),
             ("MoveSpeed", "STATUS_MOVESPEED"), ("MultiAttack", "STATUS_MULTITARGET")]
    sfields = {}
    lines = []
    for i, (n, k) in enumerate(stats):
        sfields["m_Text_" + n] = ref(st + "/Text_" + n, "Text")
        sfields["m_Text_" + n + "_Title"] = ref(st + "/Text_" + n + "_Title", "Text")
        lines += stat_line(st, 4 + i * 26, n, k)
    sfields["m_Text_SkillName"] = ref(st + "/Text_SkillName", "Text")
    sfields["m_Text_SkillDetail"] = ref(st + "/Text_SkillDetail", "Text")
    lines += [label("Text_SkillName", rect((0, 1), (1, 1), (0, 1), omin=(12, -212), omax=(-8, -186)), "", 19, 3, GOLDTXT),
              label("Text_SkillDetail", rect((0, 1), (1, 1), (0, 1), omin=(12, -262), omax=(-8, -212)), "", 15, 0, SUB)]
    # The side-mode panel in the same place, hidden until the switch button trades the two.
    sp = vp + "/Status_Parallel"
    pstats = [("PLevel", "STATUS_PLEVEL"), ("AttackDamage", "STATUS_ATTACK"), ("AttackSpeed", "STATUS_ATTACKSPEED"),
              ("CriticalProbability", "STATUS_CRITICALPROB"), ("CriticalDamage", "STATUS_CRITICALDAMAGE"),
              ("MoveSpeed", "STATUS_MOVESPEED"), ("MultiAttack", "STATUS_MULTITARGET"), ("BaseATK", "STATUS_BASEATK"),
              ("HP", "STATUS_HP"), ("Defence", "STATUS_DEFENCE"), ("HPSteal", "STATUS_HPSTEAL"),
              ("HPRegen", "STATUS_HPREGEN")]
    pfields = {}
    plines = []
    for i, (n, k) in enumerate(pstats):
        pfields["m_Text_" + n] = ref(sp + "/Text_" + n, "Text")
        pfields["m_Text_" + n + "_Title"] = ref(sp + "/Text_" + n + "_Title", "Text")
        y = 4 + i * 17
        plines += [label("Text_" + n + "_Title", rect((0, 1), (0.42, 1), (0, 1), omin=(12, -y - 17), omax=(0, -y)), k, 14,
                         3, SUB, False),
                   label("Text_" + n, rect((0.42, 1), (1, 1), (0, 1), omin=(0, -y - 17), omax=(-8, -y)), "", 14, 3, WHITE)]
    pfields["m_Text_SkillName"] = ref(sp + "/Text_SkillName", "Text")
    pfields["m_Text_SkillDetail"] = ref(sp + "/Text_SkillDetail", "Text")
    plines += [label("Text_SkillName", rect((0, 1), (1, 1), (0, 1), omin=(12, -230), omax=(-8, -210)), "", 16, 3, GOLDTXT),
               label("Text_SkillDetail", rect((0, 1), (1, 1), (0, 1), omin=(12, -264), omax=(-8, -230)), "", 13, 0, SUB)]
    cost = vp + "/Scroll_List/Content/Costume_01"
    return o(name, stretch(), [img("frames/panel_dark", WHITE, True), {"type": comp, "fields": {
        "m_Button_Close": ref(vp + "/Header/Button_Close", "ZBButton"),
        "m_Text_MenuTitle": ref(vp + "/Header/Text_Title", "Text"),
        "m_Text_Title": ref(vp + "/Text_Title", "Text"),
        "m_Image_Model": ref(vp + "/Image_Model", "Image"),
        "m_StatusStory": ref(st, "QJBattleUI_DescViewStatus_Story"),
        "m_StatusParallel": ref(sp, "QJBattleUI_DescViewStatus_Parallel"),
        "m_BUTTON_StoryParallelChange": ref(vp + "/Button_StoryParallel", "ZBButton"),
        "m_CostumeContent": ref(cost, "QJBattleUI_CostumeContent")}}], [
        o("Header", top(64), [img("frames/topbar", WHITE, True)], [
            o("Text_Title", rect((0, 0), (1, 1), omin=(90, 0), omax=(-160, 0)),
              [txt("MENU_Profile", 30, 4, CREAM)]),
            o("Button_Prev", at(0, 0.5, 40, 0, 52, 52), [img("frames/arrow_left"), button(vp)]),
            o("Button_Next", at(1, 0.5, -96, 0, 52, 52), [img("frames/arrow_right"), button(vp)]),
            o("Button_Close", at(1, 0.5, -34, 0, 56, 56), [img("frames/close"), button(vp)])]),
        o("Image_Model", at(0, 1, 20, -78, 150, 150, 0, 1), [img("faces/face_0001_01", ray=False)]),
        label("Text_Title", rect((0, 1), (1, 1), (0, 1), omin=(184, -116), omax=(-12, -74)), "", 26, 3, CREAM),
        o("Status_Story", rect((0, 1), (1, 1), (0, 1), omin=(176, -384), omax=(-8, -118)),
          [img(None, "#00000040", ray=False), {"type": "QJBattleUI_DescViewStatus_Story", "fields": sfields}], lines),
        o("Status_Parallel", rect((0, 1), (1, 1), (0, 1), omin=(176, -384), omax=(-8, -118)),
          [img(None, "#00000040", ray=False), {"type": "QJBattleUI_DescViewStatus_Parallel", "fields": pfields}], plines,
          active=False),
        o("Button_StoryParallel", at(0, 1, 20, -236, 150, 44, 0, 1), [img("frames/button_blue", WHITE, True), button(vp)],
          [label("Text_Change", stretch(), "STATUS_STORYPARALLEL", 14, 4, WHITE, True)]),
        scroll([costume_row(cost)], 390),
    ], active=False)


# ---- buildings tab -----------------------------------------------------------------------
def realty_row(p):
    stars = [o("Star_%d" % i, at(0, 0.5, 8 + i * 18, 0, 16, 16), [img("icons/star", ray=False)]) for i in range(9)]
    tiers = ["#FFFFFFFF", "#7FD0FFFF", "#8CE07AFF", "#FF8CC8FF", "#FFD040FF"]
    steps = [o("Step_%d" % i, at(0, 0.5, 176 + i * 12, 0, 10, 16),
               [img("icons/step", tiers[i] if i < 5 else WHITE, ray=False)]) for i in range(9)]
    comp = {"type": "QJBattleUI_RealtyContent", "fields": {
        "m_Image_BuildingIcon": ref(p + "/Button_Profile/Image_Building", "Image"),
        "m_Image_DetailInfo": ref(p + "/Image_DetailInfo", "Image"),
        "m_Image_StageIcon": ref(p + "/Button_Profile", "Image"),
        "m_Text_MapPos": ref(p + "/Text_MapPos", "Text"),
        "m_Text_Name": ref(p + "/Image_DetailInfo/Text_Name", "Text"),
        "m_Text_Level": ref(p + "/Image_DetailInfo/Text_Level", "Text"),
        "m_Text_StatueDesc": ref(p + "/Image_DetailInfo/Text_StatueDesc", "Text"),
        "m_Text_Detail": ref(p + "/Image_DetailInfo/DetailBg/Text_Detail", "Text"),
        "m_StepProgress": ref(p + "/Image_DetailInfo/Steps", "QJBattleUI_Component_Steps"),
        "m_GO_Gauge": ref(p + "/Image_DetailInfo/Gauge"),
        "m_Image_Gauge": ref(p + "/Image_DetailInfo/Gauge/Image_Fill", "Image"),
        "m_Text_Gauge_CollectGold": ref(p + "/Image_DetailInfo/Gauge/Text_Gold", "Text"),
        "m_Text_Gauge_Time": ref(p + "/Image_DetailInfo/Gauge/Text_Time", "Text"),
        "m_Image_Gauge_Complete": ref(p + "/Image_DetailInfo/Gauge/Image_Complete", "Image"),
        "m_Button_BuildNew": ref(p + "/Button_BuildNew", "ZBButton"),
        "m_Text_NewMonsterA": ref(p + "/Button_BuildNew/Text_Orb", "Text"),
        "m_Button_LevelUp": ref(p + "/Button_BuildLevelUp", "ZBButton"),
        "m_Text_LevelUpAmount": ref(p + "/Button_BuildLevelUp/Text_Amount", "Text"),
        "m_Text_LevelUp": ref(p + "/Button_BuildLevelUp/Text_LevelUp", "Text"),
        "m_Text_LevelUpMonsterA": ref(p + "/Button_BuildLevelUp/Text_Orb", "Text"),
        "m_GO_Button_LevelMax": ref(p + "/LevelMax"),
        "m_Image_LvUpGlow": ref(p + "/Image_LvUpGlow", "Image"),
        "m_Image_LvUp": ref(p + "/Image_LvUp", "Image")}}
    steps_comp = {"type": "QJBattleUI_Component_Steps", "fields": {
        "m_Spr_Levels": [ref(p + "/Image_DetailInfo/Steps/Star_%d" % i, "Image") for i in range(9)],
        "m_Spr_Steps": [ref(p + "/Image_DetailInfo/Steps/Step_%d" % i, "Image") for i in range(9)]}}
    return o("Row_Realty_00", rect(size=(0, 124)), [img("frames/row", WHITE, True), comp], [
        o("Button_Profile", at(0, 0.5, 62, -6, 108, 72), [img("stages/spr_stage01"), button(p)], [
            o("Image_Building", at(0.5, 0.5, 0, 10, 80, 80), [img("buildings/building_01_00", ray=False)])]),
        label("Text_MapPos", rect((0, 1), (0, 1), (0, 1), omin=(6, -24), omax=(150, -2)), "", 16, 3, SUB),
        o("Image_DetailInfo", rect((0, 0), (1, 1), omin=(124, 6), omax=(-216, -6)), [img(None, "#00000028", ray=False)], [
            label("Text_Name", top(30, 2, 6, 6), "", 22, 3, CREAM),
            label("Text_Level", top(24, 30, 6, 6), "", 19, 3, GOLDTXT),
            label("Text_StatueDesc", rect((0, 0), (1, 1), omin=(6, 4), omax=(-6, -54)), "", 16, 0, SUB),
            o("DetailBg", rect((0, 0), (0, 0), (0, 0), (0, 0), (0, 0)), [img(None, "#00000000", ray=False)], [
                label("Text_Detail", stretch(), "", 1, 0, "#00000000")]),
            o("Steps", rect((0, 0), (1, 0), (0, 0), omin=(6, 36), omax=(-6, 56)), [steps_comp], stars + steps),
            o("Gauge", rect((0, 0), (1, 0), (0, 0), omin=(6, 4), omax=(-6, 32)), [img("frames/gauge_bg", WHITE, True, ray=False)], [
                o("Image_Fill", stretch(2, 2, 2, 2), [img("frames/gauge_fill", WHITE, False, ray=False, filled=True, fill=0.3)]),
                o("Image_Complete", at(0, 0.5, 14, 0, 26, 26), [img("icons/gold", ray=False)]),
                label("Text_Gold", rect((0, 0), (0.5, 1), omin=(30, 0), omax=(0, 0)), "", 16, 3, WHITE),
                label("Text_Time", rect((0.5, 0), (1, 1), omin=(0, 0), omax=(-6, 0)), "", 16, 5, WHITE)])]),
        o("Button_BuildNew", at(1, 0.5, -106, 0, 196, 92), [img("frames/button_orange", WHITE, True), button(p)], [
            label("Text_Build", top(38, 6), "REALTY_BUILD", 22, 4, WHITE, True),
            o("Icon_Orb", at(0, 0, 36, 26, 30, 30), [img("icons/orb", ray=False)]),
            label("Text_Orb", rect((0, 0), (1, 0), (0.5, 0), omin=(56, 8), omax=(-6, 44)), "", 22, 3, WHITE)]),
        o("Button_BuildLevelUp", at(1, 0.5, -106, 0, 196, 92), [img("frames/button_green", WHITE, True), button(p)], [
            label("Text_LevelUp", top(30, 4), "", 18, 4, WHITE),
            label("Text_Amount", top(24, 30), "", 17, 4, WHITE),
            o("Icon_Orb", at(0, 0, 36, 22, 28, 28), [img("icons/orb", ray=False)]),
            label("Text_Orb", rect((0, 0), (1, 0), (0.5, 0), omin=(56, 6), omax=(-6, 40)), "", 22, 3, WHITE)]),
        o("LevelMax", at(1, 0.5, -106, 0, 180, 70), [img("frames/max_badge", WHITE, True, ray=False)], [
            label("Text_Max", stretch(), "levelMax", 24, 4, INK, True)], active=False),
    ] + glow())


def realty_view(root):
    vp = root + "/Panels/View_Realty"
    row = vp + "/Scroll_List/Content/Row_Realty_00"
    allp = vp + "/ContentAll"
    auto = o("Button_AutoLevelup", at(1, 0.5, -200, 0, 110, 48),
             [img("frames/button_blue", WHITE, True), button(vp, vp + "/Header/Button_AutoLevelup/ToggleOn")], [
                 o("ToggleOn", stretch(), [img("frames/button_pink", WHITE, True, ray=False)], active=False),
                 label("Text_Auto", stretch(), "AutoLevelup_On", 13, 4, WHITE, True)])
    return o("View_Realty", stretch(), [img("frames/panel_dark", WHITE, True), {"type": "QJBattleUI_View_Realty", "fields": {
        "m_Button_Close": ref(vp + "/Header/Button_Close", "ZBButton"),
        "m_RealtyContent_All": ref(allp, "QJBattleUI_RealtyContent_All"),
        "m_RealtyContent": ref(row, "QJBattleUI_RealtyContent"),
        "m_GO_BalloonInfo": ref(vp + "/Balloon"),
        "m_Button_BalloonClose": ref(vp + "/Balloon/Button_BalloonClose", "ZBButton"),
        "m_Button_AutoLevelup": ref(vp + "/Header/Button_AutoLevelup", "ZBButton"),
        "m_Text_AutoLevelup": ref(vp + "/Header/Button_AutoLevelup/Text_Auto", "Text")}}], [
        header(vp, "MENU_Buildings", extra=[auto]),
        o("ContentAll", top(84, 70, 8, 8), [img("frames/panel_light", "#E8DDF5FF", True), {
            "type": "QJBattleUI_RealtyContent_All", "fields": {
                "m_Text_LevelTo": ref(allp + "/Text_LevelTo", "Text"),
                "m_Text_LevelUp_Orb": ref(allp + "/Button_LevelUp/Text_Orb", "Text"),
                "m_Button_LevelUpButton": ref(allp + "/Button_LevelUp", "ZBButton"),
                "m_GO_LevelMax": ref(allp + "/LevelMax")}}], [
            label("Text_AllTitle", rect((0, 0), (0.3, 1), omin=(16, 0), omax=(0, 0)), "LEVELALL_TITLE", 24, 3, INK, True),
            label("Text_LevelTo", rect((0.3, 0), (0.66, 1), omin=(0, 0), omax=(0, 0)), "", 24, 3, "#6A3FB0FF"),
            o("Button_LevelUp", at(1, 0.5, -106, 0, 196, 72), [img("frames/button_orange", WHITE, True), button(allp)], [
                label("Text_Label", top(30, 4), "LevelUp", 18, 4, WHITE, True),
                o("Icon_Orb", at(0, 0, 36, 20, 26, 26), [img("icons/orb", ray=False)]),
                label("Text_Orb", rect((0, 0), (1, 0), (0.5, 0), omin=(56, 4), omax=(-6, 36)), "", 22, 3, WHITE)]),
            o("LevelMax", at(1, 0.5, -106, 0, 180, 64), [img("frames/max_badge", WHITE, True, ray=False)], [
                label("Text_Max", stretch(), "levelMax", 24, 4, INK, True)], active=False)]),
        scroll([realty_row(row)], 160),
        balloon(vp, "ballooninfo_buildings"),
    ])


# ---- pig presents tab and grace list ------------------------------------------------------
def grace_row(p, gem):
    name = "Row_Gem_00" if gem else "Row_PigTail_00"
    fields = {
        "m_Image_Icon": ref(p + "/Image_Icon", "Image"),
        "m_Text_Name": ref(p + "/Text_Name", "Text"),
        "m_Text_Name_Level": ref(p + "/Text_Level", "Text"),
        "m_Text_Name_Desc": ref(p + "/Text_Desc", "Text"),
        "m_GO_LevelUP": ref(p + "/LevelUp"),
        "m_Text_LevelUp": ref(p + "/LevelUp/Button_LevelUp/Text_Gain", "Text"),
        "m_Text_LevelUp_Count": ref(p + "/LevelUp/Button_LevelUp/Text_Price", "Text"),
        "m_GO_LevelMax": ref(p + "/LevelMax"),
        "m_GO_NeedCondition": ref(p + "/NeedCondition"),
        "m_Text_Cond1": ref(p + "/NeedCondition/Text_Cond1", "Text"),
        "m_Text_Cond2": ref(p + "/NeedCondition/Text_Cond2", "Text"),
        "m_Button_LevelUpButton": ref(p + "/LevelUp/Button_LevelUp", "ZBButton"),
        "m_Image_LvUpGlow": ref(p + "/Image_LvUpGlow", "Image"),
        "m_Image_LvUp": ref(p + "/Image_LvUp", "Image")}
    children = [
        o("Image_Icon", at(0, 0.5, 48, 0, 72, 72), [img("grace/icon_gop_pigtail", ray=False)]),
        label("Text_Name", rect((0, 1), (0.64, 1), (0, 1), omin=(94, -38), omax=(-70, -6)), "", 22, 3, CREAM),
        label("Text_Level", rect((0.64, 1), (0.64, 1), (1, 1), omin=(-70, -38), omax=(0, -6)), "", 20, 5, GOLDTXT),
        label("Text_Desc", rect((0, 0), (0.64, 1), (0, 0), omin=(94, 6), omax=(0, -40)), "", 17, 0, SUB),
        o("LevelUp", rect((0.64, 0), (1, 1), omin=(0, 0), omax=(0, 0)), [], [
            o("Button_LevelUp", at(1, 0.5, -92, 0, 170, 92), [img("frames/button_green" if not gem else "frames/button_pink",
                                                                WHITE, True),
                                                            button(p, extra=None if gem else {
                                                                "m_PressRepeatFunction": "OnButtonRepeat"})], [
                label("Text_Gain", top(38, 4, 4, 4), "", 18, 4, WHITE),
                o("Icon_Price", at(0, 0, 30, 24, 28, 28), [img("icons/gem" if gem else "icons/pigtail", ray=False)]),
                label("Text_Price", rect((0, 0), (1, 0), (0.5, 0), omin=(48, 6), omax=(-4, 42)), "", 22, 3, WHITE)])]),
        o("LevelMax", at(1, 0.5, -92, 0, 160, 64), [img("frames/max_badge", WHITE, True, ray=False)], [
            label("Text_Max", stretch(), "levelMax", 22, 4, INK, True)], active=False),
        o("NeedCondition", rect((0.64, 0), (1, 1), omin=(0, 6), omax=(-6, -6)), [img(None, "#00000050", ray=False)], [
            # Size 14, so "最高ステージ60以上で購入できます" keeps to one line at 720 x 1280.
            label("Text_Cond1", top(40, 4, 4, 4), "", 14, 4, SUB),
            label("Text_Cond2", rect((0, 0), (1, 0), (0.5, 0), omin=(4, 4), omax=(-4, 44)), "", 14, 4, GOLDTXT)],
          active=False),
    ]
    if not gem:
        fields["m_Button_LevelUpAmount"] = ref(p + "/Button_LevelUpAmount", "ZBButton")
        fields["m_Text_LevelUpAmount"] = ref(p + "/Button_LevelUpAmount/Text_Amount", "Text")
        children.append(o("Button_LevelUpAmount", at(0.64, 0.5, -40, 0, 72, 48),
                          [img("frames/button_blue", WHITE, True), button(p)],
                          [label("Text_Amount", stretch(), "+1", 18, 4, WHITE)]))
    return o(name, rect(size=(0, 116)), [img("frames/row", WHITE, True), {"type": "QJBattleUI_GraceOfPigContent",
                                                                          "fields": fields}], children + glow())


def timeslip_row(p):
    return o("Row_TimeSlip", rect(size=(0, 116)), [img("frames/row", "#E8D8FFFF", True), {
        "type": "QJBattleUI_GraceOfPigContent_TimeSlip", "fields": {
            "m_Text_Name": ref(p + "/Text_Name", "Text"),
            "m_Text_Name_Desc": ref(p + "/Text_Desc", "Text"),
            "m_Button_TimeSlip": ref(p + "/Button_TimeSlip", "ZBButton"),
            "m_Text_TimeSlip1": ref(p + "/Button_TimeSlip/Text_TimeSlip1", "Text"),
            "m_Text_TimeSlip2": ref(p + "/Text_TimeSlip2", "Text")}}], [
        o("Image_Icon", at(0, 0.5, 48, 0, 72, 72), [img("grace/icon_timeslip", ray=False)]),
        label("Text_Name", rect((0, 1), (0.64, 1), (0, 1), omin=(94, -38), omax=(0, -6)), "", 22, 3, CREAM),
        # The description reaches to the button, so its sentence keeps to one line at 720 x 1280.
        label("Text_Desc", rect((0, 0), (1, 1), (0, 0), omin=(94, 30), omax=(-186, -40)), "", 17, 0, SUB),
        label("Text_TimeSlip2", rect((0, 0), (1, 0), (0, 0), omin=(94, 4), omax=(-186, 30)), "", 15, 3, GOLDTXT),
        o("Button_TimeSlip", at(1, 0.5, -92, 0, 170, 80), [img("frames/button_orange", WHITE, True), button(p)], [
            label("Text_TimeSlip1", stretch(), "", 22, 4, WHITE)]),
    ])


def presents_view(root):
    vp = root + "/Panels/View_PresentOfPig"
    gv = vp + "/View_GraceOfPig"
    content = gv + "/Scroll_List/Content"
    subtabs = []
    for i, (n, k) in enumerate([("GraceOfPig", "MENU_GraceOfPig"), ("BlessOfPig", "MENU_BlessOfPig"),
                                ("GloryOfPig", "MENU_GloryOfPig")]):
        subtabs.append(o("Button_" + n, at(0, 1, 16 + i * 196, -70, 188, 56, 0, 1),
                         [img("frames/tab", WHITE, True), button(vp, vp + "/Button_" + n + "/ToggleOn")], [
                             o("ToggleOn", stretch(), [img("frames/tab_on", WHITE, True, ray=False)], active=False),
                             label("Text", stretch(), k, 22, 4, WHITE, True)], active=(i == 0)))
    descs = [label("Desc_" + n, top(34, 130, 16, 16), k, 17, 3, SUB, True, active=False)
             for n, k in [("GraceOfPig", "GRACE_DESC"), ("BlessOfPig", "BLESS_DESC"), ("GloryOfPig", "GLORY_DESC")]]
    grace = o("View_GraceOfPig", stretch(0, 0, 0, 166), [{"type": "QJBattleUI_View_GraceOfPig", "fields": {
        "m_GraceOfPigContent_TimeSlip": ref(content + "/Row_TimeSlip", "QJBattleUI_GraceOfPigContent_TimeSlip"),
        "m_GraceOfPigContent_Gem": ref(content + "/Row_Gem_00", "QJBattleUI_GraceOfPigContent"),
        "m_GraceOfPigContent_PigTail": ref(content + "/Row_PigTail_00", "QJBattleUI_GraceOfPigContent"),
        "m_ArrayIconSprite": [{"asset": PIC + "grace/" + n} for n in GRACE_ICONS]}}], [
        scroll([timeslip_row(content + "/Row_TimeSlip"), grace_row(content + "/Row_Gem_00", True),
                grace_row(content + "/Row_PigTail_00", False)], 0, 8)])
    view = o("View_PresentOfPig", stretch(), [img("frames/panel_dark", WHITE, True), {
        "type": "QJBattleUI_View_PresentOfPig", "fields": {
            "m_Button_Close": ref(vp + "/Header/Button_Close", "ZBButton"),
            "m_Button_GraceOfPig": ref(vp + "/Button_GraceOfPig", "ZBButton"),
            "m_Button_BlessOfPig": ref(vp + "/Button_BlessOfPig", "ZBButton"),
            "m_Button_GloryOfPig": ref(vp + "/Button_GloryOfPig", "ZBButton"),
            "m_GO_GraceOfPigDesc": ref(vp + "/Desc_GraceOfPig"),
            "m_GO_BlessOfPigDesc": ref(vp + "/Desc_BlessOfPig"),
            "m_GO_GloryOfPigDesc": ref(vp + "/Desc_GloryOfPig"),
            "m_View_GraceOfPig": ref(gv, "QJBattleUI_View_GraceOfPig"),
            "m_GO_BalloonInfo": ref(vp + "/Balloon"),
            "m_Text_BalloonInfo": ref(vp + "/Balloon/Text_Balloon", "Text"),
            "m_Button_BalloonClose": ref(vp + "/Balloon/Button_BalloonClose", "ZBButton")}}], [
        header(vp, "MENU_Presents")] + subtabs + descs + [grace, balloon(vp, "ballooninfo_graceofpig")])
    PRESENTS.extend_presents(view, vp)
    return view


def simple_view(name, title_key, root):
    vp = root + "/Panels/" + name
    return o(name, stretch(), [img("frames/panel_dark", WHITE, True)], [
        header(vp, title_key, info=False),
        label("Text_Soon", stretch(20, 20, 20, 90), "MENU_COMINGSOON", 24, 4, SUB, True)])


def bottom_menu():
    root = "UI_Menu"
    tabs = []
    keys = ["MENU_Defenders", "MENU_Raiders", "MENU_Buildings", "MENU_Presents", "MENU_Museum", "MENU_Store"]
    icons = ["tab_defenders", "tab_raiders", "tab_buildings", "tab_presents", "tab_museum", "tab_store"]
    for i in range(6):
        p = root + "/TabBar/Button_Tab_%d" % i
        # A tab the tutorial keeps closed is dimmed, icon and name too, so it reads as locked.
        tabs.append(o("Button_Tab_%d" % i, rect((i / 6, 0), ((i + 1) / 6, 1), omin=(3, 4), omax=(-3, -4)),
                      [img("frames/tab", WHITE, True), button(root, p + "/ToggleOn", {"m_GO_DisableImage": ref(p + "/Locked")})], [
                          o("ToggleOn", stretch(), [img("frames/tab_on", WHITE, True, ray=False)], active=False),
                          o("Icon", at(0.5, 1, 0, -6, 64, 64, 0.5, 1), [img("icons/" + icons[i], ray=False)]),
                          label("Text", rect((0, 0), (1, 0), (0.5, 0), omin=(0, 4), omax=(0, 36)), keys[i], 19, 4, WHITE,
                                True),
                          o("Locked", stretch(), [img(None, "#14101CB4", ray=False)], active=False)]))
    # Each mark sits on its tab's top left corner (the museum's badge takes the right one), inside the
    # bar: the lists above end at the bar's edge, and their last row stays whole.
    auto_marks = []
    for n, i in [("Defender", 0), ("Raider", 1), ("Realty", 2)]:
        auto_marks.append(o("BgAuto_" + n, rect((i / 6, 1), (i / 6, 1), (0, 1), (7, -7), (46, 24)),
                            [img("frames/button_pink", WHITE, True, ray=False)], [
                                label("Text_Auto", stretch(), "AUTO_MARK", 15, 4, WHITE, True)], active=False))
    menu_fields = {"m_aTabMenus": [], "m_aFaceSprites": [{"asset": PIC + "faces/" + n} for n in FACES],
                   "m_aBuildingSprites": [{"asset": PIC + "buildings/" + n} for n in BUILDINGS],
                   "m_aStageSprites": [{"asset": PIC + "stages/" + n} for n in STAGES],
                   "m_aStatueSprites": [{"asset": PIC + "statues/" + n} for n in STATUES],
                   "m_aParallelStageSprites": [{"asset": PIC + "parallel/" + n} for n in PARALLEL_STAGES],
                   "m_aStoreIconSprites": STORE.icon_assets()}
    views = ["View_Defenders", "View_Raiders", "View_Realty", "View_PresentOfPig", "View_Museum", "View_Store"]
    comps = {"View_Defenders": "QJBattleUI_View_Defenders", "View_Raiders": "QJBattleUI_View_Raiders",
             "View_Realty": "QJBattleUI_View_Realty", "View_PresentOfPig": "QJBattleUI_View_PresentOfPig",
             "View_Museum": "QJBattleUI_View_Museum", "View_Store": "QJBattleUI_View_Store"}
    for i in range(6):
        t = {"m_Button": ref(root + "/TabBar/Button_Tab_%d" % i, "ZBButton")}
        if views[i]:
            t["m_UIView"] = ref(root + "/Panels/" + views[i], comps[views[i]])
        menu_fields["m_aTabMenus"].append(t)
    for n in ("Defender", "Raider", "Realty"):
        menu_fields["m_Text_AutoLevelup_" + n] = ref(root + "/TabBar/BgAuto_%s/Text_Auto" % n, "Text")
        menu_fields["m_GO_BgAuto_" + n] = ref(root + "/TabBar/BgAuto_%s" % n)
    menu_fields["m_AudioClip_AutoLevelup"] = {"asset": "Sound/levelup"}
    # The museum (its own template, written with the record windows) and its tab's badge.
    menu_fields["m_ImageChallengeNew"] = ref(root + "/TabBar/Button_Tab_4/New", "Image")
    tabs[4]["children"].append(o("New", at(1, 1, -14, -12, 30, 30), [img("icons/badge_new", ray=False)],
                                 active=False))
    panels = o("Panels", rect((0, TABS), (1, 0.56), omin=(0, 0), omax=(0, 0)), [], [
        fighter_view("d", root), fighter_desc("d", root), fighter_view("r", root), fighter_desc("r", root),
        more.with_broker(realty_view(root), root), presents_view(root),
        more.broker_view(root), {"include": "prefab/ui/windows/Museum"}, STORE.store_view(root, costume_row)])
    menu = o(root, stretch(), [{"type": "QJBattleMenuUI", "fields": menu_fields}], [
        panels,
        o("TabBar", rect((0, 0), (1, TABS), (0.5, 0), omin=(0, 0), omax=(0, 0)),
          [img("frames/topbar", WHITE, True)], tabs + auto_marks)])
    fix_content(menu, "")
    return menu


def top_bar():
    root = "UI_TopBar"
    items = [("Gold", "gold", "QJBattleUI_Component_Gold", "m_Text_Gold"),
             ("Orb", "orb", "QJBattleUI_Component_OrbCount", "m_Text_OrbCount_0"),
             ("PigTail", "pigtail", "QJBattleUI_Component_Pigtail", "m_Text_PigTail"),
             ("Gem", "gem", "QJBattleUI_Component_Gem", "m_Text_Gem")]
    ch = []
    for i, (n, icn, comp, field) in enumerate(items):
        p = root + "/Counter_" + n
        ch.append(o("Counter_" + n, rect((i / 4, 0), ((i + 1) / 4, 1), omin=(4 - i * 20, 8), omax=(-4 - (i + 1) * 20, -8)),
                    [img(None, "#00000055", ray=False), {"type": comp, "fields": {field: ref(p + "/Text", "Text")}}], [
                        o("Icon", at(0, 0.5, 26, 0, 40, 40), [img("icons/" + icn, ray=False)]),
                        label("Text", rect((0, 0), (1, 1), omin=(50, 0), omax=(-6, 0)), "0", 24, 3, WHITE)]))
    ch.append(o("Button_Menu", at(1, 0.5, -40, 0, 60, 60), [img("frames/button_blue", WHITE, True),
                                                            button(root + "/Button_Menu"), {"type": "QJMenuSettingsButton"}],
                [label("Text", stretch(), "MENU_Settings", 16, 4, WHITE, True)]))
    return o(root, rect((0, 1), (1, 1), (0.5, 1), omin=(0, -72), omax=(0, 0)), [img("frames/topbar", WHITE, True)], ch)


def timeslip_popup():
    root = "UI_TimeSlip"
    w = root + "/Window"
    fields = {"m_Button_Close": ref(w + "/Button_Close", "ZBButton"),
              "m_Text_Title": ref(w + "/Text_Title", "Text"), "m_Text_Description": ref(w + "/Text_Description", "Text")}
    sections = []
    spec = [("Normal", "TIMESLIP_BTN_NORMAL", "button_green", None), ("Super", "TIMESLIP_BTN_SUPER", "button_blue",
                                                                     "TIMESLIP_BTN_SUPERTICKET"),
            ("Ultra", "TIMESLIP_BTN_ULTRA", "button_pink", "TIMESLIP_BTN_ULTRATICKET")]
    for i, (n, k, art, tk) in enumerate(spec):
        y = -250 - i * 150
        sp = w + "/Section_" + n
        ch = [o("Button_" + n, at(1, 0.5, -120, 0, 210, 96), [img("frames/" + art, WHITE, True), button(root)], [
            label("Text_" + n, stretch(4, 4, 4, 4), k, 22, 4, WHITE)]),
              label("Text_Value_" + n, rect((0, 0), (1, 1), omin=(104, 50), omax=(-240, -10)), "", 24, 3, CREAM),
              o("Icon", at(0, 0.5, 50, 0, 72, 72), [img("grace/icon_timeslip", ray=False)])]
        fields["m_Button_" + n] = ref(sp + "/Button_" + n, "ZBButton")
        fields["m_Text_" + n] = ref(sp + "/Button_" + n + "/Text_" + n, "Text")
        fields["m_Text_Value_" + n] = ref(sp + "/Text_Value_" + n, "Text")
        if tk:
            ch.append(o("Button_" + n + "Ticket", at(1, 0.5, -120, 0, 210, 96),
                        [img("frames/button_orange", WHITE, True), button(root)],
                        [label("Text_" + n + "Ticket", stretch(4, 4, 4, 4), tk, 22, 4, WHITE)], active=False))
            ch.append(label("Text_" + n + "Ticket_Count", rect((0, 0), (1, 0), (0, 0), omin=(104, 10), omax=(-240, 46)),
                            "", 19, 3, SUB))
            fields["m_Button_" + n + "Ticket"] = ref(sp + "/Button_" + n + "Ticket", "ZBButton")
            fields["m_Text_" + n + "Ticket"] = ref(sp + "/Button_" + n + "Ticket/Text_" + n + "Ticket", "Text")
            fields["m_Text_" + n + "Ticket_Count"] = ref(sp + "/Text_" + n + "Ticket_Count", "Text")
        sections.append(o("Section_" + n, rect((0, 1), (1, 1), (0.5, 1), omin=(20, y - 132), omax=(-20, y)),
                          [img("frames/row", WHITE, True, ray=False)], ch))
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_TimeSlip", "fields": fields}], [
        o("Window", at(0.5, 0.5, 0, 0, 640, 740), [img("frames/panel_dark", WHITE, True)], [
            label("Text_Title", top(64, 16, 20, 80), "TIMESLIP_TITLE", 32, 4, CREAM),
            o("Button_Close", at(1, 1, -40, -44, 56, 56), [img("frames/close"), button(root)]),
            label("Text_Description", top(140, 92, 28, 28), "TIMESLIP_DESC", 20, 0, SUB)] + sections)])


NOTIFY_BASE = 0.175


def notify_panel():
    root = "UI_Notify"
    boxes = []
    pool = []
    for i in range(1, 5):
        p = root + "/Root_Ready/Notify_%02d" % i
        boxes.append(o("Notify_%02d" % i, at(0.5, 0.5, 0, 0, 560, 56), [{"type": "QJBattleNotifyUI_Content", "fields": {
            "m_Image_Box": ref(p + "/Image_InBox", "Image"),
            "m_Text_Title": ref(p + "/Image_InBox/Text_Title", "Text"),
            "m_Text_Msg": ref(p + "/Image_InBox/Text_Msg", "Text")}}], [
            o("Image_InBox", stretch(), [img("frames/balloon", WHITE, True), button(p)], [
                label("Text_Title", rect((0, 0), (0.42, 1), omin=(16, 0), omax=(0, 0)), "", 20, 3, INK),
                label("Text_Msg", rect((0.42, 0), (1, 1), omin=(0, 0), omax=(-16, 0)), "", 20, 3, INK)])]))
        pool.append(ref(p, "QJBattleNotifyUI_Content"))
    # The toasts stand NOTIFY_BASE of the window's height above its foot: over the building strip,
    # clear of the tab bar, and, moved up by half the screen less a bar while a tab is open, in the
    # band of the enlarged strip between the open tab's panel (up to 0.56 of the height) and the
    # dungeon's floor banner (a seal comes with a new floor). A share of the height, as the strips
    # are, keeps them in that band at 3:4 too.
    return o(root, rect((0, NOTIFY_BASE), (1, 1), omin=(0, 0), omax=(0, 0)), [{"type": "QJBattleNotifyUI", "fields": {
        "m_RT_Root": ref(root + "/Root"), "m_RT_Root_Ready": ref(root + "/Root_Ready"), "m_ListNotifyReady": pool,
        "m_Color_Achievement": "#FFE9A8FF", "m_Color_AchievementDaily": "#C8F0C0FF", "m_Color_SealBook": "#D8C8FFFF",
        "m_Color_StoryBook": "#FFD0E0FF", "m_Color_NewNickname": "#C8E8FFFF",
        "m_AudioClip_NotifyUI": {"asset": "Sound/notify"}}}], [
        o("Root", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 0), (0, 0)), []),
        o("Root_Ready", rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 0), (0, 0)), [], boxes, active=False)])


def settings_panel():
    root = "UI_Settings"
    pp = root
    w = pp + "/Window"
    sw = [("BGM", "Button_BGM", "m_Button_BGM", "m_Text_BGM"), ("FX", "Button_FX", "m_Button_FX", "m_Text_FX"),
          ("BattleFX", "Button_BattleFX", "m_Button_BattleFX", "m_Text_BattleFX"),
          ("Effect", "Button_Effect", "m_Button_EffectHigh", "m_Text_EffectHigh"),
          ("Balloon", "Button_Balloon", "m_Button_Ballon", "m_Text_Balloon"),
          ("EnergySave", "Button_EnergySave", "m_Button_EnergySave", "m_Text_EnergySave"),
          ("ScreenSave", "Button_ScreenSave", "m_Button_ScreenSave", "m_Text_ScreenSave")]
    fields = {"m_Button_Close": ref(w + "/Button_Close", "ZBButton"), "m_GO_ETC": ref(w + "/Page_ETC"),
              "m_GO_Setting": ref(w + "/Page_Setting"), "m_Button_ETC": ref(w + "/Button_ETC", "ZBButton"),
              "m_Button_Setting": ref(w + "/Button_Setting", "ZBButton"),
              "m_Text_Desc_EnergySave": ref(w + "/Page_Setting/Text_Desc_EnergySave", "Text"),
              "m_Text_Desc_ScreenSave": ref(w + "/Page_Setting/Text_Desc_ScreenSave", "Text"),
              "m_TextVer": ref(w + "/Page_ETC/Text_Ver", "Text"), "m_Text_GameTime": ref(w + "/Page_ETC/Text_GameTime", "Text")}
    rows = []
    y = 12
    for n, bname, bf, tf in sw:
        bp = w + "/Page_Setting/" + bname
        rows.append(o(bname, rect((0, 1), (1, 1), (0.5, 1), omin=(24, -y - 64), omax=(-24, -y)),
                      [img("frames/button_green", WHITE, True), button(pp, bp + "/ToggleOn")], [
                          o("ToggleOn", stretch(), [img("frames/tab", WHITE, True, ray=False)], active=False),
                          label("Text", stretch(), "", 24, 4, WHITE)]))
        fields[bf] = ref(bp, "ZBButton")
        fields[tf] = ref(bp + "/Text", "Text")
        y += 72
        if n in ("EnergySave", "ScreenSave"):
            rows.append(label("Text_Desc_" + n, rect((0, 1), (1, 1), (0.5, 1), omin=(28, -y - 40), omax=(-28, -y)), "",
                              17, 0, SUB))
            y += 44
    tabs = [o("Button_Setting", at(0, 1, 24 + 140, -104, 280, 56), [img("frames/tab", WHITE, True),
                                                                     button(pp, w + "/Button_Setting/ToggleOn")], [
                  o("ToggleOn", stretch(), [img("frames/tab_on", WHITE, True, ray=False)], active=False),
                  label("Text", stretch(), "MENU_SettingPage", 24, 4, WHITE, True)]),
            o("Button_ETC", at(1, 1, -24 - 140, -104, 280, 56), [img("frames/tab", WHITE, True),
                                                                 button(pp, w + "/Button_ETC/ToggleOn")], [
                  o("ToggleOn", stretch(), [img("frames/tab_on", WHITE, True, ray=False)], active=False),
                  label("Text", stretch(), "MENU_ETCPage", 24, 4, WHITE, True)])]
    etc = more.etc_page(pp, w, fields, tabs)
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleSettingsUI", "fields": fields}], [
        o("Window", at(0.5, 0.5, 0, 0, 640, 860), [img("frames/panel_dark", WHITE, True)], [
            label("Text_Title", top(64, 14, 20, 80), "MENU_Settings", 32, 4, CREAM, True),
            o("Button_Close", at(1, 1, -40, -44, 56, 56), [img("frames/close"), button(pp)])] + tabs + [
            o("Page_Setting", stretch(0, 0, 0, 140), [], rows), etc])], active=False)


def costume_popup():
    root = "UI_CostumeDesc"
    w = root + "/Window"
    return o(root, stretch(), [img(None, "#000000A0"), button(root, extra={"m_ButtonType": 0}), {"type": "QJBattleUI_CostumeDesc", "fields": {
        "m_Button_Close": ref(w + "/Button_Close", "ZBButton"),
        "m_Text_Title": ref(w + "/Text_Title", "Text"), "m_Text_Name": ref(w + "/Text_Name", "Text"),
        "m_Text_Desc1": ref(w + "/Text_Desc1", "Text"), "m_Text_Desc2": ref(w + "/Text_Desc2", "Text"),
        "m_Image_Model": ref(w + "/Image_Model", "Image"), "m_GO_StatsCategory": ref(w + "/StatsCategory"),
        "m_Text_Category": ref(w + "/StatsCategory/Text_Category", "Text"),
        "m_Text_Ok": ref(w + "/Button_Close/Text_Ok", "Text")}}], [
        o("Window", at(0.5, 0.5, 0, 0, 600, 640), [img("frames/panel_dark", WHITE, True)], [
            label("Text_Title", top(56, 14, 20, 20), "", 30, 4, CREAM),
            o("Image_Model", at(0.5, 1, 0, -80, 200, 200, 0.5, 1), [img("faces/face_0001_01", ray=False)]),
            label("Text_Name", top(40, 290, 24, 24), "", 26, 4, GOLDTXT),
            label("Text_Desc1", top(70, 334, 28, 28), "", 20, 1, SUB),
            o("StatsCategory", top(30, 404, 28, 28), [], [label("Text_Category", stretch(), "COSTUME_STATS_PARALLEL", 16, 4,
                                                                 SUB)], active=False),
            label("Text_Desc2", top(90, 436, 28, 28), "", 20, 1, WHITE),
            o("Button_Close", at(0.5, 0, 0, 56, 220, 72), [img("frames/button_green", WHITE, True), button(root)], [
                label("Text_Ok", stretch(), "Ok", 26, 4, WHITE)])])], active=False)


def notice_ticker():
    root = "UI_Notice"
    return o(root, rect((0, 1), (1, 1), (0.5, 1), omin=(0, -112), omax=(0, -74)),
             [img(None, "#00000000"), button(root, extra={"m_ButtonType": 0}), {"type": "QJBattleNetworkNoticeUI", "fields": {
                 "m_RT_Notice": ref(root + "/Line"), "m_Text_Notice": ref(root + "/Line/Text_Notice", "Text")}}], [
        o("Line", rect((0, 0.5), (0, 0.5), (0, 0.5), (960, 0), (400, 38)), [img(None, "#00000070", ray=False)], [
            o("Text_Notice", stretch(), [dict(txt("", 22, 3, "#DFD990FF", wrap=False))])], active=False)])


def building_popup():
    root = "UI_BuildingDesc"
    w = root + "/Window"
    steps = []
    step_refs = []
    for i in range(3):
        sp = w + "/Steps/Step_%d" % i
        steps.append(o("Step_%d" % i, at(0.5, 0.5, (i - 1) * 110, 0, 96, 96), [], [
            o("Image_Icon", at(0.5, 0.5, 0, 0, 80, 80), [img("frames/step_cover", ray=False)]),
            o("Image_Selected", at(0.5, 0.5, 0, 0, 88, 88), [img("frames/step_selected", ray=False)], active=False)]))
        step_refs.append({"m_Image_Icon": ref(sp + "/Image_Icon", "Image"),
                          "m_Image_Selected": ref(sp + "/Image_Selected", "Image")})
    fields = {"m_Button_Close": ref(w + "/Button_Close", "ZBButton"),
              "m_Text_Title_MapModifier": ref(w + "/Text_Title_MapModifier", "Text"),
              "m_Text_Title_MapName": ref(w + "/Text_Title_MapName", "Text"),
              "m_Text_MapName": ref(w + "/Text_MapName", "Text"),
              "m_Text_MapDescription": ref(w + "/Text_MapDescription", "Text"),
              "m_BuildingStepIcons": step_refs, "m_Spr_StepCover": {"asset": PIC + "frames/step_cover"},
              "m_Text_Name": ref(w + "/Text_Name", "Text"), "m_Text_Name_Level": ref(w + "/Text_Level", "Text"),
              "m_Text_Desc1": ref(w + "/Text_Desc1", "Text"), "m_Text_Desc2": ref(w + "/Text_Desc2", "Text"),
              "m_Text_Ok": ref(w + "/Buttons/Button_Close/Text_Ok", "Text"),
              "m_Image_Icon": ref(w + "/Image_Stage/Image_Icon", "Image"), "m_Image_Stage": ref(w + "/Image_Stage", "Image"),
              "m_GO_Button_Normal": ref(w + "/Buttons")}
    fields["m_Button_Close"] = ref(w + "/Buttons/Button_Close", "ZBButton")
    return o(root, stretch(), [img(None, "#000000A0"), button(root, extra={"m_ButtonType": 0}), {"type": "QJBattleUI_BuildingDesc",
                                                                      "fields": fields}], [
        o("Window", at(0.5, 0.5, 0, 0, 620, 820), [img("frames/panel_dark", WHITE, True)], [
            label("Text_Title_MapModifier", top(30, 14, 20, 20), "", 18, 4, SUB),
            label("Text_Title_MapName", top(44, 42, 20, 20), "", 30, 4, CREAM),
            o("Image_Stage", at(0.5, 1, 0, -96, 300, 200, 0.5, 1), [img("stages/spr_stage01", ray=False)], [
                o("Image_Icon", at(0.5, 0.5, 0, 10, 150, 150), [img("buildings/building_01_00", ray=False)])]),
            label("Text_MapName", top(30, 304, 24, 24), "", 20, 4, GOLDTXT),
            label("Text_MapDescription", top(50, 334, 28, 28), "", 14, 1, SUB),
            o("Steps", top(100, 390, 20, 20), [], steps),
            label("Text_Name", top(36, 500, 24, 24), "", 26, 4, CREAM),
            label("Text_Level", top(28, 538, 24, 24), "", 20, 4, GOLDTXT),
            label("Text_Desc1", top(60, 570, 28, 28), "", 14, 1, SUB),
            label("Text_Desc2", top(30, 634, 28, 28), "", 18, 4, WHITE),
            o("Buttons", rect((0, 0), (1, 0), (0.5, 0), omin=(0, 20), omax=(0, 110)), [], [
                o("Button_Close", at(0.5, 0.5, 0, 0, 220, 72), [img("frames/button_green", WHITE, True), button(root)], [
                    label("Text_Ok", stretch(), "Ok", 26, 4, WHITE)])])])], active=False)


def listing(sub):
    d = os.path.join(ROOT, "ui", "menu", sub)
    return sorted(f[:-4] for f in os.listdir(d) if f.endswith(".png"))


FACES = listing("faces")
BUILDINGS = listing("buildings")
STAGES = listing("stages")
STATUES = listing("statues")
PARALLEL_STAGES = listing("parallel")
GRACE_ICONS = listing("grace")


def main():
    write("prefab/ui/menu/BottomMenu.prefab.json", bottom_menu())
    write("prefab/ui/menu/TopBar.prefab.json", top_bar())
    write("prefab/ui/menu/TimeSlip.prefab.json", timeslip_popup())
    write("prefab/ui/menu/Notify.prefab.json", notify_panel())
    write("prefab/ui/menu/Settings.prefab.json", settings_panel())
    write("prefab/ui/menu/CostumeDesc.prefab.json", costume_popup())
    write("prefab/ui/menu/Notice.prefab.json", notice_ticker())
    write("prefab/ui/menu/BuildingDesc.prefab.json", building_popup())
    write("prefab/ui/menu/ParallelCommon.prefab.json", more.parallel_common())
    write("prefab/ui/menu/DebugUI.prefab.json", more.debug_panel())
    more.broker_model()
    host = {"type": "QJBattleUIHost", "fields": {
        "m_aShownWindows": [ref("Canvas/UI_Menu", "QJBattleMenuUI")],
        "m_aHiddenWindows": [ref("Canvas/UI_TimeSlip", "QJBattleUI_TimeSlip"),
                             ref("Canvas/UI_CostumeDesc", "QJBattleUI_CostumeDesc"),
                             ref("Canvas/UI_BuildingDesc", "QJBattleUI_BuildingDesc"),
                             ref("Canvas/UI_Debug", "QJBattleDebugUI")],
        "m_NetworkNotice": ref("Canvas/UI_ParallelCommon/UI_Notice", "QJBattleNetworkNoticeUI")}}
    scene = {"name": "MainScreen", "objects": [
        o("Canvas", None, [{"type": "Canvas", "fields": {"m_vReferenceResolution": [720, 1280],
                                                          "m_fMatchWidthOrHeight": 0.5}}], [
            o("Background", stretch(), [img(None, "#2A2440FF", ray=False)]),
            # Stand-ins for the three battle strips, which the battle screen draws in the game scene.
            o("Strips", rect((0, TABS), (1, 1), omin=(0, 0), omax=(0, -72)), [], [
                o("Strip_Castle", rect((0, 2 / 3), (1, 1), omin=(0, 2), omax=(0, 0)), [img(None, "#5C7FA8FF", ray=False)],
                  [{"include": "prefab/ui/menu/Overlay_Castle"}]),
                o("Strip_Dungeon", rect((0, 1 / 3), (1, 2 / 3), omin=(0, 2), omax=(0, -2)), [img(None, "#4E6B4AFF", ray=False)],
                  [{"include": "prefab/ui/menu/Overlay_Dungeon"}]),
                o("Strip_Realty", rect((0, 0), (1, 1 / 3), omin=(0, 0), omax=(0, -2)), [img(None, "#7A6A4EFF", ray=False)],
                  [{"include": "prefab/ui/menu/Overlay_Realty"}])]),
            {"include": "prefab/ui/menu/TopBar"},
            {"include": "prefab/ui/menu/BottomMenu"},
            {"include": "prefab/ui/menu/TimeSlip"},
            {"include": "prefab/ui/menu/CostumeDesc"},
            {"include": "prefab/ui/menu/BuildingDesc"},
            {"include": "prefab/ui/menu/DebugUI"},
            {"include": "prefab/ui/menu/ParallelCommon"}]),
        o("UIHost", None, [host])]}
    PRESENTS.extend_scene(scene["objects"][0]["children"], host["fields"])
    write("ui_menu_test/MainScreen.scene.json", scene)


if __name__ == "__main__":
    main()
