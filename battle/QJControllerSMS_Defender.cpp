/*
 * Searches for a target on ticks when none is held, then stores it and orders the attack, without
 * ever sending a walk command. Once the controller's getter stops returning that target, the next
 * tick searches again.
 */
#include "battle/QJControllerSMS_Defender.h"

#include "battle/QJCharacter.h"
#include "battle/QJCharacterSM.h"
#include "battle/QJControllerSM.h"

void QJControllerSMS_Defender::OnBegin(const std::string& prev) {
    (void)prev;
    if (m_ownerControllerSM) m_ownerControllerSM->ClearAttackTarget();
}

std::string_view QJControllerSMS_Defender::OnTick(float dt) {
    (void)dt;
    QJCharacter* owner = GetCharacter();
    if (!owner || !m_ownerControllerSM || m_ownerControllerSM->GetAttackTarget()) return {};
    if (QJCharacter* t = owner->FindTarget()) {
        m_ownerControllerSM->SetAttackTarget(t);
        if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_Attack();
    }
    return {};
}

// Counts as attacking from the start, even before a target is found.
bool QJControllerSMS_Defender::GetBoolValue(std::string_view name) { return name == "AttackStarted"; }
