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
#include "engine/TestDriver.h"
#include "modes/QJModesSeams.h"
#include "tables/QJDataTableManager.h"
#include "tests/common/CountingAllocator.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/SideModeScene.h"

namespace {

using Manager = QJParallelVuzezuzoManager;

struct SideModes {
    // The menus' and the battle screen's answers to the player state (its stop ends the strips).
    MenuSlots slots;
    QJGameOnOff::cTestScope onoff;
    QJNetwork_GameData net;
    engine::TestDriver driver;

    SideModes() {
        sidemode::SwitchOn(onoff);
        QJShellMenuHooks::Install(&QJModesSeams::ShellHooks());
        QJDataTableManager::LoadDataTableScene();
        driver.Step(1);
        net.Awake();
        net.Set_ServerNow("2026-03-02T10:00:00");
        driver.LoadScene("Scene_01_Castle", true);
        driver.Step(12);
        sidemode::OpenLobby(*Manager::Instance);
        driver.StepSeconds(1.0f);
        sidemode::StopMainScreen();
    }

    QJParallelVuzezuzo_GameMain& StartStage() {
        sidemode::SetDefaultParty();
        return *sidemode::StartStage(*Manager::Instance, driver, 1);
    }

    void EndStage() {
        Manager::Instance->OnGameEnd();
        driver.StepSeconds(1.2f);
    }

    QJWorldRaid_BattleUI& StartRaid() {
        return sidemode::HUD(*sidemode::StartBigRaid(*Manager::Instance, driver, {"a", "b", "c"}));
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
    // Warm: every member's skill fired, pools and scratch lists grown.
    sidemode::WarmStage(s.driver, battle);
    FrameCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        sidemode::KeepAlive(battle);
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
    sidemode::WarmRaidShow(s.driver, hud);
    FrameCounts counts;
    for (auto _ : state) {
        state.PauseTiming();
        sidemode::KeepRunning(hud);
        state.ResumeTiming();
        counts.Measure(s.driver);
    }
    counts.Report(state, QJWorldRaid_GameMain::Instance->ListAllCharacters().size());
}
BENCHMARK(BM_RaidShowFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
