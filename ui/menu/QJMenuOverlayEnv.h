#pragma once
// What the strip overlays read of the shell (through the battles' seam to it): the effects switch,
// the screen saver and effect sounds; and the clock since start.

#include "engine/AssetRef.h"

namespace engine {
class Component;
}

class QJMenuOverlayEnv {
public:
    static bool IsEffectHigh();
    static bool IsInScreenSaveMode();
    static void PlayFX(const engine::SoundAsset& clip);
    // Seconds since the application started (the world's clock).
    static float RealTime(const engine::Component* c);
};
