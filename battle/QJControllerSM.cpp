/*
 * Turns messages and the states' tick words into state changes, and guards the attack target that
 * the states share. The target is stored with the serial of its current life, and GetAttackTarget
 * checks that serial on every read. Code should therefore read the target through the getter, as
 * the raw pointer may belong to a unit that has since been reused.
 */
#include "battle/QJControllerSM.h"

#include "battle/QJCharacter.h"
#include "battle/QJControllerSMS_ChaseAttack.h"
#include "battle/QJControllerSMS_Dead.h"
#include "battle/QJControllerSMS_Fly.h"
#include "battle/QJControllerSMS_Move.h"
#include "battle/QJControllerSMS_Wait.h"
#include "engine/Log.h"

QJCharacterSM* QJControllerSM::GetCharacterSM() const {
    return m_ownerCharacter ? m_ownerCharacter->GetCharacterSM() : nullptr;
}

void QJControllerSM::SetAttackTarget(QJCharacter* attackTarget) {
    if (!attackTarget) {
        ClearAttackTarget();
        return;
    }
    m_AttackTarget = attackTarget;
    // If the target was taken at serial 7 and the pooled unit comes back with 8, the getter
    // returns null although the pointer is the same.
    m_uiAttackTargetLife = attackTarget->LifeSerial();
}

QJCharacter* QJControllerSM::GetAttackTarget() const {
    if (!m_AttackTarget || !m_AttackTarget->Initialized() ||
        m_AttackTarget->LifeSerial() != m_uiAttackTargetLife)
        return nullptr;
    return m_AttackTarget;
}

void QJControllerSM::OnAttackTargetFound(QJCharacter* attackTarget) {
    SetAttackTarget(attackTarget);
    // Reads the target back through the getter, so a null or uninitialised unit does not start an
    // attack.
    if (GetAttackTarget()) processChangeState(attackStateName());
}

bool QJControllerSM::initSM() {
    auto* owner = m_owner ? m_owner->GetComponent<QJCharacter>() : nullptr;
    if (!owner) {
        engine::Log::Error(m_strStateMachineName + " InitStateMachine Error.\nm_owner is not QJCharacter");
        return false;
    }
    // The owner is set before initSM_Sub, so a subclass can already use it there.
    m_ownerCharacter = owner;
    m_AttackTarget = nullptr;
    initSM_Sub();
    return true;
}

std::vector<ZBStateType> QJControllerSM::getAddStateTypes() {
    return {ZBStateType::Of<QJControllerSMS_Wait>(), ZBStateType::Of<QJControllerSMS_Move>(),
            ZBStateType::Of<QJControllerSMS_ChaseAttack>(), ZBStateType::Of<QJControllerSMS_Dead>(),
            ZBStateType::Of<QJControllerSMS_Fly>()};
}

void QJControllerSM::processStateTickCommand(std::string_view command) {
    if (command == "Wait") processChangeState(initStateName());
}

bool QJControllerSM::onZBMessage(const ZBMessage& msg) {
    const std::string& command = msg.Command();
    if (command == "Dead") {
        QJCharacter* const* dead = msg.ObjValueAs<QJCharacter*>();
        if (dead && *dead) {
            // Its own death changes the state; the target's death just clears the target, and the
            // current state reacts on finding none. Other deaths are ignored.
            if (*dead == m_ownerCharacter)
                processChangeState("QJControllerSMS_Dead");
            else if (*dead == GetAttackTarget())
                ClearAttackTarget();
        }
        return true;
    }
    if (command == "StopFight") {
        QJCharacter* target = GetAttackTarget();
        // One side being unable to fight is enough to drop the target.
        if ((m_ownerCharacter && !m_ownerCharacter->CanFight()) || (target && !target->CanFight()))
            ClearAttackTarget();
        return false;
    }
    if (command == "ChangeStateToWait") {
        processChangeState(initStateName());
        return true;
    }
    if (command == "ChangeStateToMove") {
        processChangeState("QJControllerSMS_Move");
        return true;
    }
    if (command == "StartMove") {
        processChangeState("QJControllerSMS_Move");
        return false;
    }
    // Returns false, unlike the ChangeState commands. The flying state has its own handler for
    // this message, which reads the hop from it.
    if (command == "StartFly") {
        processChangeState("QJControllerSMS_Fly");
        return false;
    }
    return false;
}
