// The player state's hot paths on a late-game state (stage 3000: ten seasons of built plots, every
// fighter hired, automatic level-up on): one economy frame, building the save dictionary, writing
// the save file, and three hours of time-away credit. A counting operator new reports the
// allocations of each; a steady frame must show none.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/TestDriver.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"
#include "gamedata/QJGameData_Calc.h"
#include "network/QJNetwork_Crypto.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/CountingAllocator.h"

namespace {

// Answers the game data's questions without a scene: the mode is Battle, and the gold display call
// reports false.
class BattleHooks : public QJGameDataHooks {
public:
    eGameMode GameMode() override { return eGameMode::Battle; }
    bool Realty_ShowGetGold(uint32_t, uint32_t, const ZBBigDouble&) override { return false; }
};

// Builds the shared state in a fixed order: switches, tables, one step, hooks, then calc and game
// data. The members are declared so that the game data would go first and the driver last.
struct LateGame {
    engine::TestDriver driver;
    BattleHooks hooks;
    QJGameOnOff::cTestScope onoff;
    QJGameData_Calc calc;
    QJGameData gd;

    LateGame() {
        onoff.Values().m_bBlessOfPig = true;
        QJDataTableManager::LoadDataTableScene();
        driver.Step(1);
        QJGameDataHooks::Install(&hooks);
        QJNetwork_Crypto::GetOrCreate().SetSecretKey("AAECAwQFBgcICQoLDA0ODw==");
        calc.Initialize();
        gd.InitializeGameData();
        gd.SetListBlessOfPigItems({12});
        gd.setGold(ZBBigDouble(1, 1.0));
        gd.setMonsterOrbs(ZBBigDouble(1, 1.0));
        gd.Statistics().SetLoad_s1("3000 3000 10");
        gd.SetDungeonStage(3000);
        gd.checkRealtyGameData();
        // LevelUp_Raider() is given the number of levels to add, not a target, so a raider at
        // level 1 gets 1999. The defenders below work the same way.
        for (const auto& r : gd.ListRaider())
            gd.LevelUp_Raider(r.get(), 2000 - r->GetLevel());
        for (const auto& d : gd.ListDefender())
            gd.LevelUp_Defender(d.get(), 2000 - d->GetLevel());
        // Stage numbers within a season run from 1 to 10, not from 0.
        for (const auto& season : gd.ListRealty_Season())
            for (uint32_t k = 1; k <= 10; ++k)
                season->GetStage(k)->BuildingSetLevel(100);
        // The totals come after all levels and buildings are set, with attack damage worked out
        // before the DPS sums.
        gd.CalcAllCharactersAttackDamages();
        gd.CalcDPS_Defenders();
        gd.CalcDPS_Raiders();
        gd.MakeMonsters_Dungeon();
        MarkAll();
    }
    // The installed pointer refers to a member of this struct, so it is cleared before that member
    // goes away.
    ~LateGame() { QJGameDataHooks::Install(nullptr); }
    void MarkAll() {
        gd.SetChanged_ra();
        gd.SetChanged_df();
        gd.SetChanged_md();
        gd.SetChanged_gp();
        gd.SetChanged_Achievement();
        gd.SetChanged_Seal();
    }
};

// Built on first use and never deleted, so no destructor runs at exit. All the benches here share
// it, and each one starts from the state the previous one left.
LateGame& game() {
    static LateGame* g = new LateGame();
    return *g;
}

// Expects the sum over all iterations; kAvgIterations does the division, so callers must not
// average first.
void report(benchmark::State& state, long long allocations) {
    state.counters["allocs_per_iter"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
}

void BM_EconomyFrame(benchmark::State& state) {
    QJGameData& gd = game().gd;
    // 600 steps of 1/60 s are ten seconds of game time.
    for (int i = 0; i < 600; ++i)
        gd.OnTick(1.0f / 60.0f);  // warm: first collections and steps
    long long allocations = 0;
    for (auto _ : state) {
        // Counting restarts in each iteration and the results are added up, so only the call
        // between Start and Stop is counted.
        CountingAllocator::Start(CountingAllocator::Take::Unaligned);
        gd.OnTick(1.0f / 60.0f);
        allocations += CountingAllocator::Stop();
    }
    report(state, allocations);
}
BENCHMARK(BM_EconomyFrame);

void BM_BuildSaveDictionary(benchmark::State& state) {
    QJGameData& gd = game().gd;
    long long allocations = 0;
    for (auto _ : state) {
        // Marks everything changed again before each build. This sits inside the timed part but
        // ahead of Start, so its time is included and its allocations are not.
        game().MarkAll();
        CountingAllocator::Start(CountingAllocator::Take::Unaligned);
        benchmark::DoNotOptimize(gd.GetSaveString(false));
        allocations += CountingAllocator::Stop();
    }
    report(state, allocations);
}
BENCHMARK(BM_BuildSaveDictionary);

void BM_WriteSaveFile(benchmark::State& state) {
    QJGameData& gd = game().gd;
    long long allocations = 0;
    for (auto _ : state) {
        CountingAllocator::Start(CountingAllocator::Take::Unaligned);
        gd.SaveGameDataNew();
        allocations += CountingAllocator::Stop();
    }
    report(state, allocations);
}
BENCHMARK(BM_WriteSaveFile);

void BM_ThreeHoursAway(benchmark::State& state) {
    QJGameData& gd = game().gd;
    long long allocations = 0;
    for (auto _ : state) {
        // Puts every plot back to level 100 with the same second value, so each iteration credits
        // the same starting state. The clock is paused, so the reset is not timed.
        state.PauseTiming();
        for (const auto& season : gd.ListRealty_Season())
            for (uint32_t k = 1; k <= 10; ++k)
                season->GetStage(k)->SetBuildingData(100, 1.0f);
        state.ResumeTiming();
        CountingAllocator::Start(CountingAllocator::Take::Unaligned);
        // 10800 seconds are three hours.
        benchmark::DoNotOptimize(gd.checkTimeSpan_process(10800.0f, false));
        allocations += CountingAllocator::Stop();
    }
    report(state, allocations);
}
BENCHMARK(BM_ThreeHoursAway);

}  // namespace
