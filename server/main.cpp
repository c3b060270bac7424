// game-server: the local game server. Usage:
//   game-server --data DIR [--port N] [--port-file FILE] [--faults SCRIPT | --fault-file FILE]
//               [--validate off|log|strict] [--reply-mode data|dataz|alternate] [--late-ms N]
//               [--tables DIR] [--clock-offset SECONDS] [--request-ms N] [--per-address N]
//               [--rate-limits on|off] [--sync full|normal]
// Listens on 127.0.0.1 only. SIGTERM or SIGINT stop it after the request in hand.

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "engine/Log.h"
#include "server/QJServer_Database.h"
#include "server/QJServer_GameService.h"
#include "server/QJServer_Http.h"
#include "server/QJServer_Keys.h"
#include "server/QJServer_Protocol.h"
#include "server/QJServer_Rules.h"

namespace fs = std::filesystem;

namespace {

// Returns the exit code 2, so main can leave with "return usage(...)"; failures of keys, database,
// tables or listener exit with 1.
int usage(const char* why) {
    std::fprintf(stderr, "game-server: %s\n", why);
    std::fprintf(
        stderr,
        "usage: game-server --data DIR [--port N] [--port-file FILE] [--faults SCRIPT | --fault-file FILE]\n"
        "       [--validate off|log|strict] [--reply-mode data|dataz|alternate] [--late-ms N]\n"
        "       [--tables DIR] [--clock-offset SECONDS] [--request-ms N] [--per-address N]\n"
        "       [--rate-limits on|off] [--sync full|normal]\n");
    return 2;
}

bool readFile(const fs::path& p, std::string& out) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return false;
    std::ostringstream ss;
    ss << in.rdbuf();
    out = ss.str();
    return true;
}

bool writePortFile(const fs::path& p, int port) {
    // The number is written to a neighbouring file and renamed into place, so a reader waiting for
    // the port file does not see it half written. The inner block closes the stream before the
    // rename.
    const fs::path tmp = p.string() + ".tmp";
    {
        std::ofstream out(tmp, std::ios::trunc);
        if (!(out << port << "\n")) return false;
    }
    std::error_code ec;
    fs::rename(tmp, p, ec);
    return !ec;
}

}  // namespace

// Reads the options, prepares the data folder, then opens keys, database and tables before the
// protocol and listener that are built on them. That order of declaration also means the listener
// and protocol are destroyed first.
int main(int argc, char** argv) {
    engine::Log::SetEchoToStderr(true);
    std::string dataDir, portFile, faults, tables = GAME_SERVER_DEFAULT_TABLES;
    int port = 0;
    QJServer_Protocol::cOptions options;
    QJServer_Http::cLimits limits;
    bool bDurableCommits = true;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // Takes the next argument as the option's value and moves i past it. When "--port" is the
        // last argument it returns false, no branch matches, and the loop ends in the "unknown or
        // incomplete option" message.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--data" && value(dataDir)) continue;
        if (a == "--port-file" && value(portFile)) continue;
        if (a == "--faults" && value(faults)) continue;
        if (a == "--tables" && value(tables)) continue;
        // Fills the same string as --faults, so whichever of the two comes later on the command
        // line wins.
        if (a == "--fault-file" && value(v)) {
            if (!readFile(v, faults)) return usage("cannot read the fault file");
            continue;
        }
        if (a == "--port" && value(v)) {
            port = std::atoi(v.c_str());
            if (port < 0 || port > 65535) return usage("bad port");
            continue;
        }
        if (a == "--late-ms" && value(v)) {
            // Too small a number is raised to the floor instead of refused, here and for
            // --request-ms and --per-address: "--request-ms 20" gives 100. Text that atoi reads as
            // 0 ends at the floor as well.
            options.nLateMs = std::max(0, std::atoi(v.c_str()));
            continue;
        }
        if (a == "--request-ms" && value(v)) {
            limits.nRequestMs = std::max(100, std::atoi(v.c_str()));
            continue;
        }
        if (a == "--sync" && value(v)) {
            if (v != "full" && v != "normal") return usage("bad --sync");
            bDurableCommits = v == "full";
            continue;
        }
        if (a == "--rate-limits" && value(v)) {
            if (v != "on" && v != "off") return usage("bad --rate-limits");
            options.bRateLimits = v == "on";
            continue;
        }
        if (a == "--per-address" && value(v)) {
            limits.nPerAddress = std::max(1, std::atoi(v.c_str()));
            continue;
        }
        if (a == "--clock-offset" && value(v)) {
            // Taken without bounds; a negative offset is accepted too.
            options.lClockOffset = std::atoll(v.c_str());
            continue;
        }
        if (a == "--validate" && value(v)) {
            if (v == "off")
                options.validate = QJServer_Protocol::eValidate::Off;
            else if (v == "log")
                options.validate = QJServer_Protocol::eValidate::Log;
            else if (v == "strict")
                options.validate = QJServer_Protocol::eValidate::Strict;
            else
                return usage("bad --validate");
            continue;
        }
        if (a == "--reply-mode" && value(v)) {
            if (v == "data")
                options.replyMode = QJServer_Protocol::eReplyMode::Data;
            else if (v == "dataz")
                options.replyMode = QJServer_Protocol::eReplyMode::Dataz;
            else if (v == "alternate")
                options.replyMode = QJServer_Protocol::eReplyMode::Alternate;
            else
                return usage("bad --reply-mode");
            continue;
        }
        return usage(("unknown or incomplete option " + a).c_str());
    }
    if (dataDir.empty()) return usage("--data DIR is required");

    // Keys, certificates and the database are the server's alone.
    ::umask(077);
    std::error_code ec;
    // The umask affects just what is created from here on, so it has to be set before this call,
    // and the chmod below covers a folder that already existed. An existing folder is no error for
    // create_directories.
    fs::create_directories(dataDir, ec);
    if (ec || !fs::is_directory(dataDir)) return usage("cannot make the data folder");
    ::chmod(dataDir.c_str(), 0700);

    QJServer_Keys keys;
    std::string err;
    if (!keys.LoadOrCreate(dataDir, err)) {
        engine::Log::Error("game-server: " + err);
        return 1;
    }
    QJServer_Database db;
    if (!db.Open(fs::path(dataDir) / "game.db", err, bDurableCommits)) {
        engine::Log::Error("game-server: " + err);
        return 1;
    }
    QJServer_Rules rules;
    if (!rules.Load(tables, err)) {
        engine::Log::Error("game-server: " + err);
        return 1;
    }
    QJServer_Protocol protocol(db, rules, keys, options);
    // A bad fault script counts as a command line mistake, hence exit code 2.
    if (!protocol.Faults().Parse(faults, err)) {
        engine::Log::Error("game-server: " + err);
        return 2;
    }

    // Stop on SIGTERM and SIGINT through a waiting thread: the listener's stop is not signal-safe.
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGTERM);
    sigaddset(&set, SIGINT);
    // Must happen before the threads below start, because a thread inherits the signal mask. With
    // both signals blocked they stay pending until sigwait takes them; unblocked, their default
    // action would end the process in the middle of a request.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    // Writing to a connection the client has closed then returns an error instead of ending the
    // process.
    std::signal(SIGPIPE, SIG_IGN);

    QJServer_Http http(protocol, keys, limits);
    http.UseGroupCommit(db);
    QJServer_GameService gameService(db);
    http.AddGameService(gameService);
    // The bound number, not the requested one, goes into the port file and the printed line: with
    // the default port 0 it is known only from here. 0 or less means failure.
    const int bound = http.Bind(port);
    if (bound <= 0) {
        engine::Log::Error("game-server: cannot listen on 127.0.0.1:" + std::to_string(port));
        return 1;
    }
    if (!portFile.empty() && !writePortFile(portFile, bound)) {
        engine::Log::Error("game-server: cannot write the port file");
        return 1;
    }
    std::printf("game-server: listening on https://127.0.0.1:%d/\n", bound);
    // Output to a pipe is buffered, and Listen below holds this thread, so without the flush a
    // program waiting for the line might not get it.
    std::fflush(stdout);
    std::atomic<bool> listenEnded{false};
    // The thread uses set, http and listenEnded by reference, so it has to be joined before main
    // returns. A return added between here and the join would destroy a joinable std::thread,
    // which calls std::terminate.
    std::thread stopper([&] {
        int sig = 0;
        sigwait(&set, &sig);
        // A stop that comes before the listener runs would be lost: repeat it until it ends.
        while (!listenEnded) {
            http.Stop();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    });
    const bool ok = http.Listen();
    // Has to be set before the join, since the stopper's loop ends on nothing else. If the stopper
    // has already left sigwait, the extra SIGTERM is blocked there and stays pending.
    listenEnded = true;
    // Wake the waiting thread when the listener ended on its own.
    pthread_kill(stopper.native_handle(), SIGTERM);
    stopper.join();
    engine::Log::Info("game-server: stopped");
    // A requested stop and a listener failure differ by what Listen returned, and that decides the
    // exit code.
    return ok ? 0 : 1;
}
