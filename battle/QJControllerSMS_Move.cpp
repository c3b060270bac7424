/*
 * Keeps a queue of points filled by messages and offers the front one as "WalkTo". Each
 * "WalkFinished" drops the front point, and once the queue is empty the next tick returns "Wait"
 * to leave the state.
 */
#include "battle/QJControllerSMS_Move.h"

#include "battle/QJCharacterSM.h"
#include "battle/QJControllerSM.h"

void QJControllerSMS_Move::OnBegin(const std::string& prev) {
    (void)prev;
    if (m_ownerControllerSM) m_ownerControllerSM->ClearAttackTarget();
    m_bFinished = false;
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_Walk();
}

void QJControllerSMS_Move::OnEnd(const std::string& next) {
    // When one move follows another, no stop is sent, so the body's walk command stays in force.
    if (next == "QJControllerSMS_Move") return;
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_StopWalk();
}

std::string_view QJControllerSMS_Move::OnTick(float dt) {
    (void)dt;
    return m_bFinished ? "Wait" : std::string_view();
}

void QJControllerSMS_Move::OnZBMessage(const ZBMessage& msg) {
    const std::string& command = msg.Command();
    if (command == "StartMove" || command == "MoveTo") {
        // A new order replaces the old queue instead of extending it.
        m_listMoveTarget.clear();
        if (const auto* p = msg.ObjValueAs<engine::Vec3>()) m_listMoveTarget.push_back(*p);
        if (msg.HasParam("NextMoveTo"))
            if (const auto* next = msg.GetParamAs<engine::Vec3>("NextMoveTo"))
                m_listMoveTarget.push_back(*next);
    } else if (command == "NextMoveTo") {
        if (const auto* p = msg.ObjValueAs<engine::Vec3>()) m_listMoveTarget.push_back(*p);
    } else if (command == "WalkFinished") {
        // With points A and B queued, the first arrival leaves B and the state goes on; the second
        // empties the queue and ends it.
        if (!m_listMoveTarget.empty()) m_listMoveTarget.erase(m_listMoveTarget.begin());
        if (m_listMoveTarget.empty()) m_bFinished = true;
    }
}

bool QJControllerSMS_Move::GetBoolValue(std::string_view name) { return name == "IsForceMove"; }

engine::Vec3 QJControllerSMS_Move::GetVector3Value(std::string_view name) {
    if (name == "WalkTo" && !m_listMoveTarget.empty()) return m_listMoveTarget.front();
    return {};
}
