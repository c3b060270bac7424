#pragma once
// The calls the server-state mirror makes into the player state, the shell and the screens, which
// all sit above the network library: the day roll-over's daily resets, the attack figures after a
// doll or invader change, the currency counters, badges, crystal displays, travel-point panel and
// event marks. Every call is a no-op (or a neutral answer) until an implementation is installed:
// the player state installs QJGameData_MirrorHooks for its own part, and the shell and menus derive
// from it. Each implementation refreshes only what exists at that moment.

#include <cstdint>
#include <string>

#include "network/QJGameMode.h"
#include "network/QJNetwork_Reply.h"

class QJNetwork_GameDataHooks {
public:
    virtual ~QJNetwork_GameDataHooks() = default;

    // Top controller: the server clock runs only in the game scene.
    virtual bool HaveGameMain() { return false; }
    virtual eGameMode GameMode() { return eGameMode::None; }
    virtual void GameMain_OnDollEquipChanged() {}

    // Player state (QJGameData::OnServerDateChanged, CalcAllCharactersAttackDamages).
    virtual void PlayerState_OnServerDateChanged() {}
    virtual void PlayerState_CalcAllCharactersAttackDamages() {}

    // Currency counters of the battle screen (with QJBattleMain's change signals).
    virtual void Counter_OnGemChanged() {}
    virtual void Counter_OnPignoseChanged() {}
    virtual void Counter_SetTextPigcoin() {}
    virtual void Counter_SetTextRaidtoken() {}

    // Bottom menu and the mailbox window.
    virtual void Menu_CheckChallgengeMenuNew() {}
    virtual void Menu_SetTextAP() {}
    virtual void Menu_OnSkillStatChanged() {}
    virtual void Menu_OnStageDistChanged() {}
    virtual void Menu_OnRealtyUi_CurrentSeasonChanged() {}
    virtual void Menu_OnInvaderLevelChanged() {}
    virtual bool MailBox_IsShowing() { return false; }

    // Crystal displays: the castle's (battle mode) and the side mode's common panel.
    virtual void Castle_Crystal_SetValues() {}
    virtual void Parallel_SetCrystalValues() {}

    // Travel-point panel, point view, invaders page and the battle HUD.
    virtual bool HaveBattleCommonUI() { return false; }
    virtual void TravelPoint_SetRireruravTravelPoint() {}
    virtual void TravelPoint_AddRireruravTravelPoint(uint64_t ulAdded) { (void)ulAdded; }
    virtual void TravelPoint_SetNinkname() {}
    virtual void TravelPoint_SetInvaderLevel() {}
    // QJBattleMain::ulTempStartNotifyAddPoint: points to announce once the HUD exists.
    virtual void BattleMain_KeepStartNotifyAddPoint(uint64_t ulAdded) { (void)ulAdded; }
    virtual void PointView_OnPointChanged() {}
    virtual void Invaders_OnMyInvaderLevelChanged() {}
    virtual void Invaders_OnServerDateChanged_Monday() {}
    // Every event mark (travel-point panel, point view, castle, side-mode stage list).
    virtual void Event_CheckCurrentIsInEvent() {}
    // QJParallelVuzezuzoManager::OnServerDateChanged; the mirror calls it in the side-mode game mode.
    virtual void Parallel_OnServerDateChanged() {}

    // Shell services: the advert switch of the login reply.
    virtual void Ads_SetServerAdsEnabled(const QJNetwork_Reply::Dict& value) { (void)value; }

    // The slot (framework/ZBUpwardSlot.h), installed by the game's composition root.
    static QJNetwork_GameDataHooks& Get();
    static void Install(QJNetwork_GameDataHooks* pHooks);
    static bool IsInstalled();
};
