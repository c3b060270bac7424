// The building strip: a built plot pays its gold at the end of every cycle, as a fly-in from the
// strip that the top display credits on arrival.
#include "BattleFixture.h"

#include "battle/QJRealty.h"

TEST_F(BattleTest, ABuiltPlotPaysItsCyclesThroughTheTopDisplay) {
    StartScene();
    ASSERT_NE(QJRealty::Instance, nullptr);
    EXPECT_TRUE(QJRealty::Instance->IsInitialized());
    // Only the building strip earns: the other two strips are stopped.
    Dungeon().EndBattle();
    Castle().EndBattle();
    StepSeconds(1.0f);
    // A plot opens once the stage has passed its number.
    GD().SetDungeonStage(5);
    GD().checkRealtyGameData();
    QJGameData_Realty_Stage* plot = GD().GetGameData_RealtyStage(GD().GetCurrentSeasonID(), 1);
    ASSERT_NE(plot, nullptr);
    plot->BuildingSetLevel(1);
    const float period = plot->GetTotalBuildingTime();
    ASSERT_GT(period, 0.0f);
    const ZBBigDouble gold0 = GD().ZBNGold();
    int flights = 0;
    // The plot's coin shows for 1.6 s on the building map before it flies.
    for (int i = 0; i < static_cast<int>((3.0f * period + 2.5f) * 60.0f); ++i) {
        const int before = HUD().ActiveAbsorbItems();
        Step(1);
        if (HUD().ActiveAbsorbItems() > before) ++flights;
    }
    EXPECT_EQ(flights, 3);
    EXPECT_GT(GD().ZBNGold(), gold0);
}
