#pragma once
// Body state of a fallen fighter of any kind but a monster: runs off 1000 px to the left.

#include "battle/QJCharacterSMS.h"
#include "engine/Vector.h"

class QJCharacterSMS_DeathPlayer : public QJCharacterSMS {
public:
    bool m_bFinished = false;
    float m_fSmokeTime = 0.0f;
    engine::Vec3 m_vTargetPos{};

    void OnRestart() override {
        m_bFinished = false;
        m_fSmokeTime = 0.0f;
    }

    void OnBegin(const std::string& prev) override;
    std::string_view OnTick(float dt) override;
};
