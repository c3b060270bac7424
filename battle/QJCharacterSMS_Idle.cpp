/*
 * Chooses the resting animation on entry only, so a change of one-punch mode shows the next time
 * the body falls idle.
 */
#include "battle/QJCharacterSMS_Idle.h"

#include "battle/QJCharacter.h"

namespace {
bool runsOnTheSpot(QJCharacter* c) {
    QJBattleUnitHost* b = c->OwnerBattle();
    return b && b->BattleType() == QJBattleUnitHost::eBattleType::Dungeon &&
           b->GetCurrentOnePunchMode() == QJBattleUnitHost::eOnePunchMode::OnePunch;
}
}  // namespace

void QJCharacterSMS_Idle::OnBegin(const std::string& prev) {
    (void)prev;
    QJCharacter* c = GetCharacter();
    if (!c) return;
    if (runsOnTheSpot(c))
        c->ChangeAnimation_Walk();
    else
        c->ChangeAnimation_Idle();
}

// The body machine asks this on a "Damage" message; other names answer false.
bool QJCharacterSMS_Idle::GetBoolValue(std::string_view name) { return name == "CanChangeStateToHit"; }
