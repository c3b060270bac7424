#pragma once
// Behaviour state: walks the points a battle gave it, straight through other fighters.

#include <vector>

#include "battle/QJControllerSMS.h"
#include "engine/Vector.h"

class QJControllerSMS_Move : public QJControllerSMS {
public:
    bool m_bFinished = false;
    std::vector<engine::Vec3> m_listMoveTarget;

    // A move holds at most a point and the next one; room for a few more keeps it from growing.
    QJControllerSMS_Move() { m_listMoveTarget.reserve(4); }

    void OnRestart() override {
        m_bFinished = false;
        m_listMoveTarget.clear();
    }
    void OnBegin(const std::string& prev) override;
    void OnEnd(const std::string& next) override;
    std::string_view OnTick(float dt) override;
    void OnZBMessage(const ZBMessage& msg) override;
    bool GetBoolValue(std::string_view name) override;
    engine::Vec3 GetVector3Value(std::string_view name) override;
};
