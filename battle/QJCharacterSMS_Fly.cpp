/*
 * Carries the unit through hops whose goal, length and height are read from the behaviour machine
 * on each tick. m_fTime is the share of the hop still to go, from 1 down to 0, and drives both the
 * path and the arc. After a landing the state either begins the next hop from there or reports
 * "FlyFinished".
 */
#include "battle/QJCharacterSMS_Fly.h"

#include <cmath>
#include <numbers>

#include "battle/QJCharacter.h"
#include "battle/QJControllerSM.h"
#include "battle/QJVector.h"

namespace {
const ZBMessagePtr& flyFinished() {
    static const ZBMessagePtr kMsg =
        std::make_shared<const ZBMessage>("FlyFinished", std::string("FlyFinished"));
    return kMsg;
}
}  // namespace

void QJCharacterSMS_Fly::OnBegin(const std::string& prev) {
    (void)prev;
    m_fTime = 1.0f;
    QJCharacter* c = GetCharacter();
    if (!c) return;
    m_vStartPos = c->GetPosition();
    c->ChangeAnimation_Walk();
    // With this off, FindTarget returns nothing and other units' searches pass over it where they
    // test for usable units.
    c->SetCanFight(false);
}

void QJCharacterSMS_Fly::OnEnd(const std::string& next) {
    (void)next;
    // Restored here and not at landing, so a hop broken off by another state also leaves the unit
    // grounded and able to fight.
    if (QJCharacter* c = GetCharacter()) {
        c->SetHeightOnlyCharacter(0.0f);
        c->SetCanFight(true);
    }
}

std::string_view QJCharacterSMS_Fly::OnTick(float dt) {
    QJCharacter* c = GetCharacter();
    QJControllerSM* controller = GetControllerSM();
    if (!c || !controller) return "FlyFinished";
    if (m_fTime <= 0.0f || controller->GetCurrentStateName() != "QJControllerSMS_Fly") return "FlyFinished";
    const engine::Vec3 p = controller->GetVector3Value("FlyTo");
    const float flyTime = controller->GetStateValue_Float("FlyTime");
    // A hop without a usable length lands at once rather than leaving the unit in mid-air.
    m_fTime = std::isfinite(flyTime) && flyTime > 0.0f ? m_fTime - dt / flyTime : 0.0f;
    if (m_fTime <= 0.0f) {
        c->SetPositionForce(p);
        c->SetHeightOnlyCharacter(0.0f);
        // The goal was copied into p beforehand, so it still serves as the next start if the
        // message moves the queue on. FlyCount is read only afterwards.
        controller->ZBSendMessage(flyFinished());
        if (c->OwnerBattle()) c->OwnerBattle()->StartEarthquake(0.1f);
        c->MakeSmokeEffect();
        if (controller->GetStateValue_Int("FlyCount") < 2) {
            m_fTime = 0.0f;
            return "FlyFinished";
        }
        m_fTime = 1.0f;
        m_vStartPos = p;
        return {};
    }
    c->SetPositionForce(qj::Lerp(m_vStartPos, p, 1.0f - m_fTime));
    const float height = controller->GetStateValue_Float("FlyHeight");
    // Half a sine wave: 0 at both ends and the full height when m_fTime is 0.5.
    c->SetHeightOnlyCharacter(std::sin((1.0f - m_fTime) * std::numbers::pi_v<float>) *
                              (std::isfinite(height) ? height : 0.0f));
    return {};
}
