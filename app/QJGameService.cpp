#include "app/QJGameService.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "app/QJCommonUI.h"
#include "app/QJShellNetwork.h"
#include "app/QJUI_WaitServer.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Achievement_os.h"
#include "tables/QJGPGSIds.h"

QJGameService* QJGameService::Instance = nullptr;

namespace {
std::string g_userID;
std::string g_userName;
constexpr const char* kPrefAchievements = "QJGameService.achievements";
constexpr const char* kPrefLeaderboard = "QJGameService.leaderboard_001";

void desktopUser(std::string& id, std::string& name) {
    if (!g_userName.empty()) {
        id = g_userID;
        name = g_userName;
        return;
    }
    const char* user = std::getenv("USER");
    name = user && *user ? user : "player";
    id = "desktop-" + name;
}
}  // namespace

void QJGameService::SetDesktopUser(const std::string& strID, const std::string& strName) {
    g_userID = strID;
    g_userName = strName;
}

void QJGameService::Bind(engine::Binder<QJGameService>& b) {
    b.Method("onAuthenticated", &QJGameService::onAuthenticated);
}

QJGameService& QJGameService::GetOrCreate() {
    if (Instance) return *Instance;
    return *engine::World::Current()->GetOrCreatePersistent<QJGameService>("QJNetwork");
}

void QJGameService::Awake() {
    Instance = this;
    m_achievementRequestState = eRequestState::None;
    // The platform-achievement table reports its achieved rows through the service that exists.
    QJDataTable_Achievement_os::SetGameServiceHooks({
        [] { return Instance && Instance->IsAchievementRequestFinished(); },
        [](const std::string& strEntryName) {
            return Instance ? Instance->FindSocialAchievementIdx(strEntryName) : -1;
        },
        [](int32_t nIdx) {
            if (Instance) Instance->ReportAchievementComplete(nIdx);
        },
    });
}

void QJGameService::OnDestroy() {
    if (Instance == this) {
        Instance = nullptr;
        QJDataTable_Achievement_os::SetGameServiceHooks({});
    }
}

std::string QJGameService::GetUserID() const {
    if (!m_bAuthenticated) return {};
    std::string id, name;
    desktopUser(id, name);
    return id;
}

std::string QJGameService::GetUserName() const {
    if (!m_bAuthenticated) return {};
    std::string id, name;
    desktopUser(id, name);
    return name;
}

void QJGameService::LoginGameService(CompleteDelegate done) {
    m_delegate_LoginComplete = std::move(done);
    if (QJCommonUI* ui = QJCommonUI::Instance; ui && ui->m_WaitServerUI)
        ui->m_WaitServerUI->ShoawWaitServer_GameService([this] { onCancel(); });
    engine::Log::Info("LoginGameService start");
    // The desktop platform answers on the next frame, as a phone's would after its dialog.
    Invoke("onAuthenticated", 0.0f);
}

void QJGameService::onCancel() {
    CompleteDelegate cb = std::move(m_delegate_LoginComplete);
    m_delegate_LoginComplete = nullptr;
    if (cb) cb(false);
    QJShellNetwork::Get().CheckWaitServer();
}

void QJGameService::onAuthenticated() {
    const bool success = true;
    engine::Log::Info("LoginGameService answer : True");
    if (!m_delegate_LoginComplete) {
        // Cancelled meanwhile: a late success is signed out again.
        m_bAuthenticated = false;
        return;
    }
    m_bAuthenticated = success;
    loadAchievements();
    QJShellNetwork::Get().CheckWaitServer();
    CompleteDelegate cb = std::move(m_delegate_LoginComplete);
    m_delegate_LoginComplete = nullptr;
    cb(success);
}

void QJGameService::Logout() {
    engine::Log::Info("QJGameService.Logout()");
    m_achievementRequestState = eRequestState::None;
    m_bAuthenticated = false;
}

void QJGameService::loadAchievements() {
    m_achievementRequestState = eRequestState::RequestStarted;
    m_arrayAchievements.clear();
    nlohmann::json done = nlohmann::json::object();
    const std::string stored = GetWorld()->GetPreferences().GetString(kPrefAchievements, "{}");
    done = nlohmann::json::parse(stored, nullptr, false);
    if (!done.is_object()) done = nlohmann::json::object();
    const QJGPGSIds::cSettings& ids = QJGPGSIds::Settings();
    for (const std::string& id : {ids.achievement_010, ids.achievement_018, ids.achievement_025}) {
        const bool completed = done.contains(id) && done[id].is_boolean() && done[id].get<bool>();
        m_arrayAchievements.push_back({id, completed, completed ? 100.0 : 0.0});
    }
    engine::Log::Info(
        "Successfully loaded achievement list. Count=" + std::to_string(m_arrayAchievements.size()) + ".");
    m_achievementRequestState = eRequestState::Succeeded;
    // The list has arrived: the platform-achievement table maps its rows to its indexes.
    if (QJDataTableManager* t = QJDataTableManager::Instance(); t && t->AchievementOsTable())
        t->AchievementOsTable()->SetSocialAchievementIdx();
}

void QJGameService::storeAchievements() {
    nlohmann::json done = nlohmann::json::object();
    for (const cAchievement& a : m_arrayAchievements)
        done[a.m_strID] = a.m_bCompleted;
    engine::Preferences& prefs = GetWorld()->GetPreferences();
    prefs.SetString(kPrefAchievements, done.dump());
    prefs.Save();
}

int QJGameService::FindSocialAchievementIdx(const std::string& strKey) const {
    if (IsAchievementRequestFinished()) {
        const std::string id = QJGPGSIds::Find(strKey);
        for (size_t i = 0; !id.empty() && i < m_arrayAchievements.size(); ++i) {
            if (m_arrayAchievements[i].m_strID == id) {
                engine::Log::Info("FindSocialAchievementIdx " + strKey + " : " + std::to_string(i));
                return static_cast<int>(i);
            }
        }
    }
    engine::Log::Warning("FindSocialAchievementIdx not found :" + strKey);
    return -1;
}

void QJGameService::ReportAchievementComplete(int nIdx) {
    if (!IsAchievementRequestFinished()) return;
    if (nIdx < 0) {
        engine::Log::Warning("ReportAchievementComplete error : nIdx = " + std::to_string(nIdx));
        return;
    }
    if (static_cast<size_t>(nIdx) >= m_arrayAchievements.size()) {
        engine::Log::Warning("ReportAchievementComplete error : nIdx(" + std::to_string(nIdx) +
                             ") >= m_arrayAchievements.Length(" + std::to_string(m_arrayAchievements.size()) +
                             ")");
        return;
    }
    cAchievement& a = m_arrayAchievements[nIdx];
    if (a.m_bCompleted) return;
    a.m_bCompleted = true;
    a.m_dPercent = 100.0;
    storeAchievements();
    engine::Log::Info("ReportAchievementComplete(" + std::to_string(nIdx) + ") " + a.m_strID + " : True");
}

uint64_t QJGameService::LeaderboardScore() const {
    const std::string s = GetWorld()->GetPreferences().GetString(kPrefLeaderboard, "0");
    return std::strtoull(s.c_str(), nullptr, 10);
}

void QJGameService::ReportHighStage(uint64_t ulScore) {
    if (!IsAchievementRequestFinished()) return;
    // A leaderboard keeps the best score.
    if (ulScore > LeaderboardScore()) {
        engine::Preferences& prefs = GetWorld()->GetPreferences();
        prefs.SetString(kPrefLeaderboard, std::to_string(ulScore));
        prefs.Save();
    }
    engine::Log::Info("ReportHighScore " + QJGPGSIds::Settings().leaderboard_001 + " : " +
                      std::to_string(ulScore) + " True");
}

void QJGameService::ShowAchievementUI() {
    if (QJCommonUI* ui = QJCommonUI::Instance) {
        std::string list;
        QJDataTableManager* t = QJDataTableManager::Instance();
        for (const cAchievement& a : m_arrayAchievements)
            list += a.m_strID + (a.m_bCompleted ? " ○\n" : "\n");
        ui->ShowMessageBox_Notify(t ? t->GetText("GameService_Achievements") : "Achievements", list);
    }
}

void QJGameService::ShowLeaderboardUI() {
    if (QJCommonUI* ui = QJCommonUI::Instance) {
        QJDataTableManager* t = QJDataTableManager::Instance();
        ui->ShowMessageBox_Notify(t ? t->GetText("GameService_Leaderboard") : "Leaderboard",
                                  std::to_string(LeaderboardScore()));
    }
}
