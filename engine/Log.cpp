/*
 * Passes each message first to standard error, if the echo is on and the level is high enough,
 * then to the hooks. The four level methods all go through Write, and the hooks and settings sit
 * in one static state that they share.
 */
#include "engine/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

namespace engine {
namespace {

struct HookEntry {
    int id;
    Log::Hook hook;
};

struct LogState {
    std::vector<HookEntry> hooks;
    int nextId = 1;
    bool echo = false;
    LogType minEcho = LogType::Info;
    int depth = 0;  // a hook that logs must not recurse forever
};

// Built on first use, so a static initialiser in another source file can already log.
LogState& state() {
    static LogState s;
    return s;
}

}  // namespace

const char* Log::TypeName(LogType type) {
    switch (type) {
        case LogType::Info:
            return "info";
        case LogType::Warning:
            return "warning";
        case LogType::Error:
            return "error";
        case LogType::Exception:
            return "exception";
    }
    return "info";
}

void Log::Info(std::string_view message) { Write(LogType::Info, message); }
void Log::Warning(std::string_view message) { Write(LogType::Warning, message); }
void Log::Error(std::string_view message) { Write(LogType::Error, message); }
void Log::Exception(std::string_view message) { Write(LogType::Exception, message); }

void Log::Write(LogType type, std::string_view message, std::string_view stackTrace) {
    LogState& s = state();
    // Levels compare by their enum order, Info lowest and Exception highest: a minimum of Warning
    // drops Info alone.
    if (s.echo && static_cast<int>(type) >= static_cast<int>(s.minEcho)) {
        // One line per message, so a run's errors can be counted line by line.
        std::string line;
        line.reserve(message.size() + 16);
        line += TypeName(type);
        line += ": ";
        for (char c : message) {
            if (c == '\n')
                line += "\\n";
            else if (c != '\r')
                line += c;
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), stderr);
    }
    // Depth counts the Write calls now running hooks. If a hook logs on each message, hooks run at
    // depths 0, 1 and 2, and the fourth nested Write returns here, after its echo.
    if (s.depth > 2) return;
    ++s.depth;
    const std::string msg(message);
    const std::string stack(stackTrace);
    // Copy so a hook may add or remove hooks while it runs.
    const std::vector<HookEntry> hooks = s.hooks;
    // A hook removed during this loop still gets the message; one added is first called by the
    // next Write.
    for (const HookEntry& h : hooks)
        h.hook(msg, stack, type);
    --s.depth;
}

int Log::AddHook(Hook hook) {
    LogState& s = state();
    // Ids count up from 1, so a removed hook's id is not handed out again.
    const int id = s.nextId++;
    s.hooks.push_back({id, std::move(hook)});
    return id;
}

void Log::RemoveHook(int id) {
    auto& hooks = state().hooks;
    std::erase_if(hooks, [id](const HookEntry& h) { return h.id == id; });
}

void Log::SetEchoToStderr(bool on) { state().echo = on; }
void Log::SetMinimumEchoLevel(LogType level) { state().minEcho = level; }

}  // namespace engine
