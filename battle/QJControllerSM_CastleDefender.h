#pragma once
// Behaviour machine of the castle's shooting defenders: they shoot from their place.

#include "battle/QJControllerSM.h"

class QJControllerSM_CastleDefender : public QJControllerSM {
protected:
    std::vector<ZBStateType> getAddStateTypes() override;
    std::string_view initStateName() override { return "QJControllerSMS_Defender"; }
    void initSM_Sub() override {}
};
