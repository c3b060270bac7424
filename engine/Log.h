#pragma once
// Engine log: levelled messages, hooks that see every message (the shell forwards them to the
// server), and an optional echo to standard error, one line per message, beginning with its level.

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogType { Info, Warning, Error, Exception };

class Log {
public:
    using Hook = std::function<void(const std::string& message, const std::string& stackTrace, LogType type)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Exception(std::string_view message);
    static void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

    // Returns an id for RemoveHook. Hooks run in the order they were added.
    static int AddHook(Hook hook);
    static void RemoveHook(int id);

    static void SetEchoToStderr(bool on);
    static void SetMinimumEchoLevel(LogType level);

    static const char* TypeName(LogType type);
};

}  // namespace engine
