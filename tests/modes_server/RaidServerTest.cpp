// The raid tabs played by taps against the real local server in strict validation: a big raid and
// a small raid are attacked (the show played through to its result) and their rewards claimed by
// the player's real rank among the world's other players, each step checked in the database.

#include <sqlite3.h>

#include <string>

#include "LoopbackFixture.h"
#include "app/QJAppComponents.h"
#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "framework/ZBStringFormat.h"
#include "modes/raids/QJUI_CheckMacro.h"
#include "modes/raids/QJWorldRaidUI_RaidBig.h"
#include "modes/raids/QJWorldRaidUI_RaidSmall.h"
#include "modes/raids/QJWorldRaid_BattleUI.h"
#include "modes/raids/QJWorldRaid_GameMain.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

namespace {

using Manager = QJParallelVuzezuzoManager;
using Mode = Manager::eParallelVuzezuzoMode;
// Runs one guest through two raids in a row, where the second depends on the first: the big raid's
// reward supplies the token that pays for the small one. Enter loads the data and builds the
// scene, Tap presses buttons by path, and PlayShow carries an attack from the fade to the
// refreshed list. Sql both reads what the server stored and lowers a boss to one hit point, which
// makes the outcome and the rank predictable. After each stage the client's figures are compared
// with the same account's row in the database.
const std::string kPanes = "ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/Panes/";

class RaidServer : public LoopbackTest {
protected:
    // One value of the server's database (0 when there is none).
    int64_t Sql(const std::string& query) {
        // Opened for writing because the test also sends UPDATE statements through here. A single
        // step runs such a statement to its end without giving a row, so the result stays 0. The
        // server uses the same file, hence the wait of up to two seconds for a lock. A failed open
        // or prepare also gives 0, which a caller cannot tell from a stored 0.
        sqlite3* db = nullptr;
        int64_t v = 0;
        if (sqlite3_open_v2(server.Database().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 2000);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, query.c_str(), -1, &st, nullptr) == SQLITE_OK &&
                sqlite3_step(st) == SQLITE_ROW)
                v = sqlite3_column_int64(st, 0);
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return v;
    }
    // Gives 0 when no such nickname exists, so the test asserts a positive id before building
    // queries with it.
    int64_t Account() { return Sql("SELECT id FROM accounts WHERE nickname = 'Looper'"); }
    // The order matters: data first, then component types and tables, then the switches, and the
    // prefabs last. CommonUI comes before the mode because it holds the macro check, which gets a
    // fixed pointer position here in place of a real one. The final wait drains whatever starting
    // the mode has queued.
    void Enter() {
        int pending = 3;
        Net().AddSendPacket_getgamedata([&](bool) { --pending; });
        Net().AddSendPacket_getparalleldata([&](bool) { --pending; });
        Net().AddSendPacket_getraiddata([&](bool) { --pending; });
        StepUntil([&] { return pending == 0; });
        engine::RegisterUiComponents();
        ZBFrameworkUIComponents::RegisterAll();
        QJAppComponents::RegisterAll();
        QJDataTableManager::LoadDataTableScene();
        m_onoff.Values().m_bParallelVuzezUzo = true;
        m_onoff.Values().m_bRaid = true;
        ASSERT_NE(m_driver->Instantiate("prefab/app/CommonUI"), nullptr);
        m_driver->Step();
        QJUI_CheckMacro* macro = QJCommonUI::Instance->m_CheckMacroUI->GetComponent<QJUI_CheckMacro>();
        macro->InitializeUI();
        macro->SetPointerSource([] { return engine::Vec2{10.0f, 20.0f}; });
        ASSERT_NE(m_driver->Instantiate("prefab/modes/ParallelVuzezuzo"), nullptr);
        m_driver->Step();
        m_manager = Manager::Instance;
        m_manager->InitializeManager();
        m_manager->StartParallelVuzezuzoMode();
        StepUntil([&] { return Net().QueueLength() == 0; });
    }
    void Tap(const std::string& path) {
        m_driver->Step();  // laid out
        ASSERT_TRUE(m_driver->Click(path)) << path;
    }
    // Plays the show through: the fade, 4.999 s, the result, a tap on it and the fade back.
    void PlayShow() {
        // StepUntil can return with its condition still unmet once the bound is used up, so an
        // assertion follows each wait to stop the test there.
        StepUntil(
            [&] {
                return m_manager->CurrentMode() == Mode::PlayRaidBig ||
                       m_manager->CurrentMode() == Mode::PlayRaidSmall;
            },
            600);
        ASSERT_NE(m_manager->CurrentMode(), Mode::StageList);
        QJWorldRaid_BattleUI* hud =
            QJWorldRaid_GameMain::Instance->m_BattleUI->GetComponent<QJWorldRaid_BattleUI>();
        StepUntil([&] { return hud->GameStatus() == QJWorldRaid_BattleUI::eStatus::Result; }, 600);
        ASSERT_EQ(hud->GameStatus(), QJWorldRaid_BattleUI::eStatus::Result);
        Tap("ParallelVuzezuzo/Canvas_WorldRaid/HUD/Result");
        // Being back in the list is not enough: the queue must also be empty, so that requests
        // sent on the way back are answered before the rows are read.
        StepUntil([&] { return m_manager->CurrentMode() == Mode::StageList && Net().QueueLength() == 0; },
                  600);
        ASSERT_EQ(m_manager->CurrentMode(), Mode::StageList);
    }
    // Builds the expected label from the table's own format text, so the test fixes the rank but
    // not its wording.
    std::string RankText(int64_t rank) {
        return ZBStringFormat::Format(QJDataTableManager::Instance()->GetText("RAIDREWARD_Rank"), rank);
    }
    // A member and not a local of Enter, so that it lives as long as the fixture.
    QJGameOnOff::cTestScope m_onoff;
    Manager* m_manager = nullptr;
};

TEST_F(RaidServer, ABigAndASmallRaidAreAttackedAndTheirRewardsClaimedByRealRank) {
    Start({"--validate", "strict"});
    LoginNewGuest();
    Enter();
    const int64_t me = Account();
    ASSERT_GT(me, 0);

    // The big raid: the world's other players have already hit it.
    Tap("ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/Tabs/Button_RaidBig");
    StepUntil([&] { return Net().QueueLength() == 0; });
    QJWorldRaidUI_RaidBig& big = *m_manager->m_UI_Common->m_RaidBig.Get();
    ASSERT_FALSE(big.Contents().empty());
    // This reference is used again after the attack, so the test relies on the list refreshing the
    // same row object instead of replacing it.
    QJWorldRaidUI_RaidBig_Content& row = *big.Contents()[0];
    ASSERT_TRUE(row.IsShowing() && row.IsAlive());
    const int64_t raid = row.GetRaidID();
    // Three earlier attackers are expected, which makes the player the fourth.
    EXPECT_EQ(Sql("SELECT COUNT(*) FROM raid_attacks WHERE raid = " + std::to_string(raid)),
              row.GetRaidID() > 0 ? 3 : 0);
    // This attack finishes the boss.
    Sql("UPDATE raids SET hp_current = 1 WHERE id = " + std::to_string(raid));
    // Taken before the attack, so that the gain can be checked as a difference: the old total plus
    // the gems reported for this raid must equal the new one.
    const uint64_t gems = QJNetwork_GameData::Instance->gem();
    Tap(kPanes + "Pane_RaidBig/Scroll_List/Content/Row_01/Button_StartRaidBig");
    PlayShow();
    EXPECT_TRUE(m_manager->GetRaidPlayingData().m_bIsDead);
    // The recorded damage is what the boss had left, not the full strength of the hit: with 1
    // point remaining, it is 1.
    EXPECT_EQ(Sql("SELECT damage FROM raid_attacks WHERE raid = " + std::to_string(raid) +
                  " AND account = " + std::to_string(me)),
              1);
    EXPECT_EQ(Sql("SELECT hp_current FROM raids WHERE id = " + std::to_string(raid)), 0);
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(),
              gems + static_cast<uint64_t>(m_manager->GetRaidPlayingData().m_lAddedGem));
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->gem()),
              Sql("SELECT gem FROM accounts WHERE id = " + std::to_string(me)));
    // The list came back with the dead raid: its button claims the reward, by the real rank (last
    // of four by damage).
    ASSERT_FALSE(row.IsAlive());
    // The same button that started the attack now claims, because the row's raid is dead.
    Tap(kPanes + "Pane_RaidBig/Scroll_List/Content/Row_01/Button_StartRaidBig");
    StepUntil([&] { return big.m_GO_Result->ActiveSelf() && Net().QueueLength() == 0; });
    ASSERT_TRUE(big.m_GO_Result->ActiveSelf());
    EXPECT_EQ(big.m_Text_Result_Rank->GetText(), RankText(4));
    EXPECT_EQ(Sql("SELECT rewarded FROM raid_attacks WHERE raid = " + std::to_string(raid) +
                  " AND account = " + std::to_string(me)),
              1);
    // The amount is not fixed here; the test asks only that the client and the database agree
    // after the claim.
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->pignose()),
              Sql("SELECT pignose FROM accounts WHERE id = " + std::to_string(me)));
    Tap(kPanes + "Pane_RaidBig/Result");

    // A small raid of another player, paid with the token the big raid gave.
    ASSERT_GE(QJNetwork_GameData::Instance->raidtoken(), 1u);
    Tap("ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/Tabs/Button_RaidSmall");
    StepUntil([&] { return Net().QueueLength() == 0; });
    QJWorldRaidUI_RaidSmall& small = *m_manager->m_UI_Common->m_RaidSmall.Get();
    ASSERT_FALSE(small.Contents().empty());
    QJWorldRaidUI_RaidSmall_Content& srow = *small.Contents()[0];
    ASSERT_TRUE(srow.IsShowing() && srow.GetIsAlive());
    const int64_t sraid = srow.GetRaidID();
    Sql("UPDATE raids SET hp_current = 1 WHERE id = " + std::to_string(sraid));
    // Read just before the attack, so that the price is checked as exactly one token, both in the
    // database and in the client's copy.
    const int64_t tokens = Sql("SELECT raidtoken FROM accounts WHERE id = " + std::to_string(me));
    Tap(kPanes + "Pane_RaidSmall/Scroll_List/Content/Row_01/Button_UseToken");
    PlayShow();
    EXPECT_EQ(Sql("SELECT raidtoken FROM accounts WHERE id = " + std::to_string(me)), tokens - 1);
    EXPECT_EQ(static_cast<int64_t>(QJNetwork_GameData::Instance->raidtoken()), tokens - 1);
    ASSERT_FALSE(srow.GetIsAlive());
    // Unlike the big raid's row, this one has separate buttons for attacking and claiming.
    Tap(kPanes + "Pane_RaidSmall/Scroll_List/Content/Row_01/Button_Reward");
    StepUntil([&] { return small.m_GO_Result->ActiveSelf() && Net().QueueLength() == 0; });
    ASSERT_TRUE(small.m_GO_Result->ActiveSelf());
    // The finder dealt more than the player's single point: second.
    EXPECT_EQ(small.m_Text_Result_Rank->GetText(), RankText(2));
    EXPECT_EQ(Sql("SELECT rewarded FROM raid_attacks WHERE raid = " + std::to_string(sraid) +
                  " AND account = " + std::to_string(me)),
              1);
    EXPECT_TRUE(restarts.empty());
    m_manager->EndParallelVuzezuzoMode();
}

}  // namespace
