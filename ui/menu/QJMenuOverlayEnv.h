#pragma once
// What the strip overlays read of the shell: the effects switch, the screen saver, effect sounds and
// the clock since start. Without the shell effects are high, the saver is off and sounds are mute.

#include "engine/AssetRef.h"

namespace engine {
class Component;
}

class QJMenuOverlayEnv {
public:
    static bool IsEffectHigh();
    static bool IsInScreenSaveMode();
    static void PlayFX(const engine::SoundAsset& clip);
    static void ReservePlayFX(const engine::SoundAsset& clip);
    // Seconds since the application started (the world's clock).
    static float RealTime(const engine::Component* c);
};
