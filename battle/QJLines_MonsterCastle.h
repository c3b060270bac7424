#pragma once
// The castle monsters' balloon.

#include "battle/QJLines_Base.h"

class QJLines_MonsterCastle : public QJLines_Base {
protected:
    bool makeNewLine() override;
};
