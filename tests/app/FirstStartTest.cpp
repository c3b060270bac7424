// From the title against the local game server: a first start makes a guest account with a
// nickname and reaches the main screen; after quitting, a second start logs the same player in
// with the same save count and stage. The guest credential never reaches the log.
// ZB_REPLAY_SAVES=DIR writes the save dictionary at the end of each replay (first.json, second.json).
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "AppFixture.h"
#include "app/QJGameConfig.h"
#include "app/QJGameMain.h"
#include "app/QJShellBattleLink.h"
#include "app/QJTutorialManager.h"
#include "engine/World.h"
#include "engine/input/InputScript.h"
#include "gamedata/QJGameData.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Settings.h"

#ifdef ZB_HAVE_GAME_SERVER
#include "ClientAtServer.h"
#include "ServerProcess.h"

namespace {

class FirstStart : public AppTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_server.Start());
        ASSERT_TRUE(m_client.Point(m_server));
        m_net.Detach();
        Link();
    }
    void TearDown() override { m_client.Restore(); }
    static void Link() { QJShellBattle::Install(&QJShellBattleLink::Battle()); }
    // Plays a replay from the title until the main screen runs (false when it never does).
    bool PlayToMainScreen(const std::string& replay) {
        engine::InputScript& script = m_script = engine::InputScript();
        std::string error;
        if (!script.LoadFile(engine::TestDriver::DefaultDataDir() + "/replays/" + replay, error)) {
            ADD_FAILURE() << error;
            return false;
        }
        if (!D().LoadScene("Scene_00_Title")) return false;
        for (long long& frame = m_frame = 0; frame < 12000; ++frame) {
            script.Apply(D().GetWorld(), frame);
            Step();
            if (QJGameMain::Instance && QJGameMain::Instance->GameMode() == eGameMode::Battle) return true;
            if (!D().GetWorld().IsSceneLoaded("Scene_00_Title") && !QJGameMain::Instance && frame > 700 &&
                !D().GetWorld().IsSceneLoaded("Scene_01_Castle"))
                return false;
        }
        return false;
    }
    // The rest of the replay from where PlayToMainScreen stopped, until done says so.
    bool PlayOnUntil(const std::function<bool()>& done, long long frames) {
        for (const long long end = m_frame + frames; m_frame < end; ++m_frame) {
            if (done()) return true;
            m_script.Apply(D().GetWorld(), m_frame);
            Step();
        }
        return done();
    }
    // One frame, with a little real time beside it: the replay's taps come at fixed frames, and
    // frames of the title cost next to nothing, so an unpaced run would reach them before the real
    // server's answers had time to arrive.
    void Step() {
        D().Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    static void KeepSave(const char* name) {
        if (const char* dir = std::getenv("ZB_REPLAY_SAVES"))
            std::ofstream(std::filesystem::path(dir) / name)
                << QJGameData::Instance->getSaveDict(false).dump(1) << '\n';
    }
    ServerProcess m_server;
    engine::InputScript m_script;
    long long m_frame = 0;
    ClientAtServer m_client;
};

TEST_F(FirstStart, AGuestWithANicknameComesBackAsTheSamePlayer) {
    if (!std::filesystem::exists(engine::TestDriver::DefaultDataDir() + "/scenes/Scene_01_Castle.scene.json"))
        GTEST_SKIP() << "the game scene is not in this tree";
    ASSERT_TRUE(PlayToMainScreen("first-start.txt")) << m_server.Log();
    ASSERT_NE(QJNetwork_GameData::Instance, nullptr);
    ASSERT_NE(QJGameData::Instance, nullptr);
    EXPECT_EQ(QJNetwork_GameData::Instance->Nickname(), "ぶたまる");
    EXPECT_EQ(QJGameConfig::Instance->LoginType(), eLoginType::Guest);
    const std::string guestID = D().GetWorld().GetPreferences().GetString("guestID");
    EXPECT_FALSE(guestID.empty());
    // A new player's dungeon starts the first tutorial from the scene's own cutscene.
    D().StepSeconds(1.0f);
    ASSERT_NE(QJTutorialManager::Instance, nullptr);
    EXPECT_TRUE(QJTutorialManager::Instance->IsTutotialPlaying());
    // The replay plays it through, the skill step by a tap on the first skill button.
    EXPECT_TRUE(PlayOnUntil(
        [] { return QJTutorialManager::Instance->GetTutorialStep() == eTutorialStep::tutorial_2; }, 4000));
    EXPECT_FALSE(D().Log().Contains("no skill button"));
    for (const auto& e : D().Log().Entries()) {
        if (e.type == engine::LogType::Error) {
            EXPECT_EQ(e.message.find("Tutorial"), std::string::npos) << e.message;
        }
    }

    // Quit: the last save goes up before the application ends.
    const uint64_t before = QJNetwork_GameData::Instance->GetServerSaveCount();
    D().GetWorld().BroadcastQuit();
    for (int i = 0; i < 3000 && QJNetwork_GameData::Instance->GetServerSaveCount() == before; ++i)
        D().Step();
    const uint64_t saveCount = QJNetwork_GameData::Instance->GetServerSaveCount();
    EXPECT_EQ(saveCount, before + 1);
    const uint32_t stage = QJGameData::Instance->DungeonStage();
    KeepSave("first.json");
    for (const auto& e : D().Log().Entries())
        EXPECT_EQ(e.message.find(guestID), std::string::npos) << e.message;

    // A second start on the same machine.
    const std::filesystem::path first = D().GetWorld().GetPersistentData().Folder();
    const std::filesystem::path keep =
        std::filesystem::temp_directory_path() / ("zb-first-start-" + guestID.substr(0, 8));
    std::filesystem::remove_all(keep);
    std::filesystem::copy(first, keep, std::filesystem::copy_options::recursive);
    m_driver.reset();
    QJGameConfig::DestroyInstance();
    m_driver = std::make_unique<engine::TestDriver>();
    for (const auto& f : std::filesystem::directory_iterator(keep))
        std::filesystem::copy(
            f.path(), D().GetWorld().GetPersistentData().Folder() / f.path().filename(),
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    std::filesystem::remove_all(keep);
    D().GetWorld().GetPreferences().Reload();
    Link();
    ASSERT_TRUE(PlayToMainScreen("second-start.txt")) << m_server.Log();
    EXPECT_EQ(QJNetwork_GameData::Instance->Nickname(), "ぶたまる");
    EXPECT_EQ(QJNetwork_GameData::Instance->GetServerSaveCount(), saveCount);
    EXPECT_EQ(QJGameData::Instance->DungeonStage(), stage);
    KeepSave("second.json");
}

}  // namespace
#endif
