#pragma once
// The windows' base is defined with the battle screen, whose top display is one of them.
#include "battle/QJBattleUIBase.h"
