/*
 * Shows a hit flash whose timer m_fTime runs from 1 down to 0. Initialize places and colours the
 * sprite and sets the speed, Update derives size and opacity from the timer, and FinishEffect
 * hides the sprite and hands the object back to the pool.
 */
#include "battle/QJEffect_Hit.h"

#include <cmath>
#include <numbers>

#include "battle/QJBoxCollider2D.h"
#include "battle/QJCharacter.h"
#include "battle/QJObjectPool.h"
#include "battle/QJVector.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(QJEffect_Hit);

void QJEffect_Hit::Bind(engine::Binder<QJEffect_Hit>& b) {
    b.Field("m_Sprite_Hit_Add", &QJEffect_Hit::m_Sprite_Hit_Add);
}

void QJEffect_Hit::Awake() {
    if (m_Sprite_Hit_Add) m_Sprite_Hit_Add->GetObject()->SetActive(false);
    m_bEnabled = false;
    m_fTime = 0.0f;
}

void QJEffect_Hit::Initialize(QJCharacter* owner, bool bIsCritical) {
    m_bEnabled = true;
    m_bIsCritical = bIsCritical;
    // The timer is armed before the early return, so a flash without owner or sprite still runs
    // out and reaches the pool.
    m_fTime = 1.0f;
    if (!owner || !m_Sprite_Hit_Add) return;
    m_Sprite_Hit_Add->GetObject()->SetActive(true);
    const engine::Vec3 p = owner->GetPosition();
    GetObject()->GetTransform().localPosition = {p.x, p.y, QJCharacter::MakePosZ(p.y + 1.0f)};
    float height = 30.0f;
    if (auto* box = owner->GetObject()->GetComponent<QJBoxCollider2D>())
        height = box->m_vOffset.y * owner->GetGameData()->GetScale();
    engine::Transform& pic = m_Sprite_Hit_Add->GetObject()->GetTransform();
    pic.localPosition = {0.0f, height, 0.0f};
    pic.localRotationZ = qj::Rand().Range(0.0f, 360.0f);
    pic.localScale = {30.0f, 30.0f, 30.0f};
    if (bIsCritical) {
        m_color = engine::Color(0.721f, 0.094f, 0.094f, 0.85f);
        m_AddScale = 70.0f;
        // The timer loses this much per second, so 2 gives 1 / 2 = 0.5 s.
        m_fTimeScale = 2.0f;
    } else {
        m_color = engine::Color(1.0f, 0.435f, 0.0f, 0.85f);
        m_AddScale = 20.0f;
        m_fTimeScale = 4.0f;
    }
    m_Sprite_Hit_Add->m_Color = m_color;
}

void QJEffect_Hit::Update(float dt) {
    if (!m_bEnabled) return;
    m_fTime -= dt * m_fTimeScale;
    if (m_fTime <= 0.0f) {
        FinishEffect();
        return;
    }
    if (!m_Sprite_Hit_Add) return;
    const float a = std::sin(std::numbers::pi_v<float> / 2.0f * m_fTime);
    // Size starts at 50 and ends near 50 + m_AddScale, which is 120 for a critical hit and 70
    // otherwise.
    const float s = (1.0f - a) * m_AddScale + 50.0f;
    m_Sprite_Hit_Add->GetObject()->GetTransform().localScale = {s, s, s};
    // The sine is 1 at 0.5, so the fade joins the steady 0.65 without a jump; at 0.25 it gives
    // about 0.46.
    m_color.a = m_fTime > 0.5f ? 0.65f : std::sin(std::numbers::pi_v<float> * m_fTime) * 0.65f;
    m_Sprite_Hit_Add->m_Color = m_color;
}

void QJEffect_Hit::FinishEffect() {
    m_bEnabled = false;
    if (m_Sprite_Hit_Add) m_Sprite_Hit_Add->GetObject()->SetActive(false);
    if (QJObjectPool* pool = QJObjectPool::Instance()) pool->ReturnUsedHitEffect(this);
}
