// One full frame of the battle screen late in the game: the three strips at stage 3000 with every
// raider and defender hired and the building strip running, on the headless driver (units, strips,
// floating texts, balloons, the player state's tick and the UI layout). A counting operator new
// reports the allocations per frame; a steady frame should show none. The same frame again after
// ten maps have been played (their units wait switched off in the pool): free units must cost
// nothing per frame, so the two frames should cost the same.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/QJBattleCastle.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/World.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/CountingAllocator.h"

namespace {

struct LateScreen {
    QJGameOnOff::cTestScope onoff;
    engine::TestDriver driver;

    explicit LateScreen(bool bTenMapsFirst) {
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
        if (bTenMapsFirst) visitTenMaps(gd);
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

    // Each start of a floor on a new map warms that map's monster kinds in the pool, where they
    // stay when the floor is left.
    void visitTenMaps(QJGameData& gd) {
        uint32_t lastMap = 0;
        int maps = 0;
        for (uint32_t stage = 1; maps < 10 && stage < 3000; ++stage) {
            gd.SetDungeonStage(stage);
            const auto* map = gd.GetCurrentMapTableData();
            if (map == nullptr || map->m_ID == lastMap) continue;
            lastMap = map->m_ID;
            ++maps;
            QJBattleDungeon::Instance->EndBattle();
            gd.SetDungeonDist(0);
            gd.SetDungeonDistTarget(0);
            gd.ClearMonster_Dungeon();
            QJBattleDungeon::Instance->StartBattle();
            driver.Step(60);
        }
    }
};

// One screen at a time: the game's singletons belong to the newest world. The last one is left
// to the process's end, as the statics it uses would be gone before it.
LateScreen& screen(bool bTenMapsFirst) {
    static LateScreen* s = nullptr;
    static bool bTenMaps = false;
    if (s == nullptr || bTenMaps != bTenMapsFirst) {
        delete s;
        s = new LateScreen(bTenMapsFirst);
        bTenMaps = bTenMapsFirst;
    }
    return *s;
}

size_t inactiveUnder(const engine::Object* o) {
    size_t n = o->ActiveInHierarchy() ? 0 : 1;
    for (const engine::Object* c : o->Children())
        n += inactiveUnder(c);
    return n;
}

size_t inactiveObjects(engine::TestDriver& driver) {
    size_t n = 0;
    for (const engine::Object* root : driver.GetWorld().AllRoots())
        n += inactiveUnder(root);
    return n;
}

void BM_BattleScreenFrame(benchmark::State& state) {
    engine::TestDriver& driver = screen(state.range(0) != 0).driver;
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
    state.counters["inactive_objects"] = static_cast<double>(inactiveObjects(driver));
}
// 0: the pool as stage 3000 alone fills it; 1: after ten maps were played first.
BENCHMARK(BM_BattleScreenFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
