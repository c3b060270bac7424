#pragma once
// Behaviour machine of raiders and hand-to-hand defenders: the base state set.

#include "battle/QJControllerSM.h"

class QJControllerSM_CastlePlayer : public QJControllerSM {
protected:
    void initSM_Sub() override {}
};
