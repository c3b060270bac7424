// The simulated offline catch-up as the running game scene plays it: a restart whose server save
// carries a long absence, with the one-punch switches on, runs the catch-up through the top
// controller, the player state and the dungeon, then hands the screen back.
#include <memory>
#include <string>

#include "AppFixture.h"
#include "app/QJGameMain.h"
#include "battle/QJBattleDungeon.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_GraceOfPig.h"
#include "gamedata/QJGameData_Statistics.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"

namespace {

class OfflineInTheGameScene : public AppTest {
protected:
    void SetUp() override {
        if (!HaveGameScene()) GTEST_SKIP() << "the game scene is not in this tree";
        // The tables read the switches while they load.
        m_onoff.Values().m_bOnePunch = true;
        m_onoff.Values().m_bOnePunchOffline = true;
        m_onoff.Values().m_uiLastSortGroup_GOP = 99999;  // every grace node offered
        StartGameScene(2.0f);
        ASSERT_NE(QJGameMain::Instance, nullptr);
        ASSERT_NE(QJGameData::Instance, nullptr);
        ASSERT_NE(QJBattleDungeon::Instance, nullptr);
        ASSERT_EQ(Mode(), eGameMode::Battle);
        // A player past the tutorials (two pig lands in the server-state mirror), so the loaded
        // save keeps its floors.
        ASSERT_NE(QJNetwork_GameData::Instance, nullptr);
        QJNetwork_GameData::Instance->Set_piglandcount(2);
        m_net.gamedata["piglandcount"] = 2;  // and so the server says after a restart
    }

    static eGameMode Mode() { return QJGameMain::Instance->GameMode(); }
    static QJGameData& GD() { return *QJGameData::Instance; }

    // The one-punch run may reach floor uiBound.
    static void SetBound(uint32_t uiBound) {
        QJGameData_GraceOfPig* node = GD().FindGameData_GraceOfPigByID("bodyattack");
        ASSERT_NE(node, nullptr);
        const double perLevel = node->GetValueAt(1);
        ASSERT_GT(perLevel, 0.0);
        GD().SetLevelUpNewLevel_GraceOfPig(node, static_cast<uint32_t>(uiBound / perLevel));
        ASSERT_EQ(GD().GetGraceOfPigVal_bodyattack(), uiBound);
    }

    // A restart whose load answers the present state with an absence of fSeconds, the one-punch
    // run reaching floor uiBound; plays until the catch-up has ended, and says whether it was
    // entered and left.
    void ReturnAfter(float fSeconds, uint32_t uiBound, bool& bEntered, bool& bLeft) {
        // The server's copy, brought up to the present state.
        QJGameData::SaveDict dict = m_net.saved;
        dict.update(GD().getSaveDict(false));
        dict["pastTime"] = static_cast<int64_t>(fSeconds);
        m_net.loadReply = dict;
        QJGameMain::Instance->RestartGame(0);
        // Until the restart has logged in and loaded again, and the main screen took it back.
        for (int frame = 0; frame < 600 && Mode() == eGameMode::Restart; ++frame)
            D().Step();
        // The bound is no part of the local save: it is set once the restart has loaded the
        // state again, before the state's first tick looks at the absence.
        SetBound(uiBound);
        bEntered = bLeft = false;
        for (int frame = 0; frame < 3000 && !bLeft; ++frame) {
            D().Step();
            if (Mode() == eGameMode::OfflineCalcMode) bEntered = true;
            if (bEntered && Mode() == eGameMode::Battle) bLeft = true;
        }
    }

    QJGameOnOff::cTestScope m_onoff;
};

}  // namespace

// Twice in one session: the second return must run its own catch-up from its own start (the
// player state's run is prepared again), or the screen stays black in the catch-up for good.
TEST_F(OfflineInTheGameScene, TwoReturnsEachRunTheCatchUpAndHandTheScreenBack) {
    // The bound grows by ten floors a level.
    uint32_t uiBound = 10;
    for (int nReturn = 0; nReturn < 2; ++nReturn, uiBound += 10) {
        SCOPED_TRACE("return " + std::to_string(nReturn + 1));
        const uint64_t ulStagesBefore = GD().Statistics().TotalClearStage();
        const uint32_t uiStageBefore = GD().DungeonStage();
        bool bEntered = false, bLeft = false;
        ReturnAfter(12 * 3600.0f, uiBound, bEntered, bLeft);
        ASSERT_TRUE(bEntered);
        ASSERT_TRUE(bLeft) << "the catch-up never ended";
        // The party walked the floors up to the bound; the dungeon counted them when it left.
        EXPECT_EQ(GD().DungeonStage(), uiBound + 1);
        const uint64_t ulWaves = QJBattleDungeon::Instance->OfflineTotalAddedStage();
        EXPECT_GT(ulWaves, 0u);
        EXPECT_GT(GD().DungeonStage(), uiStageBefore);
        EXPECT_EQ(GD().Statistics().TotalClearStage() - ulStagesBefore, ulWaves);
        // The dungeon set its waves out again for the screen it hands back.
        EXPECT_FALSE(GD().ListMonster().empty());
        D().StepSeconds(1.0f);
        EXPECT_EQ(Mode(), eGameMode::Battle);
    }
}
