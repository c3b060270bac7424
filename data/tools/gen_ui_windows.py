#!/usr/bin/python3
"""Writes the reward, shop and record windows: their pictures (data/ui/windows/), their templates
(data/prefab/ui/windows/*.prefab.json) and the scene that holds them alone for the tests
(data/ui_windows_test/Windows.scene.json). Laid out at the 720 x 1280 reference like the menus,
whose frames and icons (data/ui/menu/) they share. Deterministic.
Run: /usr/bin/python3 data/tools/gen_ui_windows.py
"""
import os
import sys

from PIL import Image, ImageDraw

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import common as C  # noqa: E402
import ui_store  # noqa: E402
from common import P, at, button, label, rect, ref, rgba, stretch, top, write  # noqa: E402
from common import node as o  # noqa: E402

MENU = "ui/menu/"
OWN = "ui/windows/"
WHITE, INK, CREAM, SUB = C.WHITE, C.INK, C.CREAM, C.SUB
S = C.S


# ---- pictures ---------------------------------------------------------------------------------
def save(img, name, w, h):
    sub, base = name.rsplit("/", 1)
    C.save(img, sub, base, w, h, folder="ui/windows")


def draw_stamp():
    """The attendance stamp: a red seal ring with a pig's snout and a tick."""
    n = 80 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    red = rgba(P.GEM_RED, 235)
    d.ellipse([4 * S, 4 * S, n - 4 * S, n - 4 * S], outline=red, width=6 * S)
    d.ellipse([13 * S, 13 * S, n - 13 * S, n - 13 * S], outline=rgba(P.GEM_RED, 160), width=2 * S)
    # The snout, then the tick across it.
    d.ellipse([24 * S, 30 * S, 56 * S, 54 * S], fill=rgba(P.PIG_PINK, 230), outline=red, width=3 * S)
    d.ellipse([32 * S, 38 * S, 37 * S, 46 * S], fill=red)
    d.ellipse([43 * S, 38 * S, 48 * S, 46 * S], fill=red)
    d.line([(18 * S, 40 * S), (34 * S, 58 * S), (64 * S, 20 * S)], fill=red, width=7 * S, joint="curve")
    save(img, "attendance/stamp", 80, 80)


def draw_day_box():
    """A day's card: cream paper with a ribbon band at the top (sliced)."""
    n = 48 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([1 * S, 1 * S, n - 1 * S, n - 1 * S], radius=9 * S, fill=rgba(P.PANEL_LIGHT),
                        outline=rgba(P.darker(P.PANEL_LIGHT, 0.6)), width=2 * S)
    d.rounded_rectangle([3 * S, 3 * S, n - 3 * S, 15 * S], radius=7 * S, fill=rgba(P.PURPLE_LIGHT))
    save(img, "attendance/day", 48, 48)


def draw_envelope():
    """The mailbox's message icon: a cream envelope with a pink seal."""
    n = 48 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    edge = rgba(P.darker(P.PANEL_LIGHT, 0.55))
    d.rounded_rectangle([3 * S, 10 * S, 45 * S, 40 * S], radius=4 * S, fill=rgba(P.PANEL_LIGHT), outline=edge,
                        width=2 * S)
    d.line([(4 * S, 12 * S), (24 * S, 28 * S), (44 * S, 12 * S)], fill=edge, width=2 * S)
    d.ellipse([19 * S, 22 * S, 29 * S, 32 * S], fill=rgba(P.PIG_PINK), outline=rgba(P.darker(P.PIG_PINK)), width=S)
    save(img, "mail/message", 48, 48)


def draw_drink():
    """Buff time: a drink bottle with a lightning mark."""
    n = 48 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([19 * S, 3 * S, 29 * S, 12 * S], radius=2 * S, fill=rgba(P.darker(P.GOLD)))
    d.rounded_rectangle([12 * S, 10 * S, 36 * S, 45 * S], radius=8 * S, fill=rgba(P.GREEN_LIGHT),
                        outline=rgba(P.GREEN_DARK), width=2 * S)
    d.polygon([(26 * S, 15 * S), (17 * S, 30 * S), (24 * S, 30 * S), (21 * S, 41 * S), (31 * S, 25 * S),
               (24 * S, 25 * S)], fill=rgba(P.GOLD))
    save(img, "mail/buff", 48, 48)


def draw_claim_button():
    """The mail's claim button: white, so the colour of the mail's kind tints it (sliced)."""
    n = 48 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.rounded_rectangle([1 * S, 3 * S, n - 1 * S, n - 1 * S], radius=10 * S, fill=(150, 150, 150, 255))
    d.rounded_rectangle([1 * S, 1 * S, n - 1 * S, n - 4 * S], radius=10 * S, fill=(255, 255, 255, 255))
    d.rounded_rectangle([5 * S, 5 * S, n - 5 * S, 20 * S], radius=7 * S, fill=(255, 255, 255, 255),
                        outline=(235, 235, 235, 255), width=S)
    save(img, "mail/button", 48, 48)


# The trophy window's icons: a medal plate of the kind's colour with its glyph.
TROPHY_ICONS = [("icon_ach_gold", P.GOLD, C.glyph_coin), ("icon_ach_grow", P.GREEN_LIGHT, C.glyph_arrow_up),
                ("icon_ach_hire", P.ORB_BLUE, C.glyph_shield), ("icon_ach_solo", P.PURPLE_LIGHT, C.glyph_fist),
                ("icon_ach_team", P.PIG_PINK, C.glyph_crown), ("icon_ach_kill", P.GEM_RED, C.glyph_sword),
                ("icon_ach_building", P.PANEL_LIGHT, C.glyph_house), ("icon_ach_costume", P.PURPLE_LIGHT, C.glyph_star),
                ("icon_ach_pig", P.PIG_PINK, C.glyph_pig), ("icon_ach_stage", P.ORB_BLUE, C.glyph_target)]
DAILY_ICONS = [(1, P.GOLD, C.glyph_star), (2, P.ORB_BLUE, C.glyph_hourglass), (3, P.PIG_PINK, C.glyph_pignose),
               (4, P.GREEN_LIGHT, C.glyph_trophy)]


def draw_medal(name, colour, glyph, ring):
    n = 80 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    d.ellipse([2 * S, 2 * S, n - 2 * S, n - 2 * S], fill=rgba(P.darker(ring, 0.55)))
    d.ellipse([6 * S, 6 * S, n - 6 * S, n - 6 * S], fill=rgba(ring))
    d.ellipse([11 * S, 11 * S, n - 11 * S, n - 11 * S], fill=rgba(P.darker(colour, 0.8)))
    d.ellipse([13 * S, 13 * S, n - 13 * S, n - 13 * S], fill=rgba(P.lighter(colour, 0.35)))
    g = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    glyph(ImageDraw.Draw(g), 80)  # glyphs take the logical size
    g = g.resize((n * 5 // 8, n * 5 // 8), Image.LANCZOS)
    img.alpha_composite(g, (n * 3 // 16, n * 3 // 16))
    save(img, name, 80, 80)


def draw_trophy_icons():
    for name, colour, glyph in TROPHY_ICONS:
        draw_medal("trophy/" + name, colour, glyph, P.GOLD)
    for i, colour, glyph in DAILY_ICONS:
        draw_medal("trophy/icons_daily_%d" % i, colour, glyph, P.PANEL_LIGHT)


def draw_complete_stamp():
    """The claimed stamp: a green seal ring with a tick."""
    n = 96 * S
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    green = rgba(P.GREEN_DARK, 235)
    d.ellipse([4 * S, 4 * S, n - 4 * S, n - 4 * S], fill=rgba(P.PANEL_LIGHT, 200), outline=green, width=6 * S)
    d.line([(24 * S, 50 * S), (42 * S, 68 * S), (74 * S, 28 * S)], fill=green, width=10 * S, joint="curve")
    save(img, "trophy/complete", 96, 96)


def draw_pictures():
    draw_trophy_icons()
    draw_complete_stamp()
    draw_stamp()
    draw_day_box()
    draw_envelope()
    draw_drink()
    draw_claim_button()
    ui_store.draw_pictures()
    ui_store.draw_pigshop_pictures()


# ---- template pieces ----------------------------------------------------------------------------
# The windows use the menus' pictures and their own, by their full paths.
img = C.img_at


def window_frame(root, w, h, title_key, children, y=0):
    """A centred dark window over a dimmed screen, with its title and close button."""
    win = root + "/Window"
    return o("Window", at(0.5, 0.5, 0, y, w, h), [img(MENU + "frames/panel_dark", WHITE, True)], [
        label("Text_Title", top(64, 14, 24, 84), title_key, 32, 4, CREAM),
        o("Button_Close", at(1, 1, -42, -46, 60, 60), [img(MENU + "frames/close"), button(root)]),
    ] + children), win


# ---- attendance ---------------------------------------------------------------------------------
ATTENDANCE_DAYS = 28  # one box per row of the attendance table
COLS = 7


def attendance_window():
    root = "UI_AttendanceCheck"
    bw, bh, gap = 84, 118, 6
    grid_w = COLS * bw + (COLS - 1) * gap
    rows = (ATTENDANCE_DAYS + COLS - 1) // COLS
    boxes, refs = [], []
    for i in range(ATTENDANCE_DAYS):
        name = "Box_%02d" % (i + 1)
        p = root + "/Window/Grid/" + name
        x = -grid_w / 2 + bw / 2 + (i % COLS) * (bw + gap)
        y = -bh / 2 - (i // COLS) * (bh + gap)
        boxes.append(o(name, at(0.5, 1, x, y, bw, bh), [
            img(OWN + "attendance/day", WHITE, True, ray=False),
            {"type": "QJBattleUI_AttendanceCheck_Box", "fields": {
                "m_Image_RewardType": ref(p + "/Image_RewardType", "Image"),
                "m_Text_GemNum": ref(p + "/Text_GemNum", "Text"),
                "m_Text_Day": ref(p + "/Text_Day", "Text"),
                "m_Image_Checked": ref(p + "/Image_Checked", "Image")}}], [
            label("Text_Day", top(24, 2, 2, 2), "", 16, 4, WHITE),
            o("Image_RewardType", at(0.5, 0.5, 0, 2, 48, 48), [img(MENU + "icons/gem", ray=False)]),
            label("Text_GemNum", rect((0, 0), (1, 0), (0.5, 0), omin=(2, 4), omax=(-2, 32)), "", 19, 4, INK),
            o("Image_Checked", at(0.5, 0.5, 0, -4, 74, 74), [img(OWN + "attendance/stamp", "#FFFFFF00", ray=False)]),
        ]))
        refs.append(ref(p, "QJBattleUI_AttendanceCheck_Box"))
    grid_h = rows * bh + (rows - 1) * gap
    height = 92 + grid_h + 96
    window, win = window_frame(root, grid_w + 48, height, "MENU_ETC_Attendance", [
        o("Grid", top(grid_h, 86, 24, 24), [], boxes),
        label("Text_Tomorrow", rect((0, 0), (1, 0), (0.5, 0), omin=(24, 26), omax=(-24, 74)), "", 24, 4, SUB),
    ])
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"),
              "m_Text_Title": ref(win + "/Text_Title", "Text"),
              "m_ArrayRewardSprite": [{"asset": MENU + "icons/gem"}, {"asset": MENU + "icons/pignose"}],
              "m_ArrayAttendanceBox": refs,
              "m_TextTomorrow": ref(win + "/Text_Tomorrow", "Text")}
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_AttendanceCheck", "fields": fields}],
             [window])


# ---- mailbox ------------------------------------------------------------------------------------
def scroll(content_path, children):
    return o("Scroll_List", stretch(20, 24, 20, 128), [img(None, "#00000030"), {"type": "ScrollView", "fields": {
        "m_Content": {"ref": content_path}}}], [
        o("Content", rect((0, 1), (1, 1), (0.5, 1), (0, 0), (0, 0)), [{"type": "LayoutGroup", "fields": {
            "m_fSpacing": 8, "m_fPaddingTop": 8, "m_fPaddingBottom": 8, "m_fPaddingLeft": 6, "m_fPaddingRight": 6,
            "m_bControlChildWidth": True, "m_bFitContent": True}}], children)])


def mail_row(root, name, path, double):
    """One mail: its item icons and amounts on the left, the text, and the claim button with the
    time left below it. The whole row is the claim button."""
    items = [o("Image_Icon", at(0, 0.5, 50, 12, 56, 56), [img(MENU + "icons/gem", ray=False)]),
             label("Text_ItemAmount", rect((0, 0), (0, 0), (0.5, 0), omin=(6, 6), omax=(96, 34)), "", 18, 4, INK)]
    left = 100
    if double:
        items += [o("Image_Icon2", at(0, 0.5, 146, 12, 56, 56), [img(MENU + "icons/pignose", ray=False)]),
                  label("Text_ItemAmount2", rect((0, 0), (0, 0), (0.5, 0), omin=(102, 6), omax=(192, 34)), "", 18,
                        4, INK)]
        left = 196
    fields = {"m_Text_Mail": ref(path + "/Text_Mail", "Text"),
              "m_Image_Icon": ref(path + "/Image_Icon", "Image"),
              "m_Text_ItemAmount": ref(path + "/Text_ItemAmount", "Text"),
              "m_Text_RemainTime": ref(path + "/Text_RemainTime", "Text"),
              "m_Image_GetMailButton": ref(path + "/Button_Get", "Image"),
              "m_Text_GetMailButton": ref(path + "/Button_Get/Text_Get", "Text")}
    if double:
        fields["m_Image_Icon2"] = ref(path + "/Image_Icon2", "Image")
        fields["m_Text_ItemAmount2"] = ref(path + "/Text_ItemAmount2", "Text")
    return o(name, rect(size=(0, 128)), [img(OWN + "attendance/day", WHITE, True), button(path),
                                        {"type": "QJBattleUI_MailBoxContent", "fields": fields}], items + [
        label("Text_Mail", rect((0, 0), (1, 1), omin=(left + 8, 8), omax=(-178, -22)), "", 21, 3, INK),
        o("Button_Get", rect((1, 0), (1, 0), (1, 0), omin=(-168, 31), omax=(-10, 95)),
          [img(OWN + "mail/button", WHITE, True, ray=False)],
          [label("Text_Get", stretch(4, 6, 4, 4), "", 22, 4, WHITE)]),
        label("Text_RemainTime", rect((1, 0), (1, 0), (1, 0), omin=(-176, 2), omax=(-2, 30)), "", 16, 4,
              "#7A3050FF"),
    ], active=False)


def mailbox_window():
    root = "UI_MailBox"
    content = root + "/Window/Scroll_List/Content"
    window, win = window_frame(root, 660, 1000, "MENU_ETC_MailBox", [
        label("Text_Bamtori", top(36, 78, 28, 28), "MAIL_BAMTORI", 19, 4, SUB),
        scroll(content, [mail_row(root, "Mail_00", content + "/Mail_00", False),
                         mail_row(root, "MailDouble_00", content + "/MailDouble_00", True)]),
    ], y=-20)
    icons = [OWN + "mail/message", MENU + "icons/gem", OWN + "mail/buff", MENU + "icons/pigtail",
             MENU + "icons/pignose"]
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"),
              "m_Text_Title": ref(win + "/Text_Title", "Text"),
              "m_Text_Bamtori": ref(win + "/Text_Bamtori", "Text"),
              "m_sprite_Icons": [{"asset": i} for i in icons],
              "m_MailBoxContent": ref(content + "/Mail_00", "QJBattleUI_MailBoxContent"),
              "m_MailBoxContent_Double": ref(content + "/MailDouble_00", "QJBattleUI_MailBoxContent")}
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_MailBox", "fields": fields}], [window])


# ---- coupon -------------------------------------------------------------------------------------
def coupon_window():
    root = "UI_Coupon"
    win = root + "/Window"
    window, _ = window_frame(root, 620, 440, "MENU_ETC_Coupon", [
        label("Text_CouponMsg", top(40, 88, 30, 30), "COUPON_MSG", 22, 4, SUB),
        o("Input", at(0.5, 1, 0, -190, 540, 80), [img(OWN + "attendance/day", WHITE, True), {"type": "InputField", "fields": {
            "m_TextComponent": ref(win + "/Input/Text", "Text"), "m_Placeholder": ref(win + "/Input/Placeholder"),
            "m_nCharacterLimit": 32}}], [
            label("Text", stretch(20, 6, 20, 16), "", 32, 3, INK),
            label("Placeholder", stretch(20, 6, 20, 16), "XXXX-XXXX", 32, 3, "#8C8C8CFF")]),
        o("Button_Cancel", at(0.5, 0, -140, 70, 240, 84), [img(MENU + "frames/button_pink", WHITE, True), button(root)],
          [label("Text_Cancel", stretch(4, 6, 4, 4), "Cancel", 26, 4, WHITE)]),
        o("Button_Ok", at(0.5, 0, 140, 70, 240, 84), [img(MENU + "frames/button_green", WHITE, True), button(root)],
          [label("Text_Ok", stretch(4, 6, 4, 4), "Ok", 26, 4, WHITE)]),
    ], y=120)
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"),
              "m_InputField": ref(win + "/Input", "InputField"),
              "m_Text_CouponTitle": ref(win + "/Text_Title", "Text"),
              "m_Text_CouponMsg": ref(win + "/Text_CouponMsg", "Text"),
              "m_Text_Ok": ref(win + "/Button_Ok/Text_Ok", "Text"),
              "m_Text_Cancel": ref(win + "/Button_Cancel/Text_Cancel", "Text"),
              "m_Button_Ok": ref(win + "/Button_Ok", "ZBButton")}
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_Coupon", "fields": fields}], [window])


# ---- statistics ---------------------------------------------------------------------------------
def statistics_window():
    root = "UI_Statistics"
    content = root + "/Window/Scroll_List/Content"
    row = content + "/Row_01"
    window, win = window_frame(root, 660, 1000, "MENU_ETC_Statistics", [
        scroll(content, [o("Row_01", rect(size=(0, 56)), [
            img(None, "#F4EAD6FF", ray=False),
            {"type": "QJBattleUI_StatisticsContent", "fields": {
                "m_Text_Name": ref(row + "/Text_Name", "Text"), "m_Text_Desc": ref(row + "/Text_Desc", "Text")}}], [
            label("Text_Name", rect((0, 0), (0.55, 1), omin=(18, 4), omax=(0, -4)), "", 21, 3, INK),
            label("Text_Desc", rect((0.55, 0), (1, 1), omin=(0, 4), omax=(-18, -4)), "", 21, 5, "#5A3A8AFF")])]),
    ], y=-20)
    window["children"][2]["rect"] = stretch(20, 24, 20, 90)  # no second label: the list starts higher
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"),
              "m_Text_Title": ref(win + "/Text_Title", "Text"),
              "m_StatisticsContent": ref(row, "QJBattleUI_StatisticsContent")}
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_Statistics", "fields": fields}], [window])


# ---- trophies -----------------------------------------------------------------------------------
def trophy_row(root, name, path, comp):
    """One mission or achievement: icon, name over description, the gauge, and the claim button
    with the gem reward; the claimed stamp covers the button."""
    f = {"m_Image_Icon": ref(path + "/Image_Icon", "Image"), "m_Text_Name": ref(path + "/Text_Name", "Text"),
         "m_Text_Desc": ref(path + "/Text_Desc", "Text"), "m_Text_Progress": ref(path + "/Progress/Text_Progress", "Text"),
         "m_GO_Progress": ref(path + "/Progress"), "m_Image_Gauge": ref(path + "/Progress/Image_Gauge", "Image"),
         "m_Text_Get_Gem": ref(path + "/Button_GetGem/Text_Get_Gem", "Text"),
         "m_Button_GetGem": ref(path + "/Button_GetGem", "ZBButton"),
         "m_Image_Complete": ref(path + "/Image_Complete", "Image")}
    gauge = img(MENU + "frames/gauge_fill", WHITE, ray=False)
    gauge["fields"].update({"m_nType": 3, "m_nFillMethod": 0, "m_fFillAmount": 1.0})
    return o(name, rect(size=(0, 132)), [img(OWN + "attendance/day", WHITE, True, ray=False), {"type": comp, "fields": f}], [
        o("Image_Icon", at(0, 0.5, 60, 0, 80, 80), [img(OWN + "trophy/icon_ach_gold", ray=False)]),
        label("Text_Name", rect((0, 0.5), (0, 0.5), (0, 0.5), (112, 18), (320, 44)), "", 24, 3, INK),
        label("Text_Desc", rect((0, 0.5), (0, 0.5), (0, 1), (112, -2), (324, 32)), "", 16, 3, "#5A4A78FF"),
        o("Progress", rect((0, 0.5), (0, 0.5), (0, 0.5), (112, -46), (320, 26)), [img(MENU + "frames/gauge_bg", WHITE, True, ray=False)], [
            o("Image_Gauge", stretch(3, 3, 3, 3), [gauge]),
            label("Text_Progress", stretch(4, 0, 4, 0), "", 16, 4, WHITE)]),
        o("Button_GetGem", at(1, 0.5, -92, 0, 156, 92), [img(MENU + "frames/button_green", WHITE, True), button(path)], [
            o("Image_Gem", at(0, 0.5, 36, 2, 44, 44), [img(MENU + "icons/gem", ray=False)]),
            label("Text_Get_Gem", rect((0, 0), (1, 1), omin=(60, 6), omax=(-8, -6)), "", 26, 4, WHITE)]),
        o("Image_Complete", at(1, 0.5, -92, 0, 96, 96), [img(OWN + "trophy/complete", ray=False)], active=False),
    ])


def trophy_window():
    root = "UI_Trophy"
    win = root + "/Window"
    panes = []
    rows = {}
    for pane, row, comp in (("DailyMission", "DailyMission_01", "QJBattleUI_DailyMission_Content"),
                            ("Achievement", "Achievement_01", "QJBattleUI_Achievement_Content")):
        content = win + "/" + pane + "/Scroll_List/Content"
        desc = "Text_Desc_DailyQuest" if pane == "DailyMission" else "Text_Desc_Trophy"
        key = "TROPHY_DAILY_DESC" if pane == "DailyMission" else "TROPHY_ACHIEVEMENT_DESC"
        sc = scroll(content, [trophy_row(root, row, content + "/" + row, comp)])
        sc["rect"] = stretch(0, 0, 0, 44)
        panes.append(o(pane, stretch(20, 24, 20, 156), [], [label(desc, top(40, 0), key, 19, 4, SUB), sc],
                       active=pane == "DailyMission"))
        rows[pane] = ref(content + "/" + row, comp)

    def tab(name, x, text_name, key, bar, badge):
        p = win + "/" + name
        return o(name, at(0.5, 1, x, -124, 290, 64), [img(MENU + "frames/tab", WHITE, True),
                                                       button(root, toggle=p + "/ToggleOn")], [
            o("ToggleOn", stretch(), [img(MENU + "frames/tab_on", WHITE, True, ray=False)], active=False),
            label(text_name, stretch(6, 4, 6, 4), key, 24, 4, WHITE),
            o(bar, rect((0, 0), (1, 0), (0.5, 0), omin=(16, -8), omax=(-16, -2)), [img(None, P_BAR, ray=False)]),
            o(badge, at(1, 1, -14, -10, 34, 34), [img(MENU + "icons/badge_new", ray=False)], active=False)])

    window, _ = window_frame(root, 680, 1060, "TROPHY_TITLE", [
        tab("Button_DailyQuest", -148, "Text_DailyQuest", "TROPHY_DAILY", "MenuBar_DailyMission", "New_DailyMission"),
        tab("Button_Achievement", 148, "Text_Trophy", "MENU_ACHIEVEMENT", "MenuBar_Achievement", "New_Achievement"),
    ] + panes, y=-10)
    window["children"][0]["components"].append(C.key())  # no field holds the title: it looks its text up itself
    fields = {"m_Button_Close": ref(win + "/Button_Close", "ZBButton"),
              "m_Button_DailyMission": ref(win + "/Button_DailyQuest", "ZBButton"),
              "m_Button_Achievement": ref(win + "/Button_Achievement", "ZBButton"),
              "m_GO_MenuBar_DailyMission": ref(win + "/Button_DailyQuest/MenuBar_DailyMission"),
              "m_GO_MenuBar_Achievement": ref(win + "/Button_Achievement/MenuBar_Achievement"),
              "m_GO_DailyMission": ref(win + "/DailyMission"), "m_GO_Achievement": ref(win + "/Achievement"),
              "m_GO_New_DailyMission": ref(win + "/Button_DailyQuest/New_DailyMission"),
              "m_GO_New_Achievement": ref(win + "/Button_Achievement/New_Achievement"),
              "m_Text_DailyQuest": ref(win + "/Button_DailyQuest/Text_DailyQuest", "Text"),
              "m_Text_Desc_DailyQuest": ref(win + "/DailyMission/Text_Desc_DailyQuest", "Text"),
              "m_Text_Trophy": ref(win + "/Button_Achievement/Text_Trophy", "Text"),
              "m_Text_Desc_Trophy": ref(win + "/Achievement/Text_Desc_Trophy", "Text"),
              "m_DailyMissionContent": rows["DailyMission"], "m_AchievementContent": rows["Achievement"],
              "m_ArrayTrophySprite": [{"asset": OWN + "trophy/" + n} for n, _, _ in TROPHY_ICONS],
              "m_ArrayDailySprite": [{"asset": OWN + "trophy/icons_daily_%d" % i} for i, _, _ in DAILY_ICONS]}
    return o(root, stretch(), [img(None, "#000000A0"), {"type": "QJBattleUI_Trophy", "fields": fields}], [window])


P_BAR = "#FFD24AFF"


# ---- files --------------------------------------------------------------------------------------
# Each window: its template name and the component the host initialises.
WINDOWS = [("AttendanceCheck", "UI_AttendanceCheck", "QJBattleUI_AttendanceCheck", attendance_window),
           ("MailBox", "UI_MailBox", "QJBattleUI_MailBox", mailbox_window),
           ("Coupon", "UI_Coupon", "QJBattleUI_Coupon", coupon_window),
           ("Statistics", "UI_Statistics", "QJBattleUI_Statistics", statistics_window),
           ("Trophy", "UI_Trophy", "QJBattleUI_Trophy", trophy_window),
           # One of the shared panels: the game places it with them (ui_menu_panels.parallel_common).
           ("PigShop", "UI_PigShop", "QJBattleUI_GachaView", ui_store.pigshop_window)]


def test_scene():
    host = {"type": "QJBattleUIHost", "fields": {
        "m_aShownWindows": [],
        "m_aHiddenWindows": [ref("Canvas/" + root, comp) for _, root, comp, _ in WINDOWS]}}
    return {"name": "Windows", "objects": [
        o("Canvas", None, [{"type": "Canvas", "fields": {"m_vReferenceResolution": [720, 1280],
                                                          "m_fMatchWidthOrHeight": 0.5}}],
          [o("Background", stretch(), [img(None, "#2A2440FF", ray=False)])] +
          [{"include": "prefab/ui/windows/" + name} for name, _, _, _ in WINDOWS]),
        o("UIHost", None, [host])]}


def main():
    draw_pictures()
    for name, _, _, make in WINDOWS:
        write("prefab/ui/windows/%s.prefab.json" % name, make())
    write("ui_windows_test/Windows.scene.json", test_scene())


if __name__ == "__main__":
    main()
