#pragma once
// Body state: swings at the behaviour machine's target once per attack interval, announcing the
// roll to the target at the start of each swing; the hit itself comes with the skeleton's "Attack"
// event (or at the end of a swing that had none, for the player's side).

#include "battle/QJCharacterSMS.h"

class QJCharacterSMS_Attack : public QJCharacterSMS {
public:
    std::string m_strAnimationName;
    std::string m_strHitAnimationName;
    bool m_bInAttackAnimation = false;
    bool m_bStopState = false;
    bool m_bShowHitAnimation = false;
    bool m_bOnDamage = false;

    void OnRestart() override {
        m_strAnimationName.clear();
        m_strHitAnimationName.clear();
        m_bInAttackAnimation = m_bStopState = m_bShowHitAnimation = m_bOnDamage = false;
    }

    void OnBegin(const std::string& prev) override;
    void OnEnd(const std::string& next) override;
    std::string_view OnTick(float dt) override;
    void OnZBMessage(const ZBMessage& msg) override;
    void OnAnimationStateEnd() override;
    void OnAnimationComplete(const std::string& name) override;

private:
    void pushApart(float dt);
};
