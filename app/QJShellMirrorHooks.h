#pragma once
// The shell's answers to the server connection's one upward interface: the player state's own
// answers to the mirror, plus what only the shell holds (boxes, wait overlay, restart and quit,
// the account type, the platform sign-ins, the advert service's server switches from the login
// reply). The screens above extend it; the game's composition root installs the result.

#include "gamedata/QJGameData_MirrorHooks.h"

class QJShellMirrorHooks : public QJGameData_MirrorHooks {
public:
    void Ads_SetServerAdsEnabled(const QJNetwork_Reply::Dict& value) override;
    // The server's gem and pig-nose totals: every live counter, then the open tab's view.
    void Counter_OnGemChanged() override;
    void Counter_OnPignoseChanged() override;
    // A doll or pet change reaches the top controller, which passes it on to the side-mode lobby's
    // party panel while the side modes are open.
    void GameMain_OnDollEquipChanged() override;

    // The connection's calls up into the shell (wait overlay, boxes, restart, quit, the account
    // type, attribution and the platform sign-ins), answered by the shell's own objects.
    void ShowWaitServer() override;
    void HideWaitServer() override;
    void ShowWaitServer_GameService(Action cancel) override;
    void ShowWaitServer_FaceBook(Action cancel) override;
    void ShowMessageBox_NetworkRetry_Auto(Action retry, Action quit) override;
    void ShowMessageBox_LoginFailed(int nError, Action ok) override;
    void ShowMessageBox_ClientVersion(Action go, Action quit) override;
    void ShowMessageBox_BannedUser(Action mail, Action quit) override;
    void RestartGame(int nError) override;
    bool IsRestarting() override;
    void ForceQuit() override;
    int32_t LoginType() override;
    void TrackEvent(const std::string& strEvent) override;
    bool GameService_IsAuthenticated() override;
    std::string GameService_UserID() override;
    void GameService_Login(Done done) override;
    bool FaceBook_IsLoggedIn() override;
    std::string FaceBook_UserID() override;
    std::string FaceBook_Email() override;
    void FaceBook_Login(Done done) override;
};
