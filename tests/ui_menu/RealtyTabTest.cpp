// The buildings tab: building on empty land, one level up, and the level-all row, whose targets come
// from the plots that can still rise and whose prices stop at each plot's own maximum level.

#include "MenuFixture.h"
#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "framework/ZBButton.h"
#include "gamedata/QJBuildingLevelUp.h"
#include "ui/menu/QJBattleUI_RealtyContent_All.h"

namespace {
const char* kView = "UI_Menu/Panels/View_Realty";
const char* kAll = "UI_Menu/Panels/View_Realty/ContentAll";

std::string row(int stage, const char* child) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "UI_Menu/Panels/View_Realty/Scroll_List/Content/Row_Realty_%02d/%s", stage,
                  child);
    return buf;
}
}  // namespace

class RealtyTabTest : public MenuTest {
protected:
    // Dungeon stage 35 of season 1: plot 1 may reach level 40, plot 9 level 30.
    void SetUpPlots() {
        GD().SetDungeonStage(35);
        GD().OnCurrentStageChanged();
        for (uint32_t s = 1; s <= 10; ++s)
            Plot(s)->CalcMaxLevel();
        ASSERT_EQ(Plot(1)->GetBuildingMaxLevel(), 40u);
        ASSERT_EQ(Plot(9)->GetBuildingMaxLevel(), 30u);
    }
    QJGameData_Realty_Stage* Plot(uint32_t s) { return GD().GetGameData_RealtyStage(1, s); }
    ZBBigDouble Price(uint32_t stage, uint32_t from, uint32_t to) {
        ZBBigDouble sum = ZBBigDouble::Zero;
        for (uint32_t l = from; l <= to; ++l)
            sum += m_calc->GetBuildingPrice(Plot(stage)->GetBuildingID(), l, 1, stage).m_bdNeedOrb();
        return sum;
    }
    QJBattleUI_RealtyContent_All* All() { return Get<QJBattleUI_RealtyContent_All>(kAll); }
};

TEST_F(RealtyTabTest, EmptyLandBuildsForNothingAndALevelUpCostsItsOrbs) {
    SetUpPlots();
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    ASSERT_TRUE(Active(kView));
    ASSERT_TRUE(Active(row(1, "Button_BuildNew")));
    EXPECT_TRUE(Get<ZBButton>(row(1, "Button_BuildNew"))->IsButtonEnabled()) << "a new building costs 0 orbs";
    ASSERT_TRUE(Click(row(1, "Button_BuildNew")));
    EXPECT_EQ(Plot(1)->GetBuildingLevel(), 1u);
    EXPECT_TRUE(Active(row(1, "Button_BuildLevelUp")));
    EXPECT_FALSE(Get<ZBButton>(row(1, "Button_BuildLevelUp"))->IsButtonEnabled()) << "no orbs yet";

    const ZBBigDouble price = Price(1, 2, 2);
    GD().AddMonsterOrb_Purchased(price);
    Driver().Step(1);
    ASSERT_TRUE(Get<ZBButton>(row(1, "Button_BuildLevelUp"))->IsButtonEnabled())
        << "the orb hook re-tests the price";
    ASSERT_TRUE(Click(row(1, "Button_BuildLevelUp")));
    EXPECT_EQ(Plot(1)->GetBuildingLevel(), 2u);
    EXPECT_EQ(GD().ZBNMonsterOrb(), ZBBigDouble::Zero);
    EXPECT_EQ(TextOf(row(1, "Image_DetailInfo/Text_Level")), "Lv.2 / 40");
}

TEST_F(RealtyTabTest, LevelAllTargetsStartFromTheLevelablePlotsNotAFinishedOne) {
    SetUpPlots();
    Plot(1)->BuildingSetLevel(40);  // finished
    Plot(9)->BuildingSetLevel(25);
    GD().AddMonsterOrb_Purchased(ZBBigDouble(1.0e30));
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    QJBattleUI_RealtyContent_All* all = All();
    // The finished plot at 40 would otherwise lift the only offer to 40 and charge plot 9 for
    // levels 31 to 40 that it never gets.
    EXPECT_EQ(all->Entry(0).m_uiLevel(), 26u);
    EXPECT_EQ(all->Entry(4).m_uiLevel(), 30u);
    EXPECT_EQ(all->Entry(5).m_uiLevel(), 0u);
    EXPECT_EQ(all->Entry(4).m_bdNeedOrb(), Price(9, 26, 30));
    EXPECT_EQ(all->CurrentIdxLevelTo(), 4);
    EXPECT_EQ(TextOf(std::string(kAll) + "/Text_LevelTo"), " >> Level 30");

    const ZBBigDouble before = GD().ZBNMonsterOrb();
    ASSERT_TRUE(Click(std::string(kAll) + "/Button_LevelUp"));
    EXPECT_EQ(Plot(9)->GetBuildingLevel(), 30u);
    EXPECT_EQ(Plot(1)->GetBuildingLevel(), 40u);
    EXPECT_EQ(GD().ZBNMonsterOrb(), before - Price(9, 26, 30));
    EXPECT_EQ(all->CurrentIdxLevelTo(), -1) << "both plots finished";
    EXPECT_EQ(TextOf(std::string(kAll) + "/Text_LevelTo"), "Lv.MAX");
    EXPECT_FALSE(Active(std::string(kAll) + "/Button_LevelUp"));
}

TEST_F(RealtyTabTest, LevelAllPricesEachPlotOnlyUpToItsOwnMaximum) {
    SetUpPlots();
    Plot(1)->BuildingSetLevel(35);  // may reach 40
    Plot(9)->BuildingSetLevel(28);  // may reach 30
    GD().AddMonsterOrb_Purchased(ZBBigDouble(1.0e30));
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    QJBattleUI_RealtyContent_All* all = All();
    EXPECT_EQ(all->Entry(0).m_uiLevel(), 35u);
    EXPECT_EQ(all->Entry(5).m_uiLevel(), 40u);
    EXPECT_EQ(all->Entry(0).m_bdNeedOrb(), Price(9, 29, 30));
    EXPECT_EQ(all->Entry(5).m_bdNeedOrb(), Price(1, 36, 40) + Price(9, 29, 30));
    // The row shows the model's offer, and its button takes the model's query for the target.
    const QJBuildingLevelUp::cSeasonOffer offer = QJBuildingLevelUp::SeasonOffer(GD(), 1);
    for (size_t i = 0; i < offer.aTargets.size(); ++i) {
        EXPECT_EQ(all->Entry(i).m_uiLevel(), offer.aTargets[i].m_uiLevel()) << i;
        EXPECT_EQ(all->Entry(i).m_bdNeedOrb(), offer.aTargets[i].m_bdNeedOrb()) << i;
    }
    ASSERT_TRUE(QJBuildingLevelUp::QuerySeason(GD(), 1, offer.aTargets[5]).CanDo());

    const ZBBigDouble before = GD().ZBNMonsterOrb();
    ASSERT_TRUE(Click(std::string(kAll) + "/Button_LevelUp"));
    EXPECT_EQ(Plot(1)->GetBuildingLevel(), 40u);
    EXPECT_EQ(Plot(9)->GetBuildingLevel(), 30u);
    EXPECT_EQ(GD().ZBNMonsterOrb(), before - Price(1, 36, 40) - Price(9, 29, 30))
        << "no orbs for levels never given";
}

TEST_F(RealtyTabTest, LevelAllWithNothingBuiltOffersNothing) {
    SetUpPlots();
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    EXPECT_EQ(All()->CurrentIdxLevelTo(), -1);
    EXPECT_FALSE(Active(std::string(kAll) + "/Button_LevelUp")) << "never an enabled \"Level 0\" offer";
    EXPECT_FALSE(Active(std::string(kAll) + "/LevelMax"));
    EXPECT_EQ(TextOf(std::string(kAll) + "/Text_LevelTo"), "");
}

TEST_F(RealtyTabTest, ThePopupShowsTheBandsReachedOrThreeCoversForEmptyLand) {
    GD().SetDungeonStage(200);
    GD().OnCurrentStageChanged();
    for (uint32_t s = 1; s <= 10; ++s)
        Plot(s)->CalcMaxLevel();
    Plot(1)->BuildingSetLevel(150);
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    ASSERT_TRUE(Click(row(1, "Button_Profile")));
    ASSERT_TRUE(Active("UI_BuildingDesc"));
    const std::string steps = "UI_BuildingDesc/Window/Steps/Step_";
    auto sprite = [&](int i) {
        return Get<engine::Image>(steps + std::to_string(i) + "/Image_Icon")->Sprite().path;
    };
    EXPECT_EQ(sprite(0), "ui/menu/buildings/building_01_00");
    EXPECT_EQ(sprite(1), "ui/menu/buildings/building_01_01");
    EXPECT_EQ(sprite(2), "ui/menu/frames/step_cover");
    EXPECT_TRUE(Active(steps + "1/Image_Selected"));
    EXPECT_FALSE(Active(steps + "0/Image_Selected"));
    EXPECT_EQ(TextOf("UI_BuildingDesc/Window/Text_Level"), "Lv.150");
    ASSERT_TRUE(Click("UI_BuildingDesc"));  // any tap closes it
    EXPECT_FALSE(Active("UI_BuildingDesc"));

    ASSERT_TRUE(Click(row(2, "Button_Profile")));
    ASSERT_TRUE(Active("UI_BuildingDesc"));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sprite(i), "ui/menu/frames/step_cover") << i;
        EXPECT_FALSE(Active(steps + std::to_string(i) + "/Image_Selected"));
    }
    EXPECT_FALSE(Active("UI_BuildingDesc/Window/Image_Stage/Image_Icon"));
    EXPECT_EQ(TextOf("UI_BuildingDesc/Window/Text_Level"), "");
}

// After a time slip every plot of the new run is locked until the dungeon passes its stage. The
// tab may stay open while that happens: its rows follow the plot opening and, later, its ceiling
// rising, without being closed and opened again.
TEST_F(RealtyTabTest, RowsFollowTheDungeonOpeningTheirPlotsAfterATimeSlip) {
    SetUpPlots();
    LoadScreen();
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    ASSERT_TRUE(Click(row(1, "Button_BuildNew")));
    ASSERT_EQ(Plot(1)->GetBuildingLevel(), 1u);

    // The slip is taken from another tab; the buildings tab is opened again on the new run.
    ASSERT_TRUE(Click(std::string(kView) + "/Header/Button_Close"));
    GD().DoTimeSlip(0);
    ASSERT_EQ(GD().DungeonStage(), 1u);
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    for (int stage : {1, 2}) {
        SCOPED_TRACE(stage);
        EXPECT_FALSE(Active(row(stage, "Image_DetailInfo"))) << "locked: only the map label";
        EXPECT_FALSE(Active(row(stage, "Button_BuildNew")));
        EXPECT_NE(TextOf(row(stage, "Text_MapPos")), "");
    }

    // The dungeon passes stage 1: plot 1 opens as empty land, plot 2 stays locked.
    GD().SetDungeonStage(2);
    GD().OnCurrentStageChanged();
    Driver().Step(1);
    EXPECT_TRUE(Active(row(1, "Image_DetailInfo")));
    ASSERT_TRUE(Active(row(1, "Button_BuildNew")));
    EXPECT_TRUE(Get<ZBButton>(row(1, "Button_BuildNew"))->IsButtonEnabled());
    EXPECT_NE(TextOf(row(1, "Image_DetailInfo/Text_Name")), "");
    EXPECT_FALSE(Active(row(2, "Button_BuildNew")));

    // Built to its ceiling of 10, then the dungeon passes stage 11: it can rise again, and the
    // level-all row offers it.
    ASSERT_TRUE(Click(row(1, "Button_BuildNew")));
    Plot(1)->BuildingSetLevel(10);
    ASSERT_TRUE(Click(std::string(kView) + "/Header/Button_Close"));
    ASSERT_TRUE(Click("UI_Menu/TabBar/Button_Tab_2"));
    ASSERT_TRUE(Active(row(1, "LevelMax")));
    EXPECT_EQ(All()->CurrentIdxLevelTo(), -1);
    GD().SetDungeonStage(12);
    GD().OnCurrentStageChanged();
    Driver().Step(1);
    EXPECT_FALSE(Active(row(1, "LevelMax")));
    EXPECT_TRUE(Active(row(1, "Button_BuildLevelUp")));
    EXPECT_EQ(TextOf(row(1, "Image_DetailInfo/Text_Level")), "Lv.10 / 20");
    EXPECT_EQ(All()->CurrentIdxLevelTo(), 0);
}
