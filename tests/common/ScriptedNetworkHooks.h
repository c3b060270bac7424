/*
 * Lets a test answer the connection's upward calls through plain std::function entries. Each
 * override checks its entry when the call comes and runs it if set, else falls back to Base, so a
 * test can set, swap or clear entries while the hooks are installed. The entries live in the
 * object itself or in a set owned by a fixture, read through one reference either way.
 * ScriptedNetworkSlot ties such an object's installation to its own lifetime.
 */
#pragma once
// The connection's calls up (network/QJNetworkHooks.h) answered by a test, one entry at a time: an
// entry the test leaves empty gives the answer of Base (the interface's neutral one, or a
// production answer the test builds on).

#include <functional>
#include <string>

#include "network/QJNetworkHooks.h"

struct NetworkHooksEntries {
    using Action = QJNetworkHooks::Action;
    std::function<void()> ShowWaitServer;
    std::function<void()> HideWaitServer;
    // The entry receives both actions and nothing here runs them: the test calls retry or quit
    // itself, at once or later from a kept copy.
    std::function<void(Action retry, Action quit)> ShowMessageBox_NetworkRetry_Auto;
    std::function<void(int nError, Action ok)> ShowMessageBox_LoginFailed;
    std::function<void(Action go, Action quit)> ShowMessageBox_ClientVersion;
    std::function<void(Action mail, Action quit)> ShowMessageBox_BannedUser;
    std::function<void(int nError)> RestartGame;
    std::function<bool()> IsRestarting;
    std::function<void()> ForceQuit;
    std::function<int32_t()> LoginType;
    std::function<bool()> GameService_IsAuthenticated;
    std::function<std::string()> GameService_UserID;
    std::function<bool()> FaceBook_IsLoggedIn;
    std::function<std::string()> FaceBook_UserID;
};

template <class Base = QJNetworkHooks>
struct ScriptedNetworkHooks : Base {
    using Action = QJNetworkHooks::Action;
    using Done = QJNetworkHooks::Done;
    // Binds to this object's own set, whose entries all start empty, so it answers as Base does
    // until a test fills one.
    ScriptedNetworkHooks() : on(m_own) {}
    // Answers with another set's entries (a fixture's recorder) over this Base.
    explicit ScriptedNetworkHooks(NetworkHooksEntries& shared) : on(shared) {}
    // A copy's reference would still name the source's m_own and dangle once the source is gone.
    ScriptedNetworkHooks(const ScriptedNetworkHooks&) = delete;
    ScriptedNetworkHooks& operator=(const ScriptedNetworkHooks&) = delete;

    NetworkHooksEntries m_own;
    // A shared set must outlive these hooks; m_own then stays unread.
    NetworkHooksEntries& on;

    void ShowWaitServer() override { on.ShowWaitServer ? on.ShowWaitServer() : Base::ShowWaitServer(); }
    void HideWaitServer() override { on.HideWaitServer ? on.HideWaitServer() : Base::HideWaitServer(); }
    void ShowMessageBox_NetworkRetry_Auto(Action retry, Action quit) override {
        // Returns before the moves below, so Base still gets both actions intact.
        if (!on.ShowMessageBox_NetworkRetry_Auto) return Base::ShowMessageBox_NetworkRetry_Auto(retry, quit);
        on.ShowMessageBox_NetworkRetry_Auto(std::move(retry), std::move(quit));
    }
    void ShowMessageBox_LoginFailed(int nError, Action ok) override {
        if (!on.ShowMessageBox_LoginFailed) return Base::ShowMessageBox_LoginFailed(nError, ok);
        on.ShowMessageBox_LoginFailed(nError, std::move(ok));
    }
    void ShowMessageBox_ClientVersion(Action go, Action quit) override {
        if (!on.ShowMessageBox_ClientVersion) return Base::ShowMessageBox_ClientVersion(go, quit);
        on.ShowMessageBox_ClientVersion(std::move(go), std::move(quit));
    }
    void ShowMessageBox_BannedUser(Action mail, Action quit) override {
        if (!on.ShowMessageBox_BannedUser) return Base::ShowMessageBox_BannedUser(mail, quit);
        on.ShowMessageBox_BannedUser(std::move(mail), std::move(quit));
    }
    void RestartGame(int nError) override {
        on.RestartGame ? on.RestartGame(nError) : Base::RestartGame(nError);
    }
    bool IsRestarting() override { return on.IsRestarting ? on.IsRestarting() : Base::IsRestarting(); }
    void ForceQuit() override { on.ForceQuit ? on.ForceQuit() : Base::ForceQuit(); }
    int32_t LoginType() override { return on.LoginType ? on.LoginType() : Base::LoginType(); }
    bool GameService_IsAuthenticated() override {
        return on.GameService_IsAuthenticated ? on.GameService_IsAuthenticated()
                                              : Base::GameService_IsAuthenticated();
    }
    std::string GameService_UserID() override {
        return on.GameService_UserID ? on.GameService_UserID() : Base::GameService_UserID();
    }
    bool FaceBook_IsLoggedIn() override {
        return on.FaceBook_IsLoggedIn ? on.FaceBook_IsLoggedIn() : Base::FaceBook_IsLoggedIn();
    }
    std::string FaceBook_UserID() override {
        return on.FaceBook_UserID ? on.FaceBook_UserID() : Base::FaceBook_UserID();
    }
};

// Installs ScriptedNetworkHooks<Base> answering with a fixture's entries while it lives: a fixture
// whose screens need Base's answers to the mirror keeps its recorder for the shell's entries.
template <class Base>
struct ScriptedNetworkSlot {
    explicit ScriptedNetworkSlot(NetworkHooksEntries& entries) : hooks(entries) {
        QJNetworkHooks::Install(&hooks);
    }
    // Empties the slot instead of putting back earlier hooks, so those have to be installed again
    // afterwards. The body runs before the member hooks is destroyed, so the installed pointer is
    // withdrawn while its object is still alive.
    ~ScriptedNetworkSlot() { QJNetworkHooks::Install(nullptr); }
    ScriptedNetworkHooks<Base> hooks;
};
