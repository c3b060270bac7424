#pragma once
// The main screen's menus over a new player's state: a headless world with a fixed clock, the
// table holder, the balance formulas and the player state, the menu test scene, the shell's overlay
// (its boxes read and answered as they come up, tests/common/ShellBox.h), the settings object, the shell's
// top controller on demand, and the network client logged in at the scripted server
// (tests/network_client/FakeServer), which records the requests and answers them.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/QJGameMain.h"
#include "app/QJShellMenuHooks.h"
#include "battle/QJBattleHooks.h"
#include "engine/TestDriver.h"
#include "framework/ZBFrameworkHooks.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "gamedata/QJGameData_MirrorHooks.h"
#include "network/QJNetwork_GameData.h"
#include "tests/common/MenuSlots.h"
#include "tests/common/NeutralSlots.h"
#include "tests/common/ShellBox.h"
#include "ui/menu/QJMenuTotals.h"

class FakeServer;

class MenuTest : public ::testing::Test {
protected:
    MenuTest();
    ~MenuTest() override;

    // Loads the menu test scene over the current player state and runs its first frames.
    void LoadScreen();
    // The shell's top controller, kept across scene loads and never started (no start-up chain): its
    // saves, the save hold and the exit prompt answer the menus.
    QJGameMain& QuietGameMain();
    engine::TestDriver& Driver() { return *m_driver; }
    // Steps until the requests are answered (at most n frames).
    void Drain(int n = 200);
    QJGameData& GD() { return *m_gd; }
    // Clicks an object by its path under the canvas ("UI_Menu/TabBar/Button_Tab_0").
    bool Click(const std::string& path);
    engine::Object* Find(const std::string& path) const;
    template <class T>
    T* Get(const std::string& path) const {
        engine::Object* o = Find(path);
        return o ? o->GetComponent<T>() : nullptr;
    }
    std::string TextOf(const std::string& path) const;
    bool Active(const std::string& path) const;

    // The boxes the shell's overlay showed, each answered as it came up (at the end of its frame).
    struct Box {
        std::string title, msg;
        bool twoButtons;
    };
    std::vector<Box> m_boxes;
    bool m_bAutoOk = true;  // two-button boxes are answered OK, else Cancel
    shellbox::Reader* m_reader = nullptr;
    // The server's answer to each request kind; default: success with no totals.
    std::function<QJMenuTotals::Dict(uint32_t)> m_replyCostume, m_replyGop, m_replyTimeSlip, m_replyBop;
    // The glory level-up's reply.
    std::function<QJMenuTotals::Dict(uint32_t uiGloryID)> m_replyGlory;
    // The notice ticker's reply; null drops the request (the ticker then shows no notice).
    std::function<QJMenuTotals::Dict()> m_replyNotice;
    // The menus' requests the server read, one line each with their fields ("buy_costume 12").
    std::vector<std::string> m_requests;
    FakeServer* m_server = nullptr;
    std::string m_lastFields;

    // The menus' own answers and the player state's answers to the server-state mirror; no shell
    // above them (its services come through the menus' fakes) and no side modes.
    MenusWithoutShellSlots m_slots;
    std::unique_ptr<engine::TestDriver> m_driver;
    QJNetwork_GameData* m_net = nullptr;  // the network object's mirror
    std::unique_ptr<QJGameData_Calc> m_calc;
    std::unique_ptr<QJGameData> m_gd;
};
