/*
 * Alternates random waits with walks inside the pet area, using the battle's pet versions of the
 * clip, check and box calls. OnBegin picks the first phase, OnTick turns an expired wait into a
 * walk, and "WalkFinished" turns a walk back into a wait. The body's goal is read through
 * GetVector3Value as "WalkTo".
 */
#include "battle/QJControllerSMS_Wander_Pet.h"

#include <string>

#include "battle/QJCharacter.h"
#include "battle/QJCharacterSM.h"
#include "engine/Log.h"

void QJControllerSMS_Wander_Pet::OnBegin(const std::string& prev) {
    QJControllerSMS_Wait::OnBegin(prev);
    QJCharacter* owner = GetCharacter();
    if (!owner) return;
    // Even odds for either phase, so pets that begin together do not all set off at once.
    if (owner->Rand().Range(0.0f, 1.0f) < 0.5f)
        changeState_Wait();
    else
        changeState_Walk();
}

void QJControllerSMS_Wander_Pet::changeState_Wait() {
    m_currentState = eState::Wait;
    m_fTime = GetCharacter()->Rand().Range(0.1f, 1.0f);
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_Wait();
}

void QJControllerSMS_Wander_Pet::changeState_Walk() {
    QJCharacter* owner = GetCharacter();
    QJBattleUnitHost* battle = owner->OwnerBattle();
    m_currentState = eState::Walk;
    bool found = false;
    // At most 101 picks are made; with no battle the loop is skipped and the fallback below
    // applies without a log.
    for (int i = 0; i < 101 && battle; ++i) {
        // The offsets of up to 90 each way start from the clipped position, and a candidate counts
        // only if the pet area check accepts it.
        const engine::Vec3 p = battle->ClipAreaBoxCollider_Pet(owner->GetPosition());
        const engine::Vec3 candidate{p.x + owner->Rand().Range(-90.0f, 90.0f),
                                     p.y + owner->Rand().Range(-90.0f, 90.0f), p.z};
        if (battle->GetWanderAreaBoxColliderCheck_Pet(candidate)) {
            m_vTargetPos = candidate;
            found = true;
            break;
        }
    }
    if (!found) {
        if (battle) {
            const auto b = battle->GetWanderAreaBoxCollider_Pet();
            const engine::Vec3 p = owner->GetPosition();
            engine::Log::Warning("changeState_Walk find next positino failed...");
            engine::Log::Warning("bound = (" + std::to_string(b.left) + ", " + std::to_string(b.bottom) +
                                 ") - (" + std::to_string(b.right) + ", " + std::to_string(b.top) + ")");
            engine::Log::Warning("postioin = (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ", " +
                                 std::to_string(p.z) + ")");
        }
        // Replaces the goal of any earlier walk, so a failed search leaves the pet's own position
        // as the target.
        m_vTargetPos = owner->GetPosition();
    }
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_Walk();
}

std::string_view QJControllerSMS_Wander_Pet::OnTick(float dt) {
    if (m_currentState == eState::Wait) {
        m_fTime -= dt;
        if (m_fTime <= 0.0f) {
            // Overshoot is dropped: a wait with 0.02 left and a dt of 0.05 ends at 0, not at
            // -0.03.
            m_fTime = 0.0f;
            changeState_Walk();
        }
    }
    return {};
}

void QJControllerSMS_Wander_Pet::OnZBMessage(const ZBMessage& msg) {
    if (msg.Command() == "WalkFinished" && m_currentState == eState::Walk) changeState_Wait();
}

void QJControllerSMS_Wander_Pet::OnEnd(const std::string& next) {
    (void)next;
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_StopWalk();
}

engine::Vec3 QJControllerSMS_Wander_Pet::GetVector3Value(std::string_view name) {
    return name == "WalkTo" ? m_vTargetPos : engine::Vec3{};
}
