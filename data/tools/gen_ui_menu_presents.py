"""The pig presents tab's bless and glory lists and the item pop-up they share, for
gen_ui_menu_prefabs.py (which calls extend_presents and extend_scene with itself as `m`).

Names the code dispatches on: every row's "Button_Profile", the glory row's level-up button and
the bless row's buy button (found by reference), the five category buttons and the show-bought
toggle (by reference), and the pop-up's "Button_Close". Row templates end in two digits ("_00"),
which the clones replace by their number.
"""
import os

# Five categories of items, button i showing the items of category i. Labels the code switches
# to their texts (the rows' captions, the pop-up's OK) hold plain keys; the others are QJMenuTextKey.
BLESS_CATEGORIES = ["BOP_CATEGORY_1", "BOP_CATEGORY_2", "BOP_CATEGORY_3", "BOP_CATEGORY_4", "BOP_CATEGORY_5"]


def _icons(m, sub):
    d = os.path.join(m.ROOT, "ui", "menu", sub)
    return sorted(f[:-4] for f in os.listdir(d) if f.endswith(".png")) if os.path.isdir(d) else []


def _profile(m, p, icon):
    """The portrait button at a row's left: the icon with the "details" caption under it."""
    return m.o("Button_Profile", m.at(0, 0.5, 50, 0, 88, 104), [m.img("frames/tab", m.WHITE, True), m.button(p)], [
        m.o("Image_Icon", m.at(0.5, 1, 0, -4, 72, 72, 0.5, 1), [m.img(icon, ray=False)]),
        m.label("Text_ProfileDetail", m.rect((0, 0), (1, 0), (0.5, 0), omin=(0, 2), omax=(0, 26)), "ForDetail", 15, 4,
                m.GOLDTXT)])


def glory_row(m, p):
    name = "Row_Glory_00"
    lv = p + "/Button_LevelUp"
    fields = {
        "m_Text_ProfileDetail": m.ref(p + "/Button_Profile/Text_ProfileDetail", "Text"),
        "m_Image_Icon": m.ref(p + "/Button_Profile/Image_Icon", "Image"),
        "m_Text_Name": m.ref(p + "/Text_Name", "Text"),
        "m_Text_Name_Level": m.ref(p + "/Text_Level", "Text"),
        "m_Text_Name_Desc": m.ref(p + "/Text_Desc", "Text"),
        "m_GO_ButtonCover": m.ref(p + "/ButtonCover"),
        "m_Text_Cover": m.ref(p + "/ButtonCover/Text_Cover", "Text"),
        "m_Button_LevelUp": m.ref(lv, "ZBButton"),
        "m_GO_NextStat": m.ref(p + "/NextStat"),
        "m_Text_NextStat": m.ref(p + "/NextStat/Text_NextStat", "Text"),
        "m_GO_LevelUp_Normal": m.ref(lv + "/Normal"),
        "m_GO_Normal_Pignose": m.ref(lv + "/Normal/Icon_Pignose"),
        "m_GO_Normal_DS": m.ref(lv + "/Normal/Icon_Gem"),
        "m_Text_Normal_Price": m.ref(lv + "/Normal/Text_Price", "Text"),
        "m_Text_LevelUp": m.ref(lv + "/Normal/Text_LevelUp", "Text"),
        "m_GO_LevelUp_Force": m.ref(lv + "/Force"),
        "m_GO_Force_Pignose": m.ref(lv + "/Force/Icon_Pignose"),
        "m_GO_Force_DS": m.ref(lv + "/Force/Icon_Gem"),
        "m_Text_Force_Price": m.ref(lv + "/Force/Text_Price", "Text"),
        "m_Text_Force_PriceAdd": m.ref(lv + "/Force/Text_PriceAdd", "Text"),
        "m_Text_Force_LevelUp": m.ref(lv + "/Force/Text_LevelUp", "Text")}
    price_line = lambda y: m.rect((0, 0), (1, 0), (0.5, 0), omin=(40, y), omax=(-4, y + 30))  # noqa: E731
    normal = m.o("Normal", m.stretch(), [], [
        m.label("Text_LevelUp", m.top(30, 4, 4, 4), "LevelUp", 17, 4, m.WHITE),
        m.o("Icon_Pignose", m.at(0, 0, 24, 22, 28, 28), [m.img("icons/pignose", ray=False)]),
        m.o("Icon_Gem", m.at(0, 0, 24, 22, 28, 28), [m.img("icons/gem", ray=False)], active=False),
        m.label("Text_Price", price_line(6), "", 21, 3, m.WHITE)])
    force = m.o("Force", m.stretch(), [], [
        m.label("Text_LevelUp", m.top(26, 2, 4, 4), "GLORY_FORCE", 15, 4, m.WHITE),
        m.o("Icon_Pignose", m.at(0, 0, 24, 46, 26, 26), [m.img("icons/pignose", ray=False)]),
        m.o("Icon_Gem", m.at(0, 0, 24, 46, 26, 26), [m.img("icons/gem", ray=False)], active=False),
        m.label("Text_Price", price_line(31), "", 19, 3, m.WHITE),
        m.o("Icon_GemAdd", m.at(0, 0, 24, 18, 26, 26), [m.img("icons/gem", ray=False)]),
        m.label("Text_PriceAdd", price_line(3), "", 19, 3, m.GOLDTXT)], active=False)
    children = [
        _profile(m, p, "glory/Glory_01"),
        m.label("Text_Name", m.rect((0, 1), (0.72, 1), (0, 1), omin=(102, -36), omax=(-74, -6)), "", 21, 3, m.CREAM),
        m.label("Text_Level", m.rect((0.72, 1), (0.72, 1), (1, 1), omin=(-74, -36), omax=(-4, -6)), "", 19, 5,
                m.GOLDTXT),
        m.label("Text_Desc", m.rect((0, 0), (0.46, 1), (0, 0), omin=(102, 8), omax=(0, -40)), "", 16, 0, m.SUB),
        m.o("NextStat", m.rect((0.46, 0), (0.72, 1), omin=(4, 8), omax=(-4, -40)), [], [
            m.label("Text_NextStat", m.stretch(), "", 15, 0, m.WHITE)]),
        m.o("Button_LevelUp", m.at(1, 0.5, -96, 0, 180, 104),
            [m.img("frames/button_pink", m.WHITE, True), m.button(p)], [normal, force]),
        m.o("ButtonCover", m.at(1, 0.5, -96, 0, 180, 104), [m.img(None, "#00000070", ray=False)], [
            m.label("Text_Cover", m.stretch(6, 6, 6, 6), "GLORY_COVER", 16, 4, m.SUB)], active=False)]
    return m.o(name, m.rect(size=(0, 124)), [m.img("frames/row", m.WHITE, True), {
        "type": "QJBattleUI_GloryOfPigContent", "fields": fields}], children)


def glory_view(m, vp):
    gv = vp + "/View_GloryOfPig"
    content = gv + "/Scroll_List/Content"
    return m.o("View_GloryOfPig", m.stretch(0, 0, 0, 166), [{"type": "QJBattleUI_View_GloryOfPig", "fields": {
        "m_GloryOfPigContent": m.ref(content + "/Row_Glory_00", "QJBattleUI_GloryOfPigContent"),
        "m_ArrayIconSprite": [{"asset": m.PIC + "glory/" + n} for n in _icons(m, "glory")]}}], [
        m.scroll([glory_row(m, content + "/Row_Glory_00")], 0, 8)])


def bless_row(m, p):
    fields = {
        "m_Text_ProfileDetail": m.ref(p + "/Button_Profile/Text_ProfileDetail", "Text"),
        "m_Image_Icon": m.ref(p + "/Button_Profile/Image_Icon", "Image"),
        "m_Text_Name": m.ref(p + "/Text_Name", "Text"),
        "m_Text_Name_Desc": m.ref(p + "/Text_Desc", "Text"),
        "m_Button_Buy": m.ref(p + "/Buy/Button_Buy", "ZBButton"),
        "m_Text_Buy_NeedPignose": m.ref(p + "/Buy/Button_Buy/Text_Price", "Text"),
        "m_Text_Buy": m.ref(p + "/Buy/Button_Buy/Text_Buy", "Text"),
        "m_Text_CompPurchase": m.ref(p + "/Bought/Text_CompPurchase", "Text"),
        "m_Text_InUse": m.ref(p + "/Bought/Text_InUse", "Text"),
        "m_GO_Buy": m.ref(p + "/Buy"),
        "m_GO_Bought": m.ref(p + "/Bought")}
    children = [
        _profile(m, p, "bless/icon_bop_01"),
        m.label("Text_Name", m.rect((0, 1), (0.72, 1), (0, 1), omin=(102, -36), omax=(0, -6)), "", 21, 3, m.CREAM),
        m.label("Text_Desc", m.rect((0, 0), (0.72, 1), (0, 0), omin=(102, 8), omax=(0, -40)), "", 16, 0, m.SUB),
        m.o("Buy", m.rect((0.72, 0), (1, 1), omin=(0, 0), omax=(0, 0)), [], [
            m.o("Button_Buy", m.at(1, 0.5, -84, 0, 156, 88), [m.img("frames/button_pink", m.WHITE, True), m.button(p)], [
                m.label("Text_Buy", m.top(32, 4, 4, 4), "buy", 19, 4, m.WHITE),
                m.o("Icon_Pignose", m.at(0, 0, 26, 22, 28, 28), [m.img("icons/pignose", ray=False)]),
                m.label("Text_Price", m.rect((0, 0), (1, 0), (0.5, 0), omin=(44, 6), omax=(-4, 38)), "", 21, 3,
                        m.WHITE)])]),
        m.o("Bought", m.rect((0.72, 0), (1, 1), omin=(0, 10), omax=(-8, -10)), [m.img(None, "#00000050", ray=False)], [
            m.label("Text_CompPurchase", m.top(40, 8, 4, 4), "BOP_BOUGHT", 19, 4, m.GOLDTXT),
            m.label("Text_InUse", m.rect((0, 0), (1, 0), (0.5, 0), omin=(4, 8), omax=(-4, 44)), "BOP_INUSE", 16, 4,
                    m.SUB)], active=False)]
    return m.o("Row_Bless_00", m.rect(size=(0, 116)), [m.img("frames/row", m.WHITE, True), {
        "type": "QJBattleUI_BlessOfPigContent", "fields": fields}], children)


def bless_view(m, vp):
    bv = vp + "/View_BlessOfPig"
    content = bv + "/Scroll_List/Content"
    cats = []
    for i, k in enumerate(BLESS_CATEGORIES):
        p = bv + "/Categories/Button_Category_%d" % i
        cats.append(m.o("Button_Category_%d" % i, m.rect((i / 5, 0), ((i + 1) / 5, 1), omin=(3, 0), omax=(-3, 0)),
                        [m.img("frames/tab", m.WHITE, True), m.button(bv, p + "/ToggleOn")], [
                            m.o("ToggleOn", m.stretch(), [m.img("frames/tab_on", m.WHITE, True, ray=False)], active=False),
                            m.label("Text", m.stretch(), k, 19, 4, m.WHITE, True)]))
    tp = bv + "/Button_ShowBoughtItems"
    toggle = m.o("Button_ShowBoughtItems", m.rect((1, 1), (1, 1), (1, 1), omin=(-212, -48), omax=(-8, -4)),
                 [m.img("frames/tab", m.WHITE, True), m.button(bv, tp + "/Check/ToggleOn")], [
                     m.o("Check", m.at(0, 0.5, 22, 0, 30, 30), [m.img("frames/tab", m.WHITE, True, ray=False)], [
                         m.o("ToggleOn", m.stretch(5, 5, 5, 5), [m.img("frames/tab_on", m.WHITE, True, ray=False)],
                             active=False)]),
                     m.label("Text", m.rect((0, 0), (1, 1), omin=(44, 0), omax=(-4, 0)), "BOP_SHOWBOUGHT", 17, 3,
                             m.WHITE, True)])
    return m.o("View_BlessOfPig", m.stretch(0, 0, 0, 166), [{"type": "QJBattleUI_View_BlessOfPig", "fields": {
        "m_Button_Categories": [m.ref(bv + "/Categories/Button_Category_%d" % i, "ZBButton")
                                for i in range(len(BLESS_CATEGORIES))],
        "m_BlessOfPigContent": m.ref(content + "/Row_Bless_00", "QJBattleUI_BlessOfPigContent"),
        "m_Button_ShowBoughtItems": m.ref(tp, "ZBButton"),
        "m_ArrayIconSprite": [{"asset": m.PIC + "bless/" + n} for n in _icons(m, "bless")]}}], [
        m.o("Categories", m.rect((0, 1), (1, 1), (0.5, 1), omin=(8, -48), omax=(-220, -4)), [], cats),
        toggle,
        m.scroll([bless_row(m, content + "/Row_Bless_00")], 54, 8)])


def bless_popup(m):
    root = "UI_BlessOfPigDesc"
    w = root + "/Window"
    return m.o(root, m.stretch(), [m.img(None, "#000000A0"), m.button(root, extra={"m_ButtonType": 0}), {
        "type": "QJBattleUI_BlessOfPigDesc", "fields": {
            "m_Button_Close": m.ref(w + "/Button_Close", "ZBButton"),
            "m_Image_Icon": m.ref(w + "/Image_Icon", "Image"),
            "m_Text_Name": m.ref(w + "/Text_Name", "Text"),
            "m_Text_Desc1": m.ref(w + "/Frame_Desc1/Text_Desc1", "Text"),
            "m_Text_Desc2": m.ref(w + "/Text_Desc2", "Text"),
            "m_Text_Ok": m.ref(w + "/Button_Close/Text_Ok", "Text")}}], [
        m.o("Window", m.at(0.5, 0.5, 0, 0, 600, 600), [m.img("frames/panel_dark", m.WHITE, True)], [
            m.o("Image_Icon", m.at(0.5, 1, 0, -28, 136, 136, 0.5, 1), [m.img("bless/icon_bop_01", ray=False)]),
            m.label("Text_Name", m.top(44, 176, 24, 24), "", 27, 4, m.CREAM),
            m.o("Frame_Desc1", m.top(104, 228, 28, 28), [m.img(None, "#00000050", ray=False)], [
                m.label("Text_Desc1", m.stretch(14, 8, 14, 8), "", 19, 3, m.WHITE)]),
            m.label("Text_Desc2", m.top(110, 346, 32, 32), "", 19, 1, m.SUB),
            m.o("Button_Close", m.at(0.5, 0, 0, 62, 220, 72), [m.img("frames/button_green", m.WHITE, True),
                                                              m.button(root)], [
                m.label("Text_Ok", m.stretch(), "Ok", 26, 4, m.WHITE)])])], active=False)


def extend_presents(m, view, vp):
    """Adds the bless and glory lists to the pig presents tab, under the sub-tab buttons and above
    the balloon (which stays last, drawn over everything)."""
    fields = view["components"][1]["fields"]
    fields["m_View_BlessOfPig"] = m.ref(vp + "/View_BlessOfPig", "QJBattleUI_View_BlessOfPig")
    fields["m_View_GloryOfPig"] = m.ref(vp + "/View_GloryOfPig", "QJBattleUI_View_GloryOfPig")
    children = view["children"]
    at = next(i for i, c in enumerate(children) if c["name"] == "Balloon")
    children[at:at] = [bless_view(m, vp), glory_view(m, vp)]


def extend_scene(m, canvas_children, host_fields, canvas="Canvas"):
    """Writes the item pop-up's template and places it in a scene hosted as a hidden window."""
    m.write("prefab/ui/menu/BlessOfPigDesc.prefab.json", bless_popup(m))
    canvas_children.append({"include": "prefab/ui/menu/BlessOfPigDesc"})
    host_fields["m_aHiddenWindows"].append(m.ref(canvas + "/UI_BlessOfPigDesc", "QJBattleUI_BlessOfPigDesc"))
