#pragma once
// Body state: walks to the behaviour machine's "WalkTo", puffing smoke and pushed apart from the
// first unit it treads on, and reports "WalkFinished" on arrival.

#include "battle/QJCharacterSMS.h"

class QJCharacterSMS_Walk : public QJCharacterSMS {
public:
    bool m_bFinished = false;
    float m_fSmokeTime = 0.0f;

    void OnRestart() override {
        m_bFinished = false;
        m_fSmokeTime = 0.0f;
    }

    void OnBegin(const std::string& prev) override;
    std::string_view OnTick(float dt) override;
    bool GetBoolValue(std::string_view name) override;
};
