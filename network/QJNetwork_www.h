#pragma once
// The one component that talks HTTP to the game server: posts a form to the base address plus a
// path, counts the 60-second time-out in real seconds, unpacks the JSON reply envelope ("error",
// "data" or "dataz"), deciphers the payload and hands a dictionary to the request. It also owns the
// failure policy: two silent resends (transport failure or code 5), then the retry box or failure
// to the request, and the hand-over of server codes to the restart or the login boxes.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "network/QJNetwork_HttpClient.h"
#include "network/QJNetwork_Reply.h"

class QJNetwork_www : public engine::Component {
public:
    using Form = QJNetwork_HttpClient::Form;
    using wwwCompleteDelegate_ErrorAndDict =
        std::function<void(bool bSuccess, int nError, const QJNetwork_Reply::Dict* pDict)>;
    using wwwBasicDelegate = std::function<void()>;
    using CompleteDelegate_str = std::function<void(bool bSuccess, const std::string& strData)>;

    static QJNetwork_www* Instance;

    // The clock the time-out counts on, in seconds. Real (monotonic) time by default: the wait is
    // for the link and the server, so an unpaced headless run or a loaded machine waits as long as
    // a phone would. Tests that play a time-out through install the clock they step for the
    // scope's life (the game clock, for instance), so the run stays deterministic.
    using TransportClock = std::function<double()>;
    class cTransportClockScope {
    public:
        explicit cTransportClockScope(TransportClock clock);
        ~cTransportClockScope();
        cTransportClockScope(const cTransportClockScope&) = delete;
        cTransportClockScope& operator=(const cTransportClockScope&) = delete;

    private:
        TransportClock m_previous;
    };
    static double TransportNow();

    QJNetwork_www();
    ~QJNetwork_www() override;

    void Awake() override;
    void OnDestroy() override;
    // Polls the post in flight and checks its time-out.
    void Update(float dt) override;

    // The form post seam; the game's libcurl client until replaced.
    void SetHttpClient(std::unique_ptr<QJNetwork_HttpClient> client);
    QJNetwork_HttpClient* HttpClient() const { return m_client.get(); }

    void SetGameServerAdress();
    const std::string& GameServer() const { return m_strGameServer; }

    void SendPostData(const std::string& strCommand, const Form& form,
                      wwwCompleteDelegate_ErrorAndDict complete, wwwBasicDelegate retry,
                      bool bShowMessageBox);
    void SendLoginData(bool bIsFLogin, const Form& form, wwwCompleteDelegate_ErrorAndDict complete,
                       wwwBasicDelegate retry);
    void SendCLData(const Form& form, wwwBasicDelegate complete, wwwBasicDelegate retry);
    void StartNewPacket() { m_nAutoRetryCount = 0; }
    // The request in flight was dropped from the queue: its post is cancelled and no completion or
    // resend of it runs any more.
    void AbandonRequest();
    int AutoRetryCount() const { return m_nAutoRetryCount; }
    bool IsPosting() const { return m_bPosting; }

    // Parses a payload text into a reply dictionary (document order); false when it is not a JSON
    // object, with the position of the fault.
    static bool ParsePayload(const std::string& strText, QJNetwork_Reply::Dict& out, std::string& strWhere);

private:
    void post(const std::string& strPath, const Form& form, CompleteDelegate_str rawComplete);
    void finishPost(bool bSuccess, const std::string& strBody);
    void onSendPostDataFinished(bool bSuccess, const std::string& strData);
    void onSendLoginDataFinished(bool bSuccess, const std::string& strData);
    void onSendCLDataFinished(bool bSuccess, const std::string& strData);
    void errorEnding(int nError, const QJNetwork_Reply::Dict* pEnvelope);
    void checkServerMaintenance(wwwBasicDelegate retry);
    void onRetry_SendOk();
    void onRetry_SendCancel();
    void onRetry_LoginOk();
    void onRetry_CLOk();
    static void forceQuit();

    std::unique_ptr<QJNetwork_HttpClient> m_client;
    std::string m_strGameServer;
    wwwCompleteDelegate_ErrorAndDict m_delegate_Complete;
    wwwBasicDelegate m_delegate_Retry;
    wwwCompleteDelegate_ErrorAndDict m_delegate_LoginComplete;
    wwwBasicDelegate m_delegate_LoginRetry;
    wwwBasicDelegate m_delegate_CLComplete;
    wwwBasicDelegate m_delegate_CLRetry;
    bool m_bShowMessageBox = true;
    int m_nAutoRetryCount = 0;
    bool m_bPosting = false;
    uint64_t m_postId = 0;
    double m_timeOutAt = 0.0;  // on the transport clock
    CompleteDelegate_str m_delegateWWW;
};
