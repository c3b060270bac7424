#pragma once
// Behaviour machine of monsters: they wander until given a target.

#include "battle/QJControllerSM.h"

class QJControllerSM_CastleMonster : public QJControllerSM {
protected:
    std::vector<ZBStateType> getAddStateTypes() override;
    std::string_view initStateName() override { return "QJControllerSMS_Wander"; }
    void initSM_Sub() override {}
};
