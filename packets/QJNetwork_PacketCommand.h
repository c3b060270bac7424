#pragma once
// The one request class behind the command table: it stores the caller's callback and arguments,
// builds the command's JSON from its row when it is posted (and again for every resend, with a
// fresh "IV"), enciphers it into the form "s", "z", "v", and completes exactly once. What a few
// commands do of their own (a mirror update before the callback, a value only the game knows, a
// test that ends the request without sending) are hooks keyed by the command number; the login,
// the save and the client log are subclasses.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "network/QJNetwork.h"
#include "network/QJNetwork_CommandTable.h"
#include "network/QJNetwork_HttpClient.h"
#include "network/QJNetwork_Packet.h"
#include "network/QJNetwork_Reply.h"

class QJNetwork_PacketCommand : public QJNetwork_Packet {
public:
    using Dict = QJNetwork_Reply::Dict;
    using Args = std::vector<Dict>;
    // The caller's callback; the row's callback kind says which one is used.
    struct cCallback {
        QJNetwork::CompleteDelegate complete;
        QJNetwork::CompleteDelegate_dict dict;
        QJNetwork::BasicDelegate basic;
    };

    explicit QJNetwork_PacketCommand(int nNumber);
    ~QJNetwork_PacketCommand() override;

    // Stores the callback and the arguments (in the order of the entry point) and sets Initialized.
    void InitializeData(cCallback callback, Args args);

    void ProcessPacket() override;
    bool Need_ShowWaitServer() const override { return m_bShowWaitServer; }
    int CommandNumber() const override { return m_row.nNumber; }
    void OnDropped() override;

    const QJNetwork_CommandTable::cRow& Row() const { return m_row; }
    // The request object with these "IV" and "s", its other values read now.
    Dict BuildRequest(const std::string& strIV, const std::string& strSession);

    // Argument forms: 64-bit ids, 32-bit floats (their shortest text as a double) and id lists
    // (decimal, joined by "_").
    static Dict ArgFloat(float f);
    static std::string JoinIds(const std::vector<uint64_t>& list);
    // The pointer position text "x:y" (general float form).
    static std::string PointerPositionText();

protected:
    // Builds, enciphers and posts the form; the transport calls it again for a resend.
    virtual void sendWWWForm();
    // The transport's completion: hooks first, then the callback.
    virtual void OnCompletWWW(bool bSuccess, int nError, const Dict* pDict);
    // The value of a key whose source is the command's own code.
    virtual Dict hookValue(const QJNetwork_CommandTable::cKey& key);
    // Runs the stored callback once (cleared before the call) and sets Finished.
    void onFinished(bool bSuccess, const Dict* pDict);
    const QJNetwork_CommandTable::cForm& chooseForm() const;
    // Posts a command form with this request's completion and resend, both inert once it is gone.
    void postCommandForm(const QJNetwork_HttpClient::Form& form);

    const QJNetwork_CommandTable::cRow& m_row;
    bool m_bShowWaitServer = true;
    bool m_bShowRetryMessage = true;
    cCallback m_callback;
    Args m_args;
    std::shared_ptr<int> m_life = std::make_shared<int>(0);
};
