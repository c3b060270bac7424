// The menu screen at stage 3000 with the raiders tab open (its rows and level-all row): one
// headless frame (updates and layout) with the counting allocator, and one frame drawn in the
// window backend (SDL dummy driver, software renderer); and the game scene itself, the three
// battle strips running under the menus with the raiders tab (/1) or the store (/5) open.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "MenuScreen.h"
#include "battle/QJBattleCastle.h"
#include "battle/QJBattleDungeon.h"
#include "engine/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiSystem.h"
#include "gamedata/QJGameData.h"
#include "tables/QJDataTableManager.h"
#include "tests/common/CountingAllocator.h"
#ifdef ZB_HAS_SDL
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiComponents.h"
#endif

namespace {

void BM_MenuScreenHeadlessFrame_Stage3000(benchmark::State& state) {
    engine::Screen::SetSize(720, 1280);
    MenuScreen screen;
    screen.Make(3000);
    screen.Load();
    screen.driver->Click("Canvas/UI_Menu/TabBar/Button_Tab_1");
    engine::DrawList list;
    for (int i = 0; i < 5; ++i) {
        screen.driver->Step();
        engine::UiSystem::Layout(screen.driver->GetWorld());
        engine::UiSystem::BuildFrame(screen.driver->GetWorld(), list);
    }
    CountingAllocator::Start(CountingAllocator::Take::Heap);
    long long frames = 0;
    for (auto _ : state) {
        screen.driver->Step();
        engine::UiSystem::Layout(screen.driver->GetWorld());
        engine::UiSystem::BuildFrame(screen.driver->GetWorld(), list);
        benchmark::DoNotOptimize(list.Size());
        ++frames;
    }
    state.counters["widgets"] = static_cast<double>(engine::UiSystem::Nodes().size());
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(CountingAllocator::Count()) / static_cast<double>(frames) : 0.0;
    CountingAllocator::Stop();
}
BENCHMARK(BM_MenuScreenHeadlessFrame_Stage3000)->Unit(benchmark::kMicrosecond);

void BM_GameSceneHeadlessFrame_Stage3000(benchmark::State& state) {
    engine::Screen::SetSize(720, 1280);
    engine::TestDriver driver;
    QJDataTableManager::LoadDataTableScene();
    driver.Step(1);
    driver.LoadScene("Scene_01_Castle", true);
    driver.Step(12);
    QJGameData* gd = QJGameData::Instance;
    if (gd == nullptr) {
        state.SkipWithError("no player state");
        return;
    }
    // The jump to stage 3000 restarts the strips, as a floor change does, so the new map's
    // monster kinds wait warm in the pool.
    QJBattleCastle::Instance->EndBattle();
    QJBattleDungeon::Instance->EndBattle();
    gd->SetDungeonStage(3000);
    gd->SetDungeonDist(0);
    gd->SetDungeonDistTarget(0);
    gd->ClearMonster_Dungeon();
    gd->OnCurrentStageChanged();
    gd->AddGold(ZBBigDouble(1.0e60));
    for (const auto& r : gd->ListRaider())
        gd->LevelUp_Raider(r.get(), 200);
    for (const auto& d : gd->ListDefender())
        gd->LevelUp_Defender(d.get(), 200);
    QJBattleCastle::Instance->StartBattle();
    QJBattleDungeon::Instance->StartBattle();
    // The tab the argument names is open: 1 the raiders, 5 the store.
    driver.Click("Canvas_Menu/UI_Menu/TabBar/Button_Tab_" + std::to_string(state.range(0)));
    engine::DrawList list;
    // A minute of play: projectiles, texts and queues have grown to what the fight needs.
    for (int i = 0; i < 60 * 60; ++i) {
        driver.Step();
        engine::UiSystem::Layout(driver.GetWorld());
        engine::UiSystem::BuildFrame(driver.GetWorld(), list);
    }
    const engine::UiSystem::LayoutCounters layoutBefore = engine::UiSystem::Counters();
    CountingAllocator::Start(CountingAllocator::Take::Heap);
    long long frames = 0;
    for (auto _ : state) {
        driver.Step();
        engine::UiSystem::Layout(driver.GetWorld());
        engine::UiSystem::BuildFrame(driver.GetWorld(), list);
        benchmark::DoNotOptimize(list.Size());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(CountingAllocator::Count()) / static_cast<double>(frames) : 0.0;
    CountingAllocator::Stop();
    // Canvas trees laid out and objects they visit per frame: the tick's and the drawing's.
    const engine::UiSystem::LayoutCounters& layoutAfter = engine::UiSystem::Counters();
    const double n = frames ? static_cast<double>(frames) : 1.0;
    state.counters["layout_passes_per_frame"] =
        static_cast<double>(layoutAfter.passes - layoutBefore.passes) / n;
    state.counters["layout_objects_per_frame"] =
        static_cast<double>(layoutAfter.objects - layoutBefore.objects) / n;
}
BENCHMARK(BM_GameSceneHeadlessFrame_Stage3000)->Arg(1)->Arg(5)->Unit(benchmark::kMicrosecond);

#ifdef ZB_HAS_SDL
void BM_MenuScreenDrawnFrame_Stage3000(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    engine::RegisterUiComponents();
    MenuScreen screen;
    screen.Make(3000);
    engine::SdlBackend::Config config;
    config.width = 360;
    config.height = 640;
    config.audio = false;
    engine::SdlBackend backend(config);
    if (!backend.Start(screen.driver->GetWorld())) {
        state.SkipWithError("no SDL video");
        return;
    }
    screen.Load();
    screen.driver->Click("Canvas/UI_Menu/TabBar/Button_Tab_1");
    for (int i = 0; i < 5; ++i) {
        screen.driver->Step();
        backend.Present(screen.driver->GetWorld());
    }
    CountingAllocator::Start(CountingAllocator::Take::Heap);
    long long frames = 0;
    for (auto _ : state) {
        screen.driver->Step();
        backend.Present(screen.driver->GetWorld());
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        frames ? static_cast<double>(CountingAllocator::Count()) / static_cast<double>(frames) : 0.0;
    CountingAllocator::Stop();
    backend.Stop(screen.driver->GetWorld());
}
BENCHMARK(BM_MenuScreenDrawnFrame_Stage3000)->Unit(benchmark::kMicrosecond);
#endif  // ZB_HAS_SDL

}  // namespace
