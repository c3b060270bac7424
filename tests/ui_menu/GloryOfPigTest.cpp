// The glory list: its price rule (plain, in gems at every tenth level, forced above the level the
// high score allows, nothing below stage 301), the server's reply applied or refused, the sub-tab
// buttons behind their switches and the item pop-up of a row.

#include "MenuFixture.h"
#include "engine/Object.h"
#include "framework/ZBButton.h"
#include "framework/ZBStringFormat.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/BackKey.h"
#include "ui/menu/QJBattleUI_GloryOfPigContent.h"
#include "ui/menu/QJBattleUI_View_GloryOfPig.h"
#include "ui/menu/QJBattleUI_View_PresentOfPig.h"
#include "ui/menu/QJMenuText.h"

namespace {
// kTab opens the whole presents view; the glory list is a sub-tab inside it, so a test has to
// click both buttons in that order. Only kRow ends in a slash, so a child's name is appended to it
// directly.
const std::string kTab = "UI_Menu/TabBar/Button_Tab_3";
const std::string kPresents = "UI_Menu/Panels/View_PresentOfPig";
const std::string kRow = kPresents + "/View_GloryOfPig/Scroll_List/Content/Row_Glory_01/";
}  // namespace

class GloryTest : public MenuTest {
protected:
    // Both switches are on before a test's LoadScreen, so the sub-tab buttons are there to click;
    // the last test turns them off again first.
    GloryTest() {
        m_features.Values().m_bGloryOfPig = true;
        m_features.Values().m_bBlessOfPig = true;
    }
    // OnStageAdded() takes no stage, so the new one has to be stored before the call.
    void SetHighScore(uint32_t uiStage) {
        GD().SetDungeonStage(uiStage);
        GD().Statistics().OnStageAdded();
    }
    // ASSERT_ macros need a void function, and a failure here returns from this helper only, not
    // from the test that called it.
    void OpenGlory() {
        ASSERT_TRUE(Click(kTab));
        ASSERT_TRUE(Click(kPresents + "/Button_GloryOfPig"));
        ASSERT_TRUE(Active(kPresents + "/View_GloryOfPig"));
    }
    // Looked up anew at each call, so no row pointer is kept across a LoadScreen.
    QJBattleUI_GloryOfPigContent* Row() { return Get<QJBattleUI_GloryOfPigContent>(kRow); }
    // Sets both server-held counts; each setter redraws the open list.
    void SetWallet(uint64_t ulPignose, uint64_t ulGem) {
        QJMenuTotals::SetTotalPignose(ulPignose);
        QJMenuTotals::SetTotalGem(ulGem);
    }
    // Reads the level held in the game data, not the label, so a check on it can't be met by a
    // redraw alone.
    uint32_t Level() { return GD().DictGloryOfPig().at(Row()->TableData()->m_CHARACTER); }
    QJGameOnOff::cTestScope m_features;
};

TEST_F(GloryTest, PricesFollowTheLevelAndTheHighScoreAndARefusalLeavesTheLevel) {
    LoadScreen();
    OpenGlory();
    ASSERT_NE(Row(), nullptr);
    EXPECT_EQ(Get<QJBattleUI_View_GloryOfPig>(kPresents + "/View_GloryOfPig")->ListContent().size(), 13u);
    // The refusal carries a total of its own: 7 noses, no gems. Each refused click therefore
    // changes the wallet, which is why the loop fills it again for every case.
    m_replyGlory = [](uint32_t) {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["result"] = false;
        d["failcode"] = 3;
        d["totalPignose"] = 7;
        return d;
    };
    // The prices fit 100 + 10 x the level bought: from level 35 the next is 36, so 460. The extras
    // fit 100 gems per level above 35: 100 for level 36, 500 for level 40. Level 40 is also a
    // tenth level, so its 500 is in gems too and the request asks for 0 noses and 1000 gems.
    struct cCase {
        uint32_t high, level;
        bool forced, inGems;
        const char* price;
        const char* extra;     // shown only when forced
        uint64_t noses, gems;  // what the wallet holds
        bool enabled;
        const char* request;  // "" when the button is hidden
    };
    const cCase cases[] = {
        // Stage 300: no glory level yet; the cover stands in and the price is still written.
        {300, 0, false, false, "110", "", 1000, 1000, false, ""},
        {350, 0, false, false, "110", "", 110, 0, true, "glorylvup 1 1 110 0"},
        {350, 0, false, false, "110", "", 109, 0, false, ""},
        {350, 9, false, true, "200", "", 0, 200, true, "glorylvup 1 10 0 200"},
        {350, 35, true, false, "460", "100", 460, 99, false, ""},
        {350, 35, true, false, "460", "100", 460, 100, true, "glorylvup 1 36 460 100"},
        {350, 39, true, true, "500", "500", 0, 1000, true, "glorylvup 1 40 0 1000"},
    };
    for (const cCase& c : cases) {
        SCOPED_TRACE(ZBStringFormat::Format("high {0} level {1}", c.high, c.level));
        // The wallet comes last because its setters redraw the list, and that redraw has to see
        // the new stage and level.
        SetHighScore(c.high);
        GD().SetGloryLevel(Row()->TableData()->m_CHARACTER, c.level);
        SetWallet(c.noses, c.gems);
        const bool cover = c.high <= 300;
        EXPECT_EQ(Active(kRow + "ButtonCover"), cover);
        EXPECT_EQ(Active(kRow + "Button_LevelUp"), !cover);
        EXPECT_EQ(Active(kRow + "NextStat"), !cover);
        const std::string group = kRow + "Button_LevelUp/" + (c.forced ? "Force/" : "Normal/");
        // ActiveSelf() reads the object's own flag, so these checks also work in the covered case,
        // where the parent Button_LevelUp is off.
        EXPECT_EQ(Row()->m_GO_LevelUp_Force->ActiveSelf(), c.forced);
        EXPECT_EQ(Row()->m_GO_LevelUp_Normal->ActiveSelf(), !c.forced);
        EXPECT_EQ(TextOf(group + "Text_Price"), c.price);
        if (c.forced) {
            EXPECT_EQ(TextOf(group + "Text_PriceAdd"), c.extra);
        }
        EXPECT_EQ(Find(group + "Icon_Gem")->ActiveSelf(), c.inGems);
        EXPECT_EQ(Find(group + "Icon_Pignose")->ActiveSelf(), !c.inGems);
        if (cover) continue;
        EXPECT_EQ(Row()->m_Button_LevelUp->IsButtonEnabled(), c.enabled);
        if (!c.enabled) continue;
        // Cleared so that the count covers this click alone: box 0 is the confirmation, box 1 the
        // notice of the refusal.
        m_boxes.clear();
        ASSERT_TRUE(Click(kRow + "Button_LevelUp"));
        EXPECT_EQ(m_requests.back(), c.request);
        ASSERT_EQ(m_boxes.size(), 2u);
        EXPECT_EQ(m_boxes[0].title, QJMenuText::Get(c.forced ? "glory_levelup_force" : "glory_levelup"));
        EXPECT_EQ(m_boxes[1].msg, ZBStringFormat::Format(QJMenuText::Get("glory_packetfail_msg"), 3));
        EXPECT_EQ(Level(), c.level) << "a refusal keeps the level";
        EXPECT_EQ(QJMenuTotals::Pignose(), 7u) << "but applies the totals it carries";
    }
    // A refusal without a code: the notice with code 0, nothing changed.
    m_replyGlory = [](uint32_t) { return QJMenuTotals::Dict{{"result", false}}; };
    // The last case left the row at level 39 with a high score of 350, so the next level costs
    // 1000 gems. With fewer the button would be disabled and no request would go out.
    SetWallet(1000, 1000);
    m_boxes.clear();
    ASSERT_TRUE(Click(kRow + "Button_LevelUp"));
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[1].msg, ZBStringFormat::Format(QJMenuText::Get("glory_packetfail_msg"), 0));
    EXPECT_EQ(Level(), 39u);
    EXPECT_EQ(QJMenuTotals::Pignose(), 1000u);
}

TEST_F(GloryTest, AnAcceptedLevelRaisesTheAttackAndRedrawsTheRowAndItsPopup) {
    LoadScreen();
    SetHighScore(400);
    // The first level costs 110 noses, so 500 leaves the 390 that the reply below reports as the
    // new total.
    SetWallet(500, 50);
    OpenGlory();
    const auto* raider = GD().GetRaiderGameData(Row()->TableData()->m_CHARACTER);
    ASSERT_NE(raider, nullptr);
    // Kept as a value, since the same raider is read again after the level has gone up.
    const ZBBigDouble before = raider->GetAttackDamage_Level();
    m_replyGlory = [](uint32_t) {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["result"] = true;
        d["failcode"] = 0;
        d["totalPignose"] = 390;
        d["totalGem"] = 50;
        return d;
    };
    ASSERT_TRUE(Click(kRow + "Button_LevelUp"));
    ASSERT_EQ(m_boxes.size(), 1u) << "the confirmation only";
    EXPECT_EQ(m_boxes[0].msg, ZBStringFormat::Format(QJMenuText::Get("glory_levelup_confirm1"),
                                                     Row()->TableData()->m_TEXT_NAME, 1, "110"));
    EXPECT_EQ(Level(), 1u);
    // The comparison is exact: the first level has to give the old attack times 1.2 in the same
    // big-number arithmetic.
    EXPECT_EQ(raider->GetAttackDamage_Level(), before * ZBBigDouble(1.2));
    EXPECT_EQ(TextOf(kRow + "Text_Level"), "Lv.1");
    EXPECT_EQ(TextOf(kRow + "Button_LevelUp/Normal/Text_Price"), "120") << "priced for level 2";
    EXPECT_EQ(QJMenuTotals::Pignose(), 390u);

    // The portrait opens the shared pop-up with the row's level and bonuses; the back key closes it.
    ASSERT_TRUE(Click(kRow + "Button_Profile"));
    // The pop-up is a root object outside the presents view, so closing it can leave that view
    // open, as checked at the end.
    ASSERT_TRUE(Active("UI_BlessOfPigDesc"));
    EXPECT_EQ(Get<engine::Text>("UI_BlessOfPigDesc/Window/Text_Name")->GetText(),
              std::string(Row()->TableData()->m_TEXT_NAME) + "  <color=#EAF200FF>Lv.1</color>");
    // Compared with the row's own label, so the pop-up and the row can't drift apart in how they
    // word the bonus.
    EXPECT_EQ(Get<engine::Text>("UI_BlessOfPigDesc/Window/Frame_Desc1/Text_Desc1")->GetText(),
              Row()->m_Text_Name_Desc->GetText());
    EXPECT_EQ(TextOf("UI_BlessOfPigDesc/Window/Text_Desc2"), Row()->TableData()->m_TEXT_DESC);
    EXPECT_TRUE(backkey::Press(Driver()));
    Driver().Step(1);
    EXPECT_FALSE(Active("UI_BlessOfPigDesc"));
    EXPECT_TRUE(Active(kPresents)) << "the back key closed the pop-up only";
}

TEST_F(GloryTest, TheSubTabButtonsFollowTheirSwitchesAndTheTabReopensOnTheLastOne) {
    // The fixture's constructor has turned both on, so they go off before the first load.
    m_features.Values().m_bGloryOfPig = false;
    m_features.Values().m_bBlessOfPig = false;
    LoadScreen();
    EXPECT_FALSE(Find(kPresents + "/Button_GloryOfPig")->ActiveSelf());
    EXPECT_FALSE(Find(kPresents + "/Button_BlessOfPig")->ActiveSelf());
    m_features.Values().m_bGloryOfPig = true;
    m_features.Values().m_bBlessOfPig = true;
    // Loaded a second time so that the screen is set up under the new switch values; a change
    // while it is open is not covered here.
    LoadScreen();
    EXPECT_TRUE(Find(kPresents + "/Button_GloryOfPig")->ActiveSelf());
    EXPECT_TRUE(Find(kPresents + "/Button_BlessOfPig")->ActiveSelf());
    ASSERT_TRUE(Click(kTab));
    ASSERT_TRUE(Click(kPresents + "/Button_BlessOfPig"));
    // A click on the tab that is open closes it; the next click opens it again and has to restore
    // the blessing list, not the glory list.
    ASSERT_TRUE(Click(kTab));
    EXPECT_FALSE(Active(kPresents));
    ASSERT_TRUE(Click(kTab));
    EXPECT_TRUE(Active(kPresents + "/View_BlessOfPig"));
    EXPECT_FALSE(Active(kPresents + "/View_GloryOfPig"));
    EXPECT_FALSE(Active(kPresents + "/View_GraceOfPig"));
}
