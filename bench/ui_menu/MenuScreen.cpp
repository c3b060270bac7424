/*
 * Builds a player state in a headless world, then loads the menu scene over it. Make must run
 * before Load, because it creates the driver that Load uses; between the two, callers can still
 * adjust the state.
 */
#include "MenuScreen.h"

#include "framework/ZBBigDouble.h"
#include "network/QJNetwork_Crypto.h"
#include "tables/QJDataTableManager.h"

void MenuScreen::Make(uint32_t uiStage) {
    driver = std::make_unique<engine::TestDriver>();
    QJDataTableManager::LoadDataTableScene();
    driver->Step(1);
    QJNetwork_Crypto::GetOrCreate().SetSecretKey("AAECAwQFBgcICQoLDA0ODw==");
    net = std::make_unique<QJNetwork_GameData>();
    net->Awake();
    calc = std::make_unique<QJGameData_Calc>();
    calc->Initialize();
    gd = std::make_unique<QJGameData>();
    gd->InitializeGameData();
    gd->LoadGameDataFromServer(QJGameData::SaveDict::object());
    gd->InitializeGameData_Load();
    // A new player gets only this gold and skips all the levelling below.
    if (uiStage == 0) {
        gd->AddGold(ZBBigDouble(250.0));
        return;
    }
    gd->SetDungeonStage(uiStage);
    gd->OnCurrentStageChanged();
    gd->AddGold(ZBBigDouble(1.0e60));
    gd->AddMonsterOrb_Purchased(ZBBigDouble(1.0e80));
    gd->AddPigTail(ZBBigDouble(1.0e12));
    // Levels rise along the list: 40, 65, 90 and so on.
    uint64_t level = 40;
    for (const auto& r : gd->ListRaider()) {
        gd->LevelUp_Raider(r.get(), level);
        level += 25;
    }
    level = 35;
    for (const auto& d : gd->ListDefender()) {
        gd->LevelUp_Defender(d.get(), level);
        level += 30;
    }
    const uint32_t season = gd->GetCurrentSeasonID();
    for (uint32_t stage = 1; stage <= 10; ++stage) {
        QJGameData_Realty_Stage* plot = gd->GetGameData_RealtyStage(season, stage);
        // Stage 3 asks for level 36, or the plot's maximum if lower; stages 9 and 10 are left
        // alone.
        if (plot != nullptr && plot->GetBuildingMaxLevel() > 0 && stage <= 8)
            plot->BuildingSetLevel(std::min<uint32_t>(plot->GetBuildingMaxLevel(), 12 * stage));
    }
    gd->CalcAllCharactersAttackDamages();
    gd->CalcDPS_Defenders();
    gd->CalcDPS_Raiders();
}

void MenuScreen::Load() {
    driver->LoadScene("ui_menu_test/MainScreen");
    driver->Step(2);
}

// Default destruction would free the driver last; these resets free it first, while the player
// state still exists.
MenuScreen::~MenuScreen() {
    driver.reset();
    gd.reset();
    calc.reset();
    net.reset();
}
