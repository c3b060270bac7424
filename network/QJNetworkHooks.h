#pragma once
// What the server connection asks of the game above it, in one interface: the shell's boxes, wait
// overlay, restart and quit, the account type, the platform sign-ins and attribution events; and
// the refreshes after the server-state mirror changed (daily resets, attack figures, currency
// counters, menus, travel-point screens, event marks). Every call is a neutral answer (noted
// beside it) until the composition root installs the game's one implementation: the player
// state's part is QJGameData_MirrorHooks, which the shell and the screens extend. Each
// implementation refreshes only what exists at that moment.

#include <cstdint>
#include <functional>
#include <string>

#include "network/QJGameMode.h"
#include "network/QJNetwork_Reply.h"

class QJNetworkHooks {
public:
    using Action = std::function<void()>;
    using Done = std::function<void(bool bSuccess)>;

    virtual ~QJNetworkHooks() = default;

    // The shell. Wait overlay (QJUI_WaitServer): plain, and the two sign-in forms with their Cancel.
    virtual void ShowWaitServer() {}
    virtual void HideWaitServer() {}
    virtual void ShowWaitServer_GameService(Action cancel) { (void)cancel; }
    virtual void ShowWaitServer_FaceBook(Action cancel) { (void)cancel; }
    // The network retry box: Retry (pressed by itself after 5 s) and Quit. Neutral: an error line.
    virtual void ShowMessageBox_NetworkRetry_Auto(Action retry, Action quit);
    // The login-failed box with the code; its button runs ok. Neutral: an error line, then ok.
    virtual void ShowMessageBox_LoginFailed(int nError, Action ok);
    // The client-version box ("Go", "Quit"). Neutral: an error line, then quit.
    virtual void ShowMessageBox_ClientVersion(Action go, Action quit);
    // The banned-user box ("BanEmail", "Quit"). Neutral: an error line, then quit.
    virtual void ShowMessageBox_BannedUser(Action mail, Action quit);
    // The top controller's RestartGame(code); true while its game mode is Restart.
    virtual void RestartGame(int nError) { (void)nError; }
    virtual bool IsRestarting() { return false; }
    // The top controller's or the title's ForceQuit. Neutral: the world is asked to quit.
    virtual void ForceQuit();
    // The account type (eLoginType as int; neutral: None).
    virtual int32_t LoginType() { return 0; }
    // Attribution events ("createaccount_guest", ...).
    virtual void TrackEvent(const std::string& strEvent) { (void)strEvent; }
    // Game service (QJGameService) and social sign-in (QJFaceBook). Neutral: not signed in, and a
    // sign-in request fails at once.
    virtual bool GameService_IsAuthenticated() { return false; }
    virtual std::string GameService_UserID() { return {}; }
    virtual void GameService_Login(Done done) { done(false); }
    virtual bool FaceBook_IsLoggedIn() { return false; }
    virtual std::string FaceBook_UserID() { return {}; }
    virtual std::string FaceBook_Email() { return {}; }
    virtual void FaceBook_Login(Done done) { done(false); }

    // The server-state mirror. Top controller: the server clock runs only in the game scene.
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
    static QJNetworkHooks& Get();
    static void Install(QJNetworkHooks* pHooks);
    static bool IsInstalled();
};
