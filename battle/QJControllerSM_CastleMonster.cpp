/*
 * Supplies the states a monster can be in. The one named by initStateName, Wander, must stay in
 * this list, since the machine starts there by name.
 */
#include "battle/QJControllerSM_CastleMonster.h"

#include "battle/QJControllerSMS_ChaseAttack.h"
#include "battle/QJControllerSMS_Dead.h"
#include "battle/QJControllerSMS_Fly.h"
#include "battle/QJControllerSMS_Move.h"
#include "battle/QJControllerSMS_Wander.h"

std::vector<ZBStateType> QJControllerSM_CastleMonster::getAddStateTypes() {
    return {ZBStateType::Of<QJControllerSMS_Wander>(), ZBStateType::Of<QJControllerSMS_Move>(),
            ZBStateType::Of<QJControllerSMS_ChaseAttack>(), ZBStateType::Of<QJControllerSMS_Dead>(),
            ZBStateType::Of<QJControllerSMS_Fly>()};
}
