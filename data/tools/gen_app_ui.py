#!/usr/bin/env python3
"""Writes the shell's screens as scene and template files: the title scene, the common overlay
(message boxes, wait overlay, fade image, screen saver, pop-up notices), the nickname window, the
advert screen and the game scene's shell objects. Layout lives here, so it is tuned in one place.

    python3 data/tools/gen_app_ui.py
Every visible label is a key of data/text/TextTable.txt (HWLText looks it up).
"""
from common import node as obj, ref, write

PANEL_LIGHT = "#ECE2CEFF"
PANEL_DARK = "#302A3CFF"
INK = "#1E1824FF"
GOLD = "#FAC428FF"
GREEN = "#78C85AFF"
BLUE = "#4696F0FF"
RED = "#DC3246FF"
SHADE = "#000000B4"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor), "pivot": list(pivot),
            "anchoredPosition": [pos[0], pos[1], 0], "sizeDelta": list(size)}


def stretch():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def image(color, raycast=True, sprite=None):
    f = {"m_Color": color, "m_bRaycastTarget": raycast}
    if sprite:
        f["m_Sprite"] = {"asset": sprite}
        f["m_bPreserveAspect"] = True
    return {"type": "Image", "fields": f}


def text(key_or_text, size=30, color=INK, align=4, key=True, wrap=True):
    comps = [{"type": "Text", "fields": {"m_strText": key_or_text, "m_nFontSize": size, "m_Color": color,
                                         "m_nAlignment": align, "m_bWrap": wrap, "m_bRaycastTarget": False}}]
    if key:
        comps.append({"type": "HWLText", "fields": {"m_UseTextAsTag": True}})
    return comps


def label(name, key_or_text, pos, size, font=30, color=INK, align=4, key=True, anchor=(0.5, 0.5)):
    return obj(name, rect(pos, size, anchor), text(key_or_text, font, color, align, key))


def button(name, target, pos, size, color, label_key=None, font=32, label_color=INK, anchor=(0.5, 0.5),
           label_name="Text", extra_children=None):
    children = []
    if label_key is not None:
        children.append(obj(label_name, stretch(), text(label_key, font, label_color)))
    children += extra_children or []
    return obj(name, rect(pos, size, anchor),
               [image(color), {"type": "ZBButton", "fields": {"m_GO_ClickEvent": {"ref": target},
                                                               "m_AudioClip_ClickSound": {"asset": "Sound/button"}}}],
               children)


def message_box():
    R = "MessageBox"
    panel = obj("Panel", rect((0, 0), (620, 560)), [image(PANEL_LIGHT, True)], [
        obj("Header", rect((0, -10), (-20, 80), (0, 1), (1, 1), (0.5, 1)), [image(PANEL_DARK, False)], [
            obj("Text_Title", stretch(), text("", 34, "#FFFFFFFF", 4, key=False))]),
        obj("Scroll", rect((0, 40), (560, 300)), [{"type": "ScrollView", "fields": {
            "m_Content": ref(R + "/Panel/Scroll/Text_Message"), "m_bHorizontal": False}}], [
            obj("Text_Message", rect((0, 0), (560, 300), (0.5, 1), (0.5, 1), (0.5, 1)),
                text("", 30, INK, 4, key=False))]),
        obj("OneButton", rect((0, -200), (560, 100)), None, [
            button("Button_Ok", R, (0, 0), (260, 90), GREEN, None,
                   extra_children=[obj("Text", stretch(), text("", 32, INK, 4, key=False))])]),
        obj("TwoButton", rect((0, -200), (560, 100)), None, [
            button("Button_Cancel", R, (-140, 0), (250, 90), "#C8C8C8FF", None,
                   extra_children=[obj("Text", stretch(), text("", 32, INK, 4, key=False))]),
            button("Button_Ok", R, (140, 0), (250, 90), GREEN, None,
                   extra_children=[obj("Text", stretch(), text("", 32, INK, 4, key=False))])]),
    ])
    root = obj(R, stretch(), [{"type": "QJUI_MessageBox", "fields": {
        "m_Button_Back": ref(R + "/Image_Black", "ZBButton"),
        "m_Text_Title": ref(R + "/Panel/Header/Text_Title", "Text"),
        "m_Text_Message": ref(R + "/Panel/Scroll/Text_Message", "Text"),
        "m_Text_Ok": ref(R + "/Panel/TwoButton/Button_Ok/Text", "Text"),
        "m_Text_Cancel": ref(R + "/Panel/TwoButton/Button_Cancel/Text", "Text"),
        "m_Text_Ok_OneButton": ref(R + "/Panel/OneButton/Button_Ok/Text", "Text"),
        "m_GO_OneButton": ref(R + "/Panel/OneButton"),
        "m_GO_TwoButton": ref(R + "/Panel/TwoButton"),
        "m_ScrollRect": ref(R + "/Panel/Scroll", "ScrollView")}}], [
        obj("Image_Black", stretch(), [image(SHADE), {"type": "ZBButton", "fields": {
            "m_ButtonType": 0, "m_GO_ClickEvent": ref(R)}}]),
        panel])
    root["active"] = False
    write("prefab/app/MessageBox.prefab.json", root)


def wait_server():
    R = "WaitServer"
    root = obj(R, stretch(), [image("#00000080"), {"type": "QJUI_WaitServer", "fields": {
        "m_Text_Message": ref(R + "/Panel/Text_Message", "Text"),
        "m_Button_Cancel": ref(R + "/Panel/Button_Cancel", "ZBButton"),
        "m_Text_ButtonCancel": ref(R + "/Panel/Button_Cancel/Text", "Text"),
        "m_Tobble": ref(R + "/Panel/Tobble", "SkeletonAnimation")}}], [
        obj("Panel", rect((0, 0), (560, 260)), [image(PANEL_DARK)], [
            # The mascot, dressed like raider 1 on every show.
            obj("Tobble", rect((0, 230), (160, 200)), [
                {"type": "SkeletonAnimation", "fields": {"m_strSkeleton": "skeleton/raider_allen",
                                                         "m_strInitialSkin": "cos_1", "m_strAnimationName": "walk"}},
                {"type": "SkeletonGraphic", "fields": {"m_bRaycastTarget": False}}]),
            obj("Text_Message", rect((0, 50), (520, 100)), text("", 30, "#FFFFFFFF", 4, key=False)),
            button("Button_Cancel", R, (0, -70), (240, 80), "#C8C8C8FF", None,
                   extra_children=[obj("Text", stretch(), text("", 30, INK, 4, key=False))])])], active=False)
    write("prefab/app/WaitServer.prefab.json", root)


def popup_notice():
    R = "PopupNotice"
    root = obj(R, stretch(), [image(SHADE), {"type": "QJUI_PopupNotice", "fields": {
        "m_RawImage": ref(R + "/Frame/RawImage", "RawImage")}}], [
        obj("Frame", rect((0, 40), (612, 1100)), None, [
            obj("RawImage", rect((0, 0), (612, 1100)), [{"type": "RawImage"}], active=False)]),
        button("Button_NoMore", R, (-160, 60), (300, 80), "#C8C8C8FF", "Popup_NoMoreToday", 26,
               anchor=(0.5, 0)),
        button("Button_Close", R, (160, 60), (260, 80), GREEN, "Close", 30, anchor=(0.5, 0))], active=False)
    write("prefab/app/PopupNotice.prefab.json", root)


def common_ui():
    R = "CommonUI"
    root = obj(R, None, [{"type": "Canvas", "fields": {"m_nSortingOrder": 100}}, {"type": "QJCommonUI", "fields": {
        "m_MessageBoxUI": ref(R + "/MessageBox", "QJUI_MessageBox"),
        "m_MessageBoxUI_Network": ref(R + "/MessageBox_Network", "QJUI_MessageBox"),
        "m_WaitServerUI": ref(R + "/WaitServer", "QJUI_WaitServer"),
        "m_Image_Fade_All": ref(R + "/Image_Fade_All", "Image"),
        "m_GO_ScreenSave": ref(R + "/ScreenSave"),
        "m_Button_ScreenSave": ref(R + "/ScreenSave/Button_ScreenSave", "ZBButton"),
        "m_PopupNotice": ref(R + "/PopupNotice", "QJUI_PopupNotice"),
        "m_CheckMacroUI": ref(R + "/CheckMacro")}}], [
        {"include": "prefab/app/PopupNotice", "name": "PopupNotice"},
        obj("ScreenSave", stretch(), None, [
            obj("Button_ScreenSave", stretch(), [image("#000000F0"), {"type": "ZBButton", "fields": {
                "m_ButtonType": 0, "m_GO_ClickEvent": ref(R)}}], [
                label("Text", "ScreenSave_Msg", (0, 0), (600, 80), 32, "#FFFFFFB0")])], active=False),
        # The side modes' anti-macro challenge (data/tools/gen_modes_ui.py), under the message boxes.
        {"include": "prefab/modes/CheckMacro", "name": "CheckMacro"},
        {"include": "prefab/app/MessageBox", "name": "MessageBox"},
        {"include": "prefab/app/WaitServer", "name": "WaitServer"},
        {"include": "prefab/app/MessageBox", "name": "MessageBox_Network"},
        obj("Image_Fade_All", stretch(), [image("#000000FF")]),
    ])
    write("prefab/app/CommonUI.prefab.json", root)


def nickname():
    R = "Nickname"
    root = obj(R, stretch(), [image(SHADE), {"type": "QJUI_Nickname", "fields": {
        "m_InputField": ref(R + "/Panel/Input", "InputField"),
        "m_GO_Confirm": ref(R + "/Confirm"),
        "m_Text_ConfirmNickname": ref(R + "/Confirm/Panel/Text_ConfirmNickname", "Text")}}], [
        obj("Panel", rect((0, 80), (640, 520)), [image(PANEL_LIGHT)], [
            obj("Header", rect((0, -10), (-20, 80), (0, 1), (1, 1), (0.5, 1)), [image(PANEL_DARK, False)], [
                obj("Text", stretch(), text("Nickname_Title", 32, "#FFFFFFFF"))]),
            label("Text_Rule", "Nickname_Rule", (0, 110), (580, 80), 24),
            obj("Input", rect((0, 10), (560, 90)), [image("#FFFFFFFF"), {"type": "InputField", "fields": {
                "m_TextComponent": ref(R + "/Panel/Input/Text", "Text"),
                "m_Placeholder": ref(R + "/Panel/Input/Placeholder"), "m_nCharacterLimit": 10}}], [
                obj("Text", rect((0, 0), (-30, 0), (0, 0), (1, 1)), text("", 34, INK, 3, key=False, wrap=False)),
                obj("Placeholder", rect((0, 0), (-30, 0), (0, 0), (1, 1)),
                    text("Nickname_Placeholder", 34, "#8C8C8CFF", 3))]),
            button("Button_Cancel", R, (-140, -150), (250, 90), "#C8C8C8FF", "Cancel"),
            button("Button_Ok", R, (140, -150), (250, 90), GREEN, "Ok")]),
        obj("Confirm", stretch(), [image(SHADE)], [
            obj("Panel", rect((0, 0), (600, 440)), [image(PANEL_LIGHT)], [
                label("Text_Question", "Nickname_Confirm", (0, 120), (540, 100), 30),
                obj("Text_ConfirmNickname", rect((0, 20), (540, 90)), text("", 40, INK, 4, key=False)),
                button("Button_ConfirmCancel", R, (-140, -130), (250, 90), "#C8C8C8FF", "Cancel"),
                button("Button_ConfirmOk", R, (140, -130), (250, 90), GREEN, "Ok")])], active=False),
    ], active=False)
    write("prefab/app/Nickname.prefab.json", root)


def advert():
    R = "AdvertScreen"
    # The close button in the menus' blue button frame, as the game's other buttons.
    close = button("Button_Close", R, (-80, -150), (130, 70), "#FFFFFFFF", "Close", 26, "#FFFFFFFF", anchor=(1, 1))
    close["components"][0]["fields"].update({"m_Sprite": {"asset": "ui/menu/frames/button_blue"}, "m_nType": 1,
                                              "m_aBorder": [14, 14, 14, 14]})
    root = obj(R, None, [{"type": "Canvas", "fields": {"m_nSortingOrder": 200}}], [
        obj("Background", stretch(), [image("#203050FF")]),
        obj("Picture", rect((0, 120), (520, 520)), [image("#FFFFFFFF", False, "ui/advert/standin")]),
        label("Text_Title", "Ads_Title", (0, -260), (600, 80), 40, "#FFFFFFFF"),
        label("Text_Message", "Ads_Message", (0, -340), (640, 80), 28, "#FFFFFFFF"),
        obj("Text_Count", rect((-60, -60), (80, 80), (1, 1)), text("", 36, "#FFFFFFFF", 4, key=False)),
        close])
    write("prefab/app/AdvertScreen.prefab.json", root)


def title_scene():
    T = "Title"
    badges = [{"asset": "Localize/jpn/title/" + n} for n in ("login_game", "login_apple", "login_social",
                                                               "login_guest")]
    title = obj(T, None, [{"type": "QJTitle", "fields": {
        "m_RawImage_Title": ref("Canvas_Title/TitleUI/RawImage_Title", "RawImage"),
        "m_GO_TitleUI": ref("Canvas_Title/TitleUI"),
        "m_GO_Play": ref("Canvas_Title/TitleUI/Button_StartGame"),
        "m_Text_Loading": ref("Canvas_Title/TitleUI/Text_Loading", "Text"),
        "m_Text_Version": ref("Canvas_Title/TitleUI/Text_Version", "Text"),
        "m_EventManager": ref("EventManager", "QJStandaloneEventManager"),
        "m_GO_LoginType": ref("Canvas_Title/LoginType"),
        "m_Button_CloseLoginType": ref("Canvas_Title/LoginType/Panel/Button_Close", "ZBButton"),
        "m_Button_GameCenter": ref("Canvas_Title/LoginType/Panel/Button_GameCenter", "ZBButton"),
        "m_Image_GameCenter": ref("Canvas_Title/LoginType/Panel/Button_GameCenter/Image", "Image"),
        "m_Text_GameCenter": ref("Canvas_Title/LoginType/Panel/Button_GameCenter/Text", "Text"),
        "m_Button_FaceBook": ref("Canvas_Title/LoginType/Panel/Button_FaceBook", "ZBButton"),
        "m_Button_Guest": ref("Canvas_Title/LoginType/Panel/Button_Guest", "ZBButton"),
        "m_GO_CurrentLogin": ref("Canvas_Title/TitleUI/CurrentLogin"),
        "m_Image_CurrentLoginType": ref("Canvas_Title/TitleUI/CurrentLogin/Image", "Image"),
        "m_Array_LoginType": badges,
        "m_Button_Logout": ref("Canvas_Title/TitleUI/CurrentLogin/Button_Logout", "ZBButton"),
        "m_GO_CI": ref("Canvas_CI"),
        "m_Image_CI_BG": ref("Canvas_CI/Image_CI_BG", "Image"),
        "m_RawImage_CI": ref("Canvas_CI/RawImage_CI", "RawImage"),
        "m_Image_CI_Fade": ref("Canvas_CI/Image_CI_Fade", "Image"),
        "m_GO_TestServerLogin": ref("Canvas_Title/TestServerLogin"),
        "m_GO_TestServer": ref("Canvas_Title/TestServer"),
        "m_UI_Nickname": ref("Canvas_Title/Nickname", "QJUI_Nickname")}}])

    def login_button(name, pos, color, key, badge, code_fills=False):
        # The game-service label is filled by the title itself.
        return button(name, T, pos, (520, 110), color, None, extra_children=[
            obj("Image", rect((52, 0), (84, 84), (0, 0.5)), [image("#FFFFFFFF", False, badge)]),
            obj("Text", rect((40, 0), (-120, 0), (0, 0), (1, 1)),
                text("" if code_fills else key, 32, INK, key=not code_fills))])

    canvas = obj("Canvas_Title", None, [{"type": "Canvas", "fields": {"m_nSortingOrder": 0}}], [
        obj("TitleUI", stretch(), None, [
            obj("RawImage_Title", rect((0, 0), (1280, 1280)), [{"type": "RawImage", "fields": {
                "m_bRaycastTarget": False}}]),
            obj("Logo", rect((0, -150), (660, 220), (0.5, 1)), [image("#FFFFFFC8", False)], [
                label("Text_GameTitle", "GameTitle", (0, 25), (640, 100), 60, INK),
                label("Text_SubTitle", "GameSubTitle", (0, -60), (640, 60), 30, "#6E3C5AFF")]),
            # Opaque: the title picture's outlines showing through would cross the label's strokes.
            button("Button_StartGame", T, (0, 250), (520, 100), "#FFFDF8FF", "Title_TapToStart", 36,
                   anchor=(0.5, 0)),
            label("Text_Loading", "Title_Loading", (0, 250), (520, 80), 36, "#FFFFFFFF", anchor=(0.5, 0)),
            obj("Text_Version", rect((-20, 24), (300, 40), (1, 0), None, (1, 0)),
                text("Version", 24, "#FFFFFFFF", 5, key=False)),
            # A returning player's account and its logout, in the lower-left corner, clear of the title
            # card above and of the play button.
            obj("CurrentLogin", rect((20, 20), (330, 90), (0, 0), None, (0, 0)), [image("#FFFFFFC8", False)], [
                obj("Image", rect((45, 0), (70, 70), (0, 0.5)), [image("#FFFFFFFF", False)]),
                button("Button_Logout", T, (-90, 0), (150, 64), "#C8C8C8FF", "Logout", 26, anchor=(1, 0.5))]),
        ]),
        obj("LoginType", stretch(), [image(SHADE)], [
            obj("Panel", rect((0, 0), (640, 640)), [image(PANEL_LIGHT)], [
                obj("Header", rect((0, -10), (-20, 80), (0, 1), (1, 1), (0.5, 1)), [image(PANEL_DARK, False)], [
                    obj("Text", stretch(), text("LoginType_Title", 32, "#FFFFFFFF"))]),
                login_button("Button_GameCenter", (0, 150), "#B4E6A0FF", "LoginType_Google",
                             "Localize/jpn/title/login_game", code_fills=True),
                login_button("Button_FaceBook", (0, 20), "#A0C8F0FF", "LoginType_Social",
                             "Localize/jpn/title/login_social"),
                login_button("Button_Guest", (0, -110), "#F8C8DCFF", "LoginType_Guest",
                             "Localize/jpn/title/login_guest"),
                button("Button_Close", T, (0, -240), (250, 80), "#C8C8C8FF", "Close", 30)])], active=False),
        {"include": "prefab/app/Nickname", "name": "Nickname"},
        obj("TestServerLogin", rect(), None),
        obj("TestServer", rect(), None),
    ])
    # The splash logos play while the common overlay's fade still covers the screen (it lifts when
    # the title shows), so their layer draws above it; they carry their own black cover.
    ci = obj("Canvas_CI", None, [{"type": "Canvas", "fields": {"m_nSortingOrder": 150}}], [
        obj("Image_CI_BG", stretch(), [image("#FFFFFFFF")]),
        obj("RawImage_CI", rect((0, 0), (720, 1280)), [{"type": "RawImage", "fields": {"m_bRaycastTarget": False}}]),
        obj("Image_CI_Fade", stretch(), [image("#000000FF", False)])], active=False)
    events = obj("EventManager", None, [{"type": "QJStandaloneEventManager", "fields": {
        "m_GO_EventRoot": ref("EventManager/Canvas_Event")}}], [
        obj("Canvas_Event", None, [{"type": "Canvas", "fields": {"m_nSortingOrder": 60}}])])
    scene = {"name": "Scene_00_Title", "objects": [title, canvas, ci, events,
                                                   {"include": "prefab/app/CommonUI", "name": "CommonUI"}]}
    write("scenes/Scene_00_Title.scene.json", scene)


def tutorial_fields(T):
    f = {"m_Image_Black": ref(T + "/Image_Black", "Image"), "m_RT_RootForTemp": ref(T + "/RootForTemp")}
    for n in (1, 2):
        C = "%s/Tutorial_%d" % (T, n)
        f["m_Event_Tutorial_%d" % n] = ref(C, "HWLEvent")
        f["m_RT_Turotial_%d_RootCharacter" % n] = ref(C + "/RootCharacter")
        f["m_RT_Tutorial_%d_Finger" % n] = ref(C + "/Finger")
        f["m_Image_Tutorial_%d_Finger" % n] = ref(C + "/Finger/Image")
    return f


def game_main():
    # The shell's objects for the game scene; the battle screen's scene includes this template.
    R = "GameMain"
    root = obj(R, None, [{"type": "QJGameMain", "fields": {
        "m_StandaloneEventManager": ref(R + "/EventManager", "QJStandaloneEventManager"),
        "m_UI_Nickname": ref(R + "/Canvas_Nickname/Nickname", "QJUI_Nickname")}}], [
        obj("EventManager", None, [{"type": "QJStandaloneEventManager", "fields": {
            "m_GO_EventRoot": ref(R + "/EventManager/Canvas_Event")}}], [
            obj("Canvas_Event", None, [{"type": "Canvas", "fields": {"m_nSortingOrder": 60}}])]),
        obj("Canvas_Tutorial", None, [{"type": "Canvas", "fields": {"m_nSortingOrder": 70}}, {
            "type": "QJTutorialManager", "fields": tutorial_fields(R + "/Canvas_Tutorial")}], [
            obj("Image_Black", stretch(), [image("#000000A0")], active=False),
            obj("RootForTemp", stretch(), None),
            # The two cutscenes (data/tools/gen_tutorial.py); above the lifted controls.
            {"include": "prefab/app/Tutorial_1", "name": "Tutorial_1"},
            {"include": "prefab/app/Tutorial_2", "name": "Tutorial_2"}]),
        obj("Canvas_Nickname", None, [{"type": "Canvas", "fields": {"m_nSortingOrder": 90}}], [
            {"include": "prefab/app/Nickname", "name": "Nickname"}]),
    ])
    write("prefab/app/GameMain.prefab.json", root)


if __name__ == "__main__":
    message_box()
    wait_server()
    popup_notice()
    common_ui()
    nickname()
    advert()
    title_scene()
    game_main()
