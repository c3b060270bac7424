#pragma once
// Body state: hops along the behaviour machine's queue ("FlyTo", "FlyTime", "FlyHeight"), unable
// to fight while airborne; every landing shakes the strip and reports "FlyFinished".

#include "battle/QJCharacterSMS.h"
#include "engine/Vector.h"

class QJCharacterSMS_Fly : public QJCharacterSMS {
public:
    float m_fTime = 0.0f;
    engine::Vec3 m_vStartPos{};

    void OnRestart() override { m_fTime = 0.0f; }

    void OnBegin(const std::string& prev) override;
    void OnEnd(const std::string& next) override;
    std::string_view OnTick(float dt) override;
};
