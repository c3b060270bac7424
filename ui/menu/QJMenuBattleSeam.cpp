/*
 * Answers two battle-screen requests from the menus, trying an installed hook first, then the live
 * singletons, then a neutral fallback: no camera change, or season 1.
 */
#include "ui/menu/QJMenuBattleSeam.h"

#include "battle/QJBattleMain.h"
#include "gamedata/QJGameData.h"
#include "ui/menu/QJBattleUI_Battle_Realty.h"

QJMenuBattleSeam::Hooks& QJMenuBattleSeam::Get() {
    // Built on the first call and shared by all callers, so a hook assigned through the returned
    // reference stays in force until Reset replaces the whole struct.
    static Hooks s;
    return s;
}

void QJMenuBattleSeam::SetCameraMode(eCameraMode mode) {
    // An installed recorder replaces the real camera call, so no battle instance is needed.
    if (Get().setCameraMode) return Get().setCameraMode(mode);
    QJBattleMain* main = QJBattleMain::Instance;
    if (main == nullptr) return;
    switch (mode) {
        case eCameraMode::Default:
            main->CameraMode_Default();
            break;
        case eCameraMode::Castle:
            main->CameraMode_Castle();
            break;
        case eCameraMode::Dungeon:
            main->CameraMode_Dungeon();
            break;
        case eCameraMode::Realty:
            main->CameraMode_Realty();
            break;
    }
}

uint32_t QJMenuBattleSeam::RealtyCurrentSeason() {
    if (Get().realtyCurrentSeason) return Get().realtyCurrentSeason();
    // The season of the page the building strip shows, once it shows pages.
    if (const QJBattleUI_Battle_Realty* r = QJBattleUI_Battle_Realty::Instance;
        r != nullptr && r->IsInitialized())
        return static_cast<uint32_t>(r->GetCurrentSeason());
    const QJGameData* gd = QJGameData::Instance;
    return gd != nullptr ? gd->GetCurrentSeasonID() : 1;
}
