#include "ui/menu/QJMenuBattleSeam.h"

#include "gamedata/QJGameData.h"

QJMenuBattleSeam::Hooks& QJMenuBattleSeam::Get() {
    static Hooks s;
    return s;
}

void QJMenuBattleSeam::SetCameraMode(eCameraMode mode) {
    if (Get().setCameraMode) Get().setCameraMode(mode);
}

uint32_t QJMenuBattleSeam::RealtyCurrentSeason() {
    if (Get().realtyCurrentSeason) return Get().realtyCurrentSeason();
    const QJGameData* gd = QJGameData::Instance;
    return gd != nullptr ? gd->GetCurrentSeasonID() : 1;
}
