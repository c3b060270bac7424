#pragma once
// A shot of a ranged fighter, taken from the pool at the moment of the attack: it homes on its
// target carrying the damage rolled at that moment and delivers it as one "Damage" message, then
// goes back to the pool. The two kinds (a flying sprite, a lightning bolt) do the flight.

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Vector.h"
#include "framework/ZBBigDouble.h"

class QJCharacter;

class QJProjectile : public engine::Component {
public:
    bool InitializeProjectile(QJCharacter* owner, QJCharacter* target, float fRatio, float fDelay,
                              float fStartOffsetX, float fStartOffsetY, float fTargetOffsetY);
    void SetPorjectileType(std::string_view strType, std::string_view strSubType);
    const std::string& ProjectileType() const { return m_strProjectileType; }
    const std::string& ProjectileSubType() const { return m_strProjectileSubType; }
    // Finishes at once (the battle's end).
    void ProjectileFinished() { projectileFinished_destroy(); }
    bool IsEnabled() const { return m_bEnabled; }
    const ZBBigDouble& Damage() const { return m_bdDamage; }
    engine::Vec3 LastTargetPosition() const { return m_vLastTargetPosition; }

    void Update(float dt) override { onTick(dt); }
    void onTick(float dt);

protected:
    virtual bool InitializeProjectile_Sub(const std::string& strSubType) {
        (void)strSubType;
        return false;
    }
    virtual void onTick_sub(float dt) { (void)dt; }
    virtual void projectileFinished_destroy();

    // The target still is the fighter it was shot at (a pooled unit may live again as another).
    bool targetExists() const;
    void makeLastTargetPosition();
    void onDamage();
    engine::Vec3 localPosition() const;
    void setLocalPosition(engine::Vec3 p);

    float m_fStartOffsetX = 0.0f;
    float m_fStartOffsetY = 0.0f;
    float m_fTargetOffsetY = 0.0f;
    QJCharacter* m_Owner = nullptr;
    QJCharacter* m_Target = nullptr;
    uint32_t m_uiTargetLife = 0;
    engine::Vec3 m_vStartPosition{};
    engine::Vec3 m_vLastTargetPosition{};
    ZBBigDouble m_bdDamage = ZBBigDouble::Zero;
    bool m_bIsCritical = false;
    bool m_bEnabled = false;
    float m_fTime = 0.0f;
    float m_fCurrentDelay = 0.0f;
    float m_fInitialDelay = 0.0f;
    float m_fDamageRatio = 1.0f;
    std::string m_strProjectileType;
    std::string m_strProjectileSubType;
};
