/*
 * Moves the unit one step per tick towards a goal it reads anew from the behaviour machine each
 * time, so a goal that shifts is followed. OnBegin resets the state and starts the animation;
 * OnTick then returns an empty word while walking and "Finished" once it has put the unit on the
 * goal. After that m_bFinished ends later ticks early, so the arrival message goes out once per
 * walk.
 */
#include "battle/QJCharacterSMS_Walk.h"

#include "battle/QJCharacter.h"
#include "battle/QJCharacterStatus.h"
#include "battle/QJControllerSM.h"
#include "battle/QJVector.h"
#include "gamedata/QJGameData.h"

namespace {
// One immutable message, built on first use and shared by all walkers, so it is not built again
// for each arrival.
const ZBMessagePtr& walkFinished() {
    static const ZBMessagePtr kMsg =
        std::make_shared<const ZBMessage>("WalkFinished", std::string("WalkFinished"));
    return kMsg;
}
}  // namespace

void QJCharacterSMS_Walk::OnBegin(const std::string& prev) {
    (void)prev;
    m_bFinished = false;
    m_fSmokeTime = 0.0f;
    if (QJCharacter* c = GetCharacter()) c->ChangeAnimation_Walk();
}

std::string_view QJCharacterSMS_Walk::OnTick(float dt) {
    if (m_bFinished) return "Finished";
    QJCharacter* c = GetCharacter();
    QJControllerSM* controller = GetControllerSM();
    if (!c || !controller) return {};
    QJBattleUnitHost* battle = c->OwnerBattle();
    const engine::Vec3 target = controller->GetVector3Value("WalkTo");
    const engine::Vec3 pos = c->GetPosition();
    const engine::Vec3 d = qj::Flat(qj::Sub(target, pos));

    m_fSmokeTime -= dt;
    if (m_fSmokeTime <= 0.0f) {
        // Adding the period instead of setting it keeps the overshoot: 0.01 s left and a tick of
        // 0.03 s give -0.02, then 0.28. The zero from OnBegin makes the first tick fire.
        m_fSmokeTime += 0.3f;
        const bool pigKing =
            QJGameData::Instance && QJGameData::Instance->GameData_Pigking() == c->GetGameData();
        if (!pigKing && c->Rand().Range(0.0f, 1.0f) < 0.03f) c->DoJump();
        if (c->JumpTime() <= 0.0f) c->MakeSmokeEffect();
    }

    const bool onePunch = battle && battle->GetCurrentOnePunchMode() != QJBattleUnitHost::eOnePunchMode::None;
    const float speed = onePunch && c->CharacterType() == QJGameData_Character::eCharacterType::Raider
                            ? c->GetStatus()->GetMoveSpeed_BodyAttack()
                            : c->GetStatus()->GetMoveSpeed();
    const engine::Vec3 s = qj::Mul(qj::Normalized(d), dt * speed);
    // With 3 px left and a step of 5 the unit is put on the goal below instead of passing it. A
    // zero distance arrives too, since no step is shorter than it.
    if (!c->Check_Near(target) && qj::Length(s) < qj::Length(d)) {
        engine::Vec3 n = qj::Add(pos, s);
        if (!controller->GetStateValue_Bool("IsForceMove") && battle) {
            const float myRadius = c->GetGameData()->GetSizeRadius();
            for (QJCharacter* other : battle->ListAllCharacters()) {
                if (other == c || !other->GetGameData()) continue;
                // Radii of 40 and 60 give a limit of 70, so bodies may overlap a little before the
                // push.
                const float limit = (myRadius + other->GetGameData()->GetSizeRadius()) * 0.7f;
                if (qj::Distance2D(n, other->GetPosition()) < limit) {
                    n = qj::Add(
                        n, qj::Mul(qj::Normalized(qj::Flat(qj::Sub(n, other->GetPosition()))), 35.0f * dt));
                    break;
                }
            }
        }
        c->SetPosition(n);
        c->SetDirection(d.x >= 0.0f);
        return {};
    }
    c->SetPosition(target);
    m_bFinished = true;
    controller->ZBSendMessage(walkFinished());
    return "Finished";
}

// Refuses the change to the hit state during a one-punch mode; a unit without a battle may be
// interrupted.
bool QJCharacterSMS_Walk::GetBoolValue(std::string_view name) {
    if (name != "CanChangeStateToHit") return false;
    QJCharacter* c = GetCharacter();
    QJBattleUnitHost* b = c ? c->OwnerBattle() : nullptr;
    return !b || b->GetCurrentOnePunchMode() == QJBattleUnitHost::eOnePunchMode::None;
}
