/*
 * Supplies the two states this machine adds: Defender, where it starts, and Move.
 */
#include "battle/QJControllerSM_CastleDefender.h"

#include "battle/QJControllerSMS_Defender.h"
#include "battle/QJControllerSMS_Move.h"

std::vector<ZBStateType> QJControllerSM_CastleDefender::getAddStateTypes() {
    return {ZBStateType::Of<QJControllerSMS_Defender>(), ZBStateType::Of<QJControllerSMS_Move>()};
}
