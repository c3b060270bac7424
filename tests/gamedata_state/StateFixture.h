#pragma once
// The player state made from the shipped design data: a headless world with a fixed clock and its
// own data folder, the table holder loaded from the data scene, the balance formulas, the save
// cipher keyed, the server-state mirror, and a recording fake of the screens above the player state.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/TestDriver.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJGameData_MirrorHooks.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "tests/common/NeutralSlots.h"

class FakeStateHooks : public QJGameDataHooks {
public:
    eGameMode GameMode() override { return mode; }
    void GameMain_SaveData(bool, bool, bool, bool) override { ++saves; }
    void GameMain_StartOfflineCalcMode() override { ++offlineStarts; }
    void GameMain_EndOfflineCalcMode() override { ++offlineEnds; }
    void GameMain_FinishWaitSavePacket() override { ++waitReleases; }
    void CommonUI_ShowMessageBox_NotifyAuto(const std::string& t, const std::string& m, float s) override {
        messages.push_back({t, m, s});
    }
    bool HaveBattleMain() override { return battleMain; }
    bool HaveDungeon() override { return dungeon; }
    void Dungeon_HireRaider(QJGameData_CharacterRaider*) override { ++raiderUnits; }
    bool Realty_ShowGetGold(uint32_t uiSeason, uint32_t, const ZBBigDouble& bd) override {
        if (uiSeason > widgetSeasons) return false;
        widgetGold += bd;
        return true;
    }
    void Dungeon_DoOfflineCalc_sec(float f, ZBBigDouble& g, ZBBigDouble& p) override;
    ZBBigDouble Castle_DoOfflineCalc_sec(float f) override;

    struct Message {
        std::string title, text;
        float seconds;
    };
    eGameMode mode = eGameMode::Battle;
    bool battleMain = false;
    bool dungeon = false;
    int raiderUnits = 0;
    uint32_t widgetSeasons = 0;  // seasons whose strip page has widgets
    ZBBigDouble widgetGold = ZBBigDouble::Zero;
    int saves = 0, offlineStarts = 0, offlineEnds = 0, waitReleases = 0;
    std::vector<Message> messages;
    std::vector<float> offlineTicks;
    uint32_t offlineStagesPerStep = 0;  // how far the simulated dungeon walks in one step
    // Real time the simulated dungeon and castle take per step, on this clock.
    engine::ManualClock* stepClock = nullptr;
    double dungeonStepSeconds = 0, castleStepSeconds = 0;
};

class StateTest : public ::testing::Test {
protected:
    StateTest();
    ~StateTest() override;

    // A fresh player state from the tables, as the battle driver makes it.
    void MakeState();
    // A new world and table load, for tests that switch build features first. With a data folder
    // given, the tables come from there.
    void ReloadTables(const std::string& strDataDir = {});
    QJGameData& GD() { return *m_gd; }
    QJGameData_Calc& Calc() { return *m_calc; }
    engine::LogCapture& Log() { return m_driver->Log(); }
    engine::ManualClock& Clock() { return m_driver->GetClock(); }
    engine::TestDriver& Driver() { return *m_driver; }
    QJNetwork_GameData& Net() { return *m_net; }
    // Enough gold, orbs and stages for a scripted hour of play.
    void PlayAnHour();

    std::unique_ptr<engine::TestDriver> m_driver;
    FakeStateHooks m_hooks;
    // The server-state mirror's calls are answered by the player state itself.
    SlotWith<QJNetworkHooks, QJGameData_MirrorHooks> m_mirror;
    std::unique_ptr<QJNetwork_GameData> m_net;
    std::unique_ptr<QJGameData_Calc> m_calc;
    std::unique_ptr<QJGameData> m_gd;
};

// Tests change a shipped row in place to show a fault; every test loads the tables afresh.
template <class Row>
Row& MutableRow(const Row* row) {
    return const_cast<Row&>(*row);
}

// Sets every change mark of the player state, so the next dictionary carries every part.
void MarkAllChanged(QJGameData& gd);
