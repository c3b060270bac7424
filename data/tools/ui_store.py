"""The store tab (a bottom-menu view) and its pictures: a part of gen_ui_menu_prefabs.py, which
calls store_view for the menu's sixth tab and store_icons for the menu's picture list.

Names the code dispatches on: the rows' "Button_Ads" and "Button_ExchangeGem", the face buttons
"Button_raiders_<n>" and "Button_defenders_<n>" (the template is raider 1, the code clones the
rest 60 to the right, defenders 56 lower), the image "image_face" inside each face button, and
the costume row template "Costume_01" (clones end in their number).
"""
import common as C
from common import P

try:
    from PIL import ImageDraw
except ImportError:  # the template writer needs no imaging library
    ImageDraw = None

OWN = "ui/windows/"
STORE = OWN + "store/"

# Every icon the store table names, with its drawing.
STORE_ICONS = ["icon_ads_gold", "icon_ads_gem", "icon_gold_1", "icon_gold_2", "icon_orb_1", "icon_orb_2",
               "icon_vita500", "icon_vita1000", "icon_taurin500", "icon_taurin1000"]


# ---- pictures ---------------------------------------------------------------------------------
N = 64  # store icons are 64 x 64


def _glyph_at(img, glyph, size, x, y):
    """A glyph drawn in a square of the given size with its corner at (x, y) of the icon."""
    sub = C.canvas(int(size), int(size))
    glyph(ImageDraw.Draw(sub), int(size))
    img.alpha_composite(sub, (int(x * C.S), int(y * C.S)))


def _screen(d, n):
    """The advert icon's little screen with a play mark, in the lower right corner."""
    C.rounded(d, (n * 0.5, n * 0.56, n * 0.96, n * 0.92), 4, C.rgba(P.PANEL_DARK), C.rgba(P.WHITE), 2)
    C.poly(d, [(n * 0.66, n * 0.64), (n * 0.66, n * 0.84), (n * 0.84, n * 0.74)], C.rgba(P.WHITE))


def _pile(img, glyph, count):
    """One to three coins or orbs stacked: more means a bigger offer."""
    if count == 1:
        return _glyph_at(img, glyph, N * 0.7, N * 0.08, N * 0.08)
    for fx, fy in [(0.04, 0.38), (0.44, 0.38), (0.24, 0.06)][:count]:
        _glyph_at(img, glyph, N * 0.54, N * fx, N * fy)


def _bottle(d, n, body, mark):
    """A buff drink: a round bottle with a cap and a mark on its label."""
    C.rounded(d, (n * 0.4, n * 0.06, n * 0.6, n * 0.22), 3, C.rgba(P.darker(P.GOLD)))
    C.rounded(d, (n * 0.24, n * 0.18, n * 0.76, n * 0.94), 12, C.rgba(body), C.rgba(P.darker(body, 0.55)), 2)
    C.rounded(d, (n * 0.3, n * 0.42, n * 0.7, n * 0.78), 5, C.rgba(P.PANEL_LIGHT))
    mark(d, n)


def _boot(d, n):
    C.poly(d, [(n * 0.42, n * 0.46), (n * 0.54, n * 0.46), (n * 0.54, n * 0.64), (n * 0.64, n * 0.68),
               (n * 0.64, n * 0.74), (n * 0.38, n * 0.74)], C.rgba(P.GREEN_DARK))


def _sword(d, n):
    C.line(d, [(n * 0.38, n * 0.74), (n * 0.62, n * 0.46)], C.rgba(P.GEM_RED), n * 0.07)
    C.line(d, [(n * 0.4, n * 0.6), (n * 0.5, n * 0.7)], C.rgba(P.INK), n * 0.05)


def _star(d, n):
    """The larger drink's mark on the cap."""
    C.circle(d, n * 0.78, n * 0.2, n * 0.14, C.rgba(P.GOLD), C.rgba(P.INK), 1)


def _icon(name, draw):
    img = C.canvas(N, N)
    draw(img, ImageDraw.Draw(img))
    C.save(img, "store", name, N, N, folder="ui/windows")


def draw_pictures():
    _icon("icon_ads_gold", lambda img, d: (_pile(img, C.glyph_coin, 1), _screen(d, N)))
    _icon("icon_ads_gem", lambda img, d: (_pile(img, C.glyph_gem, 1), _screen(d, N)))
    _icon("icon_gold_1", lambda img, d: _pile(img, C.glyph_coin, 2))
    _icon("icon_gold_2", lambda img, d: _pile(img, C.glyph_coin, 3))
    _icon("icon_orb_1", lambda img, d: _pile(img, C.glyph_orb, 2))
    _icon("icon_orb_2", lambda img, d: _pile(img, C.glyph_orb, 3))
    _icon("icon_vita500", lambda img, d: _bottle(d, N, P.GREEN_LIGHT, _boot))
    _icon("icon_vita1000", lambda img, d: (_bottle(d, N, P.GREEN_LIGHT, _boot), _star(d, N)))
    _icon("icon_taurin500", lambda img, d: _bottle(d, N, P.ORB_BLUE, _sword))
    _icon("icon_taurin1000", lambda img, d: (_bottle(d, N, P.ORB_BLUE, _sword), _star(d, N)))


def icon_assets():
    return [{"asset": STORE + n} for n in STORE_ICONS]


# ---- template ---------------------------------------------------------------------------------
_img = C.img_at


def _row_base(p):
    return {"m_Image_Icon": C.ref(p + "/Image_Icon", "Image"), "m_Text_Title": C.ref(p + "/Text_Title", "Text"),
            "m_Text_Desc": C.ref(p + "/Text_Desc", "Text")}


def _row_texts():
    return [C.o("Image_Icon", C.at(0, 0.5, 52, 0, 64, 64), [_img(STORE + "icon_gold_1", ray=False)]),
            C.label("Text_Title", C.rect((0, 1), (1, 1), (0, 1), omin=(100, -40), omax=(-196, -8)), "", 23, 3,
                    C.CREAM),
            C.label("Text_Desc", C.rect((0, 0), (1, 1), (0, 0), omin=(100, 8), omax=(-196, -42)), "", 17, 0, C.SUB)]


def ads_row(p):
    f = _row_base(p)
    f.update({"m_Text_Button": C.ref(p + "/Button_Ads/Text_Button", "Text"),
              "m_Button_Ads": C.ref(p + "/Button_Ads", "ZBButton"),
              "m_Text_Wait": C.ref(p + "/Button_Ads/Text_Wait", "Text")})
    return C.o("Row_Ads", C.rect(size=(0, 104)), [C.img("frames/row", C.WHITE, True), {
        "type": "QJBattleUI_StoreContent_Ads", "fields": f}], _row_texts() + [
        C.o("Button_Ads", C.at(1, 0.5, -96, 0, 172, 80), [C.img("frames/button_green", C.WHITE, True), C.button(p)], [
            C.label("Text_Wait", C.top(28, 4, 4, 4), "", 16, 4, C.CREAM),
            C.label("Text_Button", C.rect((0, 0), (1, 0), (0.5, 0), omin=(4, 6), omax=(-4, 48)), "", 24, 4,
                    C.WHITE)])])


def exchange_row(p):
    f = _row_base(p)
    f["m_Text_Gem"] = C.ref(p + "/Button_ExchangeGem/Text_Gem", "Text")
    return C.o("Row_ExchangeGem", C.rect(size=(0, 104)), [C.img("frames/row", C.WHITE, True), {
        "type": "QJBattleUI_StoreContent_ExchangeGemTo", "fields": f}], _row_texts() + [
        C.o("Button_ExchangeGem", C.at(1, 0.5, -96, 0, 172, 80),
            [C.img("frames/button_pink", C.WHITE, True), C.button(p)], [
                C.label("Text_Buy", C.top(30, 4, 4, 4), "buy", 19, 4, C.WHITE, True),
                C.o("Icon_Gem", C.at(0, 0, 36, 24, 30, 30), [C.img("icons/gem", ray=False)]),
                C.label("Text_Gem", C.rect((0, 0), (1, 0), (0.5, 0), omin=(56, 6), omax=(-6, 42)), "", 22, 3,
                        C.WHITE)])])


def _pane_button(vp, name, text_key, x):
    p = vp + "/" + name
    return C.o(name, C.at(0, 1, x, -70, 188, 56, 0, 1), [C.img("frames/tab", C.WHITE, True),
                                                        C.button(vp, p + "/ToggleOn")], [
        C.o("ToggleOn", C.stretch(), [C.img("frames/tab_on", C.WHITE, True, ray=False)], active=False),
        C.label("Text", C.stretch(), text_key, 22, 4, C.WHITE)])


def store_view(root, costume_row):
    """The store tab's view under root's panels; costume_row(path) makes the closet's row template."""
    vp = root + "/Panels/View_Store"
    broker = vp + "/Content_BrokeStore/Scroll_List/Content"
    closet = vp + "/Content_Closet"
    cost = closet + "/Scroll_List/Content/Costume_01"
    face = closet + "/Faces/Button_raiders_1"
    fields = {
        "m_Button_Close": C.ref(vp + "/Header/Button_Close", "ZBButton"),
        "m_Button_BrokeStore": C.ref(vp + "/Button_BrokeStore", "ZBButton"),
        "m_Text_BrokeStore": C.ref(vp + "/Button_BrokeStore/Text", "Text"),
        "m_Go_TabDesc_BrokeStore": C.ref(vp + "/TabDesc_BrokeStore"),
        "m_Go_Content_BrokeStore": C.ref(vp + "/Content_BrokeStore"),
        "m_Text_BrokerName": C.ref(vp + "/TabDesc_BrokeStore/Text_BrokerName", "Text"),
        "m_Text_BrokerDesc": C.ref(vp + "/TabDesc_BrokeStore/Text_BrokerDesc", "Text"),
        "m_Content_Ads": C.ref(broker + "/Row_Ads", "QJBattleUI_StoreContent_Ads"),
        "m_Content_ExchangeToGem": C.ref(broker + "/Row_ExchangeGem", "QJBattleUI_StoreContent_ExchangeGemTo"),
        "m_Button_Closet": C.ref(vp + "/Button_Closet", "ZBButton"),
        "m_Text_Closet": C.ref(vp + "/Button_Closet/Text", "Text"),
        "m_Go_TabDesc_Closet": C.ref(vp + "/TabDesc_Closet"),
        "m_Go_Content_Closet": C.ref(closet),
        "m_Text_ClosetDesc": C.ref(vp + "/TabDesc_Closet/Text_ClosetDesc", "Text"),
        "m_CostumeContent": C.ref(cost, "QJBattleUI_CostumeContent"),
        "m_ButtonFace": C.ref(face, "ZBButton")}
    broker_scroll = C.scroll([ads_row(broker + "/Row_Ads"), exchange_row(broker + "/Row_ExchangeGem")], 0, 0)
    broker_scroll["rect"] = C.stretch()
    costume_scroll = C.scroll([costume_row(cost)], 122, 0)
    faces = C.o("Faces", C.top(116, 0, 8, 8), [C.img(None, "#00000040", ray=False)], [
        C.o("Button_raiders_1", C.at(0, 1, 34, -30, 56, 52), [C.img("frames/tab", C.WHITE, True),
                                                              C.button(vp, face + "/ToggleOn")], [
            # The chosen mark frames the face from behind it.
            C.o("ToggleOn", C.stretch(-4, -4, -4, -4), [C.img("frames/tab_on", C.WHITE, True, ray=False)],
                active=False),
            C.o("image_face", C.stretch(3, 3, 3, 3), [C.img("faces/face_0001_01", ray=False)])])])
    return C.o("View_Store", C.stretch(), [C.img("frames/panel_dark", C.WHITE, True),
                                           {"type": "QJBattleUI_View_Store", "fields": fields}], [
        C.header(vp, "MENU_Store", info=False),
        _pane_button(vp, "Button_BrokeStore", "STORE_TAB_BROKER", 16),
        _pane_button(vp, "Button_Closet", "STORE_TAB_CLOSET", 212),
        C.o("TabDesc_BrokeStore", C.top(64, 134, 16, 16), [C.img(None, "#00000040", ray=False)], [
            C.o("Icon_Broker", C.at(0, 0.5, 34, 0, 56, 56), [C.img("icons/tab_store", ray=False)]),
            C.label("Text_BrokerName", C.rect((0, 0.5), (1, 1), omin=(72, 0), omax=(-8, -2)), "", 21, 3, C.GOLDTXT),
            C.label("Text_BrokerDesc", C.rect((0, 0), (1, 0.5), omin=(72, 2), omax=(-8, 0)), "", 17, 3, C.SUB)]),
        C.o("Content_BrokeStore", C.stretch(8, 8, 8, 206), [], [broker_scroll]),
        C.o("TabDesc_Closet", C.top(64, 134, 16, 16), [C.img(None, "#00000040", ray=False)], [
            C.label("Text_ClosetDesc", C.stretch(16, 0, 8, 0), "", 19, 3, C.SUB)], active=False),
        C.o("Content_Closet", C.stretch(8, 8, 8, 206), [], [faces, costume_scroll], active=False),
    ], active=False)


# ---- the pig shop -------------------------------------------------------------------------------
# Names the code dispatches on: "Button_Close" of the window, the tab, refresh, play, count and
# exchange buttons by reference, the result panel's "Button_Ok" and "Image_Black"; the item cell
# templates "Item_01" and "Result_01" (clones end in their number). Ball pictures are named
# "ball_" + the server's item type word.
PIGSHOP = OWN + "pigshop/"
PETS = [(3001, P.PIG_PINK), (3002, P.GOLD), (3003, P.SKIN_DARK), (3004, P.PANEL_LIGHT), (3005, P.SKIN_LIGHT),
        (3006, P.PURPLE_LIGHT), (3007, P.GREEN_LIGHT)]
BALLS = ["ds", "pn", "raidtoken", "kkuri", "stticket", "utticket"] + ["pet_%d" % p for p, _ in PETS]


def _ball(name, colour, glyph):
    """A lottery ball: a shaded sphere in the kind's colour with the kind's glyph on a white disc."""
    n = 64
    img = C.canvas(n, n)
    d = ImageDraw.Draw(img)
    C.circle(d, n / 2, n / 2, n * 0.47, C.rgba(P.darker(colour, 0.55)))
    C.circle(d, n / 2, n / 2, n * 0.43, C.rgba(colour))
    C.circle(d, n * 0.36, n * 0.3, n * 0.1, C.rgba(P.WHITE, 150))
    C.circle(d, n / 2, n / 2, n * 0.27, C.rgba(P.WHITE, 235))
    _glyph_at(img, glyph, n * 0.44, n * 0.28, n * 0.28)
    C.save(img, "pigshop", "ball_" + name, n, n, folder="ui/windows")


def _glyph_paw(colour):
    def draw(d, n):
        C.circle(d, n * 0.5, n * 0.62, n * 0.22, C.rgba(colour), C.rgba(P.INK), 1)
        for x, y in [(0.24, 0.36), (0.42, 0.22), (0.6, 0.22), (0.78, 0.36)]:
            C.circle(d, n * x, n * y, n * 0.1, C.rgba(colour), C.rgba(P.INK), 1)
    return draw


def _glyph_doll(d, n):
    C.circle(d, n * 0.5, n * 0.38, n * 0.22, C.rgba(P.SKIN_LIGHT), C.rgba(P.INK), 1)
    C.circle(d, n * 0.42, n * 0.36, n * 0.04, C.rgba(P.INK))
    C.circle(d, n * 0.58, n * 0.36, n * 0.04, C.rgba(P.INK))
    C.rounded(d, (n * 0.3, n * 0.58, n * 0.7, n * 0.92), 6, C.rgba(P.GEM_RED), C.rgba(P.INK), 1)


def _glyph_ticket(colour):
    def draw(d, n):
        C.rounded(d, (n * 0.08, n * 0.26, n * 0.92, n * 0.74), 4, C.rgba(colour), C.rgba(P.INK), 1)
        C.glyph_hourglass(d, n, P.WHITE)
    return draw


def _glyph_at_crown(d, n):
    C.poly(d, [(n * 0.28, n * 0.64), (n * 0.28, n * 0.38), (n * 0.4, n * 0.5), (n * 0.5, n * 0.32),
               (n * 0.6, n * 0.5), (n * 0.72, n * 0.38), (n * 0.72, n * 0.64)], C.rgba(P.GOLD), C.rgba(P.INK))


def _glyph_pigcoin(d, n):
    C.glyph_coin(d, n, P.PIG_PINK)
    C.glyph_pignose(d, n)


def draw_pigshop_pictures():
    _ball("ds", P.GEM_RED, C.glyph_gem)
    _ball("pn", P.PIG_PINK, C.glyph_pignose)
    _ball("raidtoken", P.PURPLE_DARK, C.glyph_crown)
    _ball("kkuri", P.GOLD, _glyph_doll)
    _ball("stticket", P.ORB_BLUE, _glyph_ticket(P.ORB_BLUE))
    _ball("utticket", P.GOLD, _glyph_ticket(P.darker(P.GOLD)))
    for pet, colour in PETS:
        _ball("pet_%d" % pet, P.GREEN_DARK if colour == P.GREEN_LIGHT else P.PURPLE_LIGHT, _glyph_paw(colour))
    img = C.canvas(48, 48)
    _glyph_at(img, _glyph_pigcoin, 48, 0, 0)
    C.save(img, "pigshop", "pigcoin", 48, 48, folder="ui/windows")
    # The raid token as the shop shows it: a purple token with a crown.
    img = C.canvas(48, 48)
    _glyph_at(img, lambda d, n: (C.glyph_coin(d, n, P.PURPLE_LIGHT), _glyph_at_crown(d, n)), 48, 0, 0)
    C.save(img, "pigshop", "raidtoken", 48, 48, folder="ui/windows")
    # The drawn mark over a box's item: a red ring with a tick.
    img = C.canvas(48, 48)
    d = ImageDraw.Draw(img)
    C.circle(d, 24, 24, 20, C.rgba(P.GEM_RED, 60), C.rgba(P.GEM_RED), 3)
    C.line(d, [(13, 25), (21, 33), (36, 15)], C.rgba(P.GEM_RED), 5)
    C.save(img, "pigshop", "sold", 48, 48, folder="ui/windows")


def _cell(name, p, sold):
    f = {"m_Image_ItemIcon": C.ref(p + "/Image_ItemIcon", "Image"),
         "m_Text_ItemName": C.ref(p + "/Text_ItemName", "Text")}
    ch = [C.o("Image_ItemIcon", C.at(0, 0.5, 34, 0, 48, 48), [_img(PIGSHOP + "ball_ds", ray=False)]),
          C.label("Text_ItemName", C.stretch(68, 2, 56, 2), "", 21, 3, C.INK)]
    if sold:
        f["m_GO_Check"] = C.ref(p + "/GO_Check")
        ch.append(C.o("GO_Check", C.at(1, 0.5, -30, 0, 44, 44), [_img(PIGSHOP + "sold", ray=False)], active=False))
    return C.o(name, C.rect(size=(0, 56)), [_img(OWN + "attendance/day", C.WHITE, True, ray=False),
                                            {"type": "QJBattleUI_Gacha_Content", "fields": f}], ch)


def _list(p, children, r):
    """A scrolling list of cells at r; p is the list object's path."""
    return C.o("Scroll_List", r, [_img(None, "#00000030"), {"type": "ScrollView", "fields": {
        "m_Content": C.ref(p + "/Content")}}], [
        C.o("Content", C.rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), [{"type": "LayoutGroup", "fields": {
            "m_fSpacing": 4, "m_fPaddingTop": 6, "m_fPaddingBottom": 6, "m_fPaddingLeft": 6, "m_fPaddingRight": 6,
            "m_bControlChildWidth": True, "m_bFitContent": True}}], children)])


def _result_panel(root):
    p = root + "/Window/PigShopResult"
    panel = p + "/Panel"
    lst = panel + "/Scroll_List"
    return C.o("PigShopResult", C.stretch(), [{"type": "QJBattleUI_PigShopResult", "fields": {
        "m_Text_Title": C.ref(panel + "/Text_Title", "Text"),
        "m_Text_TotalResult": C.ref(panel + "/Text_TotalResult", "Text"),
        "m_Text_ButtonOk": C.ref(panel + "/Button_Ok/Text_ButtonOk", "Text"),
        "m_Content": C.ref(lst + "/Content/Result_01", "QJBattleUI_Gacha_Content")}}], [
        # A plain (untinted) button, so the dimming keeps its colour.
        C.o("Image_Black", C.stretch(), [_img(None, "#000000B0"), C.button(p, extra={"m_ButtonType": 0})]),
        C.o("Panel", C.at(0.5, 0.5, 0, 0, 580, 760), [C.img("frames/panel_dark", C.WHITE, True)], [
            C.label("Text_Title", C.top(56, 16, 20, 20), "", 30, 4, C.CREAM),
            _list(lst, [_cell("Result_01", lst + "/Content/Result_01", False)], C.stretch(24, 290, 24, 84)),
            C.label("Text_TotalResult", C.rect((0, 0), (1, 0), (0.5, 0), omin=(30, 120), omax=(-30, 280)), "", 21, 1,
                    C.GOLDTXT),
            C.o("Button_Ok", C.at(0.5, 0, 0, 64, 240, 76), [C.img("frames/button_green", C.WHITE, True), C.button(p)], [
                C.label("Text_ButtonOk", C.stretch(), "", 26, 4, C.WHITE)])])], active=False)


def pigshop_window():
    root = "UI_PigShop"
    w = root + "/Window"
    items = w + "/Items/Scroll_List"
    ex = w + "/Exchange"
    fields = {"m_Button_Close": C.ref(w + "/Button_Close", "ZBButton"),
              "m_Text_Title": C.ref(w + "/Text_Title", "Text"),
              "m_Button_Refresh": C.ref(w + "/Refresh/Button_Refresh", "ZBButton"),
              "m_Text_RefreshTime": C.ref(w + "/Refresh/Text_RefreshTime", "Text"),
              "m_Image_RefreshTime_Gauge": C.ref(w + "/Refresh/Gauge/Image_Gauge", "Image"),
              "m_Text_BtnRefresh": C.ref(w + "/Refresh/Button_Refresh/Text_BtnRefresh", "Text"),
              "m_Text_RefreshDS": C.ref(w + "/Refresh/Button_Refresh/Text_RefreshDS", "Text"),
              "m_Button_GoGacha": C.ref(w + "/Play/Button_GoGacha", "ZBButton"),
              "m_Button_Up": C.ref(w + "/Play/Button_Up", "ZBButton"),
              "m_Button_Down": C.ref(w + "/Play/Button_Down", "ZBButton"),
              "m_Text_GoGacha": C.ref(w + "/Play/Button_GoGacha/Text_GoGacha", "Text"),
              "m_Text_PigCoin": C.ref(w + "/Play/Button_GoGacha/Text_PigCoin", "Text"),
              "m_Text_Log": C.ref(w + "/Text_Log", "Text"),
              "m_Text_RemainItemCount": C.ref(w + "/Counts/Text_RemainItemCount", "Text"),
              "m_Text_RemainItemCount_value": C.ref(w + "/Counts/Text_RemainItemCount_value", "Text"),
              "m_Text_TotalItemCount_value": C.ref(w + "/Counts/Text_TotalItemCount_value", "Text"),
              "m_Text_RemainPlayCount": C.ref(w + "/Counts/Text_RemainPlayCount", "Text"),
              "m_Text_RemainPlayCount_value": C.ref(w + "/Counts/Text_RemainPlayCount_value", "Text"),
              "m_ItemContent": C.ref(items + "/Content/Item_01", "QJBattleUI_Gacha_Content"),
              "m_PigShopResult": C.ref(w + "/PigShopResult", "QJBattleUI_PigShopResult"),
              "m_ArrayBallSprite": [{"asset": PIGSHOP + "ball_" + b} for b in BALLS]}
    tabs, descs = [], []
    for i in (1, 2, 3):
        p = w + "/Button_Shop%d" % i
        fields["m_Button_Shop%d" % i] = C.ref(p, "ZBButton")
        fields["m_Text_Shop%d" % i] = C.ref(p + "/Text_Shop", "Text")
        fields["m_GO_Shop%d" % i] = C.ref(w + "/GO_Shop%d" % i)
        fields["m_Text_Shop%dDesc" % i] = C.ref(w + "/GO_Shop%d/Text_ShopDesc" % i, "Text")
        tabs.append(C.o("Button_Shop%d" % i, C.at(0.5, 1, -212 + (i - 1) * 212, -170, 204, 60),
                        [C.img("frames/tab", C.WHITE, True), C.button(root, p + "/ToggleOn")], [
                            C.o("ToggleOn", C.stretch(), [C.img("frames/tab_on", C.WHITE, True, ray=False)], active=False),
                            C.label("Text_Shop", C.stretch(4, 2, 4, 2), "", 21, 4, C.WHITE)]))
        descs.append(C.o("GO_Shop%d" % i, C.top(36, 206, 30, 30), [], [
            C.label("Text_ShopDesc", C.stretch(), "", 19, 4, C.SUB)], active=i == 1))
    lots = []
    for i, lot in enumerate((10, 100, 1000), start=1):
        p = ex + "/Button_RaidTokenChange_%d" % i
        fields["m_Button_RaidTokenChange_%d" % i] = C.ref(p, "ZBButton")
        fields["m_Text_RaidTokenChange_%d_pigcoin" % i] = C.ref(p + "/Text_Pigcoin", "Text")
        lots.append(C.o("Button_RaidTokenChange_%d" % i, C.at(0.5, 0, -206 + (i - 1) * 206, 56, 196, 88),
                        [C.img("frames/button_blue", C.WHITE, True), C.button(root)], [
                            C.o("Icon_Token", C.at(0, 1, 26, -24, 30, 30), [_img(PIGSHOP + "raidtoken", ray=False)]),
                            C.label("Text_Lot", C.rect((0, 1), (1, 1), (0, 1), omin=(44, -42), omax=(-6, -6)),
                                    "×%d" % lot, 20, 3, C.WHITE),
                            C.o("Icon_Coin", C.at(0, 0, 26, 24, 30, 30), [_img(PIGSHOP + "pigcoin", ray=False)]),
                            C.label("Text_Pigcoin", C.rect((0, 0), (1, 0), (0, 0), omin=(44, 6), omax=(-6, 42)), "",
                                    20, 3, C.GOLDTXT)]))
    gauge = C.img("frames/gauge_fill", C.WHITE, ray=False, filled=True)
    counters = C.o("Counters", C.top(40, 84, 30, 30), [], [
        C.o("Counter_Pigcoin", C.rect((0, 0), (0.5, 1), omin=(0, 0), omax=(-6, 0)),
            [_img(None, "#00000055", ray=False), {"type": "QJBattleUI_Component_Pigcoin", "fields": {
                "m_Text_Pigcoin": C.ref(w + "/Counters/Counter_Pigcoin/Text", "Text")}}], [
                C.o("Icon", C.at(0, 0.5, 22, 0, 32, 32), [_img(PIGSHOP + "pigcoin", ray=False)]),
                C.label("Text", C.stretch(44, 0, 8, 0), "0", 22, 3, C.WHITE)]),
        C.o("Counter_Raidtoken", C.rect((0.5, 0), (1, 1), omin=(6, 0), omax=(0, 0)),
            [_img(None, "#00000055", ray=False), {"type": "QJBattleUI_Component_Raidtoken", "fields": {
                "m_Text_Raidtoken": C.ref(w + "/Counters/Counter_Raidtoken/Text", "Text")}}], [
                C.o("Icon", C.at(0, 0.5, 22, 0, 32, 32), [_img(PIGSHOP + "raidtoken", ray=False)]),
                C.label("Text", C.stretch(44, 0, 8, 0), "0", 22, 3, C.WHITE)])])
    # The window takes the canvas's height less a margin, so a 3:4 screen (a shorter canvas) shows it
    # whole; the item list between the fixed top and bottom rows takes what is left.
    window = C.o("Window", C.rect((0.5, 0), (0.5, 1), omin=(-340, 28), omax=(340, -28)),
                 [C.img("frames/panel_dark", C.WHITE, True)], [
        C.label("Text_Title", C.top(60, 16, 24, 84), "", 32, 4, C.CREAM),
        C.o("Button_Close", C.at(1, 1, -42, -46, 60, 60), [_img(C.PIC + "frames/close"), C.button(root)]),
        counters] + tabs + descs + [
        C.o("Refresh", C.top(84, 250, 24, 24), [_img(None, "#00000040", ray=False)], [
            C.label("Text_RefreshTime", C.rect((0, 0.5), (0.7, 1), omin=(14, 0), omax=(0, -4)), "", 19, 3, C.CREAM),
            C.o("Gauge", C.rect((0, 0), (0.7, 0.5), omin=(14, 10), omax=(0, -6)),
                [C.img("frames/gauge_bg", C.WHITE, True, ray=False)], [C.o("Image_Gauge", C.stretch(3, 3, 3, 3), [gauge])]),
            C.o("Button_Refresh", C.at(1, 0.5, -90, 0, 164, 72), [C.img("frames/button_pink", C.WHITE, True),
                                                                  C.button(root)], [
                C.label("Text_BtnRefresh", C.top(30, 4, 4, 4), "", 19, 4, C.WHITE),
                C.o("Icon_Gem", C.at(0, 0, 34, 20, 26, 26), [C.img("icons/gem", ray=False)]),
                C.label("Text_RefreshDS", C.rect((0, 0), (1, 0), (0.5, 0), omin=(50, 4), omax=(-6, 36)), "", 20, 3,
                        C.WHITE)])]),
        C.o("Counts", C.top(40, 342, 24, 24), [], [
            C.label("Text_RemainItemCount", C.rect((0, 0), (0.3, 1), omin=(6, 0), omax=(0, 0)), "", 18, 3, C.SUB),
            C.label("Text_RemainItemCount_value", C.rect((0.3, 0), (0.38, 1), omin=(0, 0), omax=(0, 0)), "", 21, 5,
                    C.WHITE),
            C.label("Text_TotalItemCount_value", C.rect((0.38, 0), (0.5, 1), omin=(2, 0), omax=(0, 0)), "", 18, 3,
                    C.SUB),
            C.label("Text_RemainPlayCount", C.rect((0.5, 0), (0.8, 1), omin=(6, 0), omax=(0, 0)), "", 18, 3, C.SUB),
            C.label("Text_RemainPlayCount_value", C.rect((0.8, 0), (1, 1), omin=(0, 0), omax=(-6, 0)), "", 21, 5,
                    C.WHITE)]),
        C.o("Items", C.stretch(24, 312, 24, 388), [], [
            _list(items, [_cell("Item_01", items + "/Content/Item_01", True)], C.stretch())]),
        C.o("Play", C.rect((0, 0), (1, 0), (0.5, 0), omin=(24, 204), omax=(-24, 300)), [], [
            C.o("Button_Down", C.at(0.5, 0.5, -210, 0, 76, 76), [C.img("frames/arrow_left"), C.button(root)]),
            C.o("Button_GoGacha", C.at(0.5, 0.5, 0, 0, 300, 92), [C.img("frames/button_green", C.WHITE, True),
                                                                 C.button(root)], [
                C.label("Text_GoGacha", C.top(44, 4, 6, 6), "", 27, 4, C.WHITE),
                C.o("Icon_Coin", C.at(0, 0, 60, 24, 28, 28), [_img(PIGSHOP + "pigcoin", ray=False)]),
                C.label("Text_PigCoin", C.rect((0, 0), (1, 0), (0.5, 0), omin=(80, 6), omax=(-10, 42)), "", 19, 3,
                        C.CREAM)]),
            C.o("Button_Up", C.at(0.5, 0.5, 210, 0, 76, 76), [C.img("frames/arrow_right"), C.button(root)])]),
        C.label("Text_Log", C.rect((0, 0), (1, 0), (0.5, 0), omin=(24, 176), omax=(-24, 200)), "", 16, 4, C.SUB),
        C.o("Exchange", C.rect((0, 0), (1, 0), (0.5, 0), omin=(12, 16), omax=(-12, 170)),
            [_img(None, "#00000040", ray=False)], [
                C.label("Text_ChangeCoin", C.top(40, 4, 10, 10), "PIGSHOP_CHANGECOIN", 21, 4, C.GOLDTXT, True)] + lots),
        _result_panel(root)])
    return C.o(root, C.stretch(), [_img(None, "#000000A0"), {"type": "QJBattleUI_GachaView", "fields": fields}],
               [window], active=False)
