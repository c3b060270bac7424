/*
 * Lists the NPC's states and turns a state's "Wait" command into either Wander or Wait, by
 * character id and battle.
 */
#include "battle/QJControllerSM_NPC.h"

#include "battle/QJCharacter.h"
#include "battle/QJControllerSMS_Move.h"
#include "battle/QJControllerSMS_Wait.h"
#include "battle/QJControllerSMS_Wander.h"

std::vector<ZBStateType> QJControllerSM_NPC::getAddStateTypes() {
    return {ZBStateType::Of<QJControllerSMS_Wait>(), ZBStateType::Of<QJControllerSMS_Move>(),
            ZBStateType::Of<QJControllerSMS_Wander>()};
}

void QJControllerSM_NPC::processStateTickCommand(std::string_view command) {
    if (command != "Wait" || !m_ownerCharacter) return;
    QJBattleUnitHost* battle = m_ownerCharacter->OwnerBattle();
    const bool castle = battle && battle->BattleType() == QJBattleUnitHost::eBattleType::Castle;
    const uint32_t id = m_ownerCharacter->GetID();
    bool wander;
    // Id 1101 wanders only while the castle's NPC play is on or in a world raid battle; for other
    // ids, 3000 waits and 3001 wanders.
    if (id == 1101)
        wander = (castle && battle->IsNpcPlaying()) || (battle && battle->IsWorldRaidBattle());
    else
        wander = id > 3000;
    processChangeState(wander ? "QJControllerSMS_Wander" : "QJControllerSMS_Wait");
    // The battle is told after the state change, so it finds the NPC already switched.
    if (castle) battle->OnEndNpcMoving(m_ownerCharacter);
}
