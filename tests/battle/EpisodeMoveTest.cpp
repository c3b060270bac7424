// A load that moves the player back to the episode start saves first and tells the player with a
// box before the strips start; a failed save leaves the game.
#include "BattleFixture.h"

#include "battle/QJBattleMain.h"
#include "engine/Object.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"

namespace {

// The server's copy of a player far into the first episode, marked for the move.
void reloadWithMove(QJGameData& gd) {
    gd.SetDungeonStage(400);
    QJGameData::SaveDict dict = gd.getSaveDict(false);
    dict["ep2"] = 1;
    gd.LoadGameDataFromServer(dict);
}

}  // namespace

TEST_F(BattleTest, TheEpisodeMoveIsSavedAndToldBeforeTheStripsStart) {
    StartScene();
    Castle().EndBattle();
    Dungeon().EndBattle();
    reloadWithMove(GD());
    QJBattleMain::Instance->StartBattleMain();
    ASSERT_TRUE(GD().MovedToEp2Start());
    EXPECT_EQ(GD().DungeonStage(), 300u);
    EXPECT_EQ(m_shell.nEpisodeSaves, 1);
    StepSeconds(1.0f);
    // The strips wait for the box, whose message carries the pig tails of the move.
    ASSERT_EQ(m_shell.oneButtonBoxes.size(), 1u);
    const std::string pig = ZBMath::ToAlphabetNumber(GD().MovedToEp2Start_pigtail());
    EXPECT_NE(m_shell.oneButtonBoxes[0].find(pig), std::string::npos) << m_shell.oneButtonBoxes[0];
    EXPECT_EQ(m_shell.oneButtonBoxes[0].find("{0}"), std::string::npos);
    EXPECT_FALSE(Dungeon().GetObject()->ActiveSelf());
    m_shell.boxOk();
    StepSeconds(0.5f);
    EXPECT_TRUE(Dungeon().GetObject()->ActiveSelf());
    EXPECT_TRUE(Castle().GetObject()->ActiveSelf());
    EXPECT_FALSE(m_shell.bQuit);
}

TEST_F(BattleTest, AFailedEpisodeMoveSaveLeavesTheGame) {
    StartScene();
    m_shell.bEpisodeSaveOk = false;
    Castle().EndBattle();
    Dungeon().EndBattle();
    reloadWithMove(GD());
    QJBattleMain::Instance->StartBattleMain();
    StepSeconds(1.0f);
    EXPECT_TRUE(m_shell.bQuit);
    EXPECT_TRUE(m_shell.oneButtonBoxes.empty());
    EXPECT_FALSE(Dungeon().GetObject()->ActiveSelf());
}
