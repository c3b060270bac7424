"""The shared panels' templates, a part of gen_ui_menu_prefabs.py: the holder of the panels the
main screen and the side modes share, the settings panel's other page, the developer balance
panel, and the buildings tab's broker view."""
import common as C

ETC_BUTTONS = [  # (object name, label key, badge field or None), three to a row
    [("Button_AchievementOS", "MENU_ACHIEVEMENT", "achievement"), ("Button_RankingOS", "MENU_RAKING", "ranking"),
     ("Button_MailBox", "MENU_ETC_MailBox", "m_GO_New_MailBox")],
    [("Button_Attendance", "MENU_ETC_Attendance", "m_GO_New_Attendance"), ("Button_ViewEvent", "MENU_ETC_ViewEvent", None),
     ("Button_Tutorial", "MENU_ETC_Tutorial", None)],
    [("Button_Statistics", "MENU_ETC_Statistics", None), ("Button_Credit", "MENU_ETC_Credit", None),
     ("Button_MyInfos", "MENU_ETC_MyInfos", None)],
    [("Button_FaceBook", "MENU_ETC_SocialPage", None), ("Button_Twitter", "MENU_ETC_ShortMessagePage", None),
     ("Button_NaverCafe", "MENU_ETC_CommunityPage", None)],
    [("Button_Help", "MENU_ETC_Help", None), ("Button_Agreement", "MENU_AGREEMENT", "agreement"),
     ("Button_Coupon", "MENU_ETC_Coupon", None)],
]


def etc_page(pp, w, fields, tabs):
    """The settings panel's other page; fills the panel's fields and gives the page buttons their
    highlight."""
    page = w + "/Page_ETC"
    for t in tabs:
        t["children"].append(C.o("Image_MenuBg", C.rect((0, 0), (1, 0), (0.5, 0), omin=(16, -8), omax=(-16, -2)),
                                 [C.img("frames/max_badge", C.WHITE, True, ray=False)], active=False))
    fields["m_GO_ETCMenuBg"] = C.ref(w + "/Button_ETC/Image_MenuBg")
    fields["m_GO_SettingMenuBg"] = C.ref(w + "/Button_Setting/Image_MenuBg")
    fields["m_Text_GameTitle"] = C.ref(page + "/Text_GameTitle", "Text")
    fields["m_TextID"] = C.ref(page + "/Account/Text_ID", "Text")
    fields["m_Image_CurrentLoginType"] = C.ref(page + "/Account/Image_LoginType", "Image")
    fields["m_Array_LoginType"] = [{"asset": C.PIC + "icons/login_" + n} for n in ("gameservice", "platform", "social", "guest")]
    fields["m_TextVer"] = C.ref(page + "/Text_Ver", "Text")
    fields["m_Text_GameTime"] = C.ref(page + "/Text_GameTime", "Text")
    fields["m_UI_TutorialImages"] = C.ref(page + "/TutorialImages")
    ch = [
        C.label("Text_GameTitle", C.top(40, 10, 16, 16), "", 26, 4, C.CREAM),
        C.o("Account", C.top(48, 56, 40, 40), [C.img(None, "#00000040", ray=False)], [
            C.o("Image_LoginType", C.at(0, 0.5, 30, 0, 40, 40), [C.img("icons/login_guest", ray=False)]),
            C.label("Text_ID", C.rect((0, 0), (1, 1), omin=(60, 0), omax=(-10, 0)), "", 22, 3, C.WHITE)]),
        C.label("Text_Ver", C.top(28, 110, 24, 24), "", 19, 4, C.SUB),
        C.label("Text_GameTime", C.top(28, 138, 24, 24), "", 19, 4, C.SUB),
    ]
    y = 178
    for row in ETC_BUTTONS:
        for i, (name, key, extra) in enumerate(row):
            bp = page + "/" + name
            kids = [C.label("Text", C.stretch(6, 2, 6, 2), key, 19, 4, C.WHITE, extra not in ("achievement", "ranking",
                                                                                              "agreement"))]
            if extra and extra.startswith("m_GO_"):
                kids.append(C.o("Image_New", C.at(1, 1, -4, -4, 26, 26, 1, 1), [C.img("icons/badge_new", ray=False)],
                                active=False))
                fields[extra] = C.ref(bp + "/Image_New")
            art = "button_blue" if y < 300 else ("button_green" if y < 440 else "button_orange")
            ch.append(C.o(name, C.at(0.5, 1, (i - 1) * 200, -y - 30, 188, 60), [C.img("frames/" + art, C.WHITE, True),
                                                                                C.button(pp)], kids))
        y += 68
    for name, f in (("Button_AchievementOS", "m_Button_Achivement"), ("Button_RankingOS", "m_Button_Ranking")):
        fields[f] = C.ref(page + "/" + name, "ZBButton")
    fields["m_Text_Achivement"] = C.ref(page + "/Button_AchievementOS/Text", "Text")
    fields["m_Text_Ranking"] = C.ref(page + "/Button_RankingOS/Text", "Text")
    fields["m_Text_Agreement"] = C.ref(page + "/Button_Agreement/Text", "Text")
    fields["m_GO_ButtonCoupon"] = C.ref(page + "/Button_Coupon")
    # The two bindings, each with the icon of the service it binds to.
    for i, (name, f, img_f, txt_f, icon) in enumerate(
            [("Button_GameCenterConnected", "m_Button_GameCenterConnected", "m_Image_Button_GameCenterLoginType",
              "m_Text_Button_GameCenterConnected", "gameservice"),
             ("Button_FaceBookConnected", "m_Button_FaceBookConnected", "m_Image_Button_FaceBookLoginType",
              "m_Text_Button_FaceBookConnected", "social")]):
        bp = page + "/" + name
        ch.append(C.o(name, C.at(0.5, 1, (i - 0.5) * 300, -y - 30, 288, 60), [C.img("frames/button_pink", C.WHITE, True),
                                                                                C.button(pp)], [
            C.o("Image_LoginType", C.at(0, 0.5, 30, 0, 40, 40), [C.img("icons/login_" + icon, ray=False)]),
            C.label("Text", C.rect((0, 0), (1, 1), omin=(54, 2), omax=(-6, -2)), "", 18, 4, C.WHITE)]))
        fields[f] = C.ref(bp, "ZBButton")
        fields[img_f] = C.ref(bp + "/Image_LoginType", "Image")
        fields[txt_f] = C.ref(bp + "/Text", "Text")
    y += 68
    for i, (name, key) in enumerate([("Button_Logout", ""), ("Button_ExitGame", "MENU_ETC_ExitGame"),
                                     ("Button_Debug", "MENU_ETC_Debug")]):
        ch.append(C.o(name, C.at(0.5, 1, (i - 1) * 200, -y - 30, 188, 60), [C.img("frames/button_orange", C.WHITE, True),
                                                                            C.button(pp)], [
            C.label("Text", C.stretch(6, 2, 6, 2), key, 19, 4, C.WHITE, bool(key))]))
    fields["m_Button_Logout"] = C.ref(page + "/Button_Logout", "ZBButton")
    fields["m_Text_Button_Logout"] = C.ref(page + "/Button_Logout/Text", "Text")
    fields["m_GO_ButtonDebug"] = C.ref(page + "/Button_Debug")
    # The tutorial pictures' pager (its template written with the record windows), hidden here.
    ch.append({"include": "prefab/ui/windows/TutorialImages"})
    return C.o("Page_ETC", C.stretch(0, 0, 0, 140), [], ch)


def parallel_common():
    root = "UI_ParallelCommon"
    return C.o(root, C.stretch(), [{"type": "QJBattleParallelCommonUI", "fields": {
        "m_NotifyUI": C.ref(root + "/UI_Notify", "QJBattleNotifyUI"),
        "m_NetworkNotice": C.ref(root + "/UI_Notice", "QJBattleNetworkNoticeUI"),
        "m_SettingsUI": C.ref(root + "/UI_Settings", "QJBattleSettingsUI"),
        "m_GachaViewUI": C.ref(root + "/UI_PigShop", "QJBattleUI_GachaView"),
        # The travel-point panel and window (ui/dolls, written by gen_ui_points.py).
        "m_RireruravTravelPoint": C.ref(root + "/UI_TravelPoint", "QJRireruravTravelPoint"),
        "m_PointViewUI": C.ref(root + "/UI_PointView", "QJBattleUI_PointView")}}], [
        {"include": "prefab/ui/menu/Notice"}, {"include": "prefab/ui/dolls/TravelPoint"},
        {"include": "prefab/ui/menu/Notify"}, {"include": "prefab/ui/dolls/PointView"},
        {"include": "prefab/ui/menu/Settings"}, {"include": "prefab/ui/windows/PigShop"}])


def debug_panel():
    root = "UI_Debug"
    w = root + "/Window"
    fields = {"m_Button_Close": C.ref(w + "/Button_Close", "ZBButton"), "m_TextLevel": C.ref(w + "/Text_Level", "Text"),
              "m_SliderLevel": C.ref(w + "/Slider_Level", "Slider"),
              "m_InputFieldCheat": C.ref(w + "/Input_Cheat", "InputField")}
    rows = []
    for i, (n, title) in enumerate([("AttackPower", "Attack"), ("HP", "Monster HP"), ("LevelUpGold", "Level-up gold"),
                                    ("DropGold", "Gold per kill"), ("PigTail", "Pig tails")]):
        y = 250 + i * 92
        rows.append(C.o("Row_" + n, C.top(84, y, 20, 20), [C.img("frames/row", C.WHITE, True, ray=False)], [
            C.label("Text_Name", C.rect((0, 0), (0.3, 1), omin=(12, 0), omax=(0, 0)), title, 19, 3, C.CREAM),
            C.label("Text_" + n, C.rect((0.3, 0.5), (1, 1), omin=(0, 0), omax=(-12, -4)), "", 17, 5, C.WHITE),
            C.label("Text_" + n + "_2", C.rect((0.3, 0), (1, 0.5), omin=(0, 4), omax=(-12, 0)), "", 20, 5, C.GOLDTXT)]))
        fields["m_Text" + n] = C.ref(w + "/Row_" + n + "/Text_" + n, "Text")
        fields["m_Text" + n + "_2"] = C.ref(w + "/Row_" + n + "/Text_" + n + "_2", "Text")
    sl = w + "/Slider_Level"
    return C.o(root, C.stretch(), [C.img(None, "#000000A0"), {"type": "QJBattleDebugUI", "fields": fields}], [
        C.o("Window", C.at(0.5, 0.5, 0, 0, 640, 860), [C.img("frames/panel_dark", C.WHITE, True)], [
            C.label("Text_Title", C.top(56, 14, 20, 80), "Balance", 30, 4, C.CREAM),
            C.o("Button_Close", C.at(1, 1, -40, -44, 56, 56), [C.img("frames/close"), C.button(root)]),
            C.label("Text_Level", C.top(50, 80, 20, 20), "1", 40, 4, C.GOLDTXT),
            C.o("Button_Level_-", C.at(0, 1, 60, -170, 72, 64), [C.img("frames/button_blue", C.WHITE, True), C.button(root)],
                [C.label("Text", C.stretch(), "-", 34, 4, C.WHITE)]),
            C.o("Button_Level_+", C.at(1, 1, -60, -170, 72, 64), [C.img("frames/button_blue", C.WHITE, True), C.button(root)],
                [C.label("Text", C.stretch(), "+", 34, 4, C.WHITE)]),
            C.o("Slider_Level", C.at(0.5, 1, 0, -170, 420, 28), [C.img("frames/slider_bg", C.WHITE, True), {
                "type": "Slider", "fields": {"m_fMinValue": 1, "m_fMaxValue": 2000, "m_fValue": 1, "m_bWholeNumbers": True,
                                             "m_FillRect": C.ref(sl + "/Fill"), "m_HandleRect": C.ref(sl + "/Handle")}}], [
                C.o("Fill", C.stretch(2, 2, 2, 2), [C.img("frames/slider_fill", C.WHITE, True, ray=False)]),
                C.o("Handle", C.at(0, 0.5, 0, 0, 40, 40), [C.img("frames/slider_handle", ray=False)])])] + rows + [
            C.o("Input_Cheat", C.rect((0, 0), (1, 0), (0.5, 0), omin=(20, 24), omax=(-180, 88)),
                [C.img("frames/panel_light", C.WHITE, True), {"type": "InputField", "fields": {
                    "m_TextComponent": C.ref(w + "/Input_Cheat/Text", "Text"), "m_nCharacterLimit": 32}}], [
                C.label("Text", C.stretch(12, 4, 12, 4), "", 22, 3, C.INK)]),
            C.o("Button_Cheat", C.at(1, 0, -90, 56, 150, 64), [C.img("frames/button_orange", C.WHITE, True), C.button(root)],
                [C.label("Text", C.stretch(), "Ok", 24, 4, C.WHITE, True)])])], active=False)


def broker_button(vp):
    """The buildings tab's control that opens the broker view."""
    return C.o("Button_Broker", C.at(1, 0.5, -318, 0, 110, 48), [C.img("frames/button_orange", C.WHITE, True),
                                                                  C.button(vp)], [
        C.label("Text", C.stretch(), "REALTY_BROKER", 16, 4, C.WHITE, True)])


def with_broker(realty, root):
    """The buildings view with its broker button and its reference to the broker view."""
    vp = root + "/Panels/View_Realty"
    for c in realty["components"]:
        if c.get("type") == "QJBattleUI_View_Realty":
            c["fields"]["m_View_Broker"] = C.ref(root + "/Panels/View_RealtyBroker", "QJBattleUI_View_RealtyBroker")
    header = next(ch for ch in realty["children"] if ch["name"] == "Header")
    header["children"].append(broker_button(vp))
    return realty


def broker_view(root):
    vp = root + "/Panels/View_RealtyBroker"
    return C.o("View_RealtyBroker", C.stretch(), [C.img("frames/panel_dark", C.WHITE, True), {
        "type": "QJBattleUI_View_RealtyBroker", "fields": {
            "m_Button_Close": C.ref(vp + "/Header/Button_Close", "ZBButton"),
            "m_CharacterView": C.ref(vp + "/CharacterView", "QJCharacterView")}}], [
        C.header(vp, "REALTY_BROKER", info=False),
        C.label("Text_Desc", C.top(60, 80, 30, 30), "REALTY_BROKER_DESC", 22, 1, C.SUB, True),
        # The broker's picture; the figure the view sets up stands in front of it where the screen
        # draws figures over the menus.
        C.o("Image_Broker", C.at(0.5, 0.5, 0, -30, 260, 260), [C.img("faces/face_2015_00", ray=False)]),
        C.o("CharacterView", C.rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 40), (0, 0)),
            [{"type": "QJCharacterView", "fields": {"m_SortingOrder": 30}}])], active=False)


def broker_model():
    """The broker view's figure goes by its own model name: the dungeon's demon king dressed as the
    broker, the same template."""
    C.write("prefab/monsters/prefan_2015_mon_mawang.prefab.json", {"include": "prefab/monsters/monster_mawang"})
