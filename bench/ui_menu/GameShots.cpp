// Screenshots of the game scene (the battles with their strip overlays and the menus) in the window
// backend, without the shell's login: a player state at STAGE with every plot of its seasons built,
// after SECONDS of play.
//   ui_menu_game_shots OUT.png WIDTH HEIGHT STAGE SECONDS [click path ...]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/QJAppComponents.h"
#include "engine/Object.h"
#include "engine/TestDriver.h"
#include "engine/render/Screen.h"
#include "engine/sdl/SdlBackend.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Realty_Stage.h"
#include "tables/QJDataTableManager.h"

int main(int argc, char** argv) {
    if (argc < 6) {
        std::fprintf(stderr, "usage: %s OUT.png WIDTH HEIGHT STAGE SECONDS [click ...]\n", argv[0]);
        return 2;
    }
    const int w = std::atoi(argv[2]), h = std::atoi(argv[3]);
    engine::RegisterUiComponents();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    engine::TestDriver driver;
    engine::SdlBackend::Config config;
    config.width = w;
    config.height = h;
    config.audio = false;
    engine::SdlBackend backend(config);
    if (!backend.Start(driver.GetWorld())) return 1;
    engine::Screen::SetSize(w, h);
    QJDataTableManager::LoadDataTableScene();
    driver.Step(1);
    driver.LoadScene("Scene_01_Castle", true);
    driver.Step(12);
    if (QJGameData* gd = QJGameData::Instance) {
        gd->SetDungeonStage(static_cast<uint32_t>(std::atoi(argv[4])));
        gd->OnCurrentStageChanged();
        gd->checkRealtyGameData();
        gd->AddGold(ZBBigDouble(1.0e30));
        for (const auto& r : gd->ListRaider())
            gd->LevelUp_Raider(r.get(), 20);
        for (const auto& d : gd->ListDefender())
            gd->LevelUp_Defender(d.get(), 20);
        for (uint32_t s = 1; s <= gd->GetCurrentSeasonID(); ++s)
            for (uint32_t k = 1; k <= 10; ++k)
                if (QJGameData_Realty_Stage* st = gd->GetGameData_RealtyStage(s, k);
                    st != nullptr && st->GetBuildingMaxLevel() > 0)
                    gd->levelupBuilding(st, 1 + (k * 7) % 12, ZBBigDouble::Zero);
        // The strips start again on the new stage, as after a resume.
        gd->DoStopGame();
        gd->DoResumeGame();
    }
    // No server here: the shell's fade and its login boxes would cover the screen.
    for (const char* path : {"CommonUI/Image_Fade_All", "CommonUI/MessageBox", "CommonUI/MessageBox_Network"})
        if (engine::Object* cover = driver.Find(path)) cover->SetActive(false);
    for (int i = 6; i < argc; ++i) {
        if (!driver.Click(argv[i])) std::fprintf(stderr, "no click: %s\n", argv[i]);
        driver.Step(3);
    }
    driver.StepSeconds(static_cast<float>(std::atof(argv[5])));
    const bool ok = backend.Capture(driver.GetWorld(), argv[1]);
    backend.Stop(driver.GetWorld());
    return ok ? 0 : 1;
}
