#!/usr/bin/env python3
"""Writes the game scene Scene_01_Castle (the battle screen's three strips, their cameras, walk
areas, backgrounds, the top display, floating texts, gauges and balloons) and the templates it
uses, from one description, so positions stay consistent. Other screens add their objects to the
scene later with {"include": "prefab/..."} entries.

Usage: python3 data/tools/gen_battle_scene.py
"""
from common import write

H, BAR, VIEW = 1280.0, 100.0, 360.0
STRIP_Y = {"Castle": 0.0, "Dungeon": -1000.0, "Realty": -2000.0}


def rect(amin, amax, pos=(0, 0), size=(100, 100), pivot=(0.5, 0.5)):
    return {"anchorMin": list(amin), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": [pos[0], pos[1], 0], "sizeDelta": list(size)}


def full():
    return rect((0, 0), (1, 1), size=(0, 0))


def at(x, y, w, h):  # a point of the canvas from its lower-left corner
    return rect((0, 0), (0, 0), (x, y), (w, h))


def text(name, s, size, colour="#FFFFFFFF", r=None, align=4, active=True):
    o = {"name": name, "rect": r or full(),
         "components": [{"type": "Text", "fields": {"m_strText": s, "m_nFontSize": size, "m_Color": colour,
                                                    "m_nAlignment": align, "m_bWrap": False}}]}
    if not active:
        o["active"] = False
    return o


def image(name, sprite, r, colour=None, extra=None, children=None, active=True):
    f = {"m_Sprite": {"asset": sprite}}
    if colour:
        f["m_Color"] = colour
    if extra:
        f.update(extra)
    o = {"name": name, "rect": r, "components": [{"type": "Image", "fields": f}]}
    if children:
        o["children"] = children
    if not active:
        o["active"] = False
    return o


def sprite(name, asset, pos, order=-10):
    return {"name": name, "transform": {"position": [pos[0], pos[1], 0]},
            "components": [{"type": "SpriteRenderer", "fields": {"m_Sprite": {"asset": asset},
                                                                 "m_fPixelsPerUnit": 1.0, "m_nSortingOrder": order}}]}


def camera(name, y, rect_y, depth, colour):
    return {"name": name, "transform": {"position": [0, y, -10]},
            "components": [{"type": "Camera", "fields": {"m_fOrthographicSize": VIEW / 2,
                                                         "m_Viewport": [0, rect_y, 1, VIEW / H],
                                                         "m_BackgroundColor": colour, "m_fDepth": depth}}]}


def battle_roots(root, area_pos, area_offset, area_size, bg):
    return [
        {"name": "BgRoot", "children": bg},
        {"name": "PlayersRoot"},
        {"name": "MonstersRoot"},
        {"name": "EffectsRoot"},
        {"name": "WalkArea", "transform": {"position": [area_pos[0], area_pos[1], 0]},
         "components": [{"type": "QJBoxCollider2D", "fields": {"m_Offset": list(area_offset),
                                                               "m_Size": list(area_size)}}]},
    ]


def battle_fields(path, strip):
    return {"m_GO_BgRoot": {"ref": path + "/BgRoot"}, "m_GO_PlayersRoot": {"ref": path + "/PlayersRoot"},
            "m_GO_MonstersRoot": {"ref": path + "/MonstersRoot"}, "m_GO_EffectsRoot": {"ref": path + "/EffectsRoot"},
            "m_BoxCollider_Area": {"ref": path + "/WalkArea", "component": "QJBoxCollider2D"},
            "m_InGameUI_SortChildren_1": {"ref": "Canvas_Battle/Gauges_" + strip, "component": "QJInGameUI_SortChildren"},
            "m_InGameUI_SortChildren_2": {"ref": "Canvas_Battle/Texts_" + strip, "component": "QJInGameUI_SortChildren"}}


def holder(name, strip_root, dungeon):
    return {"name": name, "rect": full(),
            "components": [{"type": "QJInGameUI_SortChildren",
                            "fields": {"m_GO_StripRoot": {"ref": strip_root}, "m_bDungeon": dungeon}}]}


def gold_text(name, pos):
    return {
        "name": name, "rect": at(pos[0], pos[1], 10, 10),
        "components": [{"type": "QJInGameUI_GetGoldText", "fields": {
            "m_GO_Root": {"ref": "Canvas_Battle/%s/Root" % name},
            "m_GO_GetGold": {"ref": "Canvas_Battle/%s/Root/Gold" % name},
            "m_GO_GetPigTail": {"ref": "Canvas_Battle/%s/Root/PigTail" % name},
            "m_Text_GetGold": {"ref": "Canvas_Battle/%s/Root/Gold/Text" % name, "component": "Text"},
            "m_Text_GetPigTail": {"ref": "Canvas_Battle/%s/Root/PigTail/Text" % name, "component": "Text"},
            "m_Image_Coin": {"ref": "Canvas_Battle/%s/Root/Gold/Icon" % name, "component": "Image"},
            "m_Image_Pigtail": {"ref": "Canvas_Battle/%s/Root/PigTail/Icon" % name, "component": "Image"}}}],
        "children": [{"name": "Root", "rect": rect((0.5, 0.5), (0.5, 0.5), (0, 0), (10, 10)), "children": [
            {"name": "Gold", "rect": rect((0.5, 0.5), (0.5, 0.5), (0, 40), (200, 36)), "children": [
                image("Icon", "battle/icon_gold", rect((0, 0.5), (0, 0.5), (18, 0), (32, 32))),
                text("Text", "+0", 26, "#FFE070FF", rect((0, 0), (1, 1), (20, 0), (-40, 0)), align=3)]},
            {"name": "PigTail", "rect": rect((0.5, 0.5), (0.5, 0.5), (0, 76), (200, 36)), "children": [
                image("Icon", "battle/icon_pigtail", rect((0, 0.5), (0, 0.5), (18, 0), (32, 32))),
                text("Text", "+0", 26, "#FFB0D0FF", rect((0, 0), (1, 1), (20, 0), (-40, 0)), align=3)]}]}]}


def orb_text():
    return {
        "name": "GetOrbText", "rect": at(0, 0, 10, 10),
        "components": [{"type": "QJInGameUI_GetOrbText", "fields": {
            "m_GO_Root": {"ref": "Canvas_Battle/GetOrbText/Root"},
            "m_Image_Orb": {"ref": "Canvas_Battle/GetOrbText/Root/Orb", "component": "Image"},
            "m_ArrayOrbSprite": [{"asset": "battle/icon_orb_%d" % k} for k in range(4)]}}],
        "children": [{"name": "Root", "rect": rect((0.5, 0.5), (0.5, 0.5), (0, 0), (10, 10)), "children": [
            image("Orb", "battle/icon_orb_0", rect((0.5, 0.5), (0.5, 0.5), (0, 40), (36, 36)))]}]}


def from_top(side, x, y, w, h):
    """A point of a strip area measured from its top-left (side 0) or top-right (side 1) corner, so it
    keeps its distance from the strip's top edge and its side whatever the strip's size."""
    return rect((side, 1), (side, 1), (x, y), (w, h))


def strip_area(name, strip, children):
    """A rectangle that covers a strip's camera rectangle (the battle driver sets its anchors)."""
    return {"name": name, "rect": full(), "children": children,
            "components": [{"type": "QJInGameUI_StripArea", "fields": {"m_nStrip": strip}}]}


def balloon(name, r):
    # 350 wide: the longest speech line (16 characters at 17 px) fits beside the face.
    return image(name, "battle/balloon", r, active=False, children=[
        image("Face", "battle/icon_gem", rect((0, 0.5), (0, 0.5), (34, 6), (44, 44))),
        text("Text", "", 17, "#1E1824FF", rect((0, 0), (1, 1), (30, 7), (-80, -14)), align=3)])


def line_obj(name):
    p = "Canvas_Battle/" + name
    return {"m_GO_line": {"ref": p}, "m_Image_profile": {"ref": p + "/Face", "component": "Image"},
            "m_Text_line": {"ref": p + "/Text", "component": "Text"}}


def top_display():
    counter = lambda name, icon, x, colour: image(  # noqa: E731
        "Counter_" + name, "battle/panel_counter", rect((0, 0), (0, 0), (x, 24), (200, 40)), children=[
            image("Icon_" + name, icon, rect((0, 0.5), (0, 0.5), (20, 0), (34, 34))),
            text("Text_Value_" + name, "0", 22, "#FFFFFFFF", rect((0, 0), (1, 1), (26, 0), (-52, 0)), align=3),
            text("Text_Add_" + name, "", 20, colour, rect((0, 0), (1, 1), (-10, -30), (-52, 0)), align=5)])
    # The menus' live counters write the totals (the letter units of the counter of each kind).
    counters = {"Gold": ("QJBattleUI_Component_Gold", "m_Text_Gold", "Counter_Gold"),
                "Orb": ("QJBattleUI_Component_OrbCount", "m_Text_OrbCount_0", "Orb/Counter_Orb"),
                "PigTail": ("QJBattleUI_Component_Pigtail", "m_Text_PigTail", "PigTail/Counter_PigTail")}

    def counter_with_total(name, icon, x, colour):
        panel = counter(name, icon, x, colour)
        kind, field, path = counters[name]
        label = panel["children"][1]
        label["components"].append({"type": kind, "fields": {field: {
            "ref": "Canvas_Battle/TopDisplay/%s/Text_Value_%s" % (path, name), "component": "Text"}}})
        return panel

    # Hangs from the top edge: a taller screen's battle driver makes it as high as the top bar.
    return image("TopDisplay", "battle/panel_top", rect((0, 1), (1, 1), (0, 0), (0, BAR), pivot=(0.5, 1)), children=[
        text("Text_Record", "", 16, "#FFFFFFFF", rect((0, 1), (0, 1), (260, -22), (220, 30)), align=5),
        text("Text_BestRecord", "", 16, "#C8C0D8FF", rect((0, 1), (0, 1), (480, -22), (220, 30)), align=3),
        counter_with_total("Gold", "battle/icon_gold", 115, "#FFE070FF"),
        {"name": "Orb", "rect": full(), "children": [counter_with_total("Orb", "battle/icon_orb_0", 345, "#90C8FFFF")]},
        {"name": "PigTail", "rect": full(),
         "children": [counter_with_total("PigTail", "battle/icon_pigtail", 575, "#FFB0D0FF")]},
        image("EnergySave", "battle/icon_gem", rect((1, 1), (1, 1), (-30, -22), (24, 24)), active=False),
        top_button("Button_Menu", rect((0, 1), (0, 1), (50, -22), (80, 34)), "メニュー"),
        top_button("Button_Trophy", rect((1, 1), (1, 1), (-100, -22), (80, 34)), "実績"),
        image("News_Achievement", "battle/icon_gem", rect((1, 1), (1, 1), (-64, -10), (16, 16)), active=False),
        image("News_Menu", "battle/icon_gem", rect((0, 1), (0, 1), (86, -10), (16, 16)), active=False),
        text("TestServer", "TEST", 14, "#FF6060FF", rect((0.5, 1), (0.5, 1), (0, -8), (80, 16)), active=False),
    ])


def top_button(name, r, label):
    """A top-bar button: its clicks go to the battle's common display, which dispatches by name."""
    o = image(name, "battle/panel_counter", r, children=[text("Label", label, 16)])
    o["components"].append({"type": "ZBButton", "fields": {
        "m_GO_ClickEvent": {"ref": "BattleMain"}, "m_ButtonType": 4,
        "m_ButtonColorTint": {"m_ColorDisable": "#8C8C8CFF", "m_ColorDown": "#D0D0D0FF"}}})
    return o


def realty_line():
    # The waving yellow-to-red line along the top of the building strip: its 17 steps of 20 units
    # stretched over the strip's width.
    return {"name": "LineRender", "transform": {"position": [-360, 150, 0], "scale": [720.0 / 340.0, 1, 1]},
            "components": [{"type": "QJLineRender"}]}


def scene():
    castle_bg = [sprite("Background", "battle/bg_castle", (0, 0))]
    dungeon_bg = [sprite("Background_%d" % i, "BG/bg_map01", (240 + 1200 * i, 0)) for i in range(5)]
    realty_bg = [sprite("Background", "battle/bg_realty", (0, 0))]
    objects = [
        {"name": "Camera_Main", "tag": "MainCamera", "transform": {"position": [0, 5000, -10]},
         "components": [{"type": "Camera", "fields": {"m_fOrthographicSize": 640, "m_Viewport": [0, 0, 1, 1],
                                                      "m_BackgroundColor": "#1E1824FF", "m_fDepth": -1}}]},
        camera("Camera_Castle", STRIP_Y["Castle"], (BAR + 2 * VIEW) / H, 1, "#78B4E6FF"),
        camera("Camera_Dungeon", STRIP_Y["Dungeon"], (BAR + VIEW) / H, 2, "#203040FF"),
        camera("Camera_Realty", STRIP_Y["Realty"], BAR / H, 3, "#8CC878FF"),
        {"name": "ObjectPool", "components": [{"type": "QJObjectPool", "fields": {
            "m_HPGauge": "prefab/battle/HPGauge", "m_DamageText": "prefab/battle/DamageText"}}]},
        {"name": "Battle_Castle", "transform": {"position": [0, STRIP_Y["Castle"], 0]},
         "components": [{"type": "QJBattleCastle", "fields": dict(battle_fields("Battle_Castle", "Castle"), **{
             "m_GetOrbText": {"ref": "Canvas_Battle/GetOrbText", "component": "QJInGameUI_GetOrbText"},
             "m_GetGoldText": {"ref": "Canvas_Battle/GetGoldText_Castle", "component": "QJInGameUI_GetGoldText"},
             "m_GO_PigTime": {"ref": "Canvas_Battle/Strip_Castle/PigTime"},
             "m_Text_PigTime_Minute": {"ref": "Canvas_Battle/Strip_Castle/PigTime/Minute", "component": "Text"},
             "m_Text_PigTime_Second": {"ref": "Canvas_Battle/Strip_Castle/PigTime/Second", "component": "Text"},
             "m_UI_Crystal": {"ref": "Canvas_Battle/Overlay_Castle/UI_Crystal"}})}],
         "children": battle_roots("Battle_Castle", (200, 0), (0, -95), (300, 90), castle_bg)},
        {"name": "Battle_Dungeon", "transform": {"position": [0, STRIP_Y["Dungeon"], 0]},
         "components": [{"type": "QJBattleDungeon", "fields": dict(battle_fields("Battle_Dungeon/BGScroll", "Dungeon"), **{
             "m_GetGoldText": {"ref": "Canvas_Battle/GetGoldText_Dungeon", "component": "QJInGameUI_GetGoldText"},
             "m_TransformBGScroll": {"ref": "Battle_Dungeon/BGScroll"},
             "m_BGUniverse": {"ref": "Battle_Dungeon/Universe", "component": "QJUniverse"},
             "m_StoryBookClick": {"ref": "Canvas_Battle/Strip_Dungeon/StoryPiece", "component": "QJInGameUI_StoryBookClick"},
             "m_BoxCollider_Area_Pet": {"ref": "Battle_Dungeon/BGScroll/PetArea", "component": "QJBoxCollider2D"}})}],
         "children": [
             {"name": "BGScroll", "children": battle_roots("Battle_Dungeon/BGScroll", (0, 0), (250, -100), (260, 110),
                                                           dungeon_bg) + [
                 {"name": "PetArea", "components": [{"type": "QJBoxCollider2D", "fields": {
                     "m_Offset": [-200, -100], "m_Size": [300, 110]}}]}]},
             {"name": "Universe", "components": [{"type": "QJUniverse"}]}]},
        {"name": "Battle_Realty", "transform": {"position": [0, STRIP_Y["Realty"], 0]},
         "components": [{"type": "QJRealty", "fields": {
             "m_Image_Coin": {"ref": "Canvas_Battle/Strip_Realty/RealtyCoin", "component": "Image"}}}],
         "children": realty_bg + [realty_line()]},
        {"name": "Canvas_Battle", "components": [{"type": "Canvas", "fields": {"m_nSortingOrder": 10}}], "children": [
            holder("Gauges_Castle", "Battle_Castle/MonstersRoot", False),
            holder("Gauges_Dungeon", "Battle_Dungeon/BGScroll/MonstersRoot", True),
            holder("Texts_Castle", "Battle_Castle/MonstersRoot", False),
            holder("Texts_Dungeon", "Battle_Dungeon/BGScroll/MonstersRoot", True),
            orb_text(),
            gold_text("GetGoldText_Castle", (0, 0)),
            gold_text("GetGoldText_Dungeon", (0, 0)),
            # Kept inside their strip: 110 below its top clears the dungeon's header and boss timer.
            strip_area("Strip_Realty", 2, [
                image("RealtyCoin", "battle/icon_gold", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (32, 32)),
                      colour="#FFFFFF00")]),
            strip_area("Strip_Castle", 0, [
                image("PigTime", "battle/panel_counter", from_top(1, -100, -30, 140, 36), children=[
                    image("Pig", "battle/icon_pigtail", rect((0, 0.5), (0, 0.5), (18, 0), (28, 28))),
                    text("Minute", "03", 20, "#FFFFFFFF", rect((0, 0), (0, 1), (60, 0), (40, 0))),
                    text("Colon", ":", 20, "#FFFFFFFF", rect((0, 0), (0, 1), (84, 0), (10, 0))),
                    text("Second", "00", 20, "#FFFFFFFF", rect((0, 0), (0, 1), (108, 0), (40, 0)))]),
                balloon("Balloon_Defender", from_top(0, 180, -110, 350, 84)),
                # Left of the crystal panel (ui/menu's castle overlay: 119 wide from the strip's right
                # edge) and under the defenders' balloon, where it meets it at 720 wide.
                balloon("Balloon_MonsterCastle", from_top(1, -302, -200, 350, 84))]),
            strip_area("Strip_Dungeon", 1, [
                # The marker takes a tap on its whole square (a clear image), not only where its
                # bobbing page is at that moment; the page is the museum's own.
                {"name": "StoryPiece", "rect": from_top(1, -100, -110, 56, 56),
                 "components": [{"type": "QJInGameUI_StoryBookClick", "fields": {
                     "m_RT_ImageStory": {"ref": "Canvas_Battle/Strip_Dungeon/StoryPiece/Picture"}}},
                                {"type": "Image", "fields": {"m_Color": "#FFFFFF00"}},
                                {"type": "ZBButton", "fields": {
                                    "m_GO_ClickEvent": {"ref": "Canvas_Battle/Strip_Dungeon/StoryPiece"},
                                    "m_ButtonType": 4}}],
                 "children": [image("Picture", "ui/windows/museum/paper",
                                    rect((0.5, 0.5), (0.5, 0.5), (0, 0), (40, 40)), extra={"m_bRaycastTarget": False})]},
                balloon("Balloon_Raider", from_top(0, 180, -110, 350, 84)),
                balloon("Balloon_MonsterDungeon", from_top(1, -178, -110, 350, 84))]),
            # The strip overlays (ui/menu): over the balloons (the advert offer and the skill info
            # are read first), under the top display and the fly-ins.
            {"include": "prefab/ui/menu/Overlay_Castle"},
            {"include": "prefab/ui/menu/Overlay_Dungeon"},
            {"include": "prefab/ui/menu/Overlay_Realty"},
            top_display(),
            {"name": "AbsorbRoot", "rect": full(), "children": [
                {"name": "AbsorbItem", "rect": at(0, 0, 32, 32), "active": False,
                 "components": [{"type": "QJInGameUI_AbsorbItem", "fields": {
                     "m_Image_AbsorbItem": {"ref": "Canvas_Battle/AbsorbRoot/AbsorbItem", "component": "Image"}}},
                                {"type": "Image", "fields": {"m_Sprite": {"asset": "battle/icon_gold"}}}]}]},
        ]},
        {"name": "LinesManager", "components": [{"type": "QJLinesManager", "fields": {
            "m_LineObj_Defender": line_obj("Strip_Castle/Balloon_Defender"),
            "m_LineObj_Raider": line_obj("Strip_Dungeon/Balloon_Raider"),
            "m_LineObj_MonsterCastle": line_obj("Strip_Castle/Balloon_MonsterCastle"),
            "m_LineObj_MonsterDungeon": line_obj("Strip_Dungeon/Balloon_MonsterDungeon")}}]},
        {"name": "BattleMain", "components": [
            {"type": "QJBattleCommonUI", "fields": {
                "m_Text_Record": {"ref": "Canvas_Battle/TopDisplay/Text_Record", "component": "Text"},
                "m_Text_BestRecord": {"ref": "Canvas_Battle/TopDisplay/Text_BestRecord", "component": "Text"},
                "m_GO_EnergySaveMode": {"ref": "Canvas_Battle/TopDisplay/EnergySave"},
                "m_GO_Orb": {"ref": "Canvas_Battle/TopDisplay/Orb"},
                "m_GO_PigTail": {"ref": "Canvas_Battle/TopDisplay/PigTail"},
                "m_Button_Menu": {"ref": "Canvas_Battle/TopDisplay/Button_Menu"},
                "m_Button_Trophy": {"ref": "Canvas_Battle/TopDisplay/Button_Trophy"},
                "m_Image_Icon_Gold": {"ref": "Canvas_Battle/TopDisplay/Counter_Gold/Icon_Gold", "component": "Image"},
                "m_Image_Icon_Orb": {"ref": "Canvas_Battle/TopDisplay/Orb/Counter_Orb/Icon_Orb", "component": "Image"},
                "m_Image_Icon_PigTail": {"ref": "Canvas_Battle/TopDisplay/PigTail/Counter_PigTail/Icon_PigTail",
                                         "component": "Image"},
                "m_Text_Add_Gold": {"ref": "Canvas_Battle/TopDisplay/Counter_Gold/Text_Add_Gold", "component": "Text"},
                "m_Text_Add_Orb": {"ref": "Canvas_Battle/TopDisplay/Orb/Counter_Orb/Text_Add_Orb", "component": "Text"},
                "m_Text_Add_PigTail": {"ref": "Canvas_Battle/TopDisplay/PigTail/Counter_PigTail/Text_Add_PigTail",
                                       "component": "Text"},
                "m_GO_News_Achievement": {"ref": "Canvas_Battle/TopDisplay/News_Achievement"},
                "m_GO_News_Menu": {"ref": "Canvas_Battle/TopDisplay/News_Menu"},
                "m_AbsorbItem": {"ref": "Canvas_Battle/AbsorbRoot/AbsorbItem", "component": "QJInGameUI_AbsorbItem"},
                "m_GO_TestServer": {"ref": "Canvas_Battle/TopDisplay/TestServer"}}},
            {"type": "QJBattleMain", "fields": {
                "m_Camera_Main": {"ref": "Camera_Main", "component": "Camera"},
                "m_Camera_Castle": {"ref": "Camera_Castle", "component": "Camera"},
                "m_Camera_Dungeon": {"ref": "Camera_Dungeon", "component": "Camera"},
                "m_Camera_Realty": {"ref": "Camera_Realty", "component": "Camera"},
                "m_Canvas": {"ref": "Canvas_Battle", "component": "Canvas"},
                "m_T_BattleCastle": {"ref": "Battle_Castle"},
                "m_T_BattleDungeon": {"ref": "Battle_Dungeon"},
                "m_RT_TopMenu": {"ref": "Canvas_Battle/TopDisplay"},
                "m_RT_BottomMenu": {"ref": "Canvas_Menu/UI_Menu/TabBar"},
                "m_RT_BottomScrollView_1": {"ref": "Canvas_Menu/UI_Menu/Panels"},
                "m_CommonUI": {"ref": "BattleMain", "component": "QJBattleCommonUI"},
                "m_Castle": {"ref": "Battle_Castle", "component": "QJBattleCastle"},
                "m_Dungeon": {"ref": "Battle_Dungeon", "component": "QJBattleDungeon"},
                "m_Realty": {"ref": "Battle_Realty", "component": "QJRealty"},
                "m_LinesManager": {"ref": "LinesManager", "component": "QJLinesManager"},
                "m_bStartOnItsOwn": True}}]},
    ]
    # The application shell's objects: the top controller with its cutscene player, tutorial and
    # nickname window, and the common overlay (message boxes, wait overlay, fades).
    objects.append({"include": "prefab/app/GameMain"})
    objects.append({"include": "prefab/app/CommonUI"})
    # The side modes' manager and lobby, hidden until the top controller switches into them.
    objects.append({"include": "prefab/modes/ParallelVuzezuzo"})
    objects += menu_objects()
    return {"name": "Scene_01_Castle", "objects": objects}


def menu_objects():
    """The main screen's menus (ui/menu): their templates on a canvas above the battle's, and the
    host that initialises their windows."""
    # The shared panels (toasts, the travel-point panel, settings) lie over the bottom menu and under
    # the pop-ups the menu opens, as under every window: a toast never covers a pop-up's buttons.
    includes = ["BottomMenu", "ParallelCommon", "TimeSlip", "CostumeDesc", "BuildingDesc", "DebugUI"]
    includes.append("BlessOfPigDesc")
    # The reward, shop and record windows (ui/windows), above the menus.
    windows = [("AttendanceCheck", "UI_AttendanceCheck", "QJBattleUI_AttendanceCheck"),
               ("MailBox", "UI_MailBox", "QJBattleUI_MailBox"), ("Coupon", "UI_Coupon", "QJBattleUI_Coupon"),
               ("Statistics", "UI_Statistics", "QJBattleUI_Statistics"),
               ("Trophy", "UI_Trophy", "QJBattleUI_Trophy")]
    windows += [("StoryBookDesc", "UI_StoryBookDesc", "QJBattleUI_StoryBookDesc"),
                ("SealBookDesc", "UI_SealBookDesc", "QJBattleUI_SealBookDesc"),
                ("ReviewEvents", "UI_ReviewEvents", "QJBattleUI_ReviewEvents"),
                ("Credit", "UI_Credit", "QJBattleUI_Credit"), ("MyInfos", "UI_MyInfos", "QJBattleUI_MyInfos")]
    # The doll window (ui/dolls), which the shared-panel holder closes with its other windows.
    dolls = [("ToyView", "UI_ToyView", "QJBattleUI_ToyView")]
    canvas = {"name": "Canvas_Menu",
              "components": [{"type": "Canvas", "fields": {"m_vReferenceResolution": [720, 1280],
                                                           "m_fMatchWidthOrHeight": 0.5, "m_nSortingOrder": 20}}],
              "children": [{"include": "prefab/ui/menu/" + n} for n in includes] +
                          [{"include": "prefab/ui/windows/" + n} for n, _, _ in windows] +
                          [{"include": "prefab/ui/dolls/" + n} for n, _, _ in dolls]}
    host = {"name": "UIHost", "components": [{"type": "QJBattleUIHost", "fields": {
        "m_aShownWindows": [{"ref": "Canvas_Menu/UI_Menu", "component": "QJBattleMenuUI"}],
        "m_aHiddenWindows": [{"ref": "Canvas_Menu/UI_TimeSlip", "component": "QJBattleUI_TimeSlip"},
                             {"ref": "Canvas_Menu/UI_CostumeDesc", "component": "QJBattleUI_CostumeDesc"},
                             {"ref": "Canvas_Menu/UI_BuildingDesc", "component": "QJBattleUI_BuildingDesc"},
                             {"ref": "Canvas_Menu/UI_Debug", "component": "QJBattleDebugUI"},
                             {"ref": "Canvas_Menu/UI_BlessOfPigDesc", "component": "QJBattleUI_BlessOfPigDesc"}] +
                            [{"ref": "Canvas_Menu/" + root, "component": comp} for _, root, comp in windows + dolls],
        "m_NetworkNotice": {"ref": "Canvas_Menu/UI_ParallelCommon/UI_Notice",
                            "component": "QJBattleNetworkNoticeUI"}}}]}
    return [canvas, host]


def hp_gauge():
    return {"name": "HPGauge", "rect": at(0, 0, 60, 8),
            "components": [{"type": "QJInGameUI_HPGauge", "fields": {
                "m_GO_Images": {"ref": "HPGauge/Images"},
                "m_Image_Gauge": {"ref": "HPGauge/Images/Gauge", "component": "Image"}}}],
            "children": [image("Images", "battle/gauge_bg", rect((0.5, 0), (0.5, 0), (0, 60), (60, 8)), children=[
                image("Gauge", "battle/gauge_fill", rect((0, 0), (1, 1), (0, 0), (-2, -2)),
                      extra={"m_nType": 3, "m_nFillMethod": 0, "m_fFillAmount": 1.0})])]}


def damage_text():
    return {"name": "DamageText", "rect": at(0, 0, 160, 30),
            "components": [{"type": "QJInGameUI_DamageText", "fields": {
                "m_Text_DamageText": {"ref": "DamageText/Normal", "component": "Text"},
                "m_Text_DamageTextCritical": {"ref": "DamageText/Critical", "component": "Text"},
                "m_Text_DamageTextHeal": {"ref": "DamageText/Heal", "component": "Text"}}}],
            "children": [text("Normal", "", 22, "#FFFFFFFF", active=False),
                         text("Critical", "", 30, "#FFD040FF", active=False),
                         text("Heal", "", 22, "#80FF80FF", active=False)]}


def main():
    write("scenes/Scene_01_Castle.scene.json", scene())
    write("prefab/battle/HPGauge.prefab.json", hp_gauge())
    write("prefab/battle/DamageText.prefab.json", damage_text())


if __name__ == "__main__":
    main()
