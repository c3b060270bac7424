// A new player plays the menus by taps only: hires and levels in both fighter tabs, builds and
// levels a plot, buys a grace level, a glory level and a bless item, buys and wears a costume and
// time slips. Gold, orbs, pig tails
// and stages the battles would earn are credited by the test; the server is the fixture's fake.

#include "MenuFixture.h"
#include "battle/QJBattleHooks.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "framework/ZBButton.h"
#include "tables/QJGameOnOff.h"
#include "ui/menu/QJBattleMenuUI.h"
#include "ui/menu/QJBattleUI_GraceOfPigContent.h"
#include "ui/menu/QJBattleUI_TimeSlip.h"
#include "ui/menu/QJBattleUI_View_GraceOfPig.h"

namespace {
std::string row(const std::string& view, int n, const std::string& child) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "/Scroll_List/Content/Row_%02d/", n);
    return "UI_Menu/Panels/" + view + buf + child;
}
}  // namespace

TEST_F(MenuTest, ANewPlayerPlaysTheMenusByTapsOnly) {
    QJGameOnOff::cTestScope features;
    features.Values().m_bBlessOfPig = true;
    features.Values().m_bGloryOfPig = true;
    LoadScreen();
    QJGameData& gd = GD();
    auto& defs = gd.ListDefender();
    auto& raids = gd.ListRaider();
    const uint64_t def0 = defs[0]->GetLevel(), def1 = defs[1]->GetLevel(), rai0 = raids[0]->GetLevel();
    ASSERT_EQ(raids[1]->GetLevel(), 0u) << "a new player has the second raider still to hire";

    // Defenders: level the second and the first, then everyone together.
    gd.AddGold(ZBBigDouble(1.0e6));
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_0"));
    ASSERT_TRUE(Click(row("View_Defenders", 2, "Button_LevelUp")));
    EXPECT_EQ(defs[1]->GetLevel(), def1 + 1);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(Click(row("View_Defenders", 1, "Button_LevelUp")));
    EXPECT_EQ(defs[0]->GetLevel(), def0 + 3);
    ASSERT_TRUE(Click("UI_Menu/Panels/View_Defenders/ContentAll/Button_LevelUp"));
    EXPECT_EQ(defs[1]->GetLevel(), defs[0]->GetLevel()) << "level-all brought everyone up together";

    // Raiders the same way.
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_1"));
    ASSERT_TRUE(Click(row("View_Raiders", 2, "Button_LevelUp")));
    EXPECT_EQ(raids[1]->GetLevel(), 1u);
    ASSERT_TRUE(Click(row("View_Raiders", 1, "Button_LevelUp")));
    EXPECT_EQ(raids[0]->GetLevel(), rai0 + 1);
    ASSERT_TRUE(Click("UI_Menu/Panels/View_Raiders/ContentAll/Button_LevelUp"));
    EXPECT_GT(raids[1]->GetLevel(), 1u);

    // Buildings: the run reaches stage 35, the first plot is built and raised once.
    gd.SetDungeonStage(35);
    gd.OnCurrentStageChanged();
    gd.checkRealtyGameData();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    const std::string plot = "UI_Menu/Panels/View_Realty/Scroll_List/Content/Row_Realty_01/";
    ASSERT_TRUE(Click(plot + "Button_BuildNew"));
    EXPECT_EQ(gd.GetGameData_RealtyStage(1, 1)->GetBuildingLevel(), 1u);
    gd.AddMonsterOrb_Purchased(ZBBigDouble(1.0e9));
    Driver().Step(1);
    ASSERT_TRUE(Click(plot + "Button_BuildLevelUp"));
    EXPECT_EQ(gd.GetGameData_RealtyStage(1, 1)->GetBuildingLevel(), 2u);

    // Pig presents: buy a grace level with pig tails.
    gd.AddPigTail(ZBBigDouble(1.0e6));
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_3"));
    auto* grace = Get<QJBattleUI_View_GraceOfPig>("UI_Menu/Panels/View_PresentOfPig/View_GraceOfPig");
    ASSERT_NE(grace, nullptr);
    QJBattleUI_GraceOfPigContent* buyable = nullptr;
    for (QJBattleUI_GraceOfPigContent* r : grace->ListContent()) {
        ZBButton* b = r->m_Button_LevelUpButton.Get();
        if (r->GetObject()->ActiveInHierarchy() && b->GetObject()->ActiveInHierarchy() &&
            b->IsButtonEnabled() &&
            r->GameData()->GetTableData()->m_TYPE != QJDataTable_GraceOfPig::eGraceOfPigType::GEM) {
            buyable = r;
            break;
        }
    }
    ASSERT_NE(buyable, nullptr);
    const uint32_t graceBefore = buyable->GameData()->GetLevel();
    const std::string gracePath = buyable->m_Button_LevelUpButton->GetObject()->Path();
    gd.ResetSaveGameFlags(true);  // the purchase itself must mark the grace part
    ASSERT_FALSE(gd.IsChanged_gp());
    ASSERT_TRUE(Driver().Click(gracePath));
    EXPECT_EQ(buyable->GameData()->GetLevel(), graceBefore + 1);
    EXPECT_TRUE(gd.IsChanged_gp());

    // Glory: past stage 300 the first raider's glory rises one level for 110 pig noses.
    gd.SetDungeonStage(320);
    gd.Statistics().OnStageAdded();
    QJMenuTotals::SetTotalPignose(200);
    m_replyGlory = [](uint32_t) {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["result"] = true;
        d["totalPignose"] = 90;
        return d;
    };
    const std::string presents = "UI_Menu/Panels/View_PresentOfPig/";
    ASSERT_TRUE(Click(presents + "Button_GloryOfPig"));
    ASSERT_TRUE(Click(presents + "View_GloryOfPig/Scroll_List/Content/Row_Glory_01/Button_LevelUp"));
    EXPECT_EQ(m_requests.back(), "glorylvup 1 1 110 0");
    EXPECT_EQ(gd.DictGloryOfPig().at(raids[0]->GetID()), 1u);

    // Bless: the first item of the second category, for the pig noses left.
    m_replyBop = [](uint32_t) {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["success"] = true;
        d["totalPignose"] = 0;
        return d;
    };
    ASSERT_TRUE(Click(presents + "Button_BlessOfPig"));
    ASSERT_TRUE(Click(presents + "View_BlessOfPig/Categories/Button_Category_1"));
    ASSERT_TRUE(Click(presents + "View_BlessOfPig/Scroll_List/Content/Row_Bless_04/Buy/Button_Buy"));
    EXPECT_EQ(m_requests.back(), "buy_blessofpig 4");
    EXPECT_TRUE(gd.HaveBlessOfPigItem(4));
    EXPECT_EQ(QJMenuTotals::Pignose(), 0u);
    ASSERT_TRUE(Click(presents + "Button_GraceOfPig"));
    // The dungeon's skill bar, as the dungeon battle starts it: the hired raiders' skills are used
    // by taps, one at a time and then all together.
    QJBattleHooks::Get().Dungeon_StartUI();
    Driver().StepSeconds(0.3f);
    const std::string bar = "Strips/Strip_Dungeon/Overlay_Dungeon/SkillBar/";
    ASSERT_TRUE(Active(bar + "Skill_01"));
    ASSERT_TRUE(Active(bar + "Skill_02")) << "the raider hired above has its button";
    EXPECT_FALSE(Active(bar + "Skill_03"));
    ASSERT_TRUE(Click(bar + "Skill_01"));
    EXPECT_GT(raids[0]->CurrentSkillDuration(), 0.0f);
    EXPECT_LE(raids[1]->CurrentSkillDuration(), 0.0f);
    ASSERT_TRUE(Click(bar + "Button_SkillAll"));
    EXPECT_GT(raids[1]->CurrentSkillDuration(), 0.0f);
    EXPECT_FALSE(Get<ZBButton>(bar + "Button_SkillAll")->IsButtonEnabled()) << "no skill is ready now";
    Driver().Step(2);
    EXPECT_TRUE(Active(bar + "Skill_01/CoolTime"));

    // A costume: bought with gems through the server and worn at once.
    QJMenuTotals::SetTotalGem(1000);
    m_replyCostume = [](uint32_t) {
        QJMenuTotals::Dict d = QJMenuTotals::Dict::object();
        d["success"] = true;
        d["totalGem"] = 800;
        return d;
    };
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_1"));
    ASSERT_TRUE(Click(row("View_Raiders", 1, "Button_Profile")));
    const std::string costume = "UI_Menu/Panels/View_RaidersDesc/Scroll_List/Content/Costume_02/";
    ASSERT_TRUE(Click(costume + "Button_Buy"));
    EXPECT_EQ(raids[0]->GetCurrentCostumeSlotID(), 2u);
    EXPECT_EQ(QJMenuTotals::Gem(), 800u);
    EXPECT_EQ(TextOf("UI_TopBar/Counter_Gem/Text"), "800");
    EXPECT_TRUE(Active(costume + "Button_Wear"));
    EXPECT_EQ(Get<engine::Image>(bar + "Skill_01/Face")->Sprite(),
              QJBattleMenuUI::Instance->FindFaceSprite(raids[0]->GetFaceID(), 2))
        << "the skill button wears the new face";
    ASSERT_TRUE(Click("UI_Menu/Panels/View_RaidersDesc/Header/Button_Close"));

    // Time slip from the grace list's row, confirmed and answered by the server.
    const ZBBigDouble award = m_calc->GetCurrentPigTailCount();
    const ZBBigDouble tails = gd.ZBNPigTail();
    const QJGameMain& main = QuietGameMain();
    bool held = false;
    const auto slipReply = m_replyTimeSlip;
    m_replyTimeSlip = [&, slipReply](uint32_t uiType) {
        held = main.IsWaitSavePacket();
        return slipReply(uiType);
    };
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_3"));
    ASSERT_TRUE(Click(
        "UI_Menu/Panels/View_PresentOfPig/View_GraceOfPig/Scroll_List/Content/Row_TimeSlip/Button_TimeSlip"));
    ASSERT_TRUE(Active("UI_TimeSlip"));
    ASSERT_TRUE(Click("UI_TimeSlip/Window/Section_Normal/Button_Normal"));
    EXPECT_EQ(m_requests.back(), "timeslipnew 0");
    EXPECT_FALSE(Active("UI_TimeSlip"));
    EXPECT_EQ(QJBattleMenuUI::Instance->GetCurrentMenuTab(), -1);
    Driver().StepSeconds(2.2f);  // the white fade, then the pause before the slip
    EXPECT_EQ(gd.ZBNPigTail(), tails + award);
    EXPECT_EQ(gd.DungeonStage(), 1u);
    EXPECT_EQ(gd.ZBNGold(), ZBBigDouble::Zero);
    EXPECT_EQ(raids[0]->GetCurrentCostumeSlotID(), 2u) << "the costume outlives the time slip";
    EXPECT_TRUE(held) << "no automatic save while the slip is asked for";
}
