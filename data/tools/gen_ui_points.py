#!/usr/bin/python3
"""Writes the travel-point screens: their pictures (data/ui/dolls/points/), the travel-point panel
and the point window's templates (data/prefab/ui/dolls/TravelPoint.prefab.json, PointView.prefab.json)
and the scene that holds them alone with the shared panels for the tests
(data/ui_dolls_test/Points.scene.json). Laid out at the 720 x 1280 reference like the menus, whose
frames and icons (data/ui/menu/) they share. Deterministic.
Run: /usr/bin/python3 data/tools/gen_ui_points.py
"""
import os
import sys

from PIL import ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as C  # noqa: E402
from common import P, at, button, label, rect, ref, rgba, stretch, top, write  # noqa: E402
from common import node as o  # noqa: E402

MENU = "ui/menu/"
OWN = "ui/dolls/points/"
WHITE, INK, CREAM, SUB, GOLD = C.WHITE, C.INK, C.CREAM, C.SUB, C.GOLDTXT
S = C.S
# One emblem per invader grade the server gives (0 best; the last one is a player without a rank).
GRADES = 6
EMBLEM_COLOURS = [(246, 120, 170), (120, 220, 255), (250, 196, 40), (210, 214, 226), (226, 150, 70),
                  (120, 110, 130)]
MEDAL_COLOURS = [(250, 196, 40), (210, 214, 226), (226, 150, 70)]
ROWS = 10


# ---- pictures ---------------------------------------------------------------------------------
def save(img, name, w, h):
    C.save(img, "points", name, w, h, folder="ui/dolls")


def draw_emblem(i, colour):
    n = 64
    img = C.canvas(n, n)
    d = ImageDraw.Draw(img)
    # A shield with as many stars as the grade is good (none for the last).
    C.poly(d, [(8, 6), (56, 6), (56, 30), (32, 60), (8, 30)], rgba(P.darker(colour, 0.55)))
    C.poly(d, [(12, 10), (52, 10), (52, 29), (32, 54), (12, 29)], rgba(colour))
    C.poly(d, [(12, 10), (52, 10), (52, 20), (12, 20)], rgba(P.lighter(colour, 0.35)))
    stars = max(0, GRADES - 1 - i)
    for k in range(stars):
        cx = 32 + (k - (stars - 1) / 2) * 9
        C.circle(d, cx, 30, 3.4, rgba(P.WHITE))
    save(img, "emblem_%d" % i, n, n)


def draw_medal(i, colour):
    n = 56
    img = C.canvas(n, n)
    d = ImageDraw.Draw(img)
    C.poly(d, [(16, 0), (26, 0), (30, 22), (20, 22)], rgba(P.GEM_RED))
    C.poly(d, [(30, 0), (40, 0), (36, 22), (26, 22)], rgba(P.ORB_BLUE))
    C.circle(d, 28, 36, 18, rgba(P.darker(colour, 0.6)))
    C.circle(d, 28, 36, 15, rgba(colour))
    C.circle(d, 28, 36, 9, rgba(P.lighter(colour, 0.3)))
    save(img, "medal_%d" % (i + 1), n, n)


def draw_buttons():
    # The panel's three round buttons: travel points (a compass star), dolls (a doll's face), the
    # pig shop (a gift box); and the event mark.
    def round_button(name, base, glyph):
        n = 64
        img = C.canvas(n, n)
        d = ImageDraw.Draw(img)
        C.circle(d, 32, 32, 30, rgba(P.darker(base, 0.55)))
        C.circle(d, 32, 32, 27, rgba(base))
        C.circle(d, 32, 26, 20, rgba(P.lighter(base, 0.2)))
        glyph(d)
        save(img, name, n, n)

    def star(d):
        C.poly(d, [(32, 10), (38, 27), (54, 32), (38, 37), (32, 54), (26, 37), (10, 32), (26, 27)], rgba(P.GOLD))
        C.circle(d, 32, 32, 5, rgba(P.WHITE))

    def doll(d):
        C.circle(d, 32, 34, 15, rgba(P.PIG_PINK))
        C.circle(d, 20, 20, 6, rgba(P.PIG_PINK))
        C.circle(d, 44, 20, 6, rgba(P.PIG_PINK))
        C.circle(d, 26, 32, 2.5, rgba(P.INK))
        C.circle(d, 38, 32, 2.5, rgba(P.INK))
        C.circle(d, 32, 40, 4, rgba(P.darker(P.PIG_PINK, 0.8)))

    def gift(d):
        C.rounded(d, (16, 28, 48, 52), 3, rgba(P.GEM_RED))
        C.rounded(d, (13, 20, 51, 30), 3, rgba(P.lighter(P.GEM_RED, 0.2)))
        C.poly(d, [(29, 20), (35, 20), (35, 52), (29, 52)], rgba(P.GOLD))
        C.circle(d, 26, 16, 5, rgba(P.GOLD))
        C.circle(d, 38, 16, 5, rgba(P.GOLD))

    round_button("button_point", P.PURPLE_DARK, star)
    round_button("button_doll", P.ORB_BLUE, doll)
    round_button("button_gacha", P.GREEN_DARK, gift)

    n = 40
    img = C.canvas(n, n)
    d = ImageDraw.Draw(img)
    C.circle(d, 20, 20, 18, rgba(P.darker(P.GEM_RED, 0.6)))
    C.circle(d, 20, 20, 15, rgba(P.GEM_RED))
    C.poly(d, [(18, 8), (23, 8), (22, 24), (19, 24)], rgba(P.WHITE))
    C.circle(d, 20.5, 30, 2.6, rgba(P.WHITE))
    save(img, "event", n, n)

    # The icon of a travel point beside the amounts.
    n = 40
    img = C.canvas(n, n)
    d = ImageDraw.Draw(img)
    C.circle(d, 20, 20, 18, rgba(P.darker(P.PURPLE_LIGHT, 0.6)))
    C.circle(d, 20, 20, 15, rgba(P.PURPLE_LIGHT))
    C.poly(d, [(20, 8), (24, 17), (33, 20), (24, 23), (20, 32), (16, 23), (7, 20), (16, 17)], rgba(P.GOLD))
    save(img, "point", n, n)


def draw_pictures():
    for i, c in enumerate(EMBLEM_COLOURS):
        draw_emblem(i, c)
    for i, c in enumerate(MEDAL_COLOURS):
        draw_medal(i, c)
    draw_buttons()


# ---- template pieces ----------------------------------------------------------------------------
img = C.img_at


def txt_label(name, r, s, size, align=4, color=WHITE):
    return label(name, r, s, size, align, color)


# ---- travel-point panel -------------------------------------------------------------------------
def travel_point_panel():
    root = "UI_TravelPoint"
    g = root + "/Panel"
    # One low strip in the top left corner of the building strip, clear of the castle's and the
    # dungeon's views and of the map's plots (its two last plots stand at the top right). The panel
    # follows the strip's top as the window's shape moves it (QJRireruravTravelPoint).
    w, h = 340, 62
    text_w = 196

    def line(name, y, label_name, value_name, value_colour, left=8):
        return o(name, top(20, y, left, 4), [], [
            txt_label(label_name, rect((0, 0), (0.66, 1), omin=(0, 0), omax=(0, 0)), "", 12, 3, SUB),
            txt_label(value_name, rect((0.66, 0), (1, 1), omin=(0, 0), omax=(0, 0)), "0", 15, 5, value_colour)])

    def round_btn(name, x, pic):
        return o(name, at(0, 0.5, x, 0, 46, 46), [img(OWN + pic), button(root)])

    points = o("Points", rect((0, 0), (0, 1), (0, 1), omin=(0, 0), omax=(text_w, -20)), [], [
        o("Invader_On", stretch(), [], [
            line("Today", 0, "Text_Today", "Text_Today_Point", GOLD),
            line("Invader", 20, "Text_InvaderLevel", "Text_InvaderLevelValue", CREAM, left=24),
            o("Image_Emblem", at(0, 1, 14, -30, 18, 18), [img(OWN + "emblem_%d" % (GRADES - 1), ray=False)])]),
        o("Invader_Off", stretch(), [], [line("Today", 10, "Text_Today", "Text_Today_Point", GOLD)],
          active=False),
        txt_label("Text_Add_Point", at(1, 1, -40, 10, 80, 22), "+0", 18, 5, "#7CFF7CFF")])
    panel = o("Panel", at(0, 0.5, 8 + w / 2, -0.140625 * 1280 - 6 - h / 2, w, h), [img(MENU + "frames/panel_dark", "#FFFFFFE6", True)], [
        txt_label("Text_Nickname", rect((0, 1), (0, 1), (0, 1), omin=(10, -21), omax=(text_w - 4, -2)), "", 15, 3,
                  CREAM),
        o("Nickname_Disable", rect((0, 1), (0, 1), (0, 1), omin=(4, -21), omax=(text_w, -1)),
          [img(None, "#000000B0", ray=False)], active=False),
        points,
        round_btn("Rirerurav Travel Point", text_w + 24, "button_point"),
        round_btn("Vuzezuzo_Toy", text_w + 72, "button_doll"),
        round_btn("Gacha", text_w + 120, "button_gacha"),
        o("EventMark", at(0, 1, text_w + 38, -10, 20, 20), [img(OWN + "event", ray=False)], active=False),
    ])
    on = g + "/Points/Invader_On"
    off = g + "/Points/Invader_Off"
    fields = {"m_Text_Ninkname": ref(g + "/Text_Nickname", "Text"),
              "m_GO_RireruravTravelPoint": ref(g + "/Points"),
              "m_GO_DTP_Invader_On": ref(on),
              "m_Text_RireruravTravelPointToday": ref(on + "/Today/Text_Today", "Text"),
              "m_Text_RireruravTravelPointToday_point": ref(on + "/Today/Text_Today_Point", "Text"),
              "m_Text_InvaderLevel": ref(on + "/Invader/Text_InvaderLevel", "Text"),
              "m_Text_InvaderLevelValue": ref(on + "/Invader/Text_InvaderLevelValue", "Text"),
              "m_GO_DTP_Invader_Off": ref(off),
              "m_Text_Invader_Off_RireruravTravelPointToday": ref(off + "/Today/Text_Today", "Text"),
              "m_Text_Invader_Off_RireruravTravelPointToday_point": ref(off + "/Today/Text_Today_Point", "Text"),
              "m_Text_Add_Point": ref(g + "/Points/Text_Add_Point", "Text"),
              "m_Button_RireruravTravelPoint": ref(g + "/Rirerurav Travel Point", "ZBButton"),
              "m_GO_Nickname_Disable": ref(g + "/Nickname_Disable"),
              "m_Image_Emblem": ref(on + "/Image_Emblem", "Image"),
              "m_Button_VuzezuzoToy": ref(g + "/Vuzezuzo_Toy", "ZBButton"),
              "m_Button_Gacha": ref(g + "/Gacha", "ZBButton"),
              "m_GO_EventMark": ref(g + "/EventMark")}
    # The panel takes no touches itself: the battle strips below it stay playable.
    return o(root, stretch(), [{"type": "QJRireruravTravelPoint", "fields": fields}], [panel])


# ---- point window -------------------------------------------------------------------------------
def key_label(name, r, k, size, align=4, color=WHITE):
    """A label whose scene text is a text key, replaced by its text at set-up."""
    return label(name, r, k, size, align, color)


def tab_button(root, win, name, x, text_name, k):
    p = win + "/" + name
    return o(name, at(0.5, 1, x, -124, 200, 64), [img(MENU + "frames/tab", WHITE, True),
                                                   button(root, toggle=p + "/ToggleOn")], [
        o("ToggleOn", stretch(), [img(MENU + "frames/tab_on", WHITE, True, ray=False)], active=False),
        key_label(text_name, stretch(6, 4, 6, 4), k, 15, 4, WHITE)])


def tab_desc(name, text_name, k):
    return o(name, top(40, 160, 30, 30), [], [key_label(text_name, stretch(), k, 14, 4, SUB)])


def score_line(path, name, y, label_name, k, value_name):
    return o(name, top(34, y, 0, 0), [img(None, "#FFFFFF14", ray=False)], [
        key_label(label_name, rect((0, 0), (0.6, 1), omin=(12, 0), omax=(0, 0)), k, 18, 3, SUB),
        txt_label(value_name, rect((0.6, 0), (1, 1), omin=(0, 0), omax=(-12, 0)), "0", 20, 5, GOLD)])


def offer_row(root, name, path, gem):
    pic = MENU + ("icons/gem" if gem else "icons/pignose")
    f = {"m_Text_Amount": ref(path + "/Text_Amount", "Text"),
         "m_Text_Buy_Point": ref(path + "/Button_Buy/Text_Buy_Point", "Text"),
         "m_Button_Buy": ref(path + "/Button_Buy", "ZBButton")}
    return o(name, rect(size=(0, 84)), [img(MENU + "frames/panel_light", WHITE, True, ray=False),
                                       {"type": "QJBattleUI_PointView_PointShop_Content", "fields": f}], [
        o("Image_Icon", at(0, 0.5, 48, 0, 56, 56), [img(pic, ray=False)]),
        txt_label("Text_Amount", rect((0, 0), (1, 1), omin=(90, 0), omax=(-220, 0)), "", 24, 3, INK),
        o("Button_Buy", at(1, 0.5, -104, 0, 190, 64), [img(MENU + "frames/button_green", WHITE, True), button(path)], [
            o("Image_Point", at(0, 0.5, 30, 0, 34, 34), [img(OWN + "point", ray=False)]),
            txt_label("Text_Buy_Point", rect((0, 0), (1, 1), omin=(52, 4), omax=(-10, -4)), "", 24, 4, WHITE)]),
    ], active=False)


def point_shop(root, win):
    p = win + "/Contents/PointShop"
    sc = p + "/Scores"
    content = p + "/Shop/List"
    lines = [("Line_Today", "Text_TodayPoint", "POINTVIEW_TODAY", "Text_PointToday"),
             ("Line_Raiders", "Text_RaidersPoint", "POINTVIEW_SOURCE_1", "Text_PointToday_1"),
             ("Line_Parallel", "Text_ParallelPoint", "POINTVIEW_SOURCE_2", "Text_PointToday_2"),
             ("Line_Pig", "Text_PigPoint", "POINTVIEW_SOURCE_3", "Text_PointToday_3"),
             ("Line_Attendance", "Text_AttendancePoint", "POINTVIEW_SOURCE_4", "Text_PointToday_4"),
             ("Line_Weekly", "Text_WeeklyPoint", "POINTVIEW_WEEKLY", "Text_PointWeekly"),
             ("Line_Monthly", "Text_MonthlyPoint", "POINTVIEW_MONTHLY", "Text_PointMonthly")]
    scores = o("Scores", top(7 * 38, 0, 0, 0), [], [score_line(sc, n, i * 38, ln, k, vn)
                                                     for i, (n, ln, k, vn) in enumerate(lines)])
    shop = o("Shop", stretch(0, 0, 0, 7 * 38 + 8), [img(None, "#00000030", ray=False)], [
        key_label("Text_StoreTitle", top(36, 4, 14, 14), "POINTVIEW_STORE", 22, 3, CREAM),
        o("Usable", top(40, 40, 10, 10), [img(None, "#FFFFFF14", ray=False)], [
            key_label("Text_UsablePoint", rect((0, 0), (0.55, 1), omin=(10, 0), omax=(0, 0)), "POINTVIEW_USABLE", 15, 3,
                      SUB),
            o("Image_Point", at(0.55, 0.5, 20, 0, 32, 32), [img(OWN + "point", ray=False)]),
            txt_label("Text_Point", rect((0.55, 0), (1, 1), omin=(42, 0), omax=(-10, 0)), "0", 24, 5, GOLD)]),
        o("Kinds", top(28, 84, 14, 14), [], [
            key_label("Text_Dedudavudo", rect((0, 0), (0.5, 1), omin=(0, 0), omax=(0, 0)), "POINTVIEW_GEM", 15, 3, SUB),
            key_label("Text_PigNose", rect((0.5, 0), (1, 1), omin=(0, 0), omax=(0, 0)), "POINTVIEW_PIGNOSE", 15, 5,
                      SUB)]),
        o("List", stretch(8, 8, 8, 116), [{"type": "LayoutGroup", "fields": {
            "m_fSpacing": 8, "m_bControlChildWidth": True}}], [
            offer_row(root, "Offer_Gem_00", content + "/Offer_Gem_00", True),
            offer_row(root, "Offer_Pignose_00", content + "/Offer_Pignose_00", False)]),
    ])
    f = {"m_Text_PointToday": ref(sc + "/Line_Today/Text_PointToday", "Text"),
         "m_Text_PointWeekly": ref(sc + "/Line_Weekly/Text_PointWeekly", "Text"),
         "m_Text_PointMonthly": ref(sc + "/Line_Monthly/Text_PointMonthly", "Text"),
         "m_Text_Point": ref(p + "/Shop/Usable/Text_Point", "Text"),
         "m_PointShop_Content_DedudAvudo": ref(content + "/Offer_Gem_00", "QJBattleUI_PointView_PointShop_Content"),
         "m_PointShop_Content_Pignose": ref(content + "/Offer_Pignose_00", "QJBattleUI_PointView_PointShop_Content"),
         "m_GO_EventMark": ref(sc + "/Line_Today/EventMark")}
    for i, n in enumerate(["Line_Raiders", "Line_Parallel", "Line_Pig", "Line_Attendance"]):
        f["m_Text_PointToday_%d" % (i + 1)] = ref(sc + "/" + n + "/Text_PointToday_%d" % (i + 1), "Text")
    scores["children"][0]["children"].append(o("EventMark", at(0.6, 0.5, -16, 0, 26, 26), [img(OWN + "event", ray=False)],
                                                active=False))
    labels = {ln: ref(sc + "/" + n + "/" + ln, "Text") for n, ln, _, _ in lines}
    labels.update({"Text_StoreTitle": ref(p + "/Shop/Text_StoreTitle", "Text"),
                   "Text_UsablePoint": ref(p + "/Shop/Usable/Text_UsablePoint", "Text"),
                   "Text_Dedudavudo": ref(p + "/Shop/Kinds/Text_Dedudavudo", "Text"),
                   "Text_PigNose": ref(p + "/Shop/Kinds/Text_PigNose", "Text")})
    return o("PointShop", stretch(), [{"type": "QJBattleUI_PointView_PointShop", "fields": f}], [scores, shop]), labels


def pager(root, p):
    """The page buttons, the page range, the refresh button and the time of the page's data."""
    return [
        o("Button_First", at(0, 0, 56, 40, 84, 56), [img(MENU + "frames/button_blue", WHITE, True), button(p)], [
            key_label("Text_RankFirst", stretch(2, 2, 2, 2), "POINTVIEW_RANK_FIRST", 17, 4, WHITE)]),
        o("Button_PrevPage", at(0.5, 0, -150, 40, 60, 56), [img(MENU + "frames/arrow_left"), button(p)]),
        txt_label("Text_Page", at(0.5, 0, 0, 40, 220, 40), "", 22, 4, CREAM),
        o("Button_NextPage", at(0.5, 0, 150, 40, 60, 56), [img(MENU + "frames/arrow_right"), button(p)]),
        o("Button_Refresh", at(1, 0, -56, 40, 84, 56), [img(MENU + "frames/button_orange", WHITE, True), button(p)], [
            key_label("Text_Refresh", stretch(2, 2, 2, 2), "POINTVIEW_RANK_REFRESH", 17, 4, WHITE)]),
        txt_label("Text_Time", rect((0, 0), (1, 0), (0.5, 0), omin=(10, 70), omax=(-10, 96)), "", 15, 5, SUB),
    ]


def pager_fields(p):
    return {"m_Button_PrevPage": ref(p + "/Button_PrevPage", "ZBButton"),
            "m_Button_NextPage": ref(p + "/Button_NextPage", "ZBButton"),
            "m_Text_Page": ref(p + "/Text_Page", "Text"),
            "m_Button_First": ref(p + "/Button_First", "ZBButton"),
            "m_Button_Refresh": ref(p + "/Button_Refresh", "ZBButton"),
            "m_Text_Time": ref(p + "/Text_Time", "Text"),
            "m_Text_RankFirst": ref(p + "/Button_First/Text_RankFirst", "Text"),
            "m_Text_Refresh": ref(p + "/Button_Refresh/Text_Refresh", "Text")}


def invader_row(path):
    f = {"m_GO_MyRank": ref(path + "/MyRank"), "m_Text_Rank": ref(path + "/Text_Rank", "Text"),
         "m_Text_Grade": ref(path + "/Text_Grade", "Text"), "m_Text_Nickname": ref(path + "/Text_Nickname", "Text"),
         "m_Text_Score": ref(path + "/Text_Score", "Text"),
         "m_Text_RewardTitle": ref(path + "/Text_RewardTitle", "Text"),
         "m_Image_Emblem": ref(path + "/Image_Emblem", "Image"), "m_Text_Reward": ref(path + "/Text_Reward", "Text"),
         "m_Text_Reward2": ref(path + "/Text_Reward2", "Text")}
    return o("Invader_01", rect(size=(0, 50)), [img(None, "#FFFFFF14", ray=False),
                                                {"type": "QJBattleUI_PointView_Invaders_Content", "fields": f}], [
        o("MyRank", stretch(), [img(None, "#FFD84A40", ray=False)], active=False),
        txt_label("Text_Rank", rect((0, 0), (0, 1), (0, 0.5), omin=(6, 0), omax=(70, 0)), "", 19, 4, GOLD),
        o("Image_Emblem", at(0, 0.5, 94, 0, 38, 38), [img(OWN + "emblem_0", ray=False)]),
        txt_label("Text_Grade", rect((0, 0.5), (0, 1), (0, 0.5), omin=(118, 0), omax=(232, 0)), "", 14, 3, SUB),
        txt_label("Text_Nickname", rect((0, 0), (0, 0.5), (0, 0.5), omin=(118, 0), omax=(300, 0)), "", 17, 3, CREAM),
        txt_label("Text_Score", rect((0, 0), (0, 1), (0, 0.5), omin=(300, 0), omax=(440, 0)), "", 16, 4, WHITE),
        key_label("Text_RewardTitle", rect((0, 0.5), (1, 1), (0, 0.5), omin=(444, 0), omax=(-6, 0)), "POINTVIEW_REWARD",
                  13, 4, SUB),
        txt_label("Text_Reward", rect((0, 0), (1, 0.5), (0, 0.5), omin=(444, 0), omax=(-70, 0)), "", 15, 5, CREAM),
        o("Image_Gem", at(1, 0.25, -58, 0, 20, 20), [img(MENU + "icons/gem", ray=False)]),
        txt_label("Text_Reward2", rect((1, 0), (1, 0.5), (0, 0.5), omin=(-46, 0), omax=(-4, 0)), "", 15, 3, CREAM),
    ])


def invaders_tab(root, win):
    p = win + "/Contents/Invaders"
    me = p + "/Me"
    rows = p + "/Rows"
    me_panel = o("Me", top(150, 0, 0, 0), [img(MENU + "frames/panel_light", "#FFFFFF30", True, ray=False)], [
        key_label("Text_Me", top(26, 6, 14, 14), "POINTVIEW_ME", 16, 3, SUB),
        o("Image_MyEmblem", at(0, 1, 56, -76, 76, 76), [img(OWN + "emblem_%d" % (GRADES - 1), ray=False)]),
        txt_label("Text_MyRank", rect((0, 1), (0, 1), (0, 1), omin=(104, -66), omax=(220, -32)), "?", 26, 3, GOLD),
        txt_label("Text_MyGrade", rect((0, 1), (0, 1), (0, 1), omin=(104, -98), omax=(220, -68)), "", 17, 3, CREAM),
        txt_label("Text_MyNickname", rect((0, 1), (1, 1), (0, 1), omin=(224, -62), omax=(-14, -32)), "", 20, 3, CREAM),
        txt_label("Text_MyScore", rect((0, 1), (1, 1), (0, 1), omin=(224, -92), omax=(-14, -64)), "", 17, 3, WHITE),
        key_label("Text_LastWeek", rect((0, 1), (0, 1), (0, 1), omin=(224, -122), omax=(330, -94)), "POINTVIEW_LASTWEEK",
                  15, 3, SUB),
        txt_label("Text_MyScore_LastWeek", rect((0, 1), (1, 1), (0, 1), omin=(330, -122), omax=(-14, -94)), "", 15, 3,
                  SUB),
        key_label("Text_RewardTitle", rect((0, 0), (0, 0), (0, 0), omin=(14, 4), omax=(100, 28)), "POINTVIEW_REWARD", 14,
                  3, SUB),
        txt_label("Text_MyReward", rect((0, 0), (0, 0), (0, 0), omin=(100, 4), omax=(180, 28)), "0", 16, 3, CREAM),
        o("Image_Gem", at(0, 0, 196, 16, 22, 22), [img(MENU + "icons/gem", ray=False)]),
        txt_label("Text_MyReward2", rect((0, 0), (0, 0), (0, 0), omin=(212, 4), omax=(300, 28)), "0", 16, 3, CREAM),
        o("Button_Reward", at(1, 0, -92, 36, 160, 56), [img(MENU + "frames/button_pink", WHITE, True), button(p)], [
            key_label("Text_LastReward", stretch(4, 4, 4, 4), "POINTVIEW_GET_REWARD", 17, 4, WHITE)], active=False),
    ])
    row_list = o("Rows", stretch(0, 104, 0, 158), [{"type": "LayoutGroup", "fields": {
        "m_fSpacing": 4, "m_bControlChildWidth": True}}], [invader_row(rows + "/Invader_01")])
    f = pager_fields(p)
    f.update({"m_InvaderContent": ref(rows + "/Invader_01", "QJBattleUI_PointView_Invaders_Content"),
              "m_Image_MyEmblem": ref(me + "/Image_MyEmblem", "Image"),
              "m_Text_MyRank": ref(me + "/Text_MyRank", "Text"), "m_Text_MyGrade": ref(me + "/Text_MyGrade", "Text"),
              "m_Text_MyNickname": ref(me + "/Text_MyNickname", "Text"),
              "m_Text_MyScore": ref(me + "/Text_MyScore", "Text"),
              "m_Text_MyScore_LastWeek": ref(me + "/Text_MyScore_LastWeek", "Text"),
              "m_Text_MyReward": ref(me + "/Text_MyReward", "Text"),
              "m_Text_MyReward2": ref(me + "/Text_MyReward2", "Text"),
              "m_GO_ButtonReward": ref(me + "/Button_Reward"),
              "m_Spr_Emblems": [{"asset": OWN + "emblem_%d" % i} for i in range(GRADES)],
              "m_Text_LastWeek": ref(me + "/Text_LastWeek", "Text"), "m_Text_Me": ref(me + "/Text_Me", "Text"),
              "m_Text_RewardTitle": ref(me + "/Text_RewardTitle", "Text"),
              "m_Text_LastReward": ref(me + "/Button_Reward/Text_LastReward", "Text")})
    return o("Invaders", stretch(), [{"type": "QJBattleUI_PointView_Invaders", "fields": f}],
             [me_panel, row_list] + pager(root, p), active=False)


def ranking_row(path):
    f = {"m_GO_MyRank": ref(path + "/MyRank"), "m_Text_Rank": ref(path + "/Text_Rank", "Text"),
         "m_Text_Nickname": ref(path + "/Text_Nickname", "Text"), "m_Text_Score": ref(path + "/Text_Score", "Text"),
         "m_Image_Medal": ref(path + "/Image_Medal", "Image")}
    return o("Ranking_01", rect(size=(0, 56)), [img(None, "#FFFFFF14", ray=False),
                                                {"type": "QJBattleUI_PointView_Ranking_Content", "fields": f}], [
        o("MyRank", stretch(), [img(None, "#FFD84A40", ray=False)], active=False),
        o("Image_Medal", at(0, 0.5, 34, 0, 44, 44), [img(OWN + "medal_1", ray=False)], active=False),
        txt_label("Text_Rank", rect((0, 0), (0, 1), (0, 0.5), omin=(62, 0), omax=(150, 0)), "", 21, 4, GOLD),
        txt_label("Text_Nickname", rect((0, 0), (1, 1), (0, 0.5), omin=(160, 0), omax=(-170, 0)), "", 20, 3, CREAM),
        txt_label("Text_Score", rect((1, 0), (1, 1), (1, 0.5), omin=(-170, 0), omax=(-14, 0)), "", 20, 5, WHITE),
    ])


def ranking_tab(root, win):
    p = win + "/Contents/Ranking"
    rows = p + "/Rows"
    row_list = o("Rows", stretch(0, 104, 0, 56), [{"type": "LayoutGroup", "fields": {
        "m_fSpacing": 4, "m_bControlChildWidth": True}}], [ranking_row(rows + "/Ranking_01")])
    f = pager_fields(p)
    f.update({"m_RankingContent": ref(rows + "/Ranking_01", "QJBattleUI_PointView_Ranking_Content"),
              "m_Text_MyRank": ref(p + "/Me/Text_MyRank", "Text"),
              "m_Sprite_Medals": [{"asset": OWN + "medal_%d" % (i + 1)} for i in range(3)]})
    return o("Ranking", stretch(), [{"type": "QJBattleUI_PointView_Ranking", "fields": f}], [
        o("Me", top(48, 0, 0, 0), [img(MENU + "frames/panel_light", "#FFFFFF30", True, ray=False)], [
            txt_label("Text_MyRank", stretch(14, 0, 14, 0), "", 22, 3, GOLD)]),
        row_list] + pager(root, p), active=False)


def point_view():
    root = "UI_PointView"
    win = root + "/Window"
    shop, labels = point_shop(root, win)
    contents = o("Contents", stretch(24, 24, 24, 208), [], [shop, invaders_tab(root, win), ranking_tab(root, win)])
    balloon = o("BalloonInfo", stretch(), [img(None, "#00000080")], [
        o("Balloon", at(0.5, 0.5, 0, 60, 560, 420), [img(MENU + "frames/balloon", WHITE, True)], [
            txt_label("Text_Balloon", stretch(26, 30, 26, 26), "", 16, 0, INK),
            o("Button_BalloonClose", at(1, 1, -30, -30, 52, 52), [img(MENU + "frames/close"), button(root)])])],
        active=False)
    window = o("Window", at(0.5, 0.5, 0, -10, 680, 1080), [img(MENU + "frames/panel_dark", WHITE, True)], [
        key_label("Text_Title", top(64, 14, 24, 84), "POINTVIEW_TITLE", 32, 4, CREAM),
        o("Button_Help", at(0, 1, 48, -46, 52, 52), [img(MENU + "frames/info"), button(root)]),
        o("Button_Close", at(1, 1, -42, -46, 60, 60), [img(MENU + "frames/close"), button(root)]),
        tab_button(root, win, "Button_Tab_Point", -214, "Text_DTPMenu", "POINTVIEW_TAB_POINT"),
        tab_button(root, win, "Button_Tab_Invader", 0, "Text_InvadersMenu", "POINTVIEW_TAB_INVADER"),
        tab_button(root, win, "Button_Tab_Ranking", 214, "Text_RankingMenu", "POINTVIEW_TAB_RANKING"),
        tab_desc("TabDesc_Point", "Text_DTPDesc", "POINTVIEW_DESC_POINT"),
        tab_desc("TabDesc_Invader", "Text_InvadersDesc", "POINTVIEW_DESC_INVADER"),
        tab_desc("TabDesc_Ranking", "Text_RankingDesc", "POINTVIEW_DESC_RANKING"),
        contents, balloon])
    window["children"][0]["components"].append(C.key())  # no field holds the title: it looks its text up itself
    f = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"),
         "m_Button_Tab_Point": ref(win + "/Button_Tab_Point", "ZBButton"),
         "m_Button_Tab_InvaderRanking": ref(win + "/Button_Tab_Invader", "ZBButton"),
         "m_Button_Tab_BestRecordRanking": ref(win + "/Button_Tab_Ranking", "ZBButton"),
         "m_GO_TabDesc_Point": ref(win + "/TabDesc_Point"),
         "m_GO_TabDesc_InvaderRanking": ref(win + "/TabDesc_Invader"),
         "m_GO_TabDesc_BestRecordRanking": ref(win + "/TabDesc_Ranking"),
         "m_Contents_PointShop": ref(win + "/Contents/PointShop", "QJBattleUI_PointView_PointShop"),
         "m_Contents_Invaders": ref(win + "/Contents/Invaders", "QJBattleUI_PointView_Invaders"),
         "m_Contents_Ranking": ref(win + "/Contents/Ranking", "QJBattleUI_PointView_Ranking"),
         "m_GO_BalloonInfo": ref(win + "/BalloonInfo"),
         "m_Button_BalloonClose": ref(win + "/BalloonInfo/Balloon/Button_BalloonClose", "ZBButton"),
         "m_Text_DTPMenu": ref(win + "/Button_Tab_Point/Text_DTPMenu", "Text"),
         "m_Text_DTPDesc": ref(win + "/TabDesc_Point/Text_DTPDesc", "Text"),
         "m_Text_InvadersMenu": ref(win + "/Button_Tab_Invader/Text_InvadersMenu", "Text"),
         "m_Text_InvadersDesc": ref(win + "/TabDesc_Invader/Text_InvadersDesc", "Text"),
         "m_Text_RankingMenu": ref(win + "/Button_Tab_Ranking/Text_RankingMenu", "Text"),
         "m_Text_RankingDesc": ref(win + "/TabDesc_Ranking/Text_RankingDesc", "Text"),
         "m_Text_Balloon": ref(win + "/BalloonInfo/Balloon/Text_Balloon", "Text")}
    for name, r in labels.items():
        f["m_" + name] = r
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_PointView", "fields": f}], [window],
             active=False)


# ---- files --------------------------------------------------------------------------------------
def test_scene():
    """The shared panels holder with the panel and the window alone, over a plain background."""
    holder = {"type": "QJBattleParallelCommonUI", "fields": {
        "m_PointViewUI": ref("Canvas/UI_PointView", "QJBattleUI_PointView"),
        "m_RireruravTravelPoint": ref("Canvas/UI_TravelPoint", "QJRireruravTravelPoint"),
        "m_NotifyUI": ref("Canvas/UI_Notify", "QJBattleNotifyUI")}}
    return {"name": "Points", "objects": [
        o("Canvas", None, [{"type": "Canvas", "fields": {"m_vReferenceResolution": [720, 1280],
                                                          "m_fMatchWidthOrHeight": 0.5}}, holder],
          [o("Background", stretch(), [img(None, "#2A2440FF", ray=False)]),
           {"include": "prefab/ui/dolls/TravelPoint"}, {"include": "prefab/ui/menu/Notify"},
           {"include": "prefab/ui/dolls/PointView"}])]}


def main():
    draw_pictures()
    write("prefab/ui/dolls/TravelPoint.prefab.json", travel_point_panel())
    write("prefab/ui/dolls/PointView.prefab.json", point_view())
    write("ui_dolls_test/Points.scene.json", test_scene())


if __name__ == "__main__":
    main()
