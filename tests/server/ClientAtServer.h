#pragma once
// Points the game's network client at a running local game server (its address, the authority to
// trust and the login key the server enciphers with) and puts the previous settings back when it
// goes or when Restore() is called.

#include <fstream>
#include <sstream>
#include <string>

#include "ServerProcess.h"
#include "network/QJNetwork_Crypto.h"
#include "network/QJNetwork_Settings.h"

class ClientAtServer {
public:
    ClientAtServer() = default;
    ClientAtServer(const ClientAtServer&) = delete;
    ClientAtServer& operator=(const ClientAtServer&) = delete;
    ~ClientAtServer() { Restore(); }

    // Trusts caFile, by default the server's own authority. False when the server's login key
    // cannot be read.
    bool Point(const ServerProcess& server, const std::string& caFile = {}) {
        if (!m_bPointed) {
            m_savedNet = QJNetwork_Settings::Values();
            m_savedCrypto = QJNetwork_Crypto::Settings();
            m_bPointed = true;
        }
        QJNetwork_Settings::cValues v = m_savedNet;
        v.strBaseURL = "https://127.0.0.1:" + std::to_string(server.Port()) + "/";
        v.strCAFile = caFile.empty() ? server.CaFile().string() : caFile;
        QJNetwork_Settings::SetValues(v);
        std::ifstream in(server.Dir() / "login.pub", std::ios::binary);
        std::ostringstream pem;
        pem << in.rdbuf();
        QJNetwork_Crypto::cSettings cs = m_savedCrypto;
        if (!QJNetwork_Settings::PublicKeyFromPem(pem.str(), cs.strServerPublicKeyBase64)) return false;
        QJNetwork_Crypto::SetSettings(cs);
        return true;
    }

    void Restore() {
        if (!m_bPointed) return;
        QJNetwork_Settings::SetValues(m_savedNet);
        QJNetwork_Crypto::SetSettings(m_savedCrypto);
        m_bPointed = false;
    }

private:
    bool m_bPointed = false;
    QJNetwork_Settings::cValues m_savedNet;
    QJNetwork_Crypto::cSettings m_savedCrypto;
};
