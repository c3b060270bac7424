#pragma once
// The battle tests' side modes: the game scene with both side modes switched on and the lobby open
// with the server's default party (tests/common/SideModeScene.h), closed again after each test.

#include <array>
#include <cstdint>

#include "BattleFixture.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJGameOnOff.h"
#include "tests/common/SideModeScene.h"

class SideModeBattleTest : public BattleTest {
protected:
    SideModeBattleTest() { sidemode::SwitchOn(m_onoff); }
    ~SideModeBattleTest() override {
        if (m_manager != nullptr && sidemode::Manager::Instance == m_manager)
            m_manager->EndParallelVuzezuzoMode();
        m_net.OnDestroy();
    }

    // The game scene at the server's clock, the lobby open with the party given.
    void EnterLobby(const std::array<uint32_t, 5>& party = sidemode::kDefaultParty) {
        if (QJNetwork_GameData::Instance == nullptr) {
            m_net.Awake();
            ASSERT_TRUE(m_net.Set_ServerNow("2026-03-02T10:00:00"));
        }
        StartScene();
        m_manager = sidemode::Manager::Instance;
        ASSERT_NE(m_manager, nullptr);
        sidemode::OpenLobby(*m_manager);
        sidemode::SetParty(party);
    }

    QJGameOnOff::cTestScope m_onoff;
    QJNetwork_GameData m_net;
    sidemode::Manager* m_manager = nullptr;
};
