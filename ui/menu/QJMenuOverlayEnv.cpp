#include "ui/menu/QJMenuOverlayEnv.h"

#include "battle/QJBattleHooks.h"
#include "engine/Component.h"
#include "engine/World.h"

// The battles' seam to the shell already answers these for the strips; the overlays ask the same.
bool QJMenuOverlayEnv::IsEffectHigh() { return QJBattleHooks::Get().IsEffectHigh(); }

bool QJMenuOverlayEnv::IsInScreenSaveMode() { return QJBattleHooks::Get().IsInScreenSaveMode(); }

void QJMenuOverlayEnv::PlayFX(const engine::SoundAsset& clip) {
    if (!clip.path.empty()) QJBattleHooks::Get().PlayFX(clip);
}

float QJMenuOverlayEnv::RealTime(const engine::Component* c) {
    const engine::World* w = c != nullptr ? c->GetWorld() : nullptr;
    return w != nullptr ? static_cast<float>(w->GetTime().RealSinceStart()) : 0.0f;
}
