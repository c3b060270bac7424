/*
 * Drops the dead fighter's attack target when the state begins.
 */
#include "battle/QJControllerSMS_Dead.h"

#include "battle/QJControllerSM.h"

void QJControllerSMS_Dead::OnBegin(const std::string& prev) {
    (void)prev;
    if (m_ownerControllerSM) m_ownerControllerSM->ClearAttackTarget();
}
