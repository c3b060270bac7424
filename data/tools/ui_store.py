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
def _img(sprite, color=C.WHITE, sliced=False, ray=True):
    """An image by its full picture path."""
    f = {"m_Color": color}
    if sprite:
        f["m_Sprite"] = {"asset": sprite}
    if sliced:
        f["m_nType"] = 1
        f["m_aBorder"] = [14, 14, 14, 14]
    if not ray:
        f["m_bRaycastTarget"] = False
    return {"type": "Image", "fields": f}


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
            C.o("image_face", C.stretch(3, 3, 3, 3), [C.img("faces/face_0001_01", ray=False)]),
            C.o("ToggleOn", C.stretch(-3, -3, -3, -3), [C.img("frames/tab_on", "#FFFFFFA0", True, ray=False)],
                active=False)])])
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
