#pragma once
// Connects the shell to the battle screen: the shell's calls go to QJBattleMain and its strips,
// and the battles' calls up into the shell (game mode, saves, tutorial, settings, overlay, sound,
// adverts, the strips' requests) are answered by the shell's own objects.

#include "app/QJShellBattle.h"
#include "battle/QJBattleShellSeam.h"

class QJShellBattleLink {
public:
    // The shell's calls into the battle screen (the QJShellBattle slot).
    static QJShellBattle& Battle();
    // The battles' calls up into the shell (the QJBattleShellSeam slot).
    static QJBattleShellSeam& Shell();
};
