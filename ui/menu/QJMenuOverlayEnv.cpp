#include "ui/menu/QJMenuOverlayEnv.h"

#include "app/QJCommonUI.h"
#include "app/QJGameConfig.h"
#include "app/QJSoundManager.h"
#include "engine/Component.h"
#include "engine/World.h"

bool QJMenuOverlayEnv::IsEffectHigh() {
    return QJGameConfig::Instance == nullptr || QJGameConfig::Instance->IsEffectHigh();
}

bool QJMenuOverlayEnv::IsInScreenSaveMode() {
    return QJCommonUI::Instance != nullptr && QJCommonUI::Instance->IsInScreenSaveMode();
}

void QJMenuOverlayEnv::PlayFX(const engine::SoundAsset& clip) {
    if (clip.path.empty()) return;
    if (QJSoundManager* s = QJSoundManager::Existing()) s->PlayFX(clip);
}

void QJMenuOverlayEnv::ReservePlayFX(const engine::SoundAsset& clip) {
    if (clip.path.empty()) return;
    if (QJSoundManager* s = QJSoundManager::Existing()) s->ReservePlayFX(clip);
}

float QJMenuOverlayEnv::RealTime(const engine::Component* c) {
    const engine::World* w = c != nullptr ? c->GetWorld() : nullptr;
    return w != nullptr ? static_cast<float>(w->GetTime().RealSinceStart()) : 0.0f;
}
