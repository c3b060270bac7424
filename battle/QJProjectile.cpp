/*
 * Runs the part of a shot common to its kinds: set-up from the attacker, the delay, the aim and
 * the hit. SetPorjectileType has to come before InitializeProjectile, which passes the stored
 * sub-type to the derived class. Each tick then refreshes the aim and calls onTick_sub, until
 * projectileFinished_destroy returns the shot to the pool.
 */
#include "battle/QJProjectile.h"

#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJObjectPool.h"
#include "battle/QJVector.h"
#include "engine/Log.h"
#include "engine/Object.h"

ENGINE_REGISTER_COMPONENT(QJProjectile);

engine::Vec3 QJProjectile::localPosition() const { return GetObject()->GetTransform().localPosition; }
void QJProjectile::setLocalPosition(engine::Vec3 p) { GetObject()->GetTransform().localPosition = p; }

void QJProjectile::SetPorjectileType(std::string_view strType, std::string_view strSubType) {
    m_strProjectileType.assign(strType);
    m_strProjectileSubType.assign(strSubType);
}

bool QJProjectile::InitializeProjectile(QJCharacter* owner, QJCharacter* target, float fRatio, float fDelay,
                                        float fStartOffsetX, float fStartOffsetY, float fTargetOffsetY) {
    m_bEnabled = true;
    m_fDamageRatio = fRatio;
    m_Owner = owner;
    m_Target = target;
    m_uiTargetLife = target ? target->LifeSerial() : 0;
    m_fStartOffsetX = fStartOffsetX;
    m_fStartOffsetY = fStartOffsetY;
    m_fTargetOffsetY = fTargetOffsetY;
    // An owner with positive x scale gets the offset mirrored: 20 becomes -20.
    if (owner && owner->GetObject()->GetTransform().localScale.x > 0.0f) m_fStartOffsetX = -m_fStartOffsetX;
    const engine::Vec3 p = localPosition();
    m_vStartPosition = {p.x + m_fStartOffsetX, p.y, p.z};
    setLocalPosition({p.x + m_fStartOffsetX, p.y, QJCharacter::MakePosZ(p.y + 1.0f)});
    makeLastTargetPosition();
    if (owner && owner->GetStatus()) {
        m_bdDamage = owner->GetStatus()->GetCurrentAttackDamage() * static_cast<double>(fRatio);
        m_bIsCritical = owner->GetStatus()->IsCurrentAttackCritical();
    } else {
        m_bdDamage = ZBBigDouble::Zero;
        m_bIsCritical = false;
    }
    m_fTime = 0.0f;
    m_fCurrentDelay = m_fInitialDelay = fDelay;
    if (InitializeProjectile_Sub(m_strProjectileSubType)) {
        // A tick of zero length passes the delay check, so the derived class draws its first state
        // at once.
        onTick(0.0f);
        return true;
    }
    engine::Log::Error("InitializeProjectile Error : " + GetObject()->Name() + " (" + m_strProjectileType +
                       ", " + m_strProjectileSubType + ")");
    m_bEnabled = false;
    return false;
}

// The serial was stored at the start; a target released and set up anew no longer matches it.
bool QJProjectile::targetExists() const {
    return m_Target && m_Target->Initialized() && m_Target->LifeSerial() == m_uiTargetLife;
}

void QJProjectile::makeLastTargetPosition() {
    if (!m_Target) return;
    const engine::Vec3 t = m_Target->GetPosition();
    QJBattleUnitHost* battle = m_Owner ? m_Owner->OwnerBattle() : nullptr;
    if (battle && battle->BattleType() == QJBattleUnitHost::eBattleType::Raid && m_Target->IsMonster() &&
        m_Owner) {
        // Shifts the aim from the target's position towards the owner and up. With radius 10 and
        // the owner straight to the right, it lies 3 right and 3 up.
        const engine::Vec3 n = qj::Normalized(qj::Sub(m_Owner->GetPosition(), t));
        const float r = m_Target->GetGameData() ? m_Target->GetGameData()->GetSizeRadius() : 0.0f;
        engine::Vec3 aim = qj::Add(t, qj::Mul({n.x, 3.0f * n.y, n.z}, r * 0.3f));
        aim.y += 0.3f * r;
        m_vLastTargetPosition = aim;
        return;
    }
    m_vLastTargetPosition = {t.x, t.y, 0.0f};
}

void QJProjectile::onTick(float dt) {
    if (!m_bEnabled) return;
    if (m_fCurrentDelay > 0.0f) {
        m_fCurrentDelay -= dt;
        // The tick that uses up the delay ends here too; flight starts with the next.
        if (dt > 0.0f) return;
    }
    // Once the target is gone, the last aim stays in place.
    if (targetExists()) makeLastTargetPosition();
    onTick_sub(dt);
}

void QJProjectile::onDamage() {
    if (!targetExists() || !m_Owner) return;
    // Uses the initial delay, as the current one has been counted down.
    m_Target->OnDamage(m_Owner->Messages().Damage(m_bdDamage, m_bIsCritical, m_fInitialDelay > 0.0f));
}

void QJProjectile::projectileFinished_destroy() {
    if (QJObjectPool* pool = QJObjectPool::Instance()) pool->ReturnUsedProjectile(this);
    m_bEnabled = false;
    m_Owner = nullptr;
    m_Target = nullptr;
}
