// One full frame of the battle screen late in the game: the three strips at stage 3000 with every
// raider and defender hired and the building strip running, on the headless driver (units, strips,
// floating texts, balloons, the player state's tick and the UI layout). A counting operator new
// reports the allocations per frame; a steady frame should show none.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "battle/QJBattleCastle.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleMain.h"
#include "battle/QJBattleShellSeam.h"
#include "engine/TestDriver.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

namespace {
long long g_allocations = 0;
}  // namespace

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    ++g_allocations;
    void* p = std::malloc(size ? size : 1);
    if (!p) std::abort();
    return p;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++g_allocations;
    return std::malloc(size ? size : 1);
}
void* operator new[](std::size_t size, const std::nothrow_t& t) noexcept { return operator new(size, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

struct LateScreen {
    QJGameOnOff::cTestScope onoff;
    engine::TestDriver driver;

    LateScreen() {
        onoff.Values().m_bBlessOfPig = true;
        QJDataTableManager::LoadDataTableScene();
        driver.Step(1);
        driver.LoadScene("Scene_01_Castle", true);
        driver.Step(12);
        QJGameData& gd = *QJGameData::Instance;
        gd.SetListBlessOfPigItems({12});
        gd.setGold(ZBBigDouble(1, 1.0));
        gd.setMonsterOrbs(ZBBigDouble(1, 1.0));
        gd.Statistics().SetLoad_s1("3000 3000 10");
        QJBattleCastle::Instance->EndBattle();
        QJBattleDungeon::Instance->EndBattle();
        gd.SetDungeonStage(3000);
        gd.SetDungeonDist(0);
        gd.SetDungeonDistTarget(0);
        gd.ClearMonster_Dungeon();
        gd.checkRealtyGameData();
        for (const auto& r : gd.ListRaider())
            gd.LevelUp_Raider(r.get(), 2000 - r->GetLevel());
        for (const auto& d : gd.ListDefender())
            gd.LevelUp_Defender(d.get(), 2000 - d->GetLevel());
        for (const auto& season : gd.ListRealty_Season())
            for (uint32_t k = 1; k <= 10; ++k)
                season->GetStage(k)->BuildingSetLevel(100);
        gd.CalcAllCharactersAttackDamages();
        gd.CalcDPS_Defenders();
        gd.CalcDPS_Raiders();
        QJBattleCastle::Instance->StartBattle();
        QJBattleDungeon::Instance->StartBattle();
    }
};

LateScreen& screen() {
    static LateScreen* s = new LateScreen();
    return *s;
}

void BM_BattleScreenFrame(benchmark::State& state) {
    engine::TestDriver& driver = screen().driver;
    driver.Step(60 * 60);  // warm: pools, queues and scratch lists have grown
    long long allocations = 0, frames = 0, allocFrames = 0;
    for (auto _ : state) {
        const long long before = g_allocations;
        driver.Step(1);
        const long long n = g_allocations - before;
        allocations += n;
        allocFrames += n > 0;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["frames_with_allocs"] = static_cast<double>(allocFrames) / static_cast<double>(frames);
    state.counters["units"] = static_cast<double>(QJBattleCastle::Instance->ListAllCharacters().size() +
                                                  QJBattleDungeon::Instance->ListAllCharacters().size());
    state.counters["stage"] = QJGameData::Instance->DungeonStage();
}
BENCHMARK(BM_BattleScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
