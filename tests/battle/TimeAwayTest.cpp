// Coming back after three hours within the one-punch bound: the player state drives the dungeon's
// offline run (the shell's part is played here) and the party lands past the bound with every
// passed wave's kills and gold.
#include "BattleFixture.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJMenuGameDataHooks.h"

namespace {

// The shell's side of the offline mode, as the top controller runs it: the player state asks for
// it through its own slot, the game mode is the battles' shell's.
class OfflineShell : public QJMenuGameDataHooks {
public:
    FakeShell* shell = nullptr;
    QJBattleDungeon* dungeon = nullptr;
    QJBattleCastle* castle = nullptr;
    bool bRunning = false;
    void GameMain_StartOfflineCalcMode() override {
        dungeon->EndBattle();
        QJGameData::Instance->OnStartOfflineCalc();
        dungeon->ReadyOfflineCalcMode();
        castle->ReadyOfflineCalcMode();
        shell->SetGameMode(eGameMode::OfflineCalcMode);
        bRunning = true;
    }
    void GameMain_EndOfflineCalcMode() override {
        dungeon->EndOfflineCalcMode();
        castle->EndOfflineCalcMode();
        shell->SetGameMode(eGameMode::Battle);
        dungeon->StartBattle();
        bRunning = false;
    }
};

}  // namespace

class TimeAwayTest : public BattleTest {
protected:
    TimeAwayTest() {
        m_onoff.Values().m_bOnePunch = true;
        m_onoff.Values().m_bOnePunchOffline = true;
        m_offline.shell = &m_shell;
        QJGameDataHooks::Install(&m_offline);
        m_driver.reset();
        m_driver = std::make_unique<engine::TestDriver>();
        QJDataTableManager::LoadDataTableScene();
        m_driver->Step(1);
    }
    QJGameOnOff::cTestScope m_onoff;
    OfflineShell m_offline;
};

TEST_F(TimeAwayTest, ThreeHoursAwayRunTheMissedFloors) {
    StartScene();
    m_offline.dungeon = &Dungeon();
    m_offline.castle = &Castle();
    QJGameData_GraceOfPig* node = GD().FindGameData_GraceOfPigByID("bodyattack");
    ASSERT_NE(node, nullptr);
    GD().SetLevelUpNewLevel_GraceOfPig(node, 1);
    const uint32_t bound = GD().GetGraceOfPigVal_bodyattack();
    ASSERT_GE(bound, 2u);
    // A load that reports three hours since the last save; the next tick starts the offline run.
    // (The strips stop while the state is replaced, as at a real start they have not begun yet.)
    QJGameData::SaveDict d = GD().getSaveDict(false);
    d["pastTime"] = 3 * 3600;
    Dungeon().EndBattle();
    Castle().EndBattle();
    GD().LoadGameDataFromServer(d);
    GD().InitializeGameData_Load();
    Castle().StartBattle();
    Dungeon().StartBattle();
    GD().SetLevelUpNewLevel_GraceOfPig(GD().FindGameData_GraceOfPigByID("bodyattack"), 1);
    const uint64_t kills0 = GD().Statistics().TotalKilledMonster();
    const ZBBigDouble gold0 = GD().ZBNGold();
    Step(1);
    ASSERT_TRUE(m_offline.bRunning);
    for (int i = 0; i < 1000 && m_offline.bRunning; ++i)
        GD().DoProcessOfflineCalc();
    ASSERT_FALSE(m_offline.bRunning);
    EXPECT_EQ(GD().DungeonStage(), bound + 1);
    EXPECT_EQ(GD().DungeonDist(), 0u);
    // Every wave of the bound's floors was passed and paid.
    EXPECT_GE(Dungeon().OfflineTotalAddedStage(), 10ull * bound - 1);
    uint64_t counted = 0;
    for (const auto& [id, n] : Dungeon().OfflineKilledMonsters())
        counted += n;
    EXPECT_GE(GD().Statistics().TotalKilledMonster(), kills0 + counted);
    EXPECT_GT(GD().ZBNGold(), gold0);
    EXPECT_EQ(GD().GetOfflineCalc_finished(), true);
}
