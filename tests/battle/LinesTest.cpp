// Speech balloons: the weighted draw and the bounded speaker choice.
#include "BattleFixture.h"

#include <map>

#include "battle/QJLinesManager.h"
#include "engine/Random.h"

TEST(LinesChoice, WeightedDrawSkipsIneligibleKinds) {
    engine::Random rnd(5);
    std::map<int, int> seen;
    for (int i = 0; i < 2000; ++i)
        ++seen[QJLines_Base::choiceType({50.0f, -1.0f, 50.0f, -1.0f, 20.0f}, rnd)];
    EXPECT_EQ(seen.count(1), 0u);
    EXPECT_EQ(seen.count(3), 0u);
    EXPECT_NEAR(seen[0] / 2000.0, 50.0 / 120.0, 0.05);
    EXPECT_NEAR(seen[4] / 2000.0, 20.0 / 120.0, 0.05);
}

// With no raider on the strip the raider channel shows nothing and retries; it neither loops nor
// reads an empty list.
TEST_F(BattleTest, NoSpeakerMeansNoLine) {
    StartScene();
    QJLinesManager* lines = QJBattleMain::Instance->m_LinesManager;
    Dungeon().EndBattle();
    for (int i = 0; i < 60 * 12; ++i) {
        Step(1);
        ASSERT_NE(lines->Raider()->State(), QJLines_Base::eLineState::Show);
    }
    // Back on the strip, lines come within their timers.
    Dungeon().StartBattle();
    EXPECT_TRUE(StepUntil([&] { return lines->Raider()->State() == QJLines_Base::eLineState::Show; }, 12.0f));
}
