#pragma once
// The game service of the desktop build: signs in the desktop user, keeps the player's
// achievements and the high-stage leaderboard score, and opens its own achievement and
// leaderboard lists. Sign-ins show the wait overlay with a Cancel button and answer once.

#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Fields.h"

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
    uint64_t LeaderboardScore() const;
    // Tests: the platform's answer to the next sign-in.
    static void SetDesktopUser(const std::string& strID, const std::string& strName);

    void Awake() override;
    void OnDestroy() override;
    static void Bind(engine::Binder<QJGameService>& b);

private:
    void onAuthenticated();
    void onCancel();
    void loadAchievements();
    void storeAchievements();

    eRequestState m_achievementRequestState = eRequestState::None;
    std::vector<cAchievement> m_arrayAchievements;
    CompleteDelegate m_delegate_LoginComplete;
    bool m_bAuthenticated = false;
};
