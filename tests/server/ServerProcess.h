#pragma once
// Starts build/bin/game-server as a child process on a free loopback port with a temporary data
// folder, and stops it. The folder's keys are copied from one made once per test run, so each
// test does not pay for a new RSA key.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

class ServerProcess {
public:
    // A fresh data folder (keys copied in, no database).
    ServerProcess();
    ~ServerProcess();

    // Starts the server with extra arguments; false when it did not come up.
    bool Start(const std::vector<std::string>& args = {});
    // SIGTERM and wait; SIGKILL when bHard. False when it had to be killed after SIGTERM.
    bool Stop(bool bHard = false);
    bool Running() const { return m_pid > 0; }

    int Port() const { return m_port; }
    const std::filesystem::path& Dir() const { return m_dir; }
    std::filesystem::path CaFile() const { return m_dir / "ca.pem"; }
    std::filesystem::path Database() const { return m_dir / "game.db"; }
    // The server's standard error so far.
    std::string Log() const;
    pid_t Pid() const { return m_pid; }

    // A data folder with its own keys, made once: the template of every test's folder.
    static const std::filesystem::path& TemplateDir();
    // A second folder with another authority.
    static const std::filesystem::path& OtherAuthorityDir();

private:
    std::filesystem::path m_dir;
    pid_t m_pid = -1;
    int m_port = 0;
};
