#pragma once
// Connects the shell to the battle screen: the shell's calls go to QJBattleMain and its strips,
// and the battles' calls up into the shell (game mode, saves, tutorial, settings, overlay, sound,
// adverts, the strips' requests) are answered by the shell's own objects.

class QJShellBattleLink {
public:
    static void Install();
};
