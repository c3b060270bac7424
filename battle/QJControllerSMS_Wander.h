#pragma once
// Behaviour state: alternates short waits with walks to random points of the walk area while it
// waits for a target (monsters; NPCs by their rule). A monster entering a dungeon or side-mode
// stage first walks in from the right edge.

#include "battle/QJControllerSMS_Wait.h"
#include "engine/Vector.h"

class QJControllerSMS_Wander : public QJControllerSMS_Wait {
public:
    enum class eState { Wait = 0, Walk = 1 };
    eState m_currentState = eState::Wait;
    float m_fTime = 1.0f;
    engine::Vec3 m_vTargetPos{};
    bool m_bInited = false;

    void OnInit() override;
    void OnRestart() override {
        m_currentState = eState::Wait;
        m_fTime = 1.0f;
        m_bInited = false;
    }
    void OnBegin(const std::string& prev) override;
    void OnEnd(const std::string& next) override;
    std::string_view OnTick(float dt) override;
    void OnZBMessage(const ZBMessage& msg) override;
    engine::Vec3 GetVector3Value(std::string_view name) override;

private:
    void changeStage_Start();
    void changeState_Wait();
    void changeState_Walk();
    void changeState_WalkLeft();
    void logWalkFailed(const char* what);
};
