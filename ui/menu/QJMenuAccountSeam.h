#pragma once
// What the settings panel's other page needs of the shell and the platform: the account type of
// the settings file, the game service and the social sign-in, the exit prompt and the player's
// quit, the outside pages and the account binding request. Each call goes to the shell's own
// service (QJGameConfig, QJGameService, QJFaceBook, QJGameMain, QJNetwork, the device); tests
// install recorders through Get().

#include <functional>
#include <string>

#include "network/QJLoginType.h"
#include "network/QJNetwork_Reply.h"

class QJMenuAccountSeam {
public:
    using Done = std::function<void(bool bSuccess)>;
    using DictDelegate = std::function<void(bool bSuccess, const QJNetwork_Reply::Dict& dictData)>;
    struct Hooks {
        std::function<eLoginType()> loginType;
        std::function<void(eLoginType)> changeLoginType;  // writes the settings file at once
        std::function<bool()> gameServiceSignedIn;
        std::function<void(Done)> gameServiceSignIn;
        std::function<std::string()> gameServiceUserID;
        std::function<void()> showAchievements, showLeaderboard, gameServiceLogout;
        std::function<bool()> faceBookSignedIn;
        std::function<void(Done)> faceBookSignIn;
        std::function<std::string()> faceBookUserID;
        std::function<void()> faceBookLogout;
        std::function<void()> showExitGameMessageBox, exitGameByUser;
        std::function<bool(const std::string& url)> openURL;
        std::function<void(eLoginType, DictDelegate)> connectaccount;
        // The binding box: one button whose press cancels it; and its removal.
        std::function<void(const std::string& title, const std::string& msg, const std::string& button,
                           std::function<void()> cancel)>
            showBindingBox;
        std::function<void()> cancelBindingBox;
        std::function<void(eLoginType)> showLoginFail;
        // The battle screen around the binding box, and its music.
        std::function<void()> pauseBattle, resumeBattle, stopBGM, playBGM;
        std::function<std::string()> deviceModel, operatingSystem;
    };
    static Hooks& Get();
    static void Reset() { Get() = Hooks{}; }

    static eLoginType LoginType();
    static void ChangeLoginType(eLoginType type);
    static bool GameServiceSignedIn();
    static void GameServiceSignIn(Done done);
    static std::string GameServiceUserID();
    static void ShowAchievements();
    static void ShowLeaderboard();
    static void GameServiceLogout();
    static bool FaceBookSignedIn();
    static void FaceBookSignIn(Done done);
    static std::string FaceBookUserID();
    static void FaceBookLogout();
    static void ShowExitGameMessageBox();
    static void ExitGameByUser();
    static bool OpenURL(const std::string& url);
    static void Send_connectaccount(eLoginType loginType, DictDelegate done);
    static void ShowBindingBox(const std::string& title, const std::string& msg, const std::string& button,
                               std::function<void()> cancel);
    static void CancelBindingBox();
    static void ShowLoginFail(eLoginType loginType);
    static void PauseBattle();
    static void ResumeBattle();
    static void StopBGM();
    static void PlayBGM();
    static std::string DeviceModel();
    static std::string OperatingSystem();
};
