#pragma once
// The side modes in the game scene, as the battle and modes tests and the side-mode benchmark set
// them up through the game's own manager: the server's default party, the lobby opened, a stage
// battle or a big-raid show started, and the steady run that keeps either battle in its running
// part (the main screen stopped and paused behind it, both sides kept alive, every skill fired and
// the pools grown before anything is measured).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "battle/QJBattleMain.h"
#include "battle/QJCharacter.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Character.h"
#include "modes/raids/QJWorldRaid_BattleUI.h"
#include "modes/raids/QJWorldRaid_GameMain.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/CountingAllocator.h"

namespace sidemode {

using Manager = QJParallelVuzezuzoManager;
using RaidRow = Manager::cRaidPlayingData::stAttackedRaid;
using Dict = nlohmann::ordered_json;

// Both side modes switched on.
inline void SwitchOn(QJGameOnOff::cTestScope& onoff) {
    onoff.Values().m_bParallelVuzezUzo = true;
    onoff.Values().m_bRaid = true;
}

// The server's default party, in slot order.
inline constexpr std::array<uint32_t, 5> kDefaultParty = {1, 1004, 2, 4, 1003};

// A party in slot order; set once the lobby is open (the manager's start-up clears it).
inline void SetParty(QJNetwork_GameDataEquip& equip, const std::array<uint32_t, 5>& party) {
    for (int i = 0; i < 5; ++i)
        equip.ChangePartyMember(i, party[static_cast<size_t>(i)]);
}
inline void SetParty(const std::array<uint32_t, 5>& party) {
    SetParty(*QJNetwork_GameData::Instance->EquipData(), party);
}
inline void SetDefaultParty(QJNetwork_GameDataEquip& equip) { SetParty(equip, kDefaultParty); }
inline void SetDefaultParty() { SetParty(kDefaultParty); }

// The manager of a loaded game scene made ready and its lobby opened.
inline void OpenLobby(Manager& manager) {
    manager.InitializeManager();
    manager.StartParallelVuzezuzoMode();
}

// The stage chosen in the lobby and played by the current party; the start's fade runs for
// `settle` seconds. Null when the battle did not come up.
inline QJParallelVuzezuzo_GameMain* StartStage(Manager& manager, engine::TestDriver& driver, uint32_t uiStage,
                                               float settle = 0.6f) {
    manager.m_UI_Common.Get()->m_StageList.Get()->SelectStage(uiStage);
    manager.MakePlayerGD(uiStage);
    manager.OnGameStart(77);
    driver.StepSeconds(settle);
    return QJParallelVuzezuzo_GameMain::Instance;
}

// A big raid's row in the lobby's list: raid 1 on background 1, a level-500 boss.
inline RaidRow BigRaidRow(int64_t lMaxHP, int64_t lCurrentHP) {
    RaidRow row;
    row.lRaidID = 1;
    row.uiBGID = 1;
    row.uiMonsterID = 2001;
    row.lLevel = 500;
    row.strName = "Boss";
    row.lMaxHP = lMaxHP;
    row.lCurrentHP = lCurrentHP;
    return row;
}

// An attack reply of 1800 damage on a boss of 2.4 M HP, with as many other players' teams (every
// side-mode fighter on each) as nicknames given.
inline Dict AttackReplyWithTeams(const std::vector<std::string>& others) {
    Dict users = Dict::array();
    for (const std::string& n : others)
        users.push_back(
            {{"nickname", n}, {"doll_count", 5}, {"costume_data", "2_1_1_1_1_1_1_1_1_1_1_1_1_1_0"}});
    return {{"success", true}, {"damage", 1800},  {"newHP", 2398200},
            {"dollCount", 5},  {"isDead", false}, {"otherUsers", users}};
}

// The big-raid show of an attack on the row with the server's reply, after its fade of `settle`
// seconds. Null when the show did not come up.
inline QJWorldRaid_GameMain* StartBigRaid(Manager& manager, engine::TestDriver& driver, const RaidRow& row,
                                          const Dict& reply, uint64_t seed, float settle = 0.6f) {
    engine::Random random(seed);
    manager.GetRaidPlayingData().Fill(Manager::eRaidType::RaidBig, row, reply, false, random);
    manager.OnRaidGameStart();
    driver.StepSeconds(settle);
    return QJWorldRaid_GameMain::Instance;
}
// The big raid of the lobby's tab: 2.4 M of 3 M HP, attacked with the given players' teams.
inline QJWorldRaid_GameMain* StartBigRaid(Manager& manager, engine::TestDriver& driver,
                                          const std::vector<std::string>& others) {
    manager.m_UI_Common->setCurrentModeButton(QJParallelVuzezuzoUI_Common::ePDD_Mode::RaidBig);
    return StartBigRaid(manager, driver, BigRaidRow(3000000, 2400000), AttackReplyWithTeams(others), 9);
}
inline QJWorldRaid_BattleUI& HUD(QJWorldRaid_GameMain& show) {
    return *show.m_BattleUI->GetComponent<QJWorldRaid_BattleUI>();
}

// The main screen stopped and paused, as the shell's switch into the side modes leaves it.
inline void StopMainScreen() {
    QJGameData::Instance->DoStopGame();
    QJBattleMain::Instance->PauseBattle();
}

// Both sides of a stage battle at full HP, so it runs on without a death.
inline void KeepAlive(QJParallelVuzezuzo_GameMain& battle) {
    for (QJCharacter* u : battle.ListRaiders())
        u->GetGameData()->ForceSetHP_Current(u->GetGameData()->GetHP_Max());
    for (QJCharacter* u : battle.ListMonsters())
        u->GetGameData()->ForceSetHP_Current(u->GetGameData()->GetHP_Max());
}

// The raid show kept in its running part: its clock restarted before it ends.
inline void KeepRunning(QJWorldRaid_BattleUI& hud) {
    if (hud.PlayTime() < 0.1f) hud.SetRaidStartUI();
}

// 30 s of a stage battle kept alive, every member's skill fired every 5 s: hits, heals, numbers,
// gauges and the skills have grown their pools and scratch lists.
inline void WarmStage(engine::TestDriver& driver, QJParallelVuzezuzo_GameMain& battle) {
    for (int i = 0; i < 1800; ++i) {
        KeepAlive(battle);
        if (i % 300 == 0)
            for (auto* b : battle.HUD()->Skills())
                b->OnButtonClick(b->m_Button_Skill.Get()->GetObject());
        driver.Step(1);
    }
}
// 20 s of the raid show kept running: its queues and lists have grown over the first runs.
inline void WarmRaidShow(engine::TestDriver& driver, QJWorldRaid_BattleUI& hud) {
    for (int i = 0; i < 1200; ++i) {
        KeepRunning(hud);
        driver.Step(1);
    }
}

// The allocations of `frames` single frames, each after `keep`, and how many frames allocated.
struct Allocations {
    long count = 0, frames = 0;
};
template <class Keep>
Allocations CountFrames(engine::TestDriver& driver, int frames, Keep keep) {
    Allocations out;
    for (int i = 0; i < frames; ++i) {
        keep();
        CountingAllocator::Start();
        driver.Step(1);
        const long n = CountingAllocator::Stop();
        out.count += n;
        out.frames += n > 0;
    }
    return out;
}

}  // namespace sidemode
