/*
 * Lists the pet's states and picks the starting one by the battle's mode; both possible starting
 * names are in the list.
 */
#include "battle/QJControllerSM_Pet.h"

#include "battle/QJCharacter.h"
#include "battle/QJControllerSMS_Move.h"
#include "battle/QJControllerSMS_Wait.h"
#include "battle/QJControllerSMS_Wander_Pet.h"

std::vector<ZBStateType> QJControllerSM_Pet::getAddStateTypes() {
    return {ZBStateType::Of<QJControllerSMS_Wait>(), ZBStateType::Of<QJControllerSMS_Move>(),
            ZBStateType::Of<QJControllerSMS_Wander_Pet>()};
}

std::string_view QJControllerSM_Pet::initStateName() {
    QJCharacter* owner = m_ownerCharacter;
    // The character pointer may be unset here, so it is looked up on the owning object; with no
    // battle found, the pet roams.
    if (!owner && m_owner) owner = m_owner->GetComponent<QJCharacter>();
    QJBattleUnitHost* battle = owner ? owner->OwnerBattle() : nullptr;
    if (battle && battle->GetCurrentOnePunchMode() == QJBattleUnitHost::eOnePunchMode::OnePunch)
        return "QJControllerSMS_Wait";
    return "QJControllerSMS_Wander_Pet";
}
