#pragma once
// What the server-state mirror (in the network library, below the player state) asks of the player
// state, answered by the player state: the day roll-over's daily resets, the attack figures after a
// doll or invader change, the game mode, and the menu refreshes the records' seam already carries.
// The shell derives from it (app/QJShellMirrorHooks) to add what only the shell holds; the game's
// composition root installs that.

#include "network/QJNetworkHooks.h"

class QJGameData_MirrorHooks : public QJNetworkHooks {
public:
    // The clock runs in the game scene, where the player state lives.
    bool HaveGameMain() override;
    eGameMode GameMode() override;
    void PlayerState_OnServerDateChanged() override;
    void PlayerState_CalcAllCharactersAttackDamages() override;
    void Menu_CheckChallgengeMenuNew() override;
    void Menu_SetTextAP() override;
    void Menu_OnSkillStatChanged() override;
    // The server totals' counters, drawn by the screens the player state's hooks reach.
    void Counter_OnGemChanged() override;
    void Counter_OnPignoseChanged() override;
    void Counter_SetTextPigcoin() override;
    void Counter_SetTextRaidtoken() override;
};
