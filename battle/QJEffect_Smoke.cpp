/*
 * Runs a puff of smoke that swells while it fades in and out, then returns itself to the pool.
 * Both initializers go through start, which arms the timer and shows the sprite, and then set
 * their own delay, sizes, colour and sorting order. Update waits out the delay before it runs the
 * timer down.
 */
#include "battle/QJEffect_Smoke.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/QJObjectPool.h"
#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(QJEffect_Smoke);

void QJEffect_Smoke::Bind(engine::Binder<QJEffect_Smoke>& b) {
    b.Field("m_Sprite_Smoke", &QJEffect_Smoke::m_Sprite_Smoke);
}

void QJEffect_Smoke::Awake() {
    if (m_Sprite_Smoke) m_Sprite_Smoke->GetObject()->SetActive(false);
    m_bEnabled = false;
    m_fTime = 0.0f;
}

void QJEffect_Smoke::start(engine::Vec3 vLocalPosition) {
    m_bEnabled = true;
    m_fTime = 1.0f;
    GetObject()->GetTransform().localPosition = vLocalPosition;
    m_fStartAlpha = 0.3f;
    if (!m_Sprite_Smoke) return;
    m_Sprite_Smoke->GetObject()->SetActive(true);
    m_Sprite_Smoke->GetObject()->GetTransform().localScale = {1.0f, 1.0f, 1.0f};
}

void QJEffect_Smoke::Initialize(engine::Vec3 vLocalPosition, float fScale, QJBattleUnitHost* ownerBattle) {
    (void)ownerBattle;
    start(vLocalPosition);
    // start leaves the delay alone, so it is cleared here; otherwise a reused puff could keep the
    // delay of its last use.
    m_fDelay = 0.0f;
    m_fStartScale = fScale * 5.0f;
    m_fEndScale = fScale * 25.0f;
    m_color = engine::Color::FromBytes(193, 195, 159, 0);
    if (m_Sprite_Smoke) {
        m_Sprite_Smoke->m_Color = m_color;
        m_Sprite_Smoke->m_nSortingOrder = 0;
    }
}

void QJEffect_Smoke::InitializeForRealty(engine::Vec3 vLocalPosition, float fDelay) {
    start(vLocalPosition);
    m_fDelay = fDelay;
    m_fStartScale = 15.0f;
    m_fEndScale = 25.0f;
    // Alpha starts at 0, so the active sprite stays invisible through the delay until Update
    // computes the first real alpha.
    m_color = engine::Color::FromBytes(128, 128, 128, 0);
    if (m_Sprite_Smoke) {
        m_Sprite_Smoke->m_Color = m_color;
        m_Sprite_Smoke->m_nSortingOrder = 30001;
    }
}

void QJEffect_Smoke::Update(float dt) {
    if (!m_bEnabled) return;
    if (m_fDelay > 0.0f) {
        // The frame that uses up the delay ends here too, and its leftover time is not carried
        // into the fade.
        m_fDelay = std::max(0.0f, m_fDelay - dt);
        return;
    }
    m_fTime -= dt * m_fTimeScale;
    if (m_fTime <= 0.0f) {
        FinishEffect();
        return;
    }
    if (!m_Sprite_Smoke) return;
    const float a = std::sin(std::numbers::pi_v<float> / 2.0f * m_fTime);
    // m_fEndScale is added to the start size rather than replacing it: 15 and 25 grow from 15
    // towards 40.
    const float s = m_fStartScale + (1.0f - a) * m_fEndScale;
    m_Sprite_Smoke->GetObject()->GetTransform().localScale = {s, s, s};
    // Opacity is near 0 at both ends and peaks at 0.3 when the timer is at 0.5.
    m_color.a = std::sin(std::numbers::pi_v<float> * m_fTime) * m_fStartAlpha;
    m_Sprite_Smoke->m_Color = m_color;
}

void QJEffect_Smoke::FinishEffect() {
    m_bEnabled = false;
    if (m_Sprite_Smoke) m_Sprite_Smoke->GetObject()->SetActive(false);
    if (QJObjectPool* pool = QJObjectPool::Instance()) pool->ReturnUsedSmokeEffect(this);
}
