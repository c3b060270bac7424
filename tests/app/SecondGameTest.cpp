// Two game processes on one data folder: the second refuses while the first holds it.

#include <gtest/gtest.h>

#ifdef ZB_GAME_BIN

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/PersistentData.h"
#include "engine/TestDriver.h"

// Runs the built game as real child processes that share one temporary data folder. The first is
// left running until the kernel lists a file lock under its pid, the second must then fail with a
// single line on stderr, and a third must play normally once the first has ended. Waiting for the
// lock fixes the order; otherwise the second process could take the folder first. The children
// inherit this process's environment, with the data folder and the SDL drivers set for the test.
extern char** environ;

namespace {

// Starts the game headless on `folder` for `frames` frames, its stderr into `errFile`.
pid_t StartGame(const std::string& folder, int frames, const std::string& errFile) {
    // An inherited ZB_PERSISTENT_DIR is left out: with two entries of one name, which one the
    // child sees would be uncertain.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e)
        if (std::string(*e).rfind("ZB_PERSISTENT_DIR=", 0) != 0) env.emplace_back(*e);
    env.push_back("ZB_PERSISTENT_DIR=" + folder);
    env.push_back("SDL_VIDEODRIVER=dummy");
    env.push_back("SDL_AUDIODRIVER=dummy");
    // These pointers lead into the strings of env, so env must not change from here until the
    // spawn. The list has to end in a null pointer.
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string bin = ZB_GAME_BIN, headless = "--headless", framesFlag = "--frames",
                n = std::to_string(frames), dataFlag = "--data", data = engine::TestDriver::DefaultDataDir();
    char* argv[] = {bin.data(),  headless.data(), framesFlag.data(), n.data(), dataFlag.data(),
                    data.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC matters because the second and third runs share one error file.
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    // posix_spawn returns an error number; -1 then fails the callers' check for a pid above 0.
    if (posix_spawn(&pid, bin.c_str(), &actions, nullptr, argv, envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

int WaitExit(pid_t pid) {
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    // A death by signal is mapped above 128, for example SIGTERM (15) to 143, so it never looks
    // like a clean exit with 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The kernel's table of advisory locks names the process holding each one.
bool HoldsAFileLock(pid_t pid) {
    std::ifstream in("/proc/locks");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string index, kind, mode, access, owner;
        fields >> index >> kind >> mode >> access >> owner;
        // A process still waiting for a lock is listed with "->" in the second field, so only a
        // holder matches.
        if (kind == "FLOCK" && owner == std::to_string(pid)) return true;
    }
    return false;
}

std::string ReadFile(const std::string& file) {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SecondGameTest, ASecondGameOnTheSameDataFolderRefusesUntilTheFirstEnds) {
    const std::string folder = engine::PersistentData::MakeTemporaryFolder();
    ASSERT_FALSE(folder.empty());
    // Both error files lie beside the data folder, not inside it.
    const std::string firstErr = folder + ".first";
    const std::string secondErr = folder + ".second";
    // Far more frames than the test lasts; this process is ended by the signal below.
    const pid_t first = StartGame(folder, 10'000'000, firstErr);
    ASSERT_GT(first, 0);
    bool held = false;
    // Up to 600 waits of 50 ms, about 30 seconds, for the game to start.
    for (int i = 0; i < 600 && !held; ++i) {
        held = HoldsAFileLock(first);
        if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ASSERT_TRUE(held) << ReadFile(firstErr);

    const pid_t second = StartGame(folder, 5, secondErr);
    ASSERT_GT(second, 0);
    EXPECT_NE(WaitExit(second), 0);
    const std::string said = ReadFile(secondErr);
    EXPECT_NE(said.find("another game is running on the data folder " + folder), std::string::npos) << said;
    // The first line break must be the last character. Empty output would pass here, since both
    // sides become npos, but the check above already fails on it.
    EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;

    kill(first, SIGTERM);
    // Waiting makes sure the process is gone, and its lock with it, before the third one starts.
    WaitExit(first);
    // The lock went with the first process: the next game plays.
    const pid_t third = StartGame(folder, 5, secondErr);
    ASSERT_GT(third, 0);
    EXPECT_EQ(WaitExit(third), 0) << ReadFile(secondErr);

    // With an error code, a failed clean-up does not throw.
    std::error_code ec;
    std::filesystem::remove(firstErr, ec);
    std::filesystem::remove(secondErr, ec);
    std::filesystem::remove_all(folder, ec);
}

}  // namespace

#endif
