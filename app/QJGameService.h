#pragma once
// The game service of the desktop build: signs the desktop user in at the local game server,
// which keeps the player's achievements and the high-stage leaderboard, and opens its own
// achievement and leaderboard lists. Sign-ins show the wait overlay with a Cancel button and
// answer once. Requests go over the verified HTTPS transport; an unreachable server is logged and
// fails the sign-in, and a report that does not arrive is made again by the next check.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "network/QJNetwork_HttpClient.h"

class QJGameService : public engine::Component {
public:
    using CompleteDelegate = std::function<void(bool bSuccess)>;
    enum class eRequestState { None = 0, RequestStarted = 1, Failed = 2, Succeeded = 3 };

    struct cAchievement {
        std::string m_strID;
        bool m_bCompleted = false;
        double m_dPercent = 0.0;
    };

    static QJGameService* Instance;
    // The service on the kept network object, made on first use.
    static QJGameService& GetOrCreate();

    void LoginGameService(CompleteDelegate done);
    void Logout();
    bool IsAuthenticated() const { return m_bAuthenticated; }
    std::string GetUserID() const;
    std::string GetUserName() const;
    void ShowAchievementUI();
    void ShowLeaderboardUI();
    bool IsAchievementRequestFinished() const {
        return m_achievementRequestState == eRequestState::Succeeded;
    }
    bool IsAchievementRequestNone() const { return m_achievementRequestState == eRequestState::None; }
    int FindSocialAchievementIdx(const std::string& strKey) const;
    void ReportAchievementComplete(int nIdx);
    void ReportHighStage(uint64_t ulScore);
    void ReportTotalStage(uint64_t) {}
    void ReportZezorovCount(uint64_t) {}
    void TestClearAchievement() {}

    const std::vector<cAchievement>& Achievements() const { return m_arrayAchievements; }
    // The best score the leaderboard has answered for this user.
    uint64_t LeaderboardScore() const { return m_ulBestScore; }
    // Tests: the platform's answer to the next sign-in.
    static void SetDesktopUser(const std::string& strID, const std::string& strName);
    // Tests: the transport the service's requests take (the verified HTTPS client otherwise); requests
    // on their way through the old one are dropped.
    void SetHttpClient(std::unique_ptr<QJNetwork_HttpClient> http) {
        m_listRequests.clear();
        m_http = std::move(http);
    }

    // How long one request may take, in frame time.
    static constexpr float kRequestSeconds = 30.0f;

    void Awake() override;
    void OnDestroy() override;
    void Update(float dt) override;
    static void Bind(engine::Binder<QJGameService>& b);

private:
    using Reply = nlohmann::json;
    using ReplyDelegate = std::function<void(bool bOk, const Reply& reply)>;
    struct cRequest {
        uint64_t id = 0;
        float fTimeLeft = kRequestSeconds;
        ReplyDelegate done;
    };

    void onSignedIn(uint32_t uiAttempt, bool bOk, const Reply& reply);
    void onCancel();
    void loadAchievements();
    // A form post to the server's game-service path; done runs once with the reply's "ok".
    void post(const std::string& strPath, std::vector<std::pair<std::string, std::string>> form,
              ReplyDelegate done);
    std::vector<std::pair<std::string, std::string>> signedForm() const;

    std::unique_ptr<QJNetwork_HttpClient> m_http;
    std::vector<cRequest> m_listRequests;
    std::string m_strToken;  // the server's proof of this sign-in; never logged
    uint64_t m_ulBestScore = 0;
    uint32_t m_uiSignIn = 0;        // the sign-in attempt an answer belongs to
    uint32_t m_uiSignInPosted = 0;  // the sign-in still on its way, 0 when none

    eRequestState m_achievementRequestState = eRequestState::None;
    std::vector<cAchievement> m_arrayAchievements;
    CompleteDelegate m_delegate_LoginComplete;
    bool m_bAuthenticated = false;
};
