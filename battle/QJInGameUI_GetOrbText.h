#pragma once
// A bouncing orb over a killed castle monster; after 2 s it hands its orbs to a fly-in of the top
// display. Cleared or taken over early, it credits what it carries at once.

#include <vector>

#include "engine/AssetRef.h"
#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"
#include "framework/ZBBigDouble.h"

namespace engine {
class Image;
class Object;
}  // namespace engine

class QJInGameUI_GetOrbText : public engine::Component {
public:
    engine::Object* m_GO_Root = nullptr;
    engine::Image* m_Image_Orb = nullptr;
    std::vector<engine::PictureAsset> m_ArrayOrbSprite;

    static void Bind(engine::Binder<QJInGameUI_GetOrbText>& b);
    void Awake() override;
    void Update(float dt) override;

    void MoveToStripPoint(engine::Object* stripRoot, engine::Vec3 vLocal);
    void Initialize(uint32_t uiMonsterID, const ZBBigDouble& bdOrb);
    // Remaining time, 0 when idle.
    float GetTime() const { return m_bEnabled ? m_fTime : 0.0f; }
    // Ends the text, crediting what it still carries.
    void ClearGetOrb();
    bool IsEnabled() const { return m_bEnabled; }
    int OrbType() const { return m_nOrbType; }
    const ZBBigDouble& Orbs() const { return m_bdAddOrb; }

private:
    void stop();

    bool m_bEnabled = false;
    float m_fTime = 0.0f;
    int m_nOrbType = 0;
    ZBBigDouble m_bdAddOrb = ZBBigDouble::Zero;
    engine::Vec2 m_vCanvasPos{};
};
