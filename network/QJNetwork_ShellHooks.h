#pragma once
// What the server connection needs of the application shell (message boxes, wait overlay,
// restart, quit, settings) and of the platform (device texts, pointer, game service, social
// sign-in, links), which all sit above the network library. Every entry is empty until the shell
// installs it; an empty entry does nothing or gives the neutral answer noted beside it.

#include <cstdint>
#include <functional>
#include <string>

struct QJNetwork_ShellHooks {
    using Action = std::function<void()>;

    // Wait overlay of the common overlay (QJUI_WaitServer): plain form, and the two sign-in forms
    // with their Cancel callback.
    std::function<void()> ShowWaitServer;
    std::function<void()> HideWaitServer;
    std::function<void(Action cancel)> ShowWaitServer_GameService;
    std::function<void(Action cancel)> ShowWaitServer_FaceBook;

    // The network retry box: Retry (pressed by itself after 5 s) and Quit.
    std::function<void(Action retry, Action quit)> ShowMessageBox_NetworkRetry_Auto;
    // The login-failed box with the code; its button runs ok.
    std::function<void(int nError, Action ok)> ShowMessageBox_LoginFailed;
    // The client-version box: "Go" and "Quit".
    std::function<void(Action go, Action quit)> ShowMessageBox_ClientVersion;
    // The banned-user box: "BanEmail" and "Quit".
    std::function<void(Action mail, Action quit)> ShowMessageBox_BannedUser;

    // QJGameMain::RestartGame(code).
    std::function<void(int nError)> RestartGame;
    // True while the top controller's game mode is Restart (false without one).
    std::function<bool()> IsRestarting;
    // OnOkQuit: the top controller's or the title's ForceQuit; empty: the world is asked to quit.
    std::function<void()> ForceQuit;

    // Settings: the account type (eLoginType as int; empty: None).
    std::function<int32_t()> LoginType;

    // Platform. Empty: "pc", the host name, no OS text, reachable, pointer at 0:0.
    std::function<std::string()> PlatformWord;
    std::function<std::string()> DeviceModel;
    std::function<std::string()> OperatingSystem;
    std::function<bool()> IsNetworkReachable;
    std::function<void(float& x, float& y)> PointerPosition;
    std::function<void(const std::string& strURL)> OpenURL;
    // Attribution events ("createaccount_guest", ...).
    std::function<void(const std::string& strEvent)> TrackEvent;

    // Game service (QJGameService) and social sign-in (QJFaceBook). Empty: not signed in, and a
    // sign-in request fails at once.
    std::function<bool()> GameService_IsAuthenticated;
    std::function<std::string()> GameService_UserID;
    std::function<void(std::function<void(bool)> done)> GameService_Login;
    std::function<bool()> FaceBook_IsLoggedIn;
    std::function<std::string()> FaceBook_UserID;
    std::function<std::string()> FaceBook_Email;
    std::function<void(std::function<void(bool)> done)> FaceBook_Login;

    // The slot, installed by the game's composition root (Install copies the set); a call while
    // none is installed is logged as an error (framework/ZBUpwardSlot.h).
    static QJNetwork_ShellHooks& Get();
    static void Install(const QJNetwork_ShellHooks& hooks);
    // As the other slots: a copy of *hooks, or null to empty the slot.
    static void Install(const QJNetwork_ShellHooks* hooks);
    static void Reset();
};
