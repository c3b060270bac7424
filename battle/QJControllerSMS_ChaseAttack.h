#pragma once
// Behaviour state: closes in on the attack target and swings while it is in reach; gives up when
// the target is gone or the fight is stopped. A monster hit by a hand-to-hand fighter may turn on
// it.

#include "battle/QJControllerSMS.h"
#include "engine/Vector.h"

class QJControllerSMS_ChaseAttack : public QJControllerSMS {
public:
    enum class eState { Chase = 0, Attack = 1 };
    eState m_currentState = eState::Chase;
    bool m_bAttackStarted = false;
    bool m_bStopFight = false;
    bool m_bAttacked = false;

    void OnInit() override;
    void OnRestart() override {
        m_currentState = eState::Chase;
        m_bAttackStarted = m_bStopFight = m_bAttacked = false;
    }
    void OnBegin(const std::string& prev) override;
    std::string_view OnTick(float dt) override;
    void OnZBMessage(const ZBMessage& msg) override;
    bool GetBoolValue(std::string_view name) override;
    engine::Vec3 GetVector3Value(std::string_view name) override;
};
