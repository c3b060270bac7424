// The bless list: the effect texts with their filled-in numbers and colours, buying through the
// server (owned, refused, failed), the show-bought toggle, the categories and the item pop-up.

#include <memory>

#include "MenuFixture.h"
#include "engine/Object.h"
#include "engine/ui/ScrollView.h"
#include "framework/ZBButton.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/BackKey.h"
#include "ui/menu/QJBattleUI_BlessOfPigContent.h"
#include "ui/menu/QJBattleUI_View_BlessOfPig.h"
#include "ui/menu/QJMenuText.h"

namespace {
// Paths start at UI_Menu here, as the fixture's Click, Active and TextOf take them.
const std::string kPresents = "UI_Menu/Panels/View_PresentOfPig";
const std::string kBless = kPresents + "/View_BlessOfPig";
using Row = QJBattleUI_BlessOfPigContent::TableRow;
using eType = QJDataTable_BlessOfPig::eType;

// story and party are 1 or 0 and say in which modes the bless works; desc and pdesc are the texts
// for each mode, with {0} and {1} as placeholders.
Row MakeRow(eType type, uint32_t story, uint32_t party, const char* desc, const char* pdesc) {
    Row r;
    r.m_ENUM_TYPE = type;
    r.m_STORYMODE = story;
    r.m_PARALLELVUZEZUZO = party;
    r.m_TEXT_DESC = desc;
    r.m_TEXT_DESC_PARALLEL = pdesc;
    return r;
}
// The row is taken by value, so each case builds its own copy and the argument object belongs to
// that row.
Row WithValue(Row r, uint32_t v) {
    auto a = std::make_shared<QJDataTable_BlessOfPig::QJBlessOfPigTableData_Arg_uint>();
    a->m_uiValue = v;
    r.m_TYPE_ARG = a;
    return r;
}
// Each value becomes one ATK entry, in order; an empty list leaves an argument object with no
// entries, which is not the same as having no argument.
Row WithStat(Row r, std::vector<float> values) {
    auto a = std::make_shared<QJDataTable_BlessOfPig::QJBlessOfPigTableData_Arg_stat>();
    for (float f : values)
        a->m_aStat.push_back({QJStatBonusType::ATK, f});
    r.m_TYPE_ARG = a;
    return r;
}
}  // namespace

class BlessTest : public MenuTest {
protected:
    // Switched on in the constructor, before a test body can load the screen, since the view is
    // reached only through this feature.
    BlessTest() { m_features.Values().m_bBlessOfPig = true; }
    // An ASSERT that fails here returns from this helper only; the test body goes on to its own
    // checks.
    void OpenBless() {
        ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_3"));
        ASSERT_TRUE(Click(kPresents + "/Button_BlessOfPig"));
        ASSERT_TRUE(Active(kBless));
    }
    QJBattleUI_View_BlessOfPig* View() { return Get<QJBattleUI_View_BlessOfPig>(kBless); }
    // The row of an item, and its path.
    QJBattleUI_BlessOfPigContent* RowOf(uint32_t uiID) {
        for (QJBattleUI_BlessOfPigContent* r : View()->ListContent())
            if (r->TableData()->m_ID == uiID) return r;
        // PathOf uses the result unchecked, so it may be given only an ID that is in the list.
        return nullptr;
    }
    // Drops the seven-character root from the full path, so the rest starts like kBless, and ends
    // with a slash so that a child's name can be appended. Driver().Click takes the full path
    // instead.
    std::string PathOf(uint32_t uiID) { return RowOf(uiID)->GetObject()->Path().substr(7) + "/"; }
    QJGameOnOff::cTestScope m_features;
};

TEST_F(BlessTest, DescriptionsFillTheirNumbersAndColourByTheModesTheyWorkIn) {
    LoadScreen();
    // Stage 2 and the glory level below are the factors behind {1} in the two computed cases, so
    // changing them changes the expected texts.
    GD().SetDungeonStage(2);
    GD().Statistics().OnStageAdded();
    GD().SetGloryLevel(GD().DictGloryOfPig().begin()->first, 12);  // a total glory level of 12
    struct cCase {
        Row row;
        const char* text;
    };
    // The first number 1799 becomes 29, as a division by 60 that drops the rest gives (rounding
    // would say 30), and {1} without a value becomes empty. The glory case gives 5 * 12 = 60.
    // Story-only text is blue and party-only text purple. A bless for both modes is one orange
    // line when its party text is "none", otherwise a blue and a purple line. In party text a
    // stat_up of 100 reads 0.30, while a pstat_up of 10 stays 10.
    const cCase cases[] = {
        {WithValue(MakeRow(eType::adsbufftime_up, 1, 0, "{0}|{1}", "none"), 1799),
         "<color=#079BCCFF>29|</color>"},
        {WithValue(MakeRow(eType::atk_up_byGloryLevel, 1, 0, "{0}|{1}", "none"), 5),
         "<color=#079BCCFF>5|60</color>"},
        // 2^31 times the high score 2 wraps to 0, as the 32-bit product does.
        {WithValue(MakeRow(eType::atk_up_byHighScore, 1, 0, "{0}|{1}", "none"), 2147483648u),
         "<color=#079BCCFF>2147483648|0</color>"},
        {WithStat(MakeRow(eType::stat_up, 1, 1, "+{0}%", "none"), {25.5f}),
         "<color=#F5964DFF>+25.5%</color>"},
        {WithStat(MakeRow(eType::stat_up, 0, 1, "x", "+{0}"), {100.0f}), "<color=#9C13FFFF>+0.30</color>"},
        {WithStat(MakeRow(eType::stat_up, 1, 1, "+{0}%", "+{0}"), {100.0f}),
         "<color=#079BCCFF>+100%</color>\n<color=#9C13FFFF>+0.30</color>"},
        {WithStat(MakeRow(eType::pstat_up, 0, 1, "x", "+{0}%"), {10.0f}), "<color=#9C13FFFF>+10%</color>"},
        {WithValue(MakeRow(eType::bossfail_bosshpdown, 1, 0, "{0}|{1}", "none"), 3),
         "<color=#079BCCFF>|</color>"},
        // No stat entries: the argument is empty rather than a crash.
        {WithStat(MakeRow(eType::stat_up, 1, 0, "+{0}%", "none"), {}), "<color=#079BCCFF>+%</color>"},
        {WithValue(MakeRow(eType::auto_levelup, 1, 0, "auto", "none"), 1), "<color=#079BCCFF>auto</color>"},
    };
    for (const cCase& c : cases)
        EXPECT_EQ(QJBattleUI_BlessOfPigContent::GetTextDesc(c.row), c.text)
            << "type " << static_cast<int>(c.row.m_ENUM_TYPE);
}

TEST_F(BlessTest, BuyingIsGatedByPigNosesAndTheReplyDecidesOwnership) {
    LoadScreen();
    OpenBless();
    QJBattleUI_BlessOfPigContent* row = RowOf(2);
    ASSERT_NE(row, nullptr);
    const uint64_t price = row->TableData()->m_NEED_PIGNOSE;
    const std::string p = PathOf(2);
    EXPECT_EQ(TextOf(p + "Buy/Button_Buy/Text_Price"), std::to_string(price));
    // The player starts with less than the price, so the button is off until the total is set.
    EXPECT_FALSE(row->m_Button_Buy->IsButtonEnabled());
    // Exactly the price must be enough; the row gets no other call, so the button has to follow
    // the total by itself.
    QJMenuTotals::SetTotalPignose(price);
    EXPECT_TRUE(row->m_Button_Buy->IsButtonEnabled()) << "the pig-nose hook re-tests the price";

    // Refused: not owned, the total still applied. Failed: nothing at all.
    m_replyBop = [](uint32_t) {
        // A refusal that still carries a total: 5 replaces the old total, it is not subtracted
        // from it.
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["success"] = false;
        d["totalPignose"] = 5;
        return d;
    };
    // By the time Click returns, the question has been shown, the request sent and the reply
    // applied.
    ASSERT_TRUE(Click(p + "Buy/Button_Buy"));
    EXPECT_EQ(m_requests.back(), "buy_blessofpig 2");
    EXPECT_EQ(m_boxes.back().msg, "<color=#FF9612FF>" + std::string(row->TableData()->m_TEXT_NAME) +
                                      "</color>\n" + QJMenuText::Get("wantToBuy"));
    EXPECT_FALSE(GD().HaveBlessOfPigItem(2));
    EXPECT_EQ(QJMenuTotals::Pignose(), 5u);
    // Off again because the total is now 5, below the price.
    EXPECT_FALSE(row->m_Button_Buy->IsButtonEnabled());

    // Bought with show-bought on: the row stays with its bought marks.
    QJMenuTotals::SetTotalPignose(price);
    m_replyBop = [](uint32_t) {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["success"] = true;
        d["totalPignose"] = 0;
        return d;
    };
    // Taken before the purchase; the same record is read again after it, with no refresh in
    // between.
    const auto* defender = GD().ListDefender().front().get();
    const ZBBigDouble before = defender->GetAttackDamage();
    ASSERT_TRUE(Click(p + "Buy/Button_Buy"));
    EXPECT_TRUE(GD().HaveBlessOfPigItem(2));
    EXPECT_GT(defender->GetAttackDamage(), before) << "the defenders' attack bonus applies at once";
    EXPECT_TRUE(Active(p + "Bought"));
    EXPECT_FALSE(Active(p + "Buy"));
    EXPECT_EQ(QJMenuTotals::Pignose(), 0u);
    const size_t requests = m_requests.size();
    // The Buy branch is hidden now and cannot be tapped, so the handler is called directly to
    // reach its own ownership check.
    row->OnButtonClick(row->m_Button_Buy->GetObject());
    EXPECT_EQ(m_requests.size(), requests) << "an owned item is not bought again";

    // The toggle hides bought items at once and shows them again; the choice is saved.
    ASSERT_TRUE(Click(kBless + "/Button_ShowBoughtItems"));
    // The first click turns the choice off, so it was on at the start, which is why the bought row
    // stayed visible above.
    EXPECT_EQ(GD().BOP_ShowBought(), 0);
    EXPECT_FALSE(row->GetObject()->ActiveSelf());
    // Item 1 is not owned, so the toggle must leave it alone.
    EXPECT_TRUE(Active(PathOf(1)));
    ASSERT_TRUE(Click(kBless + "/Button_ShowBoughtItems"));
    EXPECT_EQ(GD().BOP_ShowBought(), 1);
    EXPECT_TRUE(Active(p + "Bought"));
}

TEST_F(BlessTest, CategoriesShowOnlyTheirItemsAndThePopupShowsTheRowsText) {
    LoadScreen();
    OpenBless();
    const auto& buttons = View()->m_Button_Categories;
    // The position of a button is the category number the rows are compared with.
    ASSERT_EQ(buttons.size(), 5u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        ASSERT_TRUE(Driver().Click(buttons[i]->GetObject()->Path()));
        int shown = 0;
        for (QJBattleUI_BlessOfPigContent* r : View()->ListContent()) {
            // Checked both ways: a row of this category must show and a row of another must not.
            EXPECT_EQ(r->GetObject()->ActiveSelf(), r->TableData()->m_UI_CATEGORY == i)
                << r->TableData()->m_ID;
            shown += r->GetObject()->ActiveSelf();
        }
        // Without this, a category that lost all its rows would pass the loop above.
        EXPECT_GT(shown, 0) << "category " << i;
        for (size_t k = 0; k < buttons.size(); ++k)
            EXPECT_EQ(buttons[k]->GetButtonNormalOn(), k == i);
    }

    // The pop-up shows exactly what the row shows; closing by the back key takes its button off
    // the stack, and opening again puts it back.
    ASSERT_TRUE(Driver().Click(buttons[4]->GetObject()->Path()));
    QJBattleUI_BlessOfPigContent* row = nullptr;
    for (QJBattleUI_BlessOfPigContent* r : View()->ListContent())
        if (r->TableData()->m_ENUM_TYPE == eType::atk_up_byGloryLevel) row = r;
    ASSERT_NE(row, nullptr);
    const std::string p = row->GetObject()->Path().substr(7) + "/";
    // The second round fails if closing left the pop-up's back button on the stack or opening did
    // not add it again.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Click(p + "Button_Profile"));
        ASSERT_TRUE(Active("UI_BlessOfPigDesc"));
        EXPECT_EQ(Get<engine::Text>("UI_BlessOfPigDesc/Window/Frame_Desc1/Text_Desc1")->GetText(),
                  row->m_Text_Name_Desc->GetText());
        EXPECT_EQ(TextOf("UI_BlessOfPigDesc/Window/Text_Desc2"), row->TableData()->m_TEXT_DETAIL);
        // True means that something took the key press.
        EXPECT_TRUE(backkey::Press(Driver()));
        Driver().Step(1);
        EXPECT_FALSE(Active("UI_BlessOfPigDesc"));
    }
    // Had one of the two presses reached the view below, this would be closed too.
    EXPECT_TRUE(Active(kBless)) << "only the pop-up closed";
}

TEST_F(BlessTest, AnotherCategoryOpensAtItsFirstRow) {
    LoadScreen();
    OpenBless();
    const auto& buttons = View()->m_Button_Categories;
    ASSERT_EQ(buttons.size(), 5u);
    auto* scroll = Get<engine::ScrollView>(kBless + "/Scroll_List");
    ASSERT_NE(scroll, nullptr);
    // The category with the most rows, scrolled to its end; then the first category.
    size_t longest = 0, most = 0;
    // Counts by the table's category rather than by visible rows, so no category has to be opened
    // for it.
    for (size_t i = 0; i < buttons.size(); ++i) {
        size_t n = 0;
        for (QJBattleUI_BlessOfPigContent* r : View()->ListContent())
            n += r->TableData()->m_UI_CATEGORY == i;
        // Strictly greater, so the first of equally long categories wins.
        if (n > most) most = n, longest = i;
    }
    ASSERT_TRUE(Driver().Click(buttons[longest]->GetObject()->Path()));
    Driver().Step(1);
    // The top is read from the freshly opened list, not assumed. The flip below reaches the other
    // end because the top is 0 or 1: from 1 it goes to 0.
    const engine::Vec2 top = scroll->NormalizedPosition();
    scroll->SetNormalizedPosition({top.x, 1.0f - top.y});
    Driver().Step(1);
    // A list that did not move would make the last check pass without testing anything.
    ASSERT_NE(scroll->NormalizedPosition().y, top.y) << "the list must be long enough to scroll";
    // Must be a different category from the scrolled one: the second if the first was longest,
    // otherwise the first.
    ASSERT_TRUE(Driver().Click(buttons[longest == 0 ? 1 : 0]->GetObject()->Path()));
    Driver().Step(1);
    EXPECT_EQ(scroll->NormalizedPosition().y, top.y);
}
