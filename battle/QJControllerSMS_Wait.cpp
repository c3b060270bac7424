/*
 * Drops the attack target on entry, then reports "NeedFindTarget" as true for as long as the
 * controller has none.
 */
#include "battle/QJControllerSMS_Wait.h"

#include "battle/QJControllerSM.h"

void QJControllerSMS_Wait::OnBegin(const std::string& prev) {
    (void)prev;
    if (m_ownerControllerSM) m_ownerControllerSM->ClearAttackTarget();
}

bool QJControllerSMS_Wait::GetBoolValue(std::string_view name) {
    return name == "NeedFindTarget" && m_ownerControllerSM && !m_ownerControllerSM->GetAttackTarget();
}
