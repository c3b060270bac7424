#pragma once
// Behaviour state of a dead fighter: nothing more to decide.

#include "battle/QJControllerSMS.h"

class QJControllerSMS_Dead : public QJControllerSMS {
public:
    void OnBegin(const std::string& prev) override;
};
