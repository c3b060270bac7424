// The run's headline figures as one JSON object.
#include "BattleFixture.h"

#include "battle/QJBattleReport.h"

TEST_F(BattleTest, ReportHoldsTheHeadlineFigures) {
    EXPECT_TRUE(QJBattleReport::MakeReport().is_null());  // no player state yet
    StartScene();
    StepSeconds(20.0f);
    const auto r = QJBattleReport::MakeReport();
    for (const char* key : {"stage", "distance", "gold", "goldEarned", "orbs", "pigTails", "kills",
                            "playSeconds", "raiders", "defenders", "saveCount"})
        EXPECT_TRUE(r.contains(key)) << key;
    EXPECT_EQ(r["stage"], GD().DungeonStage());
    EXPECT_EQ(r["kills"], GD().Statistics().TotalKilledMonster());
    // Play time is only brought up to date by a save; the report counts it up to now all the same.
    EXPECT_GE(r["playSeconds"].get<double>(), 19.0);
    EXPECT_LE(r["playSeconds"].get<double>(), 21.0);
    ASSERT_FALSE(r["raiders"].empty());
    EXPECT_EQ(r["raiders"][0]["id"], 1);
}
