// The game executable ends with a failure code, and a clear line, when a run could not do its
// job: its design data did not load, its start scene did not, its report has no player to tell
// about, or a feature switch it was given does not exist. A run's switches are logged at start-up;
// the game scene given on its own plays offline.

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <tuple>

namespace {

namespace fs = std::filesystem;

struct cRun {
    int code = -1;
    std::string err;
};

cRun runGame(const std::string& args, const fs::path& dir, int frames = 5) {
    const fs::path errFile = dir / "stderr.txt";
    const std::string cmd = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ZB_PERSISTENT_DIR='" +
                            (dir / "p").string() + "' '" GAME_BIN "' --headless --frames " +
                            std::to_string(frames) + " " + args + " 2>'" + errFile.string() + "'";
    cRun r;
    const int status = std::system(cmd.c_str());
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(errFile);
    std::stringstream ss;
    ss << in.rdbuf();
    r.err = ss.str();
    return r;
}

class ExitCode : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "game-exit-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

TEST_F(ExitCode, DataThatDoesNotLoadFailsTheRun) {
    fs::create_directories(m_dir / "empty");
    const cRun r = runGame("--data '" + (m_dir / "empty").string() + "'", m_dir);
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("game: the design data did not load"), std::string::npos) << r.err;
}

TEST_F(ExitCode, AReportWithNoPlayerFailsTheRunAndSaysWhy) {
    const fs::path report = m_dir / "report.json";
    const cRun r = runGame(
        "--data '" ZB_DATA_DIR_DEFAULT "' --scene Scene_02_DataTable_Jpn --report '" + report.string() + "'",
        m_dir);
    EXPECT_NE(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("report: no player state"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(report));
}

TEST_F(ExitCode, AStartSceneThatDoesNotLoadFailsTheRun) {
    const cRun r = runGame("--data '" ZB_DATA_DIR_DEFAULT "' --scene Scene_99_Nowhere", m_dir);
    EXPECT_NE(r.code, 0);
    EXPECT_NE(r.err.find("the start scene 'Scene_99_Nowhere' did not load"), std::string::npos) << r.err;
}

// A replay whose step never comes, or that the run's frames cut short, fails the run by its line.
TEST_F(ExitCode, AReplayThatDoesNotPlayThroughFailsTheRun) {
    const fs::path script = m_dir / "replay.txt";
    for (const auto& [text, frames, said] :
         {std::tuple{"0 within 3 expect Canvas_Title/Nowhere\n", 10000000,
                     "line 1: expect Canvas_Title/Nowhere did not"},
          std::tuple{"0 back\n# later\n500 back\n", 5, "line 3: back never happened"}}) {
        SCOPED_TRACE(text);
        std::ofstream(script) << text;
        const cRun r =
            runGame("--data '" ZB_DATA_DIR_DEFAULT "' --input '" + script.string() + "'", m_dir, frames);
        EXPECT_EQ(r.code, 1) << r.err;
        EXPECT_NE(r.err.find(said), std::string::npos) << r.err;
    }
}

// A replay's "close" goes the way a closed window goes: the game's exit fades the screen out and
// saves before the run ends (well before its frame count); "quit" ends the run in its frame.
TEST_F(ExitCode, AReplaysCloseQuitsTheWayAClosedWindowDoes) {
    const fs::path script = m_dir / "replay.txt";
    auto stoppedAfter = [](const std::string& err) {
        const size_t at = err.find("stopped after ");
        return at == std::string::npos ? -1LL : std::stoll(err.substr(at + 14));
    };
    for (const auto& [command, least, most] :
         {std::tuple{"close", 320LL, 2000LL}, std::tuple{"quit", 301LL, 301LL}}) {
        SCOPED_TRACE(command);
        std::ofstream(script) << "300 " << command << "\n";
        const cRun r = runGame(
            "--data '" ZB_DATA_DIR_DEFAULT "' --scene Scene_01_Castle --input '" + script.string() + "'",
            m_dir, 100000);
        EXPECT_EQ(r.code, 0) << r.err;
        EXPECT_GE(stoppedAfter(r.err), least) << r.err;
        EXPECT_LE(stoppedAfter(r.err), most) << r.err;
    }
}

TEST_F(ExitCode, TheGameSceneOnItsOwnPlaysOfflineAsAFreshPlayer) {
    const fs::path report = m_dir / "report.json";
    // Two minutes of play: the raider fights, the castle holds, gold comes in; no server, no save.
    const cRun r =
        runGame("--data '" ZB_DATA_DIR_DEFAULT "' --scene Scene_01_Castle --report '" + report.string() + "'",
                m_dir, 7200);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(r.err.find("error:"), std::string::npos) << r.err;
    std::ifstream in(report);
    std::stringstream ss;
    ss << in.rdbuf();
    const std::string text = ss.str();
    EXPECT_NE(text.find("\"stage\": 1"), std::string::npos) << text;
    const auto kills = text.find("\"kills\": ");
    ASSERT_NE(kills, std::string::npos) << text;
    EXPECT_GT(std::stoi(text.substr(kills + 9)), 50) << text;
    EXPECT_FALSE(fs::exists(m_dir / "p" / "savegamedata.dat")) << "nothing is saved offline";
}

TEST_F(ExitCode, OfflineTheAutomaticSaveRunsOnceAnIntervalNotEveryFrame) {
    // Eleven minutes: the five-minute save comes twice, and the end of the run saves once (it used
    // to come every frame after the first five minutes).
    const cRun r = runGame("--data '" ZB_DATA_DIR_DEFAULT "' --scene Scene_01_Castle", m_dir, 11 * 60 * 60);
    EXPECT_EQ(r.code, 0) << r.err;
    size_t saves = 0;
    for (size_t at = r.err.find("SaveData() :"); at != std::string::npos;
         at = r.err.find("SaveData() :", at + 1))
        ++saves;
    EXPECT_EQ(saves, 3u);
}

TEST_F(ExitCode, AnUnknownOrBadSwitchIsRefusedAndAGoodOneIsLogged) {
    struct cCase {
        const char* args;
        const char* said;
    };
    const cCase refused[] = {
        {"--switch Dolls=on", "no feature switch is named \"Dolls\""},
        {"--switch doll=on", "no feature switch is named \"doll\""},  // names are as they stand
        {"--switch Doll=yes", "the value is on or off, not \"yes\""},
        {"--switch Doll", "the value is on or off"},
        {"--switch", "--switch needs NAME=on or NAME=off"},
        {"--switch Doll=on --switch Season=on", "no feature switch is named \"Season\""},
    };
    for (const cCase& c : refused) {
        SCOPED_TRACE(c.args);
        const cRun r = runGame(
            std::string("--data '" ZB_DATA_DIR_DEFAULT "' --scene Scene_02_DataTable_Jpn ") + c.args, m_dir);
        EXPECT_EQ(r.code, 2);
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find("feature switch Doll"), std::string::npos) << "nothing runs";
    }
    // Switches set on, one set to its shipped value (off): only the changed ones are logged.
    const cRun r = runGame("--data '" ZB_DATA_DIR_DEFAULT
                           "' --scene Scene_02_DataTable_Jpn --switch Doll=on --switch Raid=off "
                           "--switch Raid=on --switch Pet=off",
                           m_dir);
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.err.find("game: feature switch Doll: on (shipped off)"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("game: feature switch Raid: on (shipped off)"), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find("feature switch Pet"), std::string::npos) << r.err;
}

}  // namespace
