// One frame of the raid show in the game scene: the side modes entered through the game's own
// manager, a big-raid attack with three other players' teams staged (every side-mode fighter on
// each team, the boss, the HUD with its king labels) on the headless driver. A counting operator
// new reports the allocations per frame; a steady frame should show none. The show is kept in its
// running part by restarting its clock between measured frames.
#include <benchmark/benchmark.h>

#include "app/QJShellMenuHooks.h"
#include "engine/Object.h"
#include "engine/Random.h"
#include "engine/TestDriver.h"
#include "modes/QJModesSeams.h"
#include "modes/raids/QJWorldRaid_BattleUI.h"
#include "modes/raids/QJWorldRaid_GameMain.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/CountingAllocator.h"

namespace {

using Manager = QJParallelVuzezuzoManager;
using Dict = nlohmann::ordered_json;

struct RaidScreen {
    QJGameOnOff::cTestScope onoff;
    engine::TestDriver driver;
    QJWorldRaid_BattleUI* hud = nullptr;

    RaidScreen() {
        onoff.Values().m_bParallelVuzezUzo = true;
        onoff.Values().m_bRaid = true;
        QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());
        QJDataTableManager::LoadDataTableScene();
        driver.Step(1);
        driver.LoadScene("Scene_01_Castle", true);
        driver.Step(12);
        // The side modes opened as the game's switch opens them (the strips under them keep running
        // here, so the frame is an upper bound of the show's own).
        Manager& m = *Manager::Instance;
        m.InitializeManager();
        m.StartParallelVuzezuzoMode();
        driver.StepSeconds(1.0f);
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
        hud = QJWorldRaid_GameMain::Instance->m_BattleUI->GetComponent<QJWorldRaid_BattleUI>();
    }
};

RaidScreen& screen() {
    static RaidScreen* s = new RaidScreen();
    return *s;
}

void BM_RaidShowFrame(benchmark::State& state) {
    RaidScreen& s = screen();
    engine::TestDriver& driver = s.driver;
    // Warm: pools, queues and scratch lists have grown over a first run of the show's clock.
    for (int i = 0; i < 280; ++i)
        driver.Step(1);
    long long allocations = 0, frames = 0, allocFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (s.hud->PlayTime() < 0.1f) s.hud->SetRaidStartUI();
        state.ResumeTiming();
        CountingAllocator::Start(CountingAllocator::Take::Unaligned);
        driver.Step(1);
        const long long n = CountingAllocator::Stop();
        allocations += n;
        allocFrames += n > 0;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["frames_with_allocs"] = static_cast<double>(allocFrames) / static_cast<double>(frames);
    state.counters["units"] = static_cast<double>(QJWorldRaid_GameMain::Instance->ListAllCharacters().size());
}
BENCHMARK(BM_RaidShowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
