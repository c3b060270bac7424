#pragma once
// Command 999: one log line for the server. Logged in, it goes as the enciphered command
// "clientlog"; before the login as the plain form "cl" to the path "cl". The path is chosen each
// time it is sent. It has no callback and no wait overlay.

#include "packets/QJNetwork_PacketCommand.h"

class QJNetwork_Packet_999_clientlog : public QJNetwork_PacketCommand {
public:
    QJNetwork_Packet_999_clientlog() : QJNetwork_PacketCommand(999) {}

    void InitializeData(const std::string& strLog);

    // The plain form's text: platform word, "_", game-service user id, two blanks, the log text.
    static std::string PlainText(const std::string& strLog);
    // The text with the session, the session key and the stored guest id blanked out, whatever
    // logged them: a client log leaves the device.
    static std::string Scrub(const std::string& strLog);

protected:
    void sendWWWForm() override;
};
