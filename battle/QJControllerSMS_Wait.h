#pragma once
// Behaviour state: waits for the battle's search to hand it a target.

#include "battle/QJControllerSMS.h"

class QJControllerSMS_Wait : public QJControllerSMS {
public:
    void OnBegin(const std::string& prev) override;
    bool GetBoolValue(std::string_view name) override;
};
