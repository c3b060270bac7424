/*
 * Switches between chasing and attacking by testing the reach on each tick, and steers the body
 * machine with walk, attack and stop commands. Messages change what the next tick sees: damage may
 * swap the target or rouse a boss, and a stopped fight sets a flag that makes OnTick return
 * "Wait". The target itself lives in the controller, so it can vanish between ticks and is read
 * again each time.
 */
#include "battle/QJControllerSMS_ChaseAttack.h"

#include "battle/QJCharacter.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJControllerSM.h"
#include "gamedata/QJGameData_CharacterMonster.h"

namespace {
using eCharacterType = QJGameData_Character::eCharacterType;

// Game data of another kind, or none, fails the cast and counts as no boss.
bool isBoss(const QJCharacter* c) {
    const auto* m = dynamic_cast<const QJGameData_CharacterMonster*>(c->GetGameData());
    return m && m->IsBoss();
}
}  // namespace

void QJControllerSMS_ChaseAttack::OnInit() {
    QJControllerSMS::OnInit();
    // Cleared here and in OnRestart but not in OnBegin, so a boss once hit stays roused when it
    // enters this state again.
    m_bAttacked = false;
}

void QJControllerSMS_ChaseAttack::OnBegin(const std::string& prev) {
    (void)prev;
    m_currentState = eState::Chase;
    m_bAttackStarted = false;
    m_bStopFight = false;
}

std::string_view QJControllerSMS_ChaseAttack::OnTick(float dt) {
    (void)dt;
    QJCharacter* owner = GetCharacter();
    QJCharacterSM* body = GetCharacterSM();
    if (!owner || !body || !m_ownerControllerSM) return {};
    QJCharacter* target = m_ownerControllerSM->GetAttackTarget();
    // Both stops are sent because the fight can end while walking or while swinging.
    if (m_bStopFight || !target) {
        body->SetCommand_StopWalk();
        body->SetCommand_StopAttack();
        return "Wait";
    }
    const bool inReach = owner->Check_IsInAttackRange(target, false);
    if (m_currentState == eState::Attack) {
        if (inReach) {
            body->SetCommand_Attack();
        } else {
            // Falls through to the chase block below, so the walk command goes out in the same
            // tick.
            m_currentState = eState::Chase;
            body->SetCommand_StopAttack();
        }
    }
    if (m_currentState == eState::Chase) {
        if (inReach) {
            m_currentState = eState::Attack;
            // The attack command follows on the next tick if the target is still in reach; this
            // tick just stops the walk.
            m_bAttackStarted = true;
            body->SetCommand_StopWalk();
        } else {
            QJBattleUnitHost* battle = owner->OwnerBattle();
            // A world raid boss does not run after its target. The flag set here makes the next
            // tick return "Wait".
            if (battle && battle->IsWorldRaidBattle() && owner->IsMonster() && isBoss(owner)) {
                m_bStopFight = true;
                return {};
            }
            // A boss of type Monster stands still until it has been hit; ordinary monsters and all
            // other types walk at once.
            if (m_bAttacked || owner->CharacterType() != eCharacterType::Monster)
                body->SetCommand_Walk();
            else if (isBoss(owner))
                body->SetCommand_Wait();
            else
                body->SetCommand_Walk();
        }
    }
    return {};
}

void QJControllerSMS_ChaseAttack::OnZBMessage(const ZBMessage& msg) {
    QJCharacter* owner = GetCharacter();
    if (!owner || !m_ownerControllerSM) return;
    if (msg.Command() == "Damage") {
        if (owner->CharacterType() != eCharacterType::Monster) return;
        QJBattleUnitHost* battle = owner->OwnerBattle();
        // A taunted monster keeps its target, whoever hits it.
        if (battle && battle->IsPlayerTankerTaunt(owner)) return;
        QJCharacter* attacker = nullptr;
        if (msg.HasParam("AttackedBy"))
            if (QJCharacter* const* a = msg.GetParamAs<QJCharacter*>("AttackedBy")) attacker = *a;
        QJCharacter* target = m_ownerControllerSM->GetAttackTarget();
        // Turns on the attacker only if the present target is not fighting this monster in return,
        // so a mutual duel is not broken up. Shooters never draw it.
        if (attacker && attacker->Initialized() && attacker->CanFight() && !attacker->IsProjectileShooter() &&
            target && target->GetControllerSM() && target->GetControllerSM()->GetAttackTarget() != owner)
            m_ownerControllerSM->SetAttackTarget(attacker);
        if (isBoss(owner)) m_bAttacked = true;
    } else if (msg.Command() == "StopFight") {
        QJCharacter* target = m_ownerControllerSM->GetAttackTarget();
        if (!owner->CanFight() || (target && !target->CanFight())) {
            m_ownerControllerSM->ClearAttackTarget();
            m_bStopFight = true;
        }
    }
}

bool QJControllerSMS_ChaseAttack::GetBoolValue(std::string_view name) {
    // Stays true after the target leaves reach, until the state begins again or is restarted.
    return name == "AttackStarted" && m_bAttackStarted;
}

engine::Vec3 QJControllerSMS_ChaseAttack::GetVector3Value(std::string_view name) {
    if (name != "WalkTo") return {};
    QJCharacter* owner = GetCharacter();
    if (!owner || !m_ownerControllerSM) return {};
    QJCharacter* target = m_ownerControllerSM->GetAttackTarget();
    // With no target the goal is the unit's own place, so a walk ends where it stands.
    if (!target) return owner->GetPosition();
    QJBattleUnitHost* battle = owner->OwnerBattle();
    if (battle && battle->BattleType() == QJBattleUnitHost::eBattleType::Raid && target->IsMonster())
        return {target->GetPosition().x, owner->GetPosition().y, 0.0f};
    return target->GetPosition();
}
