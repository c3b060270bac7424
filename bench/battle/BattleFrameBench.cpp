// One full frame of the battle screen late in the game: the three strips at stage 3000 with every
// raider and defender hired and the building strip running, on the headless driver (units, strips,
// floating texts, balloons, the player state's tick and the UI layout). A counting operator new
// reports the allocations per frame; a steady frame should show none.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/QJBattleCastle.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleMain.h"
#include "battle/QJBattleShellSeam.h"
#include "engine/TestDriver.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/CountingAllocator.h"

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
    state.counters["units"] = static_cast<double>(QJBattleCastle::Instance->ListAllCharacters().size() +
                                                  QJBattleDungeon::Instance->ListAllCharacters().size());
    state.counters["stage"] = QJGameData::Instance->DungeonStage();
}
BENCHMARK(BM_BattleScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
