#pragma once
// Body state: one play of the "hit" flinch, then the body resumes its command.

#include "battle/QJCharacterSMS.h"

class QJCharacterSMS_Hit : public QJCharacterSMS {
public:
    std::string m_strAnimationName;
    bool m_bFinished = false;

    void OnRestart() override {
        m_strAnimationName.clear();
        m_bFinished = false;
    }

    void OnBegin(const std::string& prev) override;
    void OnEnd(const std::string& next) override;
    std::string_view OnTick(float dt) override;
    void OnAnimationStateEnd() override { m_bFinished = true; }
    void OnAnimationComplete(const std::string& name) override;
};
