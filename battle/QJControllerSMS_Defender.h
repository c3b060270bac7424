#pragma once
// Behaviour state of a castle shooter: finds its own target and keeps shooting from its place.

#include "battle/QJControllerSMS.h"

class QJControllerSMS_Defender : public QJControllerSMS {
public:
    void OnBegin(const std::string& prev) override;
    std::string_view OnTick(float dt) override;
    bool GetBoolValue(std::string_view name) override;
};
