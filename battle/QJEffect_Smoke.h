#pragma once
// A dust puff under walking and landing fighters and over buildings being worked on: swells and
// fades over 1 s (after an optional delay), then goes back to the pool.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"
#include "engine/render/Color.h"

namespace engine {
class SpriteRenderer;
}
class QJBattleUnitHost;

class QJEffect_Smoke : public engine::Component {
public:
    engine::SpriteRenderer* m_Sprite_Smoke = nullptr;

    static void Bind(engine::Binder<QJEffect_Smoke>& b);
    void Awake() override;
    void Update(float dt) override;

    void Initialize(engine::Vec3 vLocalPosition, float fScale, QJBattleUnitHost* ownerBattle);
    void InitializeForRealty(engine::Vec3 vLocalPosition, float fDelay);
    void FinishEffect();
    bool IsEnabled() const { return m_bEnabled; }

private:
    void start(engine::Vec3 vLocalPosition);

    bool m_bEnabled = false;
    float m_fTime = 0.0f;
    engine::Color m_color = engine::Color::White();
    float m_fTimeScale = 1.0f;
    float m_fStartAlpha = 0.3f;
    float m_fStartScale = 5.0f;
    float m_fEndScale = 25.0f;
    float m_fDelay = 0.0f;
};
