/*
 * Runs a cycle of swing, wait and swing again until the target is gone or a stop is asked for. A
 * tick starts the swing and announces its damage; the completion callback, matched by animation
 * name, ends it and frees the next tick to start another. A stop never cuts a swing short: the
 * flag is kept until the animation has ended, and only then does the tick report "Finished". Ticks
 * that do not end the state also push the unit out of its neighbours.
 */
#include "battle/QJCharacterSMS_Attack.h"

#include <algorithm>

#include "battle/QJCharacter.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJVector.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_CharacterMonster.h"

namespace {
using eBattleType = QJBattleUnitHost::eBattleType;

bool isBoss(const QJCharacter* c) {
    const auto* m = dynamic_cast<const QJGameData_CharacterMonster*>(c->GetGameData());
    return m && m->IsBoss();
}
}  // namespace

void QJCharacterSMS_Attack::OnBegin(const std::string& prev) {
    (void)prev;
    m_strAnimationName.clear();
    m_bInAttackAnimation = m_bStopState = m_bShowHitAnimation = m_bOnDamage = false;
    if (QJCharacter* c = GetCharacter())
        if (c->GetSpineAnimation()) c->SetAnimationCompleteListener(this);
}

void QJCharacterSMS_Attack::OnEnd(const std::string& next) {
    (void)next;
    if (QJCharacter* c = GetCharacter()) {
        c->ChangeAnimation_Idle();
        c->SetAnimationCompleteListener(nullptr);
    }
}

std::string_view QJCharacterSMS_Attack::OnTick(float dt) {
    QJCharacter* c = GetCharacter();
    QJControllerSM* controller = GetControllerSM();
    if (!c || !controller) return {};
    QJCharacter* target = controller->GetAttackTarget();
    if (!target) {
        m_bStopState = true;
        if (!m_bInAttackAnimation) return "Finished";
    } else if (!m_bStopState && !m_bInAttackAnimation) {
        // A shooter does not waste a shot on a target already due to die from announced damage,
        // except in a parallel stage battle. Melee units strike it all the same.
        const bool allowed = (c->OwnerBattle() && c->OwnerBattle()->IsParallelStageBattle()) ||
                             !c->IsProjectileShooter() || !target->GetStatus() ||
                             !target->GetStatus()->IsPreDead();
        if (allowed && c->GetStatus()->CheckCanAttack()) {
            const float length = c->GetStatus()->StartAttackDelay();
            m_strAnimationName.assign(c->ChangeAnimation_Attack(length));
            c->SetDirection(target->GetPosition().x >= c->GetPosition().x);
            m_bInAttackAnimation = true;
            // Forgetting the flinch keeps its late completion from putting the idle animation over
            // the new swing.
            m_strHitAnimationName.clear();
            // The roll must come before the announcement, which passes the current damage on to
            // the target.
            c->GetStatus()->MakeNewDamage();
            target->OnPreDamage(c->Messages().PreDamage(c->GetStatus()->GetCurrentAttackDamage()));
            m_bOnDamage = false;
        } else if (allowed && m_bShowHitAnimation && m_strHitAnimationName.empty()) {
            m_strHitAnimationName.assign(c->ChangeAnimation_Hit());
        } else if (!allowed) {
            controller->ClearAttackTarget();
            m_bStopState = true;
        }
    } else if (m_bStopState && !m_bInAttackAnimation) {
        return "Finished";
    }
    // A flinch not shown in this tick is dropped, so it cannot appear long after the blow.
    m_bShowHitAnimation = false;
    pushApart(dt);
    return {};
}

// Yields to the first overlapping neighbour only, friend or foe, at 35 units a second. Overlap
// starts below 70% of the summed radii: 30 and 20 give a limit of 35.
void QJCharacterSMS_Attack::pushApart(float dt) {
    QJCharacter* c = GetCharacter();
    QJBattleUnitHost* battle = c->OwnerBattle();
    if (!battle) return;
    const eBattleType type = battle->BattleType();
    if (type != eBattleType::Dungeon && c->IsMonster() && isBoss(c)) return;
    if ((type == eBattleType::Castle || type == eBattleType::Realty) && c->IsProjectileShooter() &&
        !c->IsMonster())
        return;
    const engine::Vec3 pos = c->GetPosition();
    const float myRadius = c->GetGameData()->GetSizeRadius();
    for (QJCharacter* other : battle->ListAllCharacters()) {
        if (other == c || !other->GetGameData()) continue;
        const float limit = (myRadius + other->GetGameData()->GetSizeRadius()) * 0.7f;
        if (!(qj::Distance2D(pos, other->GetPosition()) < limit)) continue;
        engine::Vec3 dir = qj::Normalized(qj::Flat(qj::Sub(pos, other->GetPosition())));
        // Monsters only yield leftwards, the player's side only rightwards.
        dir.x = c->IsMonster() ? std::min(dir.x, 0.0f) : std::max(dir.x, 0.0f);
        engine::Vec3 n = qj::Add(pos, qj::Mul(dir, 35.0f * dt));
        if (QJGameData::Instance &&
            QJGameData::Instance->DungeonDist() == QJGameData::Instance->DungeonDistTarget())
            n = battle->ClipAreaBoxCollider(n);
        c->SetPosition(n);
        break;
    }
}

void QJCharacterSMS_Attack::OnZBMessage(const ZBMessage& msg) {
    // Damage during a swing is ignored, so a flinch cannot interrupt the blow.
    if (msg.Command() == "Damage" && !m_bInAttackAnimation) m_bShowHitAnimation = true;
}

void QJCharacterSMS_Attack::OnAnimationComplete(const std::string& name) {
    QJCharacter* c = GetCharacter();
    if (!c) return;
    if (!m_strAnimationName.empty() && name == m_strAnimationName) {
        c->ChangeAnimation_Idle();
        OnAnimationStateEnd();
    } else if (!m_strHitAnimationName.empty() && name == m_strHitAnimationName) {
        m_strHitAnimationName.clear();
        c->ChangeAnimation_Idle();
    }
}

void QJCharacterSMS_Attack::OnAnimationStateEnd() {
    QJCharacter* c = GetCharacter();
    QJControllerSM* controller = GetControllerSM();
    if (!c || !controller) return;
    // m_bOnDamage is cleared at the start of each swing; if it is still false here, the event is
    // raised now so that the swing does not end without its hit.
    if (!c->IsMonster() && !m_bOnDamage) c->SetAnimationEvent("Attack");
    m_strAnimationName.clear();
    m_bInAttackAnimation = false;
    if (!controller->GetAttackTarget()) m_bStopState = true;
    // A world raid boss gives up its target after each swing and needs a new one before it can
    // strike again.
    if (c->OwnerBattle() && c->OwnerBattle()->IsWorldRaidBattle() && c->IsMonster() && isBoss(c)) {
        controller->ClearAttackTarget();
        m_bStopState = true;
    }
}
