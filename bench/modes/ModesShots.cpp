// Screenshots of the side modes' screens in the window backend:
//   modes_shots OUT.png WIDTH HEIGHT checkmacro|minigames|runner
// "checkmacro": the anti-macro challenge in the common overlay, as five token attacks tapped at
// one pixel open it. "minigames": the minigame list; "runner": the runner three seconds in, in
// the air. "lobby": the side modes' lobby on its stage tab, with the raid tabs switched on.
// "party": the lobby with a player state, its party panel on a changed slot; "stage": a stage
// battle four seconds in; "result": the result panel of a cleared stage.

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/QJAppComponents.h"
#include "app/QJCommonUI.h"
#include "app/QJUI_WaitServer.h"
#include "battle/QJObjectPool.h"
#include "battle/QJUnitStateMachine.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "modes/QJModesSeams.h"
#include "modes/minigame/QJMinigame.h"
#include "modes/raids/QJUI_CheckMacro.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "modes/stages/QJParallelVuzezuzoUI_StageList.h"
#include "modes/stages/QJParallelVuzezuzo_BattleUI.h"
#include "modes/stages/QJParallelVuzezuzo_GameMain.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/ShellSlots.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT checkmacro\n", argv[0]);
        return 2;
    }
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    engine::RegisterUiComponents();
    engine::TestDriver driver;
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    static ShellSlots shellSlots;  // the shell's answers, as the game installs them
    QJModesSeams::Install();
    QJDataTableManager::LoadDataTableScene();
    QJNetwork_GameData net;
    net.Awake();
    net.Set_ServerNow("2026-03-02T10:00:00");
    engine::SdlBackend::Config config;
    config.width = w;
    config.height = h;
    config.audio = false;
    engine::SdlBackend backend(config);
    if (!backend.Start(driver.GetWorld())) return 1;
    engine::Screen::SetSize(w, h);
    if (driver.Instantiate("prefab/app/CommonUI") == nullptr) return 1;
    driver.Step();
    QJCommonUI* common = QJCommonUI::Instance;
    if (common->m_Image_Fade_All) common->m_Image_Fade_All->GetObject()->SetActive(false);
    auto* macro = common->m_CheckMacroUI->GetComponent<QJUI_CheckMacro>();
    if (std::string(argv[4]) == "checkmacro" && macro != nullptr) {
        macro->SetReporter([](const std::string&, const std::string&, const std::string&,
                              QJUI_CheckMacro::BasicDelegate) {});
        macro->SetPointerSource([] { return engine::Vec2{360.0f, 640.0f}; });
        for (int i = 0; i < 5; ++i)
            macro->CheckMacro_Pos(QJUI_CheckMacro::eCheckType::raidsmall_attack, nullptr, nullptr);
        // Two characters picked, as a player on the way to an answer.
        driver.Step();
        for (size_t i : {size_t(1), size_t(6)})
            if (macro->m_ArrayButton[i]) macro->OnButtonClick(macro->m_ArrayButton[i]->GetObject());
    }
    const std::string what = argv[4];
    if (what == "minigames" || what == "runner") {
        if (driver.Instantiate("prefab/modes/Minigame") == nullptr) return 1;
        driver.Step();
        QJMinigameManager* m = QJMinigameManager::Instance;
        m->InitializeMinigameManager();
        m->StartMinigameMode();
        if (what == "runner") {
            driver.Click("Minigame/Canvas_Minigame/Menu/Row_01/Button_Play");
            driver.StepSeconds(3.0f);
            driver.Click("Minigame/Minigame_1/Canvas_Game/Button_Jump");
            driver.StepSeconds(0.1f);
        }
    }
    QJGameOnOff::cTestScope onoff;
    if (what == "lobby") {
        onoff.Values().m_bParallelVuzezUzo = true;
        onoff.Values().m_bRaid = true;
        net.Set_crystal(QJNetwork_GameData::Dict("2026-03-02T10:25:30"), QJNetwork_GameData::Dict(5),
                        QJNetwork_GameData::Dict(600));
        net.SetParallelDD_LastClearStageID(12);
        net.SetParallelDD_HighStage(15);
        if (driver.Instantiate("prefab/modes/ParallelVuzezuzo") == nullptr) return 1;
        driver.Step();
        QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
        m->InitializeManager();
        m->StartParallelVuzezuzoMode();
    }
    static MenuSlots menuSlots;
    std::unique_ptr<QJGameData_Calc> calc;
    std::unique_ptr<QJGameData> gd;
    if (what == "party" || what == "stage" || what == "result") {
        onoff.Values().m_bParallelVuzezUzo = true;
        // A fresh player state and the units' pool, as the game scene holds them.
        calc = std::make_unique<QJGameData_Calc>();
        calc->Initialize();
        gd = std::make_unique<QJGameData>();
        gd->InitializeGameData();
        engine::Object* poolObject = driver.GetWorld().CreateObject("ObjectPool");
        QJObjectPool* pool = poolObject->AddComponent<QJObjectPool>();
        pool->m_strHPGauge = "prefab/battle/HPGauge";
        pool->m_strDamageText = "prefab/battle/DamageText";
        net.Set_ServerNow("2026-03-02T12:30:00");
        net.Set_crystal(QJNetwork_GameData::Dict("2026-03-02T12:55:30"), QJNetwork_GameData::Dict(5),
                        QJNetwork_GameData::Dict(600));
        net.Set_gem(500);
        net.SetParallel_NeedDS4Play(100);
        net.SetParallelDD_LastClearStageID(12);
        net.SetParallelDD_HighStage(15);
        const auto windows =
            QJNetwork_GameData::Dict::parse(R"([{"hour":12,"duration":1},{"hour":20,"duration":2}])");
        net.SetSpecialTime(&windows);
        const uint32_t party[5] = {1, 1004, 2, 4, 1003};
        for (int i = 0; i < 5; ++i)
            net.EquipData()->ChangePartyMember(i, party[i]);
        if (driver.Instantiate("prefab/modes/ParallelVuzezuzo") == nullptr) return 1;
        driver.Step();
        QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
        m->InitializeManager();
        m->StartParallelVuzezuzoMode();
        driver.Step(2);
        if (what == "party") {
            driver.Click("ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/PartyUI/Root/PDD/Button_Change_2");
        } else {
            m->m_UI_Common.Get()->m_StageList.Get()->SelectStage(3);
            m->MakePlayerGD(3);
            m->OnGameStart(1);
            driver.StepSeconds(4.0f);
            if (what == "result") {
                QJParallelVuzezuzo_BattleUI* hud = QJParallelVuzezuzo_GameMain::Instance->HUD();
                hud->StageClear();
                const auto reply = QJNetwork_GameData::Dict::parse(
                    R"({"result":true,"rewardInvaderLevel":12,"rewardPignose":5,"addedDollmileage":1})");
                hud->onFinishedFinishGamePacket(true, &reply);
                // No server here: the request's wait overlay would cover the panel.
                if (common->m_WaitServerUI) common->m_WaitServerUI->GetObject()->SetActive(false);
            }
        }
    }
    driver.StepSeconds(what == "runner" ? 0.2f : 1.3f);
    const bool ok = backend.Capture(driver.GetWorld(), argv[1]);
    backend.Stop(driver.GetWorld());
    gd.reset();
    calc.reset();
    net.OnDestroy();
    return ok ? 0 : 1;
}
