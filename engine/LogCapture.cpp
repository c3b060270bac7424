/*
 * Registers a log hook on construction that appends each message to a list, and removes it on
 * destruction; the queries scan that list.
 */
#include "engine/LogCapture.h"

namespace engine {

LogCapture::LogCapture() {
    // The lambda keeps this object's address, so the object must stay where it is and unhook
    // before it goes.
    m_hookId = Log::AddHook([this](const std::string& message, const std::string&, LogType type) {
        m_entries.push_back({type, message});
    });
}

LogCapture::~LogCapture() { Log::RemoveHook(m_hookId); }

std::vector<std::string> LogCapture::Errors() const {
    std::vector<std::string> out;
    for (const Entry& e : m_entries) {
        if (e.type == LogType::Error || e.type == LogType::Exception) out.push_back(e.message);
    }
    return out;
}

int LogCapture::CountErrors() const { return static_cast<int>(Errors().size()); }

bool LogCapture::Contains(const std::string& text) const {
    for (const Entry& e : m_entries) {
        if (e.message.find(text) != std::string::npos) return true;
    }
    return false;
}

}  // namespace engine
