#pragma once
// The battle screen on the headless driver: the shipped tables, a fake shell and menu seam that
// record what the strips ask of them, the scripted server for their requests, and the game scene started on a
// fresh player state (fixed step, seed and clock). Also a bare dungeon without a scene for the offline run.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeServer.h"
#include "battle/QJBattleCastle.h"
#include "battle/QJBattleCommonUI.h"
#include "battle/QJBattleDungeon.h"
#include "battle/QJBattleHooks.h"
#include "battle/QJBattleMain.h"
#include "engine/TestDriver.h"
#include "gamedata/QJGameData.h"
#include "gamedata/QJGameData_Calc.h"
#include "tables/QJGameOnOff.h"
#include "tables/QJTablesFrameworkHooks.h"
#include "tests/common/MenuSlots.h"

// The shell's answers recorded, over the menus' own (whose calls no overlay answers go to m_menus).
class FakeShell : public QJMenuBattleHooks {
public:
    int32_t nAdsType = -1;     // what CanPlayAds answers
    bool bAdsSucceeds = true;  // how a played advert ends
    bool bScreenSaver = false;
    std::vector<std::string> notices;

    bool bEpisodeSaveOk = true;  // how the episode-move save ends
    int nEpisodeSaves = 0;
    bool bQuit = false;
    std::vector<std::string> oneButtonBoxes;  // title | message | button
    DoneDelegate boxOk;

    bool HaveShell() override { return false; }
    void SaveData_EpisodeMove(std::function<void(bool)> done) override {
        ++nEpisodeSaves;
        done(bEpisodeSaveOk);
    }
    void ForceQuit() override { bQuit = true; }
    void ShowMessageBox_Network_OneButton(const std::string& t, const std::string& m, const std::string& l,
                                          DoneDelegate ok) override {
        oneButtonBoxes.push_back(t + "|" + m + "|" + l);
        boxOk = std::move(ok);
    }
    int32_t CanPlayAds(const std::string&) override { return nAdsType; }
    void PlayAdsAuto(int32_t nType, AdsDelegate done) override { done(bAdsSucceeds, nType); }
    void ShowMessageBox_Notify(const std::string& t, const std::string& m) override {
        notices.push_back(t + "|" + m);
    }
    bool IsInScreenSaveMode() override { return bScreenSaver; }
};

// The overlay's advert panel is shown (the test answers it).
class FakeMenus : public QJBattleHooks {
public:
    bool Dungeon_StartShowAdsBroker() override {
        QJBattleHooks::Dungeon_StartShowAdsBroker();
        return true;
    }
};

class BattleTest : public ::testing::Test {
protected:
    BattleTest();
    ~BattleTest() override;

    // Loads the game scene; its driver starts the strips on a fresh player state.
    void StartScene();
    // The connection logged in at the scripted server, which reads the strips' requests.
    FakeServer& ConnectToServer() { return *FakeServer::AttachLoggedIn(); }
    void Step(int frames = 1) { m_driver->Step(frames); }
    void StepSeconds(float s) { m_driver->StepSeconds(s); }
    // Steps until pred holds or the seconds run out; true when it held.
    template <class F>
    bool StepUntil(F pred, float fSeconds) {
        const int n = static_cast<int>(fSeconds * 60.0f);
        for (int i = 0; i < n; ++i) {
            if (pred()) return true;
            m_driver->Step(1);
        }
        return pred();
    }

    engine::TestDriver& Driver() { return *m_driver; }
    QJGameData& GD() { return *QJGameData::Instance; }
    QJGameData_Calc& Calc() { return *QJGameData_Calc::Instance; }
    QJBattleDungeon& Dungeon() { return *QJBattleDungeon::Instance; }
    QJBattleCastle& Castle() { return *QJBattleCastle::Instance; }
    QJBattleCommonUI& HUD() { return *QJBattleCommonUI::Instance; }

    FakeShell m_shell;
    FakeMenus m_menus;
    std::unique_ptr<MenuSlots> m_menuSlots;
    // The framework reads the tables' texts (durations, cutscenes); there is no shell.
    SlotWith<ZBFrameworkHooks, QJTablesFrameworkHooks> m_framework;
    std::unique_ptr<engine::TestDriver> m_driver;
};

// A dungeon component on a bare object and a player state of our own: the offline run needs no
// scene.
class OfflineTest : public BattleTest {
protected:
    OfflineTest();
    ~OfflineTest() override;
    // The one-punch bound (floors) through the bought node.
    void SetBound(uint32_t uiBound);

    std::unique_ptr<QJGameData_Calc> m_calc;
    std::unique_ptr<QJGameData> m_gd;
    QJBattleDungeon* m_dungeon = nullptr;
    QJGameOnOff::cTestScope m_onoff;
};
