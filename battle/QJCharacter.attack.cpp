// QJCharacter: landing hits, taking them, healing, and the death broadcast.
#include <algorithm>
#include <cmath>

#include "battle/QJBattleHooks.h"
#include "battle/QJCharacter.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJCharacterSMS_Attack.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJEffect_Hit.h"
#include "battle/QJInGameUI_DamageText.h"
#include "battle/QJInGameUI_HPGauge.h"
#include "battle/QJObjectPool.h"
#include "battle/QJProjectile.h"
#include "battle/QJProjectile_Sprite.h"
#include "engine/Log.h"
#include "framework/ZBMath.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterMonster.h"

namespace {
using eCharacterType = QJGameData_Character::eCharacterType;
using eBattleType = QJBattleUnitHost::eBattleType;
constexpr uint32_t kPigKingID = 1100;

bool showsEffects() {
    return QJBattleHooks::Get().IsEffectHigh() && !QJBattleHooks::Get().IsInScreenSaveMode();
}

// The share of the k-th extra target (from 1) of a strike with multi-target value m.
float extraRatio(float m, size_t k) {
    const float fk = static_cast<float>(k);
    // With m = 2.5 the main target leaves 1.5 to share: the first extra gets 1, the second 2.5 - 2
    // = 0.5, and a third would get -0.5, which the callers log as an error.
    return fk > m - 1.0f ? m - fk : 1.0f;
}
}  // namespace

// The skeleton's "Attack" event is the moment a swing lands. The sound and the body state's damage
// flag come first and need no target; after that the strike either becomes projectiles or hits the
// target directly.
void QJCharacter::SetAnimationEvent(std::string_view strEventName) {
    if (strEventName != "Attack" || !m_bInitialized || !m_OwnerBattle) return;
    m_OwnerBattle->PlayBattleSound(m_AudioClip_Attack);
    if (m_CharacterSM) {
        // The event can arrive while the body is in some other state, so the cast decides whether
        // there is an attack state to flag.
        if (auto* attack = dynamic_cast<QJCharacterSMS_Attack*>(m_CharacterSM->GetCurrentState()))
            attack->m_bOnDamage = true;
    }
    if (!m_ControllerSM) return;
    QJCharacter* target = m_ControllerSM->GetAttackTarget();
    if (!target || !m_ControllerSM->GetStateValue_Bool("AttackStarted")) return;
    if (m_bIsProjectileShooter) {
        // In a raid this unit asks the battle before it throws and reports the throw once its
        // projectiles are out, so a refused throw is not reported.
        if (GetID() == kPigKingID && m_OwnerBattle->BattleType() == eBattleType::Raid) {
            if (!m_OwnerBattle->Raid_CanThrowDoll(this)) return;
            makeProjectile(target, 1.0f, 0.0f);
            makeMultiProjectile(target);
            m_OwnerBattle->Raid_OnDollThrewn(this);
            return;
        }
        makeProjectile(target, 1.0f, 0.0f);
        makeMultiProjectile(target);
        return;
    }
    // The main target is hit before the extras because makeMultiTargetDamage calls MakeNewDamage
    // for each of them, and this hit has to use the strike as it stands now.
    target->OnDamage(
        m_messages.Damage(m_Status->GetCurrentAttackDamage(), m_Status->IsCurrentAttackCritical(), false));
    makeMultiTargetDamage(target);
}

// Takes a projectile from the pool and starts it at the shooter. The main target gets ratio 1 and
// delay 0; extra targets come from makeMultiProjectile with their own share and delay. With no
// pool, battle or target nothing is thrown.
void QJCharacter::makeProjectile(QJCharacter* targetCharacter, float fRatio, float fDelay) {
    QJObjectPool* pool = QJObjectPool::Instance();
    if (!pool || !m_OwnerBattle || !targetCharacter) return;
    QJProjectile* projectile = pool->GetProjectile(m_OwnerBattle->GetEffectsRoot(), m_strProjectile);
    if (!projectile) return;
    const engine::Vec3 p = GetPosition();
    projectile->GetObject()->GetTransform().localPosition = {p.x, p.y, 0.0f};
    const float scale = m_fCurrentScale;
    // Sprite projectiles grow with the shooter: 50 at scale 1, 75 at scale 1.5. Other kinds are
    // left at their own size.
    if (auto* sprite = dynamic_cast<QJProjectile_Sprite*>(projectile))
        sprite->SetInitialSpriteScale({50.0f * scale, 50.0f * scale, 50.0f * scale});
    // The start offsets are scaled with the figure, and the height it is lifted by is added so
    // that a raised unit shoots from its body, not from the ground.
    projectile->InitializeProjectile(this, targetCharacter, fRatio, fDelay, m_ProjectileStartX * scale,
                                     m_ProjectileStartY * scale + HeightWithShadow(), 25.0f);
}

void QJCharacter::makeMultiProjectile(QJCharacter* crMainTarget) {
    const float m = m_CharacterGameData->GetMultiTarget();
    // Written as a negated comparison so that a NaN is turned away along with values of 1 or less.
    if (!(m > 1.0f)) return;
    const std::vector<QJCharacter*>& list = getMultiTargetList(crMainTarget);
    float delay = 0.0f;
    for (size_t k = 1; k <= list.size(); ++k) {
        const float ratio = extraRatio(m, k);
        if (ratio <= 0.0f || ratio > 1.0f)
            engine::Log::Error("makeMultiProjectile error : fRatio = " + std::to_string(ratio));
        // Each extra target gets a strike of its own, made before its projectile, and leaves 0.01
        // later than the one before: 0.01, 0.02, 0.03.
        m_Status->MakeNewDamage();
        delay += 0.01f;
        makeProjectile(list[k - 1], ratio, delay);
    }
    m_listMultiTarget.clear();
}

// The direct-hit counterpart of makeMultiProjectile: the share is multiplied into the damage here,
// so a strike of 200 at ratio 0.5 arrives as 100.
void QJCharacter::makeMultiTargetDamage(QJCharacter* crMainTarget) {
    const float m = m_CharacterGameData->GetMultiTarget();
    if (!(m > 1.0f)) return;
    const std::vector<QJCharacter*>& list = getMultiTargetList(crMainTarget);
    for (size_t k = 1; k <= list.size(); ++k) {
        const float ratio = extraRatio(m, k);
        if (ratio <= 0.0f || ratio > 1.0f)
            engine::Log::Error("makeMultiTargetDamage error : fRatio = " + std::to_string(ratio));
        m_Status->MakeNewDamage();
        ZBMessagePtr msg = m_messages.Damage(m_Status->GetCurrentAttackDamage() * static_cast<double>(ratio),
                                             m_Status->IsCurrentAttackCritical(), false);
        QJCharacter* extra = list[k - 1];
        // The status hears of the hit through PreHurtDamage before OnDamage applies it.
        extra->OnPreDamage(*msg);
        extra->OnDamage(msg);
    }
    // Emptied after the strike so that no pointers to units linger until the next one.
    m_listMultiTarget.clear();
}

// Passes the amount and the attacker's name on to the status. A message lacking either value, or a
// unit already dead, changes nothing.
void QJCharacter::OnPreDamage(const ZBMessage& message) {
    const ZBBigDouble* value = message.ObjValueAs<ZBBigDouble>();
    QJCharacter* const* attacker = message.GetParamAs<QJCharacter*>("AttackedBy");
    if (!value || !attacker || !*attacker || !m_Status) return;
    if (m_Status->IsAlive()) m_Status->PreHurtDamage(*value, (*attacker)->GetObject()->Name());
}

// Takes one hit from start to end: flash, HP, gauge, battle hooks, damage text, face, then either
// the machines' reaction or the death broadcast, and last the attacker's HP steal. The message
// must carry the damage as its object value plus "AttackedBy" and "Critical".
void QJCharacter::OnDamage(const ZBMessagePtr& message) {
    if (!message || !m_bInitialized || !m_Status || !m_OwnerBattle) return;
    const ZBBigDouble* value = message->ObjValueAs<ZBBigDouble>();
    QJCharacter* const* attackerParam =
        message->HasParam("AttackedBy") ? message->GetParamAs<QJCharacter*>("AttackedBy") : nullptr;
    QJCharacter* attacker = attackerParam ? *attackerParam : nullptr;
    const bool* criticalParam =
        message->HasParam("Critical") ? message->GetParamAs<bool>("Critical") : nullptr;
    if (!value || !criticalParam) return;  // not a hit message
    const bool critical = *criticalParam;
    const bool subDamage = message->HasParam("SubDamage");
    // A dead unit takes no further hits, so a second blow landing in the same frame does not
    // broadcast its death again.
    if (!m_Status->IsAlive() || !attacker) return;

    QJObjectPool* pool = QJObjectPool::Instance();
    const bool raidBoss = m_OwnerBattle->BattleType() == eBattleType::Raid && IsMonster() &&
                          dynamic_cast<const QJGameData_CharacterMonster*>(m_CharacterGameData) &&
                          static_cast<const QJGameData_CharacterMonster*>(m_CharacterGameData)->IsBoss();
    if (!raidBoss && pool) {
        if (QJEffect_Hit* flash = pool->GetHitEffect(m_OwnerBattle->GetEffectsRoot())) {
            const engine::Vec3 p = GetPosition();
            flash->GetObject()->GetTransform().localPosition = {p.x, p.y + 0.5f, 0.0f};
            flash->Initialize(this, critical);
        }
    }
    // The flash above still plays on a unit that cannot fight, but nothing from here on happens to
    // it.
    if (!m_bCanFight) return;

    const ZBBigDouble taken = m_Status->HurtDamage(*value, attacker);
    // Parallel mode shows what HurtDamage returned, other modes the incoming amount. If 500 comes
    // in and 300 is returned, the text reads 300 there and 500 elsewhere.
    const ZBBigDouble shown = m_CharacterGameData->IsParallelMode() ? taken : *value;
    if (m_HPGauge) m_HPGauge->OnHPChanged();
    if (m_OwnerBattle->IsParallelStageBattle()) {
        m_OwnerBattle->Parallel_OnHPChanged(m_CharacterGameData);
        m_OwnerBattle->Parallel_OnDamage(m_CharacterGameData, shown, critical);
    }
    if (IsMonster() && m_OwnerBattle->BattleType() == eBattleType::Dungeon && QJGameData::Instance)
        QJGameData::Instance->SetChanged_md();
    if (showsEffects()) {
        // A unit with its own damage text uses it; InitCharacter gives none in the parallel
        // battle, where the battle makes the text instead.
        if (m_DamageText)
            m_DamageText->ShowDamageText(
                ZBMath::ToAlphabetNumber(shown),
                critical ? QJInGameUI_DamageText::eType::Critical : QJInGameUI_DamageText::eType::Normal);
        else if (m_OwnerBattle->BattleType() == eBattleType::ParallelVuzezuzo)
            m_OwnerBattle->Parallel_MakeDamageText(this, ZBMath::ToIntNumber(shown),
                                                   critical ? QJBattleUnitHost::eDamageTextType::Critical
                                                            : QJBattleUnitHost::eDamageTextType::Normal);
    }
    // Not forced, so hits that follow while the face timer still runs do not restart it.
    SetFaceAttacked(0.5f, true, false);

    if (m_Status->IsAlive()) {
        m_CharacterSM->ZBSendMessage(message);
        m_ControllerSM->ZBSendMessage(message);
    } else {
        // Cleared before the broadcast so that whoever receives the death already finds the unit
        // out of the fight.
        m_bCanFight = false;
        broadcastDead(attacker);
    }
    // An attacker that has been released to the pool meanwhile steals nothing.
    if (QJBattleHooks::Get().GameMode() == eGameMode::ParallelVuzezuzo && attacker->Initialized())
        attacker->MakeHPSteal(shown, subDamage);
}

// One message object goes to the body machines, then the controllers, then the battle itself. The
// killer is null when the death comes from KillOnRaidMode.
void QJCharacter::broadcastDead(QJCharacter* killedBy) {
    ZBMessagePtr dead = m_messages.Dead(killedBy);
    m_OwnerBattle->ZBSendMessageToAllCharacterSM(dead);
    m_OwnerBattle->ZBSendMessageToAllControllerSM(dead);
    m_OwnerBattle->ZBSendMessage(dead);
}

// The amount is a flat figure from the record and does not depend on the damage dealt. Sub-damage
// halves it and the result is at least 1: a steal of 1.2 becomes 0.6 and then heals 1.
void QJCharacter::MakeHPSteal(const ZBBigDouble& dDamage, bool bIsSubDamage) {
    (void)dDamage;
    if (!m_Status || m_Status->GetHP_Current() >= m_Status->GetHP_Max()) return;
    double h = m_CharacterGameData->GetHPSteal();
    if (!(h > 0.0)) return;
    if (bIsSubDamage) h *= 0.5;
    OnHeal(std::max(h, 1.0));
}

void QJCharacter::MakeHPRegen() {
    if (!m_Status || m_Status->GetHP_Current() >= m_Status->GetHP_Max()) return;
    const double r = m_CharacterGameData->GetHPRegen();
    // Zero is ruled out before the minimum of 1 is applied, so a unit without regeneration does
    // not gain 1.
    if (r > 0.0) OnHeal(std::max(r, 1.0));
}

void QJCharacter::OnHeal(double dHeal) {
    // A NaN or infinite amount is dropped here before it can reach the HP.
    if (!m_Status || !m_Status->IsAlive() || !std::isfinite(dHeal)) return;
    m_Status->OnHeal(dHeal);
    if (QJBattleHooks::Get().IsEffectHigh() && m_OwnerBattle &&
        m_OwnerBattle->BattleType() == eBattleType::ParallelVuzezuzo)
        m_OwnerBattle->Parallel_MakeDamageText(this, ZBMath::ToIntNumber(dHeal),
                                               QJBattleUnitHost::eDamageTextType::Heal);
    if (m_OwnerBattle && m_OwnerBattle->IsParallelStageBattle()) {
        m_OwnerBattle->Parallel_OnHPChanged(m_CharacterGameData);
        m_OwnerBattle->Parallel_OnHeal(m_CharacterGameData, dHeal);
    }
    if (m_HPGauge) m_HPGauge->OnHPChanged();
}

// Ends the unit without a hit: its HP is not touched and no killer is named, yet the machines and
// the battle get the same death message as after a blow.
void QJCharacter::KillOnRaidMode() {
    if (!m_OwnerBattle) return;
    m_bCanFight = false;
    broadcastDead(nullptr);
}
