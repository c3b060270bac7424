#pragma once
// Behaviour machine of the castle's pigs and the side modes' NPCs: waits, walks scripted paths
// and, by its own rule, wanders.

#include "battle/QJControllerSM.h"

class QJControllerSM_NPC : public QJControllerSM {
protected:
    std::vector<ZBStateType> getAddStateTypes() override;
    void processStateTickCommand(std::string_view command) override;
    void initSM_Sub() override {}
};
