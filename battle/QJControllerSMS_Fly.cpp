/*
 * Works through a queue of hops whose front entry is the one being flown. Messages append hops and
 * report landings, while the value getters describe the front hop. When the last one is done, the
 * next tick returns "Wait", and OnEnd sends the body back to waiting.
 */
#include "battle/QJControllerSMS_Fly.h"

#include "battle/QJCharacterSM.h"
#include "battle/QJControllerSM.h"

void QJControllerSMS_Fly::OnBegin(const std::string& prev) {
    (void)prev;
    if (m_ownerControllerSM) m_ownerControllerSM->ClearAttackTarget();
    // The queue is left alone here, so hops already in it are kept.
    m_bFinished = false;
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_Fly();
}

void QJControllerSMS_Fly::OnEnd(const std::string& next) {
    (void)next;
    if (QJCharacterSM* body = GetCharacterSM()) body->SetCommand_Wait();
}

std::string_view QJControllerSMS_Fly::OnTick(float dt) {
    (void)dt;
    return m_bFinished ? "Wait" : std::string_view();
}

void QJControllerSMS_Fly::OnZBMessage(const ZBMessage& msg) {
    const std::string& command = msg.Command();
    if (command == "StartFly" || command == "AddFly") {
        // Parameters absent from the message keep the defaults of sFlyData.
        sFlyData hop;
        if (const auto* p = msg.ObjValueAs<engine::Vec3>()) hop.m_vFlyTo = *p;
        if (msg.HasParam("FlyTime"))
            if (const float* t = msg.GetParamAs<float>("FlyTime")) hop.m_fFlyTime = *t;
        if (msg.HasParam("FlyHeight"))
            if (const float* h = msg.GetParamAs<float>("FlyHeight")) hop.m_fFlyHeight = *h;
        m_listFlyData.push_back(hop);
    } else if (command == "FlyFinished") {
        // With hops A and B queued, the first landing removes A and the getters then describe B;
        // the second empties the queue and ends the flight.
        if (!m_listFlyData.empty()) m_listFlyData.erase(m_listFlyData.begin());
        if (m_listFlyData.empty()) m_bFinished = true;
    }
}

int QJControllerSMS_Fly::GetIntValue(std::string_view name) {
    // The count includes the hop in progress.
    return name == "FlyCount" ? static_cast<int>(m_listFlyData.size()) : 0;
}

float QJControllerSMS_Fly::GetFloatValue(std::string_view name) {
    // Guards the front() calls below, which need a non-empty queue.
    if (m_listFlyData.empty()) return 0.0f;
    if (name == "FlyTime") return m_listFlyData.front().m_fFlyTime;
    if (name == "FlyHeight") return m_listFlyData.front().m_fFlyHeight;
    return 0.0f;
}

engine::Vec3 QJControllerSMS_Fly::GetVector3Value(std::string_view name) {
    if (name == "FlyTo" && !m_listFlyData.empty()) return m_listFlyData.front().m_vFlyTo;
    return {};
}
