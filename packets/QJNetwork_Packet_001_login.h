#pragma once
// Command 001: signs in to the platform account where the account type needs one, makes a new
// session key and sends it in the RSA login block ("data"), with the nickname block ("data2")
// when it creates the account. The reply opens the session.

#include <memory>
#include <string>

#include "network/QJNetwork.h"
#include "network/QJNetwork_Packet.h"
#include "network/QJNetwork_Reply.h"

class QJNetwork_Packet_001_login : public QJNetwork_Packet {
public:
    // The most a 2048-bit RSA key with OAEP and SHA-1 can carry.
    static constexpr size_t kMaxLoginBlockBytes = 214;
    // Given to the login-failed box when the account block does not fit that limit.
    static constexpr int kErrorLoginBlockTooLong = -13;

    void InitializeData(QJNetwork::CompleteDelegate_error done);
    void InitializeData_CreateAccount(QJNetwork::CompleteDelegate_error done, const std::string& strNickName);

    void ProcessPacket() override;
    int CommandNumber() const override { return 1; }
    void OnDropped() override;

private:
    void sendWWWForm();
    void onPlatformLoggedIn();
    void OnCompletWWW(bool bSuccess, int nError, const QJNetwork_Reply::Dict* pDict);
    void onFinished(int nError);

    QJNetwork::CompleteDelegate_error m_completeDelegate;
    bool m_bIsFLogin = false;
    std::string m_strNickName;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
