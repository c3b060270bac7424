/*
 * Gives the body states their unit and its behaviour machine, looked up anew at each call and null
 * as soon as one link is missing.
 */
#include "battle/QJCharacterSMS.h"

#include "battle/QJCharacter.h"
#include "battle/QJCharacterSM.h"

void QJCharacterSMS::OnInit() { m_ownerCharacterSM = dynamic_cast<QJCharacterSM*>(m_owner); }

QJCharacter* QJCharacterSMS::GetCharacter() const {
    return m_ownerCharacterSM ? m_ownerCharacterSM->OwnerCharacter() : nullptr;
}

QJControllerSM* QJCharacterSMS::GetControllerSM() const {
    QJCharacter* c = GetCharacter();
    return c ? c->GetControllerSM() : nullptr;
}
