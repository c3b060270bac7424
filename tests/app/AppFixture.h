#pragma once
// A headless world with the shell's components registered, a fake of the server connection behind
// the shell's seam, and helpers to load the shell's screens and the game scene with the real
// battle screen.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/QJShellMenuHooks.h"
#include "app/QJShellNetwork.h"
#include "engine/TestDriver.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ShellSlots.h"

class FakeNetwork : public QJShellNetwork {
public:
    // What was asked, in order ("login", "getgamedata", ..., "savegame", "clientlog:<text>").
    std::vector<std::string> calls;
    bool loggedIn = false;
    bool loginSucceeds = true;
    int loginError = 0;
    bool haveNickname = true;
    bool haveRaidRewards = false;
    bool requestsSucceed = true;
    // Save uploads are answered when answerSaves is true; otherwise kept for the test.
    bool answerSaves = true;
    bool saveSucceeds = true;
    std::vector<CompleteDelegate> pendingSaves;
    bool lastSaveRetryBox = true;
    uint64_t saveCount = 0;
    Dict loadReply = Dict::object();
    // Answers to the loads in turn (then loadReply).
    std::vector<Dict> loadReplies;
    Dict popupReply = Dict::object();
    int quits = 0;

    void InitializeNetwork() override { calls.push_back("init"); }
    bool IsLoggedIn() override { return loggedIn; }
    void AddSendPacket_login(CompleteDelegate_error cb) override;
    void AddSendPacket_flogin(CompleteDelegate_error cb, const std::string& nick) override;
    void AddSendPacket_getgamedata(CompleteDelegate cb) override { simple("getgamedata", cb); }
    void AddSendPacket_getpointdata(CompleteDelegate cb) override { simple("getpointdata", cb); }
    void AddSendPacket_makenewpointdata(CompleteDelegate_dict cb, const std::string& nick) override;
    void AddSendPacket_getparalleldata(CompleteDelegate cb) override { simple("getparalleldata", cb); }
    void AddSendPacket_getequipdata(CompleteDelegate cb) override { simple("getequipdata", cb); }
    void AddSendPacket_getraiddata(CompleteDelegate cb) override { simple("getraiddata", cb); }
    void AddSendPacket_getraidrewardlist(CompleteDelegate cb) override { simple("getraidrewardlist", cb); }
    void AddSendPacket_pet_getlist(CompleteDelegate cb) override { simple("pet_getlist", cb); }
    void AddSendPacket_req_popupnotice(CompleteDelegate_dict cb) override;
    void AddSendPacket_loadgame(CompleteDelegate_dict cb, uint64_t saveCount) override;
    void AddSendPacket_savegame_StartSave(CompleteDelegate cb) override { simple("savegame_start", cb); }
    void AddSendPacket_savegame_ShowWait(CompleteDelegate cb, bool retry, bool force) override;
    void ImmediatelyAddSendPacket_savegame(CompleteDelegate cb, bool retry, bool force) override;
    void AddSendPacket_clientlog(const std::string& text) override { calls.push_back("clientlog:" + text); }
    void BackupPacketQueue() override { calls.push_back("backup"); }
    void RestoreBackupPacketQueue() override { calls.push_back("restore"); }
    void ShowMessage_DifferentClientVersion() override { calls.push_back("versionbox"); }
    void ForceQuit() override { ++quits; }
    bool HaveNickname() override { return haveNickname; }
    bool HaveRaidRewards() override { return haveRaidRewards; }
    uint64_t GetServerSaveCount() override { return saveCount; }

    int Count(const std::string& call) const;

private:
    void simple(const std::string& name, const CompleteDelegate& cb);
    void save(const std::string& name, const CompleteDelegate& cb);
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
    // The game scene as the game runs it over the fake network: the shell over the real battle
    // screen, the tables, the scene loaded and played for the seconds given.
    static bool HaveGameScene();
    void StartGameScene(float fSeconds);

    FakeNetwork m_net;
    std::unique_ptr<ShellSlots> m_slots;
    // The game scene holds the menus; there are no side modes.
    std::unique_ptr<MenuSlots> m_menuSlots;
    // The battle screen's calls up: the shell's answers over the menus', as the game has them.
    std::unique_ptr<BattleHooksSlot> m_battleSlot;
    std::unique_ptr<engine::TestDriver> m_driver;
};
