/*
 * Holds the list of hops and a finished flag, and answers the same tick, message and value hooks
 * as the other behaviour states.
 */
#pragma once
// Behaviour state: a queue of scripted hops the body flies one after another.

#include <vector>

#include "battle/QJControllerSMS.h"
#include "engine/Vector.h"

class QJControllerSMS_Fly : public QJControllerSMS {
public:
    struct sFlyData {
        engine::Vec3 m_vFlyTo{};
        float m_fFlyTime = 1.0f;
        float m_fFlyHeight = 100.0f;
    };
    bool m_bFinished = false;
    std::vector<sFlyData> m_listFlyData;

    QJControllerSMS_Fly() { m_listFlyData.reserve(8); }
    void OnRestart() override {
        // A restart drops hops left from an earlier run; clearing keeps the vector's capacity, so
        // the room reserved in the constructor is still there.
        m_bFinished = false;
        m_listFlyData.clear();
    }
    void OnBegin(const std::string& prev) override;
    void OnEnd(const std::string& next) override;
    std::string_view OnTick(float dt) override;
    void OnZBMessage(const ZBMessage& msg) override;
    int GetIntValue(std::string_view name) override;
    float GetFloatValue(std::string_view name) override;
    engine::Vec3 GetVector3Value(std::string_view name) override;
};
