// One frame of the side modes' stage battle: the party of five fighting the first wave of stage 1
// behind the lobby, with the main screen stopped and paused as the switch leaves it (units, the
// course, the HUD's countdown, cards and skill buttons, and the UI layout). The party and the
// monsters are kept at full HP so the fight stays steady. A steady frame should allocate nothing
// and stay well inside the 16.7 ms of a 60 Hz frame.
#include <benchmark/benchmark.h>

#include "battle/QJBattleMain.h"
#include "battle/QJCharacter.h"
#include "engine/TestDriver.h"
#include "framework/ZBButton.h"
#include "gamedata/QJGameData.h"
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

namespace {

struct StageScreen {
    QJGameOnOff::cTestScope onoff;
    QJNetwork_GameData net;
    engine::TestDriver driver;

    StageScreen() {
        onoff.Values().m_bParallelVuzezUzo = true;
        net.Awake();
        net.Set_ServerNow("2026-03-02T10:00:00");
        QJDataTableManager::LoadDataTableScene();
        driver.Step(1);
        driver.LoadScene("Scene_01_Castle", true);
        driver.Step(12);
        QJGameData::Instance->DoStopGame();
        QJBattleMain::Instance->PauseBattle();
        const uint32_t party[5] = {1, 1004, 2, 4, 1003};
        for (int i = 0; i < 5; ++i)
            QJNetwork_GameData::Instance->EquipData()->ChangePartyMember(i, party[i]);
        QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
        m->InitializeManager();
        m->StartParallelVuzezuzoMode();
        m->m_UI_Common.Get()->m_StageList.Get()->SelectStage(1);
        m->MakePlayerGD(1);
        m->OnGameStart(1);
        driver.StepSeconds(0.6f);
    }
    // Nobody dies: the fight at the first wave goes on.
    static void Keep() {
        const QJParallelVuzezuzo_GameMain* b = QJParallelVuzezuzo_GameMain::Instance;
        for (QJCharacter* u : b->ListRaiders())
            u->GetGameData()->ForceSetHP_Current(u->GetGameData()->GetHP_Max());
        for (QJCharacter* u : b->ListMonsters())
            u->GetGameData()->ForceSetHP_Current(u->GetGameData()->GetHP_Max());
    }
};

StageScreen& screen() {
    static StageScreen* s = new StageScreen();
    return *s;
}

void BM_StageBattleFrame(benchmark::State& state) {
    engine::TestDriver& driver = screen().driver;
    QJParallelVuzezuzo_BattleUI* hud = QJParallelVuzezuzo_GameMain::Instance->HUD();
    for (int i = 0; i < 1800; ++i) {  // warm: pools, queues and scratch lists have grown
        StageScreen::Keep();
        if (i % 300 == 0)
            for (auto* b : hud->Skills())
                b->OnButtonClick(b->m_Button_Skill.Get()->GetObject());
        driver.Step(1);
    }
    long long allocations = 0, frames = 0, allocFrames = 0;
    for (auto _ : state) {
        StageScreen::Keep();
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
    state.counters["units"] =
        static_cast<double>(QJParallelVuzezuzo_GameMain::Instance->ListAllCharacters().size());
    state.counters["playing"] =
        hud->GameStatus() == QJParallelVuzezuzo_BattleUI::eStatus::Playing ? 1.0 : 0.0;
}
// 2400 frames (40 s) after the 30 s warm-up stay inside the stage's 90 s limit, so the count has no outcome
// in it.
BENCHMARK(BM_StageBattleFrame)->Unit(benchmark::kMicrosecond)->Iterations(2400);

}  // namespace
