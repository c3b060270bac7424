#pragma once
// The dungeon monsters' balloon, with the boss's forced line at a time-out.

#include "battle/QJLines_Base.h"

class QJLines_MonsterDungeon : public QJLines_Base {
public:
    void MakeForceLine_BossTimeOver();

protected:
    bool makeNewLine() override;
};
