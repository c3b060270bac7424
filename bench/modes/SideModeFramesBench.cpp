// One frame of each side-mode battle in the game scene, entered through the game's own manager on
// the headless driver, with the main screen stopped and paused as the switch into the side modes
// leaves it. A counting operator new reports the allocations per frame; a steady frame should show
// none.
// - BM_StageBattleFrame: stage 1 at its first wave, the party of five against the wave, kept alive
//   on both sides so hits, numbers, gauges, the countdown and the skills' gauges run without a
//   death.
// - BM_RaidShowFrame: a big-raid attack with three other players' teams staged (every side-mode
//   fighter on each team, the boss, the HUD with its king labels); the show is kept in its running
//   part by restarting its clock between measured frames.
#include <benchmark/benchmark.h>

#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleMain.h"
#include "battle/QJCharacter.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData.h"
#include "modes/QJModesSeams.h"
#include "modes/raids/QJWorldRaid_BattleUI.h"
#include "modes/raids/QJWorldRaid_GameMain.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/CountingAllocator.h"
#include "tests/common/MenuSlots.h"

namespace {

using Manager = QJParallelVuzezuzoManager;
using Dict = nlohmann::ordered_json;

struct SideModes {
    // The menus' and the battle screen's answers to the player state (its stop ends the strips).
    MenuSlots slots;
    QJGameOnOff::cTestScope onoff;
    QJNetwork_GameData net;
    engine::TestDriver driver;

    SideModes() {
        onoff.Values().m_bParallelVuzezUzo = true;
        onoff.Values().m_bRaid = true;
        QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());
        QJDataTableManager::LoadDataTableScene();
        driver.Step(1);
        net.Awake();
        net.Set_ServerNow("2026-03-02T10:00:00");
        driver.LoadScene("Scene_01_Castle", true);
        driver.Step(12);
        Manager& m = *Manager::Instance;
        m.InitializeManager();
        m.StartParallelVuzezuzoMode();
        driver.StepSeconds(1.0f);
        // The main screen stopped and paused, as the shell's switch into the side modes leaves it.
        QJGameData::Instance->DoStopGame();
        QJBattleMain::Instance->PauseBattle();
    }

    QJParallelVuzezuzo_GameMain& StartStage() {
        Manager& m = *Manager::Instance;
        const uint32_t party[5] = {1, 1004, 2, 4, 1003};
        for (int i = 0; i < 5; ++i)
            QJNetwork_GameData::Instance->EquipData()->ChangePartyMember(i, party[i]);
        m.m_UI_Common->m_StageList->SelectStage(1);
        m.MakePlayerGD(1);
        m.OnGameStart(77);
        driver.StepSeconds(0.6f);
        return *QJParallelVuzezuzo_GameMain::Instance;
    }

    void EndStage() {
        Manager::Instance->OnGameEnd();
        driver.StepSeconds(1.2f);
    }

    QJWorldRaid_BattleUI& StartRaid() {
        Manager& m = *Manager::Instance;
        m.m_UI_Common->setCurrentModeButton(QJParallelVuzezuzoUI_Common::ePDD_Mode::RaidBig);
        Manager::cRaidPlayingData::stAttackedRaid row;
        row.lRaidID = 1;
        row.uiBGID = 1;
        row.uiMonsterID = 2001;
        row.lLevel = 500;
        row.strName = "Boss";
        row.lMaxHP = 3000000;
        row.lCurrentHP = 2400000;
        Dict users = Dict::array();
        for (const char* n : {"a", "b", "c"})
            users.push_back(
                {{"nickname", n}, {"doll_count", 5}, {"costume_data", "2_1_1_1_1_1_1_1_1_1_1_1_1_1_0"}});
        const Dict reply = {{"success", true}, {"damage", 1800},  {"newHP", 2398200},
                            {"dollCount", 5},  {"isDead", false}, {"otherUsers", users}};
        engine::Random random(9);
        m.GetRaidPlayingData().Fill(Manager::eRaidType::RaidBig, row, reply, false, random);
        m.OnRaidGameStart();
        driver.StepSeconds(0.6f);
        return *QJWorldRaid_GameMain::Instance->m_BattleUI->GetComponent<QJWorldRaid_BattleUI>();
    }
};

SideModes& modes() {
    static SideModes* s = new SideModes();
    return *s;
}

// Counts the allocations of each timed frame into the state's counters.
struct FrameCounts {
    long long allocations = 0, frames = 0, allocFrames = 0;
    void Measure(engine::TestDriver& driver) {
        CountingAllocator::Start(CountingAllocator::Take::Unaligned);
        driver.Step(1);
        const long long n = CountingAllocator::Stop();
        allocations += n;
        allocFrames += n > 0;
        ++frames;
    }
    void Report(benchmark::State& state, size_t units) const {
        state.counters["allocs_per_frame"] =
            benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
        state.counters["frames_with_allocs"] =
            frames > 0 ? static_cast<double>(allocFrames) / static_cast<double>(frames) : 0.0;
        state.counters["units"] = static_cast<double>(units);
    }
};

void BM_StageBattleFrame(benchmark::State& state) {
    SideModes& s = modes();
    QJParallelVuzezuzo_GameMain& battle = s.StartStage();
    QJParallelVuzezuzo_BattleUI& hud = *battle.HUD();
    auto keep = [&] {
        for (QJCharacter* u : battle.ListRaiders())
            u->GetGameData()->ForceSetHP_Current(u->GetGameData()->GetHP_Max());
        for (QJCharacter* u : battle.ListMonsters())
            u->GetGameData()->ForceSetHP_Current(u->GetGameData()->GetHP_Max());
    };
    // Warm: every member's skill fired, pools and scratch lists grown.
    for (int i = 0; i < 1800; ++i) {
        keep();
        if (i % 300 == 0)
            for (auto* b : hud.Skills())
                b->OnButtonClick(b->m_Button_Skill.Get()->GetObject());
        s.driver.Step(1);
    }
    FrameCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        keep();
        state.ResumeTiming();
        counts.Measure(s.driver);
    }
    counts.Report(state, battle.ListAllCharacters().size());
    s.EndStage();
}
// 30 s warm and 50 s timed: inside stage 1's 90 s countdown, whose end is no steady frame.
BENCHMARK(BM_StageBattleFrame)->Iterations(3000)->Unit(benchmark::kMicrosecond);

void BM_RaidShowFrame(benchmark::State& state) {
    SideModes& s = modes();
    QJWorldRaid_BattleUI& hud = s.StartRaid();
    // Warm: pools, queues and scratch lists have grown over the first runs of the show's clock.
    for (int i = 0; i < 1200; ++i) {
        if (hud.PlayTime() < 0.1f) hud.SetRaidStartUI();
        s.driver.Step(1);
    }
    FrameCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        if (hud.PlayTime() < 0.1f) hud.SetRaidStartUI();
        state.ResumeTiming();
        counts.Measure(s.driver);
    }
    counts.Report(state, QJWorldRaid_GameMain::Instance->ListAllCharacters().size());
}
BENCHMARK(BM_RaidShowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
