// Screenshots of the side modes' screens in the window backend:
//   modes_shots OUT.png WIDTH HEIGHT checkmacro|minigames|runner
// "checkmacro": the anti-macro challenge in the common overlay, as five token attacks tapped at
// one pixel open it. "minigames": the minigame list; "runner": the runner three seconds in, in
// the air. "lobby": the side modes' lobby on its stage tab, with the raid tabs switched on.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/QJAppComponents.h"
#include "app/QJCommonUI.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBButton.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "modes/QJModesSeams.h"
#include "modes/minigame/QJMinigame.h"
#include "modes/raids/QJUI_CheckMacro.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"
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
    driver.StepSeconds(what == "runner" ? 0.2f : 1.3f);
    const bool ok = backend.Capture(driver.GetWorld(), argv[1]);
    backend.Stop(driver.GetWorld());
    net.OnDestroy();
    return ok ? 0 : 1;
}
