#pragma once
// The body machine every unit gets.

#include "battle/QJCharacterSM.h"

class QJCharacterSM_Normal : public QJCharacterSM {
protected:
    void initSM_Sub() override {}
};
