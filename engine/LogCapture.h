#pragma once
// Collects every log message while it lives; tests use it to assert what was (or was not) logged.

#include <string>
#include <vector>

#include "engine/Log.h"

namespace engine {

class LogCapture {
public:
    struct Entry {
        LogType type;
        std::string message;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Entry>& Entries() const { return m_entries; }
    // Errors and exceptions only.
    std::vector<std::string> Errors() const;
    int CountErrors() const;
    bool Contains(const std::string& text) const;
    void Clear() { m_entries.clear(); }

private:
    int m_hookId;
    std::vector<Entry> m_entries;
};

}  // namespace engine
