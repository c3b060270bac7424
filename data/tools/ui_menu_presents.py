"""The pig presents tab's bless and glory lists and the item pop-up they share: a part of
gen_ui_menu_prefabs.py, which calls extend_presents and extend_scene.

Names the code dispatches on: every row's "Button_Profile", the glory row's level-up button and
the bless row's buy button (found by reference), the five category buttons and the show-bought
toggle (by reference), and the pop-up's "Button_Close". Row templates end in two digits ("_00"),
which the clones replace by their number.
"""
import os

import common as C

# Five categories of items, button i showing the items of category i. Labels the code switches
# to their texts (the rows' captions, the pop-up's OK) hold plain keys; the others are QJMenuTextKey.
BLESS_CATEGORIES = ["BOP_CATEGORY_1", "BOP_CATEGORY_2", "BOP_CATEGORY_3", "BOP_CATEGORY_4", "BOP_CATEGORY_5"]


def _icons(sub):
    d = os.path.join(C.DATA, "ui", "menu", sub)
    return sorted(f[:-4] for f in os.listdir(d) if f.endswith(".png")) if os.path.isdir(d) else []


def _profile(p, icon):
    """The portrait button at a row's left: the icon with the "details" caption under it."""
    return C.o("Button_Profile", C.at(0, 0.5, 50, 0, 88, 104), [C.img("frames/tab", C.WHITE, True), C.button(p)], [
        C.o("Image_Icon", C.at(0.5, 1, 0, -4, 72, 72, 0.5, 1), [C.img(icon, ray=False)]),
        C.label("Text_ProfileDetail", C.rect((0, 0), (1, 0), (0.5, 0), omin=(0, 2), omax=(0, 26)), "ForDetail", 15, 4,
                C.GOLDTXT)])


def glory_row(p):
    name = "Row_Glory_00"
    lv = p + "/Button_LevelUp"
    fields = {
        "m_Text_ProfileDetail": C.ref(p + "/Button_Profile/Text_ProfileDetail", "Text"),
        "m_Image_Icon": C.ref(p + "/Button_Profile/Image_Icon", "Image"),
        "m_Text_Name": C.ref(p + "/Text_Name", "Text"),
        "m_Text_Name_Level": C.ref(p + "/Text_Level", "Text"),
        "m_Text_Name_Desc": C.ref(p + "/Text_Desc", "Text"),
        "m_GO_ButtonCover": C.ref(p + "/ButtonCover"),
        "m_Text_Cover": C.ref(p + "/ButtonCover/Text_Cover", "Text"),
        "m_Button_LevelUp": C.ref(lv, "ZBButton"),
        "m_GO_NextStat": C.ref(p + "/NextStat"),
        "m_Text_NextStat": C.ref(p + "/NextStat/Text_NextStat", "Text"),
        "m_GO_LevelUp_Normal": C.ref(lv + "/Normal"),
        "m_GO_Normal_Pignose": C.ref(lv + "/Normal/Icon_Pignose"),
        "m_GO_Normal_DS": C.ref(lv + "/Normal/Icon_Gem"),
        "m_Text_Normal_Price": C.ref(lv + "/Normal/Text_Price", "Text"),
        "m_Text_LevelUp": C.ref(lv + "/Normal/Text_LevelUp", "Text"),
        "m_GO_LevelUp_Force": C.ref(lv + "/Force"),
        "m_GO_Force_Pignose": C.ref(lv + "/Force/Icon_Pignose"),
        "m_GO_Force_DS": C.ref(lv + "/Force/Icon_Gem"),
        "m_Text_Force_Price": C.ref(lv + "/Force/Text_Price", "Text"),
        "m_Text_Force_PriceAdd": C.ref(lv + "/Force/Text_PriceAdd", "Text"),
        "m_Text_Force_LevelUp": C.ref(lv + "/Force/Text_LevelUp", "Text")}
    price_line = lambda y: C.rect((0, 0), (1, 0), (0.5, 0), omin=(40, y), omax=(-4, y + 30))  # noqa: E731
    normal = C.o("Normal", C.stretch(), [], [
        C.label("Text_LevelUp", C.top(30, 4, 4, 4), "LevelUp", 17, 4, C.WHITE),
        C.o("Icon_Pignose", C.at(0, 0, 24, 22, 28, 28), [C.img("icons/pignose", ray=False)]),
        C.o("Icon_Gem", C.at(0, 0, 24, 22, 28, 28), [C.img("icons/gem", ray=False)], active=False),
        C.label("Text_Price", price_line(6), "", 21, 3, C.WHITE)])
    force = C.o("Force", C.stretch(), [], [
        C.label("Text_LevelUp", C.top(26, 2, 4, 4), "GLORY_FORCE", 15, 4, C.WHITE),
        C.o("Icon_Pignose", C.at(0, 0, 24, 46, 26, 26), [C.img("icons/pignose", ray=False)]),
        C.o("Icon_Gem", C.at(0, 0, 24, 46, 26, 26), [C.img("icons/gem", ray=False)], active=False),
        C.label("Text_Price", price_line(31), "", 19, 3, C.WHITE),
        C.o("Icon_GemAdd", C.at(0, 0, 24, 18, 26, 26), [C.img("icons/gem", ray=False)]),
        C.label("Text_PriceAdd", price_line(3), "", 19, 3, C.GOLDTXT)], active=False)
    children = [
        _profile(p, "glory/Glory_01"),
        C.label("Text_Name", C.rect((0, 1), (0.72, 1), (0, 1), omin=(102, -36), omax=(-74, -6)), "", 21, 3, C.CREAM),
        C.label("Text_Level", C.rect((0.72, 1), (0.72, 1), (1, 1), omin=(-74, -36), omax=(-4, -6)), "", 19, 5,
                C.GOLDTXT),
        C.label("Text_Desc", C.rect((0, 0), (0.46, 1), (0, 0), omin=(102, 8), omax=(0, -40)), "", 16, 0, C.SUB),
        C.o("NextStat", C.rect((0.46, 0), (0.72, 1), omin=(4, 8), omax=(-4, -40)), [], [
            C.label("Text_NextStat", C.stretch(), "", 15, 0, C.WHITE)]),
        C.o("Button_LevelUp", C.at(1, 0.5, -96, 0, 180, 104),
            [C.img("frames/button_pink", C.WHITE, True), C.button(p)], [normal, force]),
        C.o("ButtonCover", C.at(1, 0.5, -96, 0, 180, 104), [C.img(None, "#00000070", ray=False)], [
            C.label("Text_Cover", C.stretch(6, 6, 6, 6), "GLORY_COVER", 16, 4, C.SUB)], active=False)]
    return C.o(name, C.rect(size=(0, 124)), [C.img("frames/row", C.WHITE, True), {
        "type": "QJBattleUI_GloryOfPigContent", "fields": fields}], children)


def glory_view(vp):
    gv = vp + "/View_GloryOfPig"
    content = gv + "/Scroll_List/Content"
    return C.o("View_GloryOfPig", C.stretch(0, 0, 0, 166), [{"type": "QJBattleUI_View_GloryOfPig", "fields": {
        "m_GloryOfPigContent": C.ref(content + "/Row_Glory_00", "QJBattleUI_GloryOfPigContent"),
        "m_ArrayIconSprite": [{"asset": C.PIC + "glory/" + n} for n in _icons("glory")]}}], [
        C.scroll([glory_row(content + "/Row_Glory_00")], 0, 8)])


def bless_row(p):
    fields = {
        "m_Text_ProfileDetail": C.ref(p + "/Button_Profile/Text_ProfileDetail", "Text"),
        "m_Image_Icon": C.ref(p + "/Button_Profile/Image_Icon", "Image"),
        "m_Text_Name": C.ref(p + "/Text_Name", "Text"),
        "m_Text_Name_Desc": C.ref(p + "/Text_Desc", "Text"),
        "m_Button_Buy": C.ref(p + "/Buy/Button_Buy", "ZBButton"),
        "m_Text_Buy_NeedPignose": C.ref(p + "/Buy/Button_Buy/Text_Price", "Text"),
        "m_Text_Buy": C.ref(p + "/Buy/Button_Buy/Text_Buy", "Text"),
        "m_Text_CompPurchase": C.ref(p + "/Bought/Text_CompPurchase", "Text"),
        "m_Text_InUse": C.ref(p + "/Bought/Text_InUse", "Text"),
        "m_GO_Buy": C.ref(p + "/Buy"),
        "m_GO_Bought": C.ref(p + "/Bought")}
    children = [
        _profile(p, "bless/icon_bop_01"),
        C.label("Text_Name", C.rect((0, 1), (0.72, 1), (0, 1), omin=(102, -36), omax=(0, -6)), "", 21, 3, C.CREAM),
        C.label("Text_Desc", C.rect((0, 0), (0.72, 1), (0, 0), omin=(102, 8), omax=(0, -40)), "", 16, 0, C.SUB),
        C.o("Buy", C.rect((0.72, 0), (1, 1), omin=(0, 0), omax=(0, 0)), [], [
            C.o("Button_Buy", C.at(1, 0.5, -84, 0, 156, 88), [C.img("frames/button_pink", C.WHITE, True), C.button(p)], [
                C.label("Text_Buy", C.top(32, 4, 4, 4), "buy", 19, 4, C.WHITE),
                C.o("Icon_Pignose", C.at(0, 0, 26, 22, 28, 28), [C.img("icons/pignose", ray=False)]),
                C.label("Text_Price", C.rect((0, 0), (1, 0), (0.5, 0), omin=(44, 6), omax=(-4, 38)), "", 21, 3,
                        C.WHITE)])]),
        C.o("Bought", C.rect((0.72, 0), (1, 1), omin=(0, 10), omax=(-8, -10)), [C.img(None, "#00000050", ray=False)], [
            C.label("Text_CompPurchase", C.top(40, 8, 4, 4), "BOP_BOUGHT", 19, 4, C.GOLDTXT),
            C.label("Text_InUse", C.rect((0, 0), (1, 0), (0.5, 0), omin=(4, 8), omax=(-4, 44)), "BOP_INUSE", 16, 4,
                    C.SUB)], active=False)]
    return C.o("Row_Bless_00", C.rect(size=(0, 116)), [C.img("frames/row", C.WHITE, True), {
        "type": "QJBattleUI_BlessOfPigContent", "fields": fields}], children)


def bless_view(vp):
    bv = vp + "/View_BlessOfPig"
    content = bv + "/Scroll_List/Content"
    cats = []
    for i, k in enumerate(BLESS_CATEGORIES):
        p = bv + "/Categories/Button_Category_%d" % i
        cats.append(C.o("Button_Category_%d" % i, C.rect((i / 5, 0), ((i + 1) / 5, 1), omin=(3, 0), omax=(-3, 0)),
                        [C.img("frames/tab", C.WHITE, True), C.button(bv, p + "/ToggleOn")], [
                            C.o("ToggleOn", C.stretch(), [C.img("frames/tab_on", C.WHITE, True, ray=False)], active=False),
                            C.label("Text", C.stretch(), k, 19, 4, C.WHITE, True)]))
    tp = bv + "/Button_ShowBoughtItems"
    toggle = C.o("Button_ShowBoughtItems", C.rect((1, 1), (1, 1), (1, 1), omin=(-212, -48), omax=(-8, -4)),
                 [C.img("frames/tab", C.WHITE, True), C.button(bv, tp + "/Check/ToggleOn")], [
                     C.o("Check", C.at(0, 0.5, 22, 0, 30, 30), [C.img("frames/tab", C.WHITE, True, ray=False)], [
                         C.o("ToggleOn", C.stretch(5, 5, 5, 5), [C.img("frames/tab_on", C.WHITE, True, ray=False)],
                             active=False)]),
                     C.label("Text", C.rect((0, 0), (1, 1), omin=(44, 0), omax=(-4, 0)), "BOP_SHOWBOUGHT", 17, 3,
                             C.WHITE, True)])
    return C.o("View_BlessOfPig", C.stretch(0, 0, 0, 166), [{"type": "QJBattleUI_View_BlessOfPig", "fields": {
        "m_Button_Categories": [C.ref(bv + "/Categories/Button_Category_%d" % i, "ZBButton")
                                for i in range(len(BLESS_CATEGORIES))],
        "m_BlessOfPigContent": C.ref(content + "/Row_Bless_00", "QJBattleUI_BlessOfPigContent"),
        "m_Button_ShowBoughtItems": C.ref(tp, "ZBButton"),
        "m_ArrayIconSprite": [{"asset": C.PIC + "bless/" + n} for n in _icons("bless")]}}], [
        C.o("Categories", C.rect((0, 1), (1, 1), (0.5, 1), omin=(8, -48), omax=(-220, -4)), [], cats),
        toggle,
        C.scroll([bless_row(content + "/Row_Bless_00")], 54, 8)])


def bless_popup():
    root = "UI_BlessOfPigDesc"
    w = root + "/Window"
    return C.o(root, C.stretch(), [C.img(None, "#000000A0"), C.button(root, extra={"m_ButtonType": 0}), {
        "type": "QJBattleUI_BlessOfPigDesc", "fields": {
            "m_Button_Close": C.ref(w + "/Button_Close", "ZBButton"),
            "m_Image_Icon": C.ref(w + "/Image_Icon", "Image"),
            "m_Text_Name": C.ref(w + "/Text_Name", "Text"),
            "m_Text_Desc1": C.ref(w + "/Frame_Desc1/Text_Desc1", "Text"),
            "m_Text_Desc2": C.ref(w + "/Text_Desc2", "Text"),
            "m_Text_Ok": C.ref(w + "/Button_Close/Text_Ok", "Text")}}], [
        C.o("Window", C.at(0.5, 0.5, 0, 0, 600, 600), [C.img("frames/panel_dark", C.WHITE, True)], [
            C.o("Image_Icon", C.at(0.5, 1, 0, -28, 136, 136, 0.5, 1), [C.img("bless/icon_bop_01", ray=False)]),
            C.label("Text_Name", C.top(44, 176, 24, 24), "", 27, 4, C.CREAM),
            C.o("Frame_Desc1", C.top(104, 228, 28, 28), [C.img(None, "#00000050", ray=False)], [
                C.label("Text_Desc1", C.stretch(14, 8, 14, 8), "", 19, 3, C.WHITE)]),
            C.label("Text_Desc2", C.top(110, 346, 32, 32), "", 19, 1, C.SUB),
            C.o("Button_Close", C.at(0.5, 0, 0, 62, 220, 72), [C.img("frames/button_green", C.WHITE, True),
                                                              C.button(root)], [
                C.label("Text_Ok", C.stretch(), "Ok", 26, 4, C.WHITE)])])], active=False)


def extend_presents(view, vp):
    """Adds the bless and glory lists to the pig presents tab, under the sub-tab buttons and above
    the balloon (which stays last, drawn over everything)."""
    fields = view["components"][1]["fields"]
    fields["m_View_BlessOfPig"] = C.ref(vp + "/View_BlessOfPig", "QJBattleUI_View_BlessOfPig")
    fields["m_View_GloryOfPig"] = C.ref(vp + "/View_GloryOfPig", "QJBattleUI_View_GloryOfPig")
    children = view["children"]
    at = next(i for i, c in enumerate(children) if c["name"] == "Balloon")
    children[at:at] = [bless_view(vp), glory_view(vp)]


def extend_scene(canvas_children, host_fields, canvas="Canvas"):
    """Writes the item pop-up's template and places it in a scene hosted as a hidden window."""
    C.write("prefab/ui/menu/BlessOfPigDesc.prefab.json", bless_popup())
    canvas_children.append({"include": "prefab/ui/menu/BlessOfPigDesc"})
    host_fields["m_aHiddenWindows"].append(C.ref(canvas + "/UI_BlessOfPigDesc", "QJBattleUI_BlessOfPigDesc"))
