#pragma once
// The battles' calls up into the shell (game mode, saves, tutorial, settings, overlay, sound,
// adverts, the strips' requests), answered by the shell's own objects.

#include "battle/QJBattleShellSeam.h"

class QJShellBattleLink {
public:
    // The battles' calls up into the shell (the QJBattleShellSeam slot).
    static QJBattleShellSeam& Shell();
};
