/*
 * Finds the state's machine once in OnInit and looks up the fighter and its body machine through
 * it on each call, giving null when a link is missing.
 */
#include "battle/QJControllerSMS.h"

#include "battle/QJCharacter.h"
#include "battle/QJControllerSM.h"

void QJControllerSMS::OnInit() { m_ownerControllerSM = dynamic_cast<QJControllerSM*>(m_owner); }

QJCharacter* QJControllerSMS::GetCharacter() const {
    return m_ownerControllerSM ? m_ownerControllerSM->OwnerCharacter() : nullptr;
}

QJCharacterSM* QJControllerSMS::GetCharacterSM() const {
    QJCharacter* c = GetCharacter();
    return c ? c->GetCharacterSM() : nullptr;
}
