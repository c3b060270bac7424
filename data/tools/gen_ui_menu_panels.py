"""The shared panels' templates (imported by gen_ui_menu_prefabs.py): the holder of the panels the
main screen and the side modes share, the settings panel's other page, the developer balance
panel, and the buildings tab's broker view. `g` is the generator module with its helpers."""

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


def etc_page(g, pp, w, fields, tabs):
    """The settings panel's other page; fills the panel's fields and gives the page buttons their
    highlight."""
    page = w + "/Page_ETC"
    for t in tabs:
        t["children"].append(g.o("Image_MenuBg", g.rect((0, 0), (1, 0), (0.5, 0), omin=(16, -8), omax=(-16, -2)),
                                 [g.img("frames/max_badge", g.WHITE, True, ray=False)], active=False))
    fields["m_GO_ETCMenuBg"] = g.ref(w + "/Button_ETC/Image_MenuBg")
    fields["m_GO_SettingMenuBg"] = g.ref(w + "/Button_Setting/Image_MenuBg")
    fields["m_Text_GameTitle"] = g.ref(page + "/Text_GameTitle", "Text")
    fields["m_TextID"] = g.ref(page + "/Account/Text_ID", "Text")
    fields["m_Image_CurrentLoginType"] = g.ref(page + "/Account/Image_LoginType", "Image")
    fields["m_Array_LoginType"] = [{"asset": g.PIC + "icons/login_" + n} for n in ("gameservice", "platform", "social", "guest")]
    fields["m_TextVer"] = g.ref(page + "/Text_Ver", "Text")
    fields["m_Text_GameTime"] = g.ref(page + "/Text_GameTime", "Text")
    fields["m_UI_TutorialImages"] = g.ref(page + "/TutorialImages")
    ch = [
        g.label("Text_GameTitle", g.top(40, 10, 16, 16), "", 26, 4, g.CREAM),
        g.o("Account", g.top(48, 56, 40, 40), [g.img(None, "#00000040", ray=False)], [
            g.o("Image_LoginType", g.at(0, 0.5, 30, 0, 40, 40), [g.img("icons/login_guest", ray=False)]),
            g.label("Text_ID", g.rect((0, 0), (1, 1), omin=(60, 0), omax=(-10, 0)), "", 22, 3, g.WHITE)]),
        g.label("Text_Ver", g.top(28, 110, 24, 24), "", 19, 4, g.SUB),
        g.label("Text_GameTime", g.top(28, 138, 24, 24), "", 19, 4, g.SUB),
    ]
    y = 178
    for row in ETC_BUTTONS:
        for i, (name, key, extra) in enumerate(row):
            bp = page + "/" + name
            kids = [g.label("Text", g.stretch(6, 2, 6, 2), key, 19, 4, g.WHITE, extra not in ("achievement", "ranking",
                                                                                              "agreement"))]
            if extra and extra.startswith("m_GO_"):
                kids.append(g.o("Image_New", g.at(1, 1, -4, -4, 26, 26, 1, 1), [g.img("icons/badge_new", ray=False)],
                                active=False))
                fields[extra] = g.ref(bp + "/Image_New")
            art = "button_blue" if y < 300 else ("button_green" if y < 440 else "button_orange")
            ch.append(g.o(name, g.at(0.5, 1, (i - 1) * 200, -y - 30, 188, 60), [g.img("frames/" + art, g.WHITE, True),
                                                                                g.button(pp)], kids))
        y += 68
    for name, f in (("Button_AchievementOS", "m_Button_Achivement"), ("Button_RankingOS", "m_Button_Ranking")):
        fields[f] = g.ref(page + "/" + name, "ZBButton")
    fields["m_Text_Achivement"] = g.ref(page + "/Button_AchievementOS/Text", "Text")
    fields["m_Text_Ranking"] = g.ref(page + "/Button_RankingOS/Text", "Text")
    fields["m_Text_Agreement"] = g.ref(page + "/Button_Agreement/Text", "Text")
    fields["m_GO_ButtonCoupon"] = g.ref(page + "/Button_Coupon")
    # The two bindings, each with the icon of the service it binds to.
    for i, (name, f, img_f, txt_f, icon) in enumerate(
            [("Button_GameCenterConnected", "m_Button_GameCenterConnected", "m_Image_Button_GameCenterLoginType",
              "m_Text_Button_GameCenterConnected", "gameservice"),
             ("Button_FaceBookConnected", "m_Button_FaceBookConnected", "m_Image_Button_FaceBookLoginType",
              "m_Text_Button_FaceBookConnected", "social")]):
        bp = page + "/" + name
        ch.append(g.o(name, g.at(0.5, 1, (i - 0.5) * 300, -y - 30, 288, 60), [g.img("frames/button_pink", g.WHITE, True),
                                                                                g.button(pp)], [
            g.o("Image_LoginType", g.at(0, 0.5, 30, 0, 40, 40), [g.img("icons/login_" + icon, ray=False)]),
            g.label("Text", g.rect((0, 0), (1, 1), omin=(54, 2), omax=(-6, -2)), "", 18, 4, g.WHITE)]))
        fields[f] = g.ref(bp, "ZBButton")
        fields[img_f] = g.ref(bp + "/Image_LoginType", "Image")
        fields[txt_f] = g.ref(bp + "/Text", "Text")
    y += 68
    for i, (name, key) in enumerate([("Button_Logout", ""), ("Button_ExitGame", "MENU_ETC_ExitGame"),
                                     ("Button_Debug", "MENU_ETC_Debug")]):
        ch.append(g.o(name, g.at(0.5, 1, (i - 1) * 200, -y - 30, 188, 60), [g.img("frames/button_orange", g.WHITE, True),
                                                                            g.button(pp)], [
            g.label("Text", g.stretch(6, 2, 6, 2), key, 19, 4, g.WHITE, bool(key))]))
    fields["m_Button_Logout"] = g.ref(page + "/Button_Logout", "ZBButton")
    fields["m_Text_Button_Logout"] = g.ref(page + "/Button_Logout/Text", "Text")
    fields["m_GO_ButtonDebug"] = g.ref(page + "/Button_Debug")
    # The tutorial pictures' pager comes with the record windows; its place is kept hidden here.
    ch.append(g.o("TutorialImages", g.stretch(), [], [], active=False))
    return g.o("Page_ETC", g.stretch(0, 0, 0, 140), [], ch)


def parallel_common(g):
    root = "UI_ParallelCommon"
    return g.o(root, g.stretch(), [{"type": "QJBattleParallelCommonUI", "fields": {
        "m_NotifyUI": g.ref(root + "/UI_Notify", "QJBattleNotifyUI"),
        "m_NetworkNotice": g.ref(root + "/UI_Notice", "QJBattleNetworkNoticeUI"),
        "m_SettingsUI": g.ref(root + "/UI_Settings", "QJBattleSettingsUI")}}], [
        {"include": "prefab/ui/menu/Notice"}, {"include": "prefab/ui/menu/Notify"},
        {"include": "prefab/ui/menu/Settings"}])


def debug_panel(g):
    root = "UI_Debug"
    w = root + "/Window"
    fields = {"m_Button_Close": g.ref(w + "/Button_Close", "ZBButton"), "m_TextLevel": g.ref(w + "/Text_Level", "Text"),
              "m_SliderLevel": g.ref(w + "/Slider_Level", "Slider"),
              "m_InputFieldCheat": g.ref(w + "/Input_Cheat", "InputField")}
    rows = []
    for i, (n, title) in enumerate([("AttackPower", "Attack"), ("HP", "Monster HP"), ("LevelUpGold", "Level-up gold"),
                                    ("DropGold", "Gold per kill"), ("PigTail", "Pig tails")]):
        y = 250 + i * 92
        rows.append(g.o("Row_" + n, g.top(84, y, 20, 20), [g.img("frames/row", g.WHITE, True, ray=False)], [
            g.label("Text_Name", g.rect((0, 0), (0.3, 1), omin=(12, 0), omax=(0, 0)), title, 19, 3, g.CREAM),
            g.label("Text_" + n, g.rect((0.3, 0.5), (1, 1), omin=(0, 0), omax=(-12, -4)), "", 17, 5, g.WHITE),
            g.label("Text_" + n + "_2", g.rect((0.3, 0), (1, 0.5), omin=(0, 4), omax=(-12, 0)), "", 20, 5, g.GOLDTXT)]))
        fields["m_Text" + n] = g.ref(w + "/Row_" + n + "/Text_" + n, "Text")
        fields["m_Text" + n + "_2"] = g.ref(w + "/Row_" + n + "/Text_" + n + "_2", "Text")
    sl = w + "/Slider_Level"
    return g.o(root, g.stretch(), [g.img(None, "#000000A0"), {"type": "QJBattleDebugUI", "fields": fields}], [
        g.o("Window", g.at(0.5, 0.5, 0, 0, 640, 860), [g.img("frames/panel_dark", g.WHITE, True)], [
            g.label("Text_Title", g.top(56, 14, 20, 80), "Balance", 30, 4, g.CREAM),
            g.o("Button_Close", g.at(1, 1, -40, -44, 56, 56), [g.img("frames/close"), g.button(root)]),
            g.label("Text_Level", g.top(50, 80, 20, 20), "1", 40, 4, g.GOLDTXT),
            g.o("Button_Level_-", g.at(0, 1, 60, -170, 72, 64), [g.img("frames/button_blue", g.WHITE, True), g.button(root)],
                [g.label("Text", g.stretch(), "-", 34, 4, g.WHITE)]),
            g.o("Button_Level_+", g.at(1, 1, -60, -170, 72, 64), [g.img("frames/button_blue", g.WHITE, True), g.button(root)],
                [g.label("Text", g.stretch(), "+", 34, 4, g.WHITE)]),
            g.o("Slider_Level", g.at(0.5, 1, 0, -170, 420, 28), [g.img("frames/slider_bg", g.WHITE, True), {
                "type": "Slider", "fields": {"m_fMinValue": 1, "m_fMaxValue": 2000, "m_fValue": 1, "m_bWholeNumbers": True,
                                             "m_FillRect": g.ref(sl + "/Fill"), "m_HandleRect": g.ref(sl + "/Handle")}}], [
                g.o("Fill", g.stretch(2, 2, 2, 2), [g.img("frames/slider_fill", g.WHITE, True, ray=False)]),
                g.o("Handle", g.at(0, 0.5, 0, 0, 40, 40), [g.img("frames/slider_handle", ray=False)])])] + rows + [
            g.o("Input_Cheat", g.rect((0, 0), (1, 0), (0.5, 0), omin=(20, 24), omax=(-180, 88)),
                [g.img("frames/panel_light", g.WHITE, True), {"type": "InputField", "fields": {
                    "m_TextComponent": g.ref(w + "/Input_Cheat/Text", "Text"), "m_nCharacterLimit": 32}}], [
                g.label("Text", g.stretch(12, 4, 12, 4), "", 22, 3, g.INK)]),
            g.o("Button_Cheat", g.at(1, 0, -90, 56, 150, 64), [g.img("frames/button_orange", g.WHITE, True), g.button(root)],
                [g.label("Text", g.stretch(), "Ok", 24, 4, g.WHITE, True)])])], active=False)


def broker_button(g, vp):
    """The buildings tab's control that opens the broker view."""
    return g.o("Button_Broker", g.at(1, 0.5, -318, 0, 110, 48), [g.img("frames/button_orange", g.WHITE, True),
                                                                  g.button(vp)], [
        g.label("Text", g.stretch(), "REALTY_BROKER", 16, 4, g.WHITE, True)])


def with_broker(g, realty, root):
    """The buildings view with its broker button and its reference to the broker view."""
    vp = root + "/Panels/View_Realty"
    for c in realty["components"]:
        if c.get("type") == "QJBattleUI_View_Realty":
            c["fields"]["m_View_Broker"] = g.ref(root + "/Panels/View_RealtyBroker", "QJBattleUI_View_RealtyBroker")
    header = next(ch for ch in realty["children"] if ch["name"] == "Header")
    header["children"].append(broker_button(g, vp))
    return realty


def broker_view(g, root):
    vp = root + "/Panels/View_RealtyBroker"
    return g.o("View_RealtyBroker", g.stretch(), [g.img("frames/panel_dark", g.WHITE, True), {
        "type": "QJBattleUI_View_RealtyBroker", "fields": {
            "m_Button_Close": g.ref(vp + "/Header/Button_Close", "ZBButton"),
            "m_CharacterView": g.ref(vp + "/CharacterView", "QJCharacterView")}}], [
        g.header(vp, "REALTY_BROKER", info=False),
        g.label("Text_Desc", g.top(60, 80, 30, 30), "REALTY_BROKER_DESC", 22, 1, g.SUB, True),
        # The broker's picture; the figure the view sets up stands in front of it where the screen
        # draws figures over the menus.
        g.o("Image_Broker", g.at(0.5, 0.5, 0, -30, 260, 260), [g.img("faces/face_2015_00", ray=False)]),
        g.o("CharacterView", g.rect((0.5, 0), (0.5, 0), (0.5, 0), (0, 40), (0, 0)),
            [{"type": "QJCharacterView", "fields": {"m_SortingOrder": 30}}])], active=False)


def broker_model(g):
    """The broker view's figure goes by its own model name: the dungeon's demon king dressed as the
    broker, the same template."""
    g.write("prefab/monsters/prefan_2015_mon_mawang.prefab.json", {"include": "prefab/monsters/monster_mawang"})
