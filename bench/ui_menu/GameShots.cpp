// Screenshots of the game scene (the battles with their strip overlays and the menus) in the window
// backend, without the shell's login: a player state at STAGE with every plot of its seasons built,
// after SECONDS of play.
//   ui_menu_game_shots OUT.png WIDTH HEIGHT STAGE SECONDS [click path ...]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/common/ShotHarness.h"
#include "engine/Object.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Realty_Stage.h"

int main(int argc, char** argv) {
    const auto args = shots::Args::Parse(argc, argv, 2, "STAGE SECONDS [click ...]");
    if (!args) return 2;
    shots::Harness shot(*args);
    engine::TestDriver& driver = shot.driver;
    if (!shot.Start()) return 1;
    shot.LoadGameScene();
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
    shot.HideCovers();
    for (int i = 6; i < argc; ++i) {
        if (!driver.Click(argv[i])) std::fprintf(stderr, "no click: %s\n", argv[i]);
        driver.Step(3);
    }
    driver.StepSeconds(static_cast<float>(std::atof(argv[5])));
    return shot.CaptureAndStop();
}
