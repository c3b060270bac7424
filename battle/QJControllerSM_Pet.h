#pragma once
// Behaviour machine of pets: they roam the pet area (wait in one-punch mode) and follow scripts.

#include "battle/QJControllerSM.h"

class QJControllerSM_Pet : public QJControllerSM {
protected:
    std::vector<ZBStateType> getAddStateTypes() override;
    std::string_view initStateName() override;
    void initSM_Sub() override {}
};
