#pragma once
// Body state of a dying monster: thrown away from its killer, loses shadow and gauge after 1 s,
// fades (a boss stays) and is then removed by its battle.

#include "battle/QJCharacterSMS.h"
#include "engine/Vector.h"

class QJCharacterSMS_Death : public QJCharacterSMS {
public:
    std::string m_strAnimationName;
    float m_fRemainTime = 1.0f;
    float m_fDisappearTime = 1.0f;
    engine::Vec3 m_vStartPos{};
    float m_fFlySpeed = 1.0f;

    void OnRestart() override {
        m_strAnimationName.clear();
        m_fRemainTime = m_fDisappearTime = m_fFlySpeed = 1.0f;
    }

    void OnBegin(const std::string& prev) override;
    void KilledBy(QJCharacter* killer);
    std::string_view OnTick(float dt) override;
};
