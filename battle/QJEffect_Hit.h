#pragma once
// The coloured flash where a fighter is hit: grows and fades over 0.25 s (0.5 s for a critical
// hit), then goes back to the pool.

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/render/Color.h"

namespace engine {
class SpriteRenderer;
}
class QJCharacter;

class QJEffect_Hit : public engine::Component {
public:
    engine::SpriteRenderer* m_Sprite_Hit_Add = nullptr;

    static void Bind(engine::Binder<QJEffect_Hit>& b);
    void Awake() override;
    void Update(float dt) override;

    void Initialize(QJCharacter* owner, bool bIsCritical);
    void FinishEffect();
    bool IsEnabled() const { return m_bEnabled; }
    bool IsCritical() const { return m_bIsCritical; }
    float TimeLeft() const { return m_fTime; }

private:
    bool m_bEnabled = false;
    float m_fTime = 0.0f;
    bool m_bIsCritical = false;
    engine::Color m_color = engine::Color::White();
    float m_AddScale = 50.0f;
    float m_fTimeScale = 3.0f;
};
