#pragma once
// A flying picture: straight (Linear), rising first (UpAndGo) or arcing (Sine) toward a moving
// target at its kind's speed, turned along its on-screen motion.

#include "battle/QJObjectPool.h"
#include "battle/QJProjectile.h"

namespace engine {
class SpriteRenderer;
}

class QJProjectile_Sprite : public QJProjectile {
public:
    engine::SpriteRenderer* m_SpriteRenderer = nullptr;

    static void Bind(engine::Binder<QJProjectile_Sprite>& b);
    void Awake() override;

    void SetInitialSpriteScale(engine::Vec3 vScale) { m_vInitialSpriteScale = vScale; }
    float MaxSin() const { return m_fMaxSin; }
    // The picture's drawn height above the projectile's position.
    float DrawnHeight() const;

protected:
    bool InitializeProjectile_Sub(const std::string& strSubType) override;
    void onTick_sub(float dt) override;
    void projectileFinished_destroy() override;

private:
    engine::Object* picture() const;

    float m_fMaxSin = 1.0f;
    bool m_bNeedToSetActive = false;
    const QJObjectPool::cSpriteProjectile* m_spriteProjectile = nullptr;
    engine::Vec3 m_vInitialSpriteScale{1.0f, 1.0f, 1.0f};
    engine::Vec3 m_vSpriteScale{1.0f, 1.0f, 1.0f};
};
