/*
 * Forwards the server mirror's requests to the player state or to the game-data hooks. It holds no
 * state: each call looks up its target afresh, so it may be installed before the player state
 * exists.
 */
#include "gamedata/QJGameData_MirrorHooks.h"

#include "gamedata/QJGameData.h"
#include "gamedata/QJGameDataHooks.h"

bool QJGameData_MirrorHooks::HaveGameMain() { return QJGameData::Instance != nullptr; }

eGameMode QJGameData_MirrorHooks::GameMode() {
    // The mode crosses as its plain number with no mapping, so both sides must number their modes
    // alike.
    return static_cast<eGameMode>(static_cast<int32_t>(QJGameDataHooks::Get().GameMode()));
}

void QJGameData_MirrorHooks::PlayerState_OnServerDateChanged() {
    // Without a player state the request is dropped, not queued for later.
    if (QJGameData::Instance != nullptr) QJGameData::Instance->OnServerDateChanged();
}

void QJGameData_MirrorHooks::PlayerState_CalcAllCharactersAttackDamages() {
    if (QJGameData::Instance != nullptr) QJGameData::Instance->CalcAllCharactersAttackDamages();
}

void QJGameData_MirrorHooks::Menu_CheckChallgengeMenuNew() {
    // Menu refreshes are passed on only while the battle menu exists.
    if (QJGameDataHooks::Get().HaveBattleMenu()) QJGameDataHooks::Get().Menu_CheckChallgengeMenuNew();
}

void QJGameData_MirrorHooks::Menu_SetTextAP() {
    if (QJGameDataHooks::Get().HaveBattleMenu()) QJGameDataHooks::Get().Menu_SetTextAP();
}

void QJGameData_MirrorHooks::Menu_OnSkillStatChanged() {
    if (QJGameDataHooks::Get().HaveBattleMenu()) QJGameDataHooks::Get().Menu_OnSkillStatChanged();
}

// The counter refreshes are passed on without the battle menu test.
void QJGameData_MirrorHooks::Counter_OnGemChanged() { QJGameDataHooks::Get().Counter_OnGemChanged(); }
void QJGameData_MirrorHooks::Counter_OnPignoseChanged() { QJGameDataHooks::Get().Counter_OnPignoseChanged(); }
void QJGameData_MirrorHooks::Counter_SetTextPigcoin() { QJGameDataHooks::Get().Counter_SetTextPigcoin(); }
void QJGameData_MirrorHooks::Counter_SetTextRaidtoken() { QJGameDataHooks::Get().Counter_SetTextRaidtoken(); }
