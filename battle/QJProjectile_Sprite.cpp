/*
 * Carries a picture to the target's last known position and deals its damage there. Setup picks
 * the sprite, arc height and scale but leaves the picture transparent; the first tick with time in
 * it reveals it. Travel moves the projectile on the battle plane, while height goes into the
 * picture's own local position, so an arc does not alter the distance left. A launch needs both a
 * sprite record and a renderer.
 */
#include "battle/QJProjectile_Sprite.h"

#include <cmath>
#include <numbers>

#include "battle/QJBattleHooks.h"
#include "battle/QJCharacter.h"
#include "battle/QJVector.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

ENGINE_REGISTER_COMPONENT(QJProjectile_Sprite);

void QJProjectile_Sprite::Bind(engine::Binder<QJProjectile_Sprite>& b) {
    b.Field("m_SpriteRenderer", &QJProjectile_Sprite::m_SpriteRenderer);
}

// Keeps the picture's starting scale, so that each launch scales from it and not from the last
// launch's result.
void QJProjectile_Sprite::Awake() {
    if (m_SpriteRenderer) m_vInitialSpriteScale = m_SpriteRenderer->GetObject()->GetTransform().localScale;
}

engine::Object* QJProjectile_Sprite::picture() const {
    return m_SpriteRenderer ? m_SpriteRenderer->GetObject() : nullptr;
}

float QJProjectile_Sprite::DrawnHeight() const {
    engine::Object* p = picture();
    return p ? p->GetTransform().localPosition.y : 0.0f;
}

bool QJProjectile_Sprite::InitializeProjectile_Sub(const std::string& strSubType) {
    QJObjectPool* pool = QJObjectPool::Instance();
    m_spriteProjectile = pool ? pool->FindSpriteProjectile(strSubType) : nullptr;
    if (!m_spriteProjectile || !m_SpriteRenderer) return false;
    const float distance = qj::Distance2D(m_vStartPosition, m_vLastTargetPosition);
    const bool doll = strSubType == "doll";
    // A sine flight rises by a fifth of its ground length: 5 units give an arc 1 unit high.
    if (m_spriteProjectile->m_ProjectileType == QJObjectPool::eProjectileType::Sine)
        m_fMaxSin = 0.2f * distance;
    const auto& sprites = m_spriteProjectile->m_SpriteArray;
    engine::Random& rnd = qj::Rand();
    if (doll) {
        char name[32];
        std::snprintf(name, sizeof(name), "toys_%04d_%02d", rnd.Range(2001, 2005), rnd.Range(1, 11));
        m_SpriteRenderer->SetSprite(QJBattleHooks::Get().FindToySpriteByName(name));
    } else if (sprites.size() == 1) {
        m_SpriteRenderer->SetSprite(sprites.front());
    } else if (!sprites.empty()) {
        const uint32_t slot =
            m_Owner && m_Owner->GetGameData() ? m_Owner->GetGameData()->GetCurrentCostumeSlotID() : 0;
        // Slot 9999 takes the fourth picture, and an index past the end takes the last: with three
        // sprites, 9999 becomes 3 and then 2.
        size_t index = slot == 9999 ? 3 : slot;
        if (index >= sprites.size()) index = sprites.size() - 1;
        m_SpriteRenderer->SetSprite(sprites[index]);
    }
    m_SpriteRenderer->m_Color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    m_bNeedToSetActive = true;
    // A damage ratio below 1 shrinks the picture toward half size: 0.5 gives 0.75 of the scale.
    m_vSpriteScale = m_fDamageRatio < 1.0f ? qj::Mul(m_vInitialSpriteScale, 0.5f + 0.5f * m_fDamageRatio)
                                           : m_vInitialSpriteScale;
    if (doll) {
        if (m_spriteProjectile->m_ProjectileType == QJObjectPool::eProjectileType::Sine)
            m_fMaxSin = distance * rnd.Range(0.3f, 1.2f);
        m_vSpriteScale = qj::Mul(m_vInitialSpriteScale, 2.0f);
    }
    // The picture is later turned along its motion, so one flying left would hang upside down; the
    // negative y scale mirrors it upright.
    if (m_vLastTargetPosition.x - localPosition().x < 0.0f) m_vSpriteScale.y = -m_vSpriteScale.y;
    picture()->GetTransform().localScale = m_vSpriteScale;
    picture()->GetTransform().localPosition = {0.0f, m_fStartOffsetY, 0.0f};
    return true;
}

void QJProjectile_Sprite::onTick_sub(float dt) {
    engine::Object* pic = picture();
    if (!pic || !m_spriteProjectile) return;
    if (dt > 0.0f && m_bNeedToSetActive) {
        m_bNeedToSetActive = false;
        m_SpriteRenderer->m_Color = engine::Color::White();
    }
    const engine::Vec3 oldWorld = pic->WorldPosition();
    if (m_spriteProjectile->m_ProjectileType == QJObjectPool::eProjectileType::UpAndGo && m_fTime < 0.5f) {
        pic->GetTransform().localPosition = {
            0.0f, m_fStartOffsetY + std::sin(std::numbers::pi_v<float> * m_fTime), 0.0f};
        m_fTime += dt;
        // The rise peaks at sin(pi / 2) = 1 after half a second; adding 1 to the start offset lets
        // the flight go on from about that height.
        if (m_fTime >= 0.5f) m_fStartOffsetY += 1.0f;
    } else {
        const engine::Vec3 pos = localPosition();
        const engine::Vec3 d = qj::Flat(qj::Sub(m_vLastTargetPosition, pos));
        const engine::Vec3 step = qj::Mul(qj::Normalized(d), dt * m_spriteProjectile->m_Speed);
        // Arrival is a step that would reach or pass the target, or a gap under 0.1 (0.01
        // squared). A zero gap gives a zero step, which also counts.
        if (qj::SqrLength(step) >= qj::SqrLength(d) ||
            qj::SqrDistance2D(pos, m_vLastTargetPosition) < 0.01f) {
            setLocalPosition({m_vLastTargetPosition.x, m_vLastTargetPosition.y,
                              QJCharacter::MakePosZ(m_vLastTargetPosition.y + 1.0f)});
            onDamage();
            projectileFinished_destroy();
            return;
        }
        const engine::Vec3 n{pos.x + step.x, pos.y + step.y, QJCharacter::MakePosZ(pos.y + step.y + 1.0f)};
        setLocalPosition(n);
        const float total = qj::Distance2D(m_vStartPosition, m_vLastTargetPosition);
        // Share of the way covered: 4 of 10 units left gives 0.6. A zero total cannot be divided
        // by and counts as complete.
        const float t = total > 0.0f ? 1.0f - qj::Distance2D(n, m_vLastTargetPosition) / total : 1.0f;
        float h = m_fStartOffsetY + t * (m_fTargetOffsetY - m_fStartOffsetY);
        if (m_spriteProjectile->m_ProjectileType == QJObjectPool::eProjectileType::Sine)
            h += std::sin(std::numbers::pi_v<float> * t) * m_fMaxSin;
        pic->GetTransform().localPosition = {0.0f, h, 0.0f};
    }
    // The picture points along its motion on screen, arc included.
    const engine::Vec3 newWorld = pic->WorldPosition();
    engine::Vec3 a = oldWorld, b = newWorld;
    if (engine::Camera* cam = engine::Camera::Main()) {
        a = cam->WorldToScreenPoint(oldWorld);
        b = cam->WorldToScreenPoint(newWorld);
    }
    const float dx = b.x - a.x, dy = b.y - a.y;
    // Without motion there is no angle, so the last one is kept.
    if (dx != 0.0f || dy != 0.0f)
        pic->GetTransform().localRotationZ = std::atan2(dy, dx) * 180.0f / std::numbers::pi_v<float>;
}

void QJProjectile_Sprite::projectileFinished_destroy() {
    if (m_SpriteRenderer) m_SpriteRenderer->m_Color = engine::Color(1.0f, 1.0f, 1.0f, 0.0f);
    QJProjectile::projectileFinished_destroy();
}
