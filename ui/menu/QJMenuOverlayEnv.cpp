#include "ui/menu/QJMenuOverlayEnv.h"

#include "battle/QJBattleShellSeam.h"
#include "engine/Component.h"
#include "engine/World.h"

// The battles' seam to the shell already answers these for the strips; the overlays ask the same.
bool QJMenuOverlayEnv::IsEffectHigh() { return QJBattleShellSeam::Get().IsEffectHigh(); }

bool QJMenuOverlayEnv::IsInScreenSaveMode() { return QJBattleShellSeam::Get().IsInScreenSaveMode(); }

void QJMenuOverlayEnv::PlayFX(const engine::SoundAsset& clip) {
    if (!clip.path.empty()) QJBattleShellSeam::Get().PlayFX(clip);
}

float QJMenuOverlayEnv::RealTime(const engine::Component* c) {
    const engine::World* w = c != nullptr ? c->GetWorld() : nullptr;
    return w != nullptr ? static_cast<float>(w->GetTime().RealSinceStart()) : 0.0f;
}
