// The side modes' lobby over a real login in strict validation: its counters are the server's
// crystals and ladder records as the start-up requests brought them.

#include <string>

#include "LoopbackFixture.h"
#include "app/QJAppComponents.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiComponents.h"
#include "framework/ZBFrameworkUIComponents.h"
#include "modes/stages/QJParallelVuzezuzoManager.h"
#include "modes/stages/QJParallelVuzezuzoUI_Common.h"
#include "network/QJNetwork_GameData.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJGameOnOff.h"

namespace {

// Fetches the game and ladder data for a new guest, builds the lobby prefab on top of it and
// compares the label texts with the client's copy of that data. The replies must be in before the
// mode starts, since the labels are read after a single further step. Expected texts come from the
// same tables the client loads, so a reworded table entry does not break the test.
const std::string kLobby = "ParallelVuzezuzo/Canvas_ParallelVuzezuzo/Lobby/";

class LobbyServer : public LoopbackTest {
protected:
    // The path is relative to the lobby and must name an object that carries a Text, since neither
    // lookup is checked for null.
    std::string Label(const std::string& path) {
        return m_driver->Find(kLobby + path)->GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(LobbyServer, TheCountersAreTheServersCrystalsAndRecords) {
    Start({"--validate", "strict"});
    LoginNewGuest();
    // Each callback counts down whether its request succeeded or not, so zero means only that both
    // were answered; HaveCrystal below shows that the data arrived.
    int pending = 2;
    Net().AddSendPacket_getgamedata([&](bool) { --pending; });
    Net().AddSendPacket_getparalleldata([&](bool) { --pending; });
    StepUntil([&] { return pending == 0; });
    const QJNetwork_GameData& net = *QJNetwork_GameData::Instance;
    ASSERT_TRUE(net.HaveCrystal());

    engine::RegisterUiComponents();
    ZBFrameworkUIComponents::RegisterAll();
    QJAppComponents::RegisterAll();
    QJDataTableManager::LoadDataTableScene();
    QJGameOnOff::cTestScope onoff;
    onoff.Values().m_bParallelVuzezUzo = true;
    ASSERT_NE(m_driver->Instantiate("prefab/modes/ParallelVuzezuzo"), nullptr);
    m_driver->Step();
    QJParallelVuzezuzoManager* m = QJParallelVuzezuzoManager::Instance;
    ASSERT_NE(m, nullptr);
    m->InitializeManager();
    m->StartParallelVuzezuzoMode();
    m_driver->Step();

    // A new player starts with every crystal: the server's maximum, and no recharge running.
    EXPECT_EQ(net.crystal(), net.crystalMax());
    EXPECT_GT(net.crystalMax(), 0u);
    EXPECT_EQ(Label("Top/Text_Crystal"), "x" + std::to_string(net.crystalMax()));
    EXPECT_EQ(Label("Top/Text_RemainTime"), QJDataTableManager::Instance()->GetText("nextcharge_full"));
    std::string record = QJDataTableManager::Instance()->GetText("pdd_record");
    // Swaps the three characters of the placeholder for the stage number, so with stage 7 "{0}"
    // becomes "7". A table text without the placeholder would make replace throw.
    record.replace(record.find("{0}"), 3, std::to_string(net.ParallelDD_LastClearStageID()));
    EXPECT_EQ(Label("Top/Text_Record"), record);
    EXPECT_EQ(Label("Top/Text_RaidToken"), "x " + std::to_string(net.raidtoken()));
    EXPECT_TRUE(restarts.empty());
    m->EndParallelVuzezuzoMode();
}

}  // namespace
