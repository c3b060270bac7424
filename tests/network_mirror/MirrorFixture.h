#pragma once
// The server-state mirror on a controlled clock with the shipped design tables, a recording fake of
// the screens and the player state above it, and the recorded replies of tests/network_mirror/replies.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/TestDriver.h"
#include "network/QJNetworkHooks.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTable_Doll.h"

// Records every call by name, in order.
class RecordingHooks : public QJNetworkHooks {
public:
    bool HaveGameMain() override { return gameMain; }
    eGameMode GameMode() override { return mode; }
    void GameMain_OnDollEquipChanged() override { calls.push_back("OnDollEquipChanged"); }
    void PlayerState_OnServerDateChanged() override { calls.push_back("PlayerState_OnServerDateChanged"); }
    void PlayerState_CalcAllCharactersAttackDamages() override {
        calls.push_back("CalcAllCharactersAttackDamages");
    }
    void Counter_OnGemChanged() override { calls.push_back("OnGemChanged"); }
    void Counter_OnPignoseChanged() override { calls.push_back("OnPignoseChanged"); }
    void Counter_SetTextPigcoin() override { calls.push_back("SetTextPigcoin"); }
    void Counter_SetTextRaidtoken() override { calls.push_back("SetTextRaidtoken"); }
    void Menu_CheckChallgengeMenuNew() override { calls.push_back("CheckChallgengeMenuNew"); }
    void Menu_SetTextAP() override { calls.push_back("SetTextAP"); }
    void Menu_OnSkillStatChanged() override { calls.push_back("OnSkillStatChanged"); }
    void Menu_OnStageDistChanged() override { calls.push_back("OnStageDistChanged"); }
    void Menu_OnRealtyUi_CurrentSeasonChanged() override {
        calls.push_back("OnRealtyUi_CurrentSeasonChanged");
    }
    void Menu_OnInvaderLevelChanged() override { calls.push_back("OnInvaderLevelChanged"); }
    bool MailBox_IsShowing() override { return mailBoxOpen; }
    void Castle_Crystal_SetValues() override { calls.push_back("Castle_Crystal_SetValues"); }
    void Parallel_SetCrystalValues() override { calls.push_back("Parallel_SetCrystalValues"); }
    bool HaveBattleCommonUI() override { return hud; }
    void TravelPoint_SetRireruravTravelPoint() override { calls.push_back("TravelPoint_Set"); }
    void TravelPoint_AddRireruravTravelPoint(uint64_t ul) override {
        calls.push_back("TravelPoint_Add " + std::to_string(ul));
    }
    void TravelPoint_SetNinkname() override { calls.push_back("TravelPoint_SetNinkname"); }
    void TravelPoint_SetInvaderLevel() override { calls.push_back("TravelPoint_SetInvaderLevel"); }
    void BattleMain_KeepStartNotifyAddPoint(uint64_t ul) override {
        calls.push_back("KeepStartNotifyAddPoint " + std::to_string(ul));
    }
    void PointView_OnPointChanged() override { calls.push_back("PointView_OnPointChanged"); }
    void Invaders_OnMyInvaderLevelChanged() override { calls.push_back("Invaders_OnMyInvaderLevelChanged"); }
    void Invaders_OnServerDateChanged_Monday() override { calls.push_back("Invaders_Monday"); }
    void Event_CheckCurrentIsInEvent() override { calls.push_back("CheckCurrentIsInEvent"); }
    void Parallel_OnServerDateChanged() override { calls.push_back("Parallel_OnServerDateChanged"); }
    void Ads_SetServerAdsEnabled(const QJNetwork_Reply::Dict& v) override {
        calls.push_back("Ads " + v.dump());
    }

    // The calls recorded since the last Take, and a fresh start.
    std::vector<std::string> Take() { return std::exchange(calls, {}); }
    int Count(const std::string& name) const;

    bool gameMain = true;
    bool hud = false;
    bool mailBoxOpen = false;
    eGameMode mode = eGameMode::Battle;
    std::vector<std::string> calls;
};

class MirrorTest : public ::testing::Test {
protected:
    MirrorTest();
    ~MirrorTest() override;

    QJNetwork_GameData& Net() { return *m_net; }
    QJNetwork_GameDataEquip& Equip() { return *m_net->EquipData(); }
    engine::ManualClock& Clock() { return m_driver->GetClock(); }
    engine::LogCapture& Log() { return m_driver->Log(); }
    RecordingHooks& Hooks() { return m_hooks; }

    // A recorded reply of replies/<name>.json, parsed in document order.
    static QJNetwork_Reply::Dict Reply(const std::string& name);
    static QJNetwork_Reply::Dict Json(const char* text);
    // Frames of dt seconds: the device clock moves, then the mirror ticks.
    void Run(double seconds, float dt = 0.25f);
    // Moves the device clock, then runs exactly one tick there.
    void TickAfter(double seconds);
    // Sets the server clock to the text with the device clock where it is.
    void SetNow(const std::string& now);

    std::unique_ptr<engine::TestDriver> m_driver;
    RecordingHooks m_hooks;
    std::unique_ptr<QJNetwork_GameData> m_net;
};

// A doll table from rows "id,grade,face,slot,evolve,sell,story,parallel,timeslip,equiptype"; each
// name is "N" and the id.
std::unique_ptr<QJDataTable_Doll> MakeDollTable(const std::vector<std::string>& rows);
