#include "ServerProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

fs::path makeTempDir(const char* prefix) {
    std::string tmpl = (fs::temp_directory_path() / (std::string(prefix) + "XXXXXX")).string();
    if (mkdtemp(tmpl.data()) == nullptr) return {};
    return tmpl;
}

pid_t spawn(const fs::path& dir, const std::vector<std::string>& args) {
    const pid_t pid = fork();
    if (pid == 0) {
        // The server ends with the test, even when the test dies.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        const int fd = ::open((dir / "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (fd >= 0) {
            dup2(fd, 2);
            dup2(fd, 1);
        }
        std::vector<std::string> all = {
            GAME_SERVER_BIN,         "--data",   dir.string(),      "--port", "0", "--port-file",
            (dir / "port").string(), "--tables", GAME_SERVER_TABLES};
        all.insert(all.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (std::string& a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(GAME_SERVER_BIN, argv.data());
        _exit(127);
    }
    return pid;
}

// The port the server wrote, or 0 when it exited or did not come up in time.
int waitPort(const fs::path& dir, pid_t pid) {
    // Generous: a loaded machine with sanitizers may take seconds to make the keys.
    for (int i = 0; i < 2400; ++i) {
        std::ifstream in(dir / "port");
        int port = 0;
        if (in >> port && port > 0) return port;
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return 0;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
    }
    return 0;
}

// SIGTERM, then SIGKILL when it has not ended within 20 s; true when SIGTERM sufficed.
bool stopProcess(pid_t pid, bool bHard) {
    kill(pid, bHard ? SIGKILL : SIGTERM);
    int status = 0;
    for (int i = 0; i < 2000; ++i) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}

// The shared key folders live as long as the test process.
struct cSharedDirs {
    std::vector<fs::path> dirs;
    ~cSharedDirs() {
        std::error_code ec;
        for (const fs::path& d : dirs)
            fs::remove_all(d, ec);
    }
};

fs::path keysOnce(const char* prefix) {
    static cSharedDirs shared;
    fs::path d = makeTempDir(prefix);
    shared.dirs.push_back(d);
    const pid_t pid = spawn(d, {});
    waitPort(d, pid);
    stopProcess(pid, false);
    return d;
}

}  // namespace

const fs::path& ServerProcess::TemplateDir() {
    static const fs::path dir = keysOnce("gs-template-");
    return dir;
}

const fs::path& ServerProcess::OtherAuthorityDir() {
    static const fs::path dir = keysOnce("gs-other-");
    return dir;
}

ServerProcess::ServerProcess() {
    m_dir = makeTempDir("gs-test-");
    for (const char* f : {"ca.pem", "ca.key", "server.pem", "server.key", "login.key", "login.pub"}) {
        std::error_code ec;
        fs::copy_file(TemplateDir() / f, m_dir / f, fs::copy_options::overwrite_existing, ec);
    }
}

ServerProcess::~ServerProcess() {
    Stop();
    std::error_code ec;
    fs::remove_all(m_dir, ec);
}

bool ServerProcess::Start(const std::vector<std::string>& args) {
    Stop();
    std::error_code ec;
    fs::remove(m_dir / "port", ec);
    m_pid = spawn(m_dir, args);
    m_port = waitPort(m_dir, m_pid);
    if (m_port > 0) return true;
    Stop(true);
    return false;
}

bool ServerProcess::Stop(bool bHard) {
    if (m_pid <= 0) return true;
    // A server that does not stop on SIGTERM within 20 s is a fault; it is killed then.
    const bool stopped = stopProcess(m_pid, bHard);
    m_pid = -1;
    return stopped;
}

std::string ServerProcess::Log() const {
    std::ifstream in(m_dir / "server.log");
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}
