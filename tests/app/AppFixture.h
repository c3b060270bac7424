#pragma once
// A headless world with the shell's components registered, the real connection talking to a
// scripted game server, a fake of the battle screen behind the shell's seam, and helpers to load
// the shell's screens.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "FakeServer.h"
#include "app/QJShellBattle.h"
#include "app/QJShellMenuHooks.h"
#include "engine/TestDriver.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ShellSlots.h"

// The game server behind the real connection: the network tests' scripted transport, answering
// every command in the wire format from a few facts about the player it serves, and recording
// what it read.
class AppServer {
public:
    using Dict = FakeServer::Dict;
    using Answer = FakeServer::cAnswer;

    AppServer();
    // Puts the server behind the connection's transport (the connection made if missing).
    void Attach();
    // Gives the connection its real transport again, to the address and authority the settings
    // name now (a test against the local game server).
    void Detach();

    // The player on the server: the start-up's game data ("gamedata" of getgamedata) and whether
    // a nickname is set.
    Dict gamedata;
    bool haveNickname = true;
    // A login's error code instead of a session (0: logged in).
    int loginError = 0;
    // A save is acknowledged ("ok") or refused.
    bool saveSucceeds = true;
    // Saves stay unanswered until ReleaseSave.
    bool holdSaves = false;
    Dict loadReply = Dict::object();
    // Answers to the loads in turn (then loadReply).
    std::vector<Dict> loadReplies;
    Dict popupReply = Dict::object();
    // The saved game as the acknowledged uploads left it.
    Dict saved = Dict::object();
    // Answers to one command in turn, before the rules above.
    std::map<std::string, std::vector<Answer>> scripted;

    // What the server read, in order: "login", "flogin", "clientlog:<text>" or the command.
    std::vector<std::string> Commands() const;
    int Count(const std::string& command) const;
    // The first and the last request of the command (null when none came).
    const Dict* First(const std::string& command) const;
    const Dict* Last(const std::string& command) const;
    // Forgets what was read so far.
    void Forget();
    size_t HeldSaves() const { return m_server ? m_server->HeldCount() : 0; }
    // Answers the oldest held save.
    void ReleaseSave(bool ok);
    // Steps the world until the connection's queue is empty (at most n frames).
    static void Drain(engine::TestDriver& d, int n = 600);

    FakeServer* m_server = nullptr;

private:
    Answer answer(const FakeServer::cPost& post);
    static std::string nameOf(const FakeServer::cPost& post);
    static Answer reply(Dict payload);
};

class FakeBattle : public QJShellBattle {
public:
    std::vector<std::string> calls;
    bool haveGameData = false;
    bool active = true;
    uint64_t loadSaveCount = 0;
    int64_t lastTimeSpanTicks = 0;

    bool IsBattleMainActive() override { return active; }
    void PrepareBattleMain() override {
        calls.push_back("prepare");
        haveGameData = true;
    }
    void StartBattleMain() override { calls.push_back("start"); }
    void SetBattleMainActive(bool on) override {
        active = on;
        calls.push_back(on ? "active" : "inactive");
    }
    void PauseBattle() override { calls.push_back("pause"); }
    void ResumeBattle() override { calls.push_back("resume"); }
    bool HaveGameData() override { return haveGameData; }
    uint64_t GetLoadDataSaveCount() override { return loadSaveCount; }
    void SetIsResetData(bool r) override { calls.push_back(r ? "reset-mark" : "clear-reset-mark"); }
    void LoadGameDataFromServer(const Dict&) override { calls.push_back("loadfromserver"); }
    void SaveGameDataNew() override { calls.push_back("savefile"); }
    void AddPlayTime() override {}
    void StartPlayTime() override {}
    void DoResetGame_step1(bool saveFirst, bool reload) override {
        calls.push_back(std::string("reset1") + (saveFirst ? ":save" : "") + (reload ? ":reload" : ""));
    }
    void DoResetGame_step2() override { calls.push_back("reset2"); }
    void DoStopGame() override { calls.push_back("stop"); }
    void DoResumeGame() override { calls.push_back("resumegame"); }
    void ClearObjectPool() override { calls.push_back("clearpool"); }
    void CheckTimeSpan(int64_t ticks) override {
        calls.push_back("timespan");
        lastTimeSpanTicks = ticks;
    }
    int Count(const std::string& call) const;
};

class AppTest : public ::testing::Test {
protected:
    AppTest();
    ~AppTest() override;

    engine::TestDriver& D() { return *m_driver; }
    // The common overlay as the scenes carry it.
    void LoadCommonUI();
    // The design tables (interface texts).
    void LoadTables();
    // The player as a returning guest: the account type and the stored guest id a login sends.
    void SignInAsGuest();
    // The game scene as the game runs it over the scripted server: the real battle screen behind
    // the shell, the tables, the scene loaded and played for the seconds given.
    static bool HaveGameScene();
    void StartGameScene(float fSeconds);

    AppServer m_net;
    FakeBattle m_battle;
    std::unique_ptr<ShellSlots> m_slots;
    // The game scene holds the menus; there are no side modes.
    std::unique_ptr<MenuSlots> m_menuSlots;
    std::unique_ptr<engine::TestDriver> m_driver;
};
