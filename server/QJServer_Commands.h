#pragma once
// The server's command handlers by command text. Each group of commands registers itself.

#include <functional>
#include <map>
#include <string>

class QJServer_Context;

class QJServer_Commands {
public:
    using Handler = std::function<void(QJServer_Context&)>;

    QJServer_Commands();
    void Add(const std::string& strCommand, Handler handler) { m_handlers[strCommand] = std::move(handler); }
    const Handler* Find(const std::string& strCommand) const;
    size_t Count() const { return m_handlers.size(); }

private:
    std::map<std::string, Handler> m_handlers;
};
