#pragma once
// What the server-state mirror (in the network library, below the player state) asks of the player
// state, answered by the player state: the day roll-over's daily resets, the attack figures after a
// doll or invader change, the game mode, and the menu refreshes the records' seam already carries.
// The player state installs it when it is made and nothing else is installed; the shell and the
// menus derive from it to add the counters, panels and crystal displays, and install theirs.

#include "network/QJNetwork_GameDataHooks.h"

class QJGameData_MirrorHooks : public QJNetwork_GameDataHooks {
public:
    // The clock runs in the game scene, where the player state lives.
    bool HaveGameMain() override;
    eGameMode GameMode() override;
    void PlayerState_OnServerDateChanged() override;
    void PlayerState_CalcAllCharactersAttackDamages() override;
    void Menu_CheckChallgengeMenuNew() override;
    void Menu_SetTextAP() override;
    void Menu_OnSkillStatChanged() override;

    // Installs the shared instance unless another implementation is installed.
    static void InstallDefault();
};
