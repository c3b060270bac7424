// The stage ladder by taps against the real local server in strict validation, each step checked
// against the server's database: a changed party, a stage started by crystal and cleared, one lost
// at time up, a special stage inside its daily window and refused outside it, and a sweep.

#include <ctime>
#include <string>

#include "LoopbackFixture.h"
#include "app/QJAppComponents.h"
#include "engine/Object.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "gamedata/QJGameData.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

namespace {

using Mode = QJParallelVuzezuzoManager::eParallelVuzezuzoMode;
using Status = QJParallelVuzezuzo_BattleUI::eStatus;
const std::string kLobby = "ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/";
const std::string kRows = kLobby + "Panes/Pane_StageList/Scroll_List/Content/";

// Seconds to add to the clock so that the server's time of day is the given hour and minute.
int64_t offsetTo(int nHour, int nMinute) {
    const int64_t now = static_cast<int64_t>(std::time(nullptr));
    const int64_t want = nHour * 3600 + nMinute * 60;
    return ((want - now % 86400) % 86400 + 86400) % 86400;
}

class StageServer : public LoopbackTest {
protected:
    ~StageServer() override {
        if (QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance) m->EndParallelVuzezuzoMode();
    }
    void Enter(int nHour, int nMinute) {
        ASSERT_NO_FATAL_FAILURE(
            Start({"--validate", "strict", "--clock-offset", std::to_string(offsetTo(nHour, nMinute))}));
        ASSERT_NO_FATAL_FAILURE(LoginNewGuest("Ladder"));
        int pending = 3;
        Net().AddSendPacket_getgamedata([&](bool) { --pending; });
        Net().AddSendPacket_getparalleldata([&](bool) { --pending; });
        Net().AddSendPacket_getequipdata([&](bool) { --pending; });
        StepUntil([&] { return pending == 0; });
        MakePlayerState();
        engine::RegisterUiComponents();
        ZBFrameworkUIComponents::RegisterAll();
        QJAppComponents::RegisterAll();
        m_onoff.Values().m_bParallelVuzezUzo = true;
        ASSERT_NE(m_driver->Instantiate("prefab/modes/ParallelVuzezuzo"), nullptr);
        m_driver->Step();
        m_manager = QJParallelVuzezuzoManager::Instance;
        ASSERT_NE(m_manager, nullptr);
        m_manager->InitializeManager();
        m_manager->StartParallelVuzezuzoMode();
        m_driver->Step();
        m_account = Query("SELECT MAX(id) FROM accounts");
    }
    int64_t Owned(const std::string& kind, int64_t item) {
        return Query("SELECT value FROM owned WHERE account = " + std::to_string(m_account) +
                     " AND kind = '" + kind + "' AND item = " + std::to_string(item));
    }
    int64_t Column(const std::string& column) {
        return Query("SELECT " + column + " FROM accounts WHERE id = " + std::to_string(m_account));
    }
    QJParallelVuzezuzo_BattleUI& Hud() { return *QJParallelVuzezuzo_GameMain::Instance->HUD(); }
    const QJNetwork_GameData& Mirror() { return *QJNetwork_GameData::Instance; }
    // A play button tapped, and the fades run into the battle (or the refusal answered).
    void Play(const std::string& row) {
        ASSERT_TRUE(m_driver->Click(kRows + row + "/Button_UseCrystal"));
        StepUntil([&] { return m_manager->CurrentMode() == Mode::Play; }, 600);
        m_driver->StepSeconds(0.6f);
    }
    // The result panel shown for the finish reply, then tapped back to the lobby.
    void BackToLobby() {
        engine::Object* result = Hud().m_GO_Result.Get();
        StepUntil([&] { return result->ActiveSelf(); }, 4000);
        ASSERT_TRUE(result->ActiveSelf());
        ASSERT_TRUE(m_driver->Click("ParallelVuzezuzo/Game_ParallelVuzezuzo/Canvas_Stage/HUD/Result"));
        m_driver->StepSeconds(1.2f);
        ASSERT_EQ(m_manager->CurrentMode(), Mode::StageList);
    }

    QJGameOnOff::cTestScope m_onoff;
    QJParallelVuzezuzoManager* m_manager = nullptr;
    int64_t m_account = -1;
};

TEST_F(StageServer, AStageClearedAndOneLostWithAChangedPartyAreWhatTheServerHolds) {
    ASSERT_NO_FATAL_FAILURE(Enter(10, 0));
    ASSERT_EQ(Mirror().ParallelDD_LastClearStageID(), 0u);
    const QJDataTable_ParallelVuzezuzo& table = *QJDataTableManager::Instance()->ParallelVuzezuzoTable();
    const int64_t invader0 = Column("invader_level");
    const int64_t crystals0 = Mirror().crystal();

    // Slot 1 changed by a tap: the play sends it, and the server keeps it.
    ASSERT_TRUE(m_driver->Click(kLobby + "PartyUI/Root/PDD/Button_Change_1"));
    ASSERT_NO_FATAL_FAILURE(Play("Row_00"));
    ASSERT_EQ(m_manager->CurrentMode(), Mode::Play);
    EXPECT_EQ(Owned("party", 1), 5);
    EXPECT_EQ(Owned("started_stage", 0), 1);
    EXPECT_EQ(Mirror().crystal(), crystals0 - 1);
    EXPECT_EQ(Hud().GameStatus(), Status::Playing);
    EXPECT_EQ(m_manager->ListPlayer()[1]->GetID(), 5u);

    // The fifth wave's last death, as the battle reports it: a clear with the table's first-clear reward.
    Hud().StageClear();
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    EXPECT_EQ(Column("lastclear_stage"), 1);
    EXPECT_EQ(Owned("stage_cleared", 1), 1);
    EXPECT_EQ(Column("invader_level"), invader0 + table.GetMapTableData(1)->m_CLEAR_INVADERLEVEL);
    EXPECT_EQ(Mirror().ParallelDD_LastClearStageID(), 1u);
    EXPECT_EQ(Owned("started_stage", 0), 0);
    // The rows moved on: stage 2 on top.
    auto* list = m_manager->m_UI_Common.Get()->m_StageList.Get();
    EXPECT_EQ(list->Rows()[0]->GetStageID(), 2u);

    // Stage 2 lost when the countdown runs out (no units in this scene, so nobody clears it).
    ASSERT_NO_FATAL_FAILURE(Play("Row_00"));
    ASSERT_EQ(m_manager->CurrentMode(), Mode::Play);
    const int64_t invader1 = Column("invader_level");
    m_driver->StepSeconds(static_cast<float>(table.GetMapTableData(2)->m_TIME));
    EXPECT_EQ(Hud().GameStatus(), Status::Lose);
    EXPECT_EQ(Hud().PlayTime(), 0.0f);
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    EXPECT_EQ(Owned("stage_lost", 2), 1);
    EXPECT_EQ(Column("lastclear_stage"), 1);
    EXPECT_EQ(Column("invader_level"), invader1);
}

TEST_F(StageServer, ASpecialStagePlaysInsideItsWindowAndAsSweep) {
    ASSERT_NO_FATAL_FAILURE(Enter(12, 20));
    const QJDataTable_ParallelVuzezuzo& table = *QJDataTableManager::Instance()->ParallelVuzezuzoTable();
    ASSERT_NO_FATAL_FAILURE(Play("Row_Bonus"));
    ASSERT_EQ(m_manager->CurrentMode(), Mode::Play);
    EXPECT_EQ(m_manager->CurrentStage(), 10001u);
    EXPECT_EQ(Owned("started_stage", 0), 10001);
    const int64_t invader0 = Column("invader_level");
    Hud().StageClear();
    ASSERT_NO_FATAL_FAILURE(BackToLobby());
    EXPECT_EQ(Owned("stage_cleared", 10001), 1);
    // A special stage pays its repeat reward and moves no ladder record.
    EXPECT_EQ(Column("invader_level"), invader0 + table.GetMapTableData(10001)->m_AGAIN_INVADERLEVEL);
    EXPECT_EQ(Column("lastclear_stage"), 0);

    // Far enough up the ladder, stage 1 is swept: the server pays at once and no battle starts.
    Query("UPDATE accounts SET lastclear_stage = 12, high_stage = 12 WHERE id = " +
          std::to_string(m_account));
    bool done = false;
    Net().AddSendPacket_getparalleldata([&](bool) { done = true; });
    StepUntil([&] { return done; });
    auto* list = m_manager->m_UI_Common.Get()->m_StageList.Get();
    list->SetDollMileage();
    ASSERT_EQ(list->Rows()[12]->GetStageID(), 1u);
    ASSERT_TRUE(Mirror().CanSweepStage(1));
    const int64_t invader1 = Column("invader_level");
    ASSERT_TRUE(m_driver->Click(kRows + "Row_12/Button_UseCrystal"));
    StepUntil([&] { return list->m_GO_Result.Get()->ActiveSelf(); }, 4000);
    EXPECT_TRUE(list->m_GO_Result.Get()->ActiveSelf());
    EXPECT_EQ(m_manager->CurrentMode(), Mode::StageList);
    EXPECT_EQ(Column("invader_level"), invader1 + table.GetMapTableData(1)->m_AGAIN_INVADERLEVEL);
    EXPECT_EQ(Owned("started_stage", 0), 0);
}

TEST_F(StageServer, ASpecialStageOutsideItsWindowIsRefusedAndTheLobbyStays) {
    ASSERT_NO_FATAL_FAILURE(Enter(15, 0));
    const int64_t crystals0 = Mirror().crystal();
    ASSERT_NO_FATAL_FAILURE(Play("Row_Bonus"));
    EXPECT_EQ(m_manager->CurrentMode(), Mode::StageList);
    EXPECT_EQ(Owned("started_stage", 0), -1);
    EXPECT_EQ(Mirror().crystal(), crystals0);
    // The row shows the wait for the next window.
    auto* bonus = m_manager->m_UI_Common.Get()->m_StageList.Get()->m_ContentBonus.Get();
    EXPECT_TRUE(bonus->m_GO_WaitTime.Get()->ActiveSelf());
}

}  // namespace
