#pragma once
// Behaviour state of a pet roaming the pet area: Wander without the monster and raid rules.

#include "battle/QJControllerSMS_Wait.h"
#include "engine/Vector.h"

class QJControllerSMS_Wander_Pet : public QJControllerSMS_Wait {
public:
    enum class eState { Wait = 0, Walk = 1 };
    eState m_currentState = eState::Wait;
    float m_fTime = 1.0f;
    engine::Vec3 m_vTargetPos{};

    void OnRestart() override {
        m_currentState = eState::Wait;
        m_fTime = 1.0f;
    }

    void OnBegin(const std::string& prev) override;
    void OnEnd(const std::string& next) override;
    std::string_view OnTick(float dt) override;
    void OnZBMessage(const ZBMessage& msg) override;
    engine::Vec3 GetVector3Value(std::string_view name) override;

private:
    void changeState_Wait();
    void changeState_Walk();
};
