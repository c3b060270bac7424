// The building strip: a built plot pays its gold at the end of every cycle, as a fly-in from the
// strip that the top display credits on arrival.
#include "BattleFixture.h"

#include <cmath>

#include "battle/QJLineRender.h"
#include "battle/QJRealty.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/WorldDrawable.h"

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

// The waving line along the top of the strip: 18 points on a cosine of the game time, drawn
// yellow at its start and red at its end.
TEST_F(BattleTest, TheStripLineWavesWithTheGameTime) {
    StartScene();
    engine::World& w = Driver().GetWorld();
    engine::Object* o = w.Find("Battle_Realty/LineRender");
    ASSERT_NE(o, nullptr);
    QJLineRender* deco = o->GetComponent<QJLineRender>();
    ASSERT_NE(deco, nullptr);
    const engine::LineRenderer* line = deco->Line();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->PositionCount(), 18);
    EXPECT_EQ(line->m_nSortingOrder, 32700);
    EXPECT_FALSE(line->m_bUseWorldSpace);
    for (float seconds : {0.5f, 2.0f}) {
        StepSeconds(seconds);
        const float t = static_cast<float>(w.GetTime().SinceStart());
        for (int i : {0, 1, 9, 17}) {
            const engine::Vec3 p = line->GetPosition(i);
            EXPECT_FLOAT_EQ(p.x, 20.0f * static_cast<float>(i));
            EXPECT_NEAR(p.y, i == 0 ? 0.0f : 10.0f * std::cos(t + static_cast<float>(i)), 1e-4f);
        }
    }
    engine::DrawList list;
    line->DrawWorld(list, *w.Find("Camera_Realty")->GetComponent<engine::Camera>());
    ASSERT_EQ(list.Size(), 17u);  // one segment each, so the colour can run along the line
    EXPECT_GT(list[0].color.g, 0.85f);
    EXPECT_LT(list[16].color.g, 0.05f);
    EXPECT_FLOAT_EQ(list[16].color.r, 1.0f);
}
