/*
 * Signs the desktop user in to a game service over HTTP, then carries achievements and scores
 * between the game and that server. Requests go out through one posting helper and wait in a list
 * that the per-frame update polls, so their callbacks run on a later frame, or inside the call
 * itself when no server address is set. A successful sign-in stores the token that later requests
 * carry and loads the achievement list. That list's positions are the indexes the
 * platform-achievement table uses for its rows, through hooks set while the service exists.
 * Signing out or cancelling does not stop requests under way; their answers are checked against
 * the current state when they arrive.
 */
#include "app/QJGameService.h"

#include <cstdlib>

#include "app/QJCommonUI.h"
#include "app/QJUI_WaitServer.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "network/QJNetwork.h"
#include "network/QJNetwork_CurlClient.h"
#include "network/QJNetwork_Settings.h"
#include "tables/QJDataTableManager.h"
#include "tables/QJDataTable_Achievement_os.h"
#include "tables/QJGPGSIds.h"

QJGameService* QJGameService::Instance = nullptr;

namespace {
std::string g_userID;
std::string g_userName;

// The proof the server gave this desktop user at its first sign-in; later sign-ins show it.
std::string proofKey(const std::string& id) { return "gameServiceProof." + id; }

// The name decides which user applies: an id set without a name is ignored. Otherwise the name
// comes from the environment, so USER=guest gives "guest" and "desktop-guest", while an unset or
// empty USER gives "player" and "desktop-player".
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

// Call this before signing in. The user is read anew for each form and again when the proof is
// stored, so a change while a request is under way would mix two users. An empty name goes back to
// the environment's user.
void QJGameService::SetDesktopUser(const std::string& strID, const std::string& strName) {
    g_userID = strID;
    g_userName = strName;
}

void QJGameService::Bind(engine::Binder<QJGameService>&) {}

// Needs a current world when no service exists yet. Instance itself is set in Awake, not here.
QJGameService& QJGameService::GetOrCreate() {
    if (Instance) return *Instance;
    return *engine::World::Current()->GetOrCreatePersistent<QJGameService>("QJNetwork");
}

// The hooks look Instance up at every call instead of holding this object, so with no service they
// answer "not finished" and -1, and a report does nothing.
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
    // A service that another one has already replaced must leave Instance and the hooks alone,
    // since they now serve the newer one.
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

// Collects answers and timeouts in one pass, then runs the callbacks in a second. A callback that
// posts appends to m_listRequests, which would invalidate the reference and the positions used in
// the first loop.
void QJGameService::Update(float dt) {
    if (m_listRequests.empty() || !m_http) return;
    // Answers run callbacks that may post again: take the finished ones out first.
    std::vector<std::pair<ReplyDelegate, QJNetwork_HttpClient::cResult>> finished;
    for (size_t i = 0; i < m_listRequests.size();) {
        cRequest& r = m_listRequests[i];
        QJNetwork_HttpClient::cResult result;
        r.fTimeLeft -= dt;
        // The poll comes before the time check, so an answer that is ready in the very frame the
        // time runs out still counts.
        if (m_http->Poll(r.id, result)) {
            finished.emplace_back(std::move(r.done), std::move(result));
        } else if (r.fTimeLeft <= 0.0f) {
            m_http->Cancel(r.id);
            result.bDone = result.bError = true;
            result.strError = "no answer in time";
            finished.emplace_back(std::move(r.done), std::move(result));
        } else {
            ++i;
            continue;
        }
        // Erasing moves the next request into position i, so i stays as it is here; just the
        // branch for a waiting request advances it.
        m_listRequests.erase(m_listRequests.begin() + static_cast<long>(i));
    }
    for (auto& [done, result] : finished) {
        // Parsing is told not to throw: unreadable text gives a discarded value, which is not an
        // object and so counts as a failure. A transport error or timeout hands the callback a
        // null reply.
        Reply reply = result.bError ? Reply() : Reply::parse(result.strBody, nullptr, false);
        const bool ok = reply.is_object() && reply.value("ok", false) == true;
        if (!ok)
            engine::Log::Warning("game service: a request failed: " +
                                 (result.bError ? result.strError : std::string("refused or unreadable")));
        if (done) done(ok, reply);
    }
}

// The callback may run before this returns, when no base address is set. Callers therefore have to
// set the state their callback reads before they call.
void QJGameService::post(const std::string& strPath, std::vector<std::pair<std::string, std::string>> form,
                         ReplyDelegate done) {
    const QJNetwork_Settings::cValues& net = QJNetwork_Settings::Values();
    if (net.strBaseURL.empty()) {
        engine::Log::Warning("game service: no server to ask");
        if (done) done(false, Reply());
        return;
    }
    // The client is made at the first post and kept, so the certificate file is read from the
    // settings once, while the base address is read again for each post.
    if (!m_http) m_http = std::make_unique<QJNetwork_CurlClient>(net.strCAFile);
    cRequest r;
    r.id = m_http->StartPost(net.strBaseURL + strPath, form);
    r.done = std::move(done);
    m_listRequests.push_back(std::move(r));
}

std::vector<std::pair<std::string, std::string>> QJGameService::signedForm() const {
    std::string id, name;
    desktopUser(id, name);
    return {{"user", id}, {"token", m_strToken}};
}

// One callback is held at a time: a second call replaces the first caller's callback, and the
// answer goes to the latest.
void QJGameService::LoginGameService(CompleteDelegate done) {
    m_delegate_LoginComplete = std::move(done);
    if (QJCommonUI* ui = QJCommonUI::Instance; ui && ui->m_WaitServerUI)
        ui->m_WaitServerUI->ShoawWaitServer_GameService([this] { onCancel(); });
    engine::Log::Info("LoginGameService start");
    // One sign-in at a time: a new one while a cancelled one is still on its way takes over its
    // answer, since the server keeps only the token it gave last.
    if (m_uiSignInPosted != 0) {
        // Example: attempt 1 is posted, and a cancel raises m_uiSignIn to 2. A new sign-in before
        // the answer sets it back to 1, so answer 1 is accepted and goes to the new callback.
        m_uiSignIn = m_uiSignInPosted;
        return;
    }
    std::string id, name;
    desktopUser(id, name);
    const uint32_t attempt = ++m_uiSignIn;
    // Must be set before post(), which may fail at once and have onSignedIn clear it. Set
    // afterwards, it would stay nonzero and later sign-ins would wait for an answer that is not
    // coming.
    m_uiSignInPosted = attempt;
    std::vector<std::pair<std::string, std::string>> form = {{"user", id}, {"name", name}};
    if (engine::World* w = engine::World::Current(); w && w->GetPreferences().HasKey(proofKey(id)))
        form.emplace_back("proof", w->GetPreferences().GetString(proofKey(id)));
    post("gs/signin", std::move(form),
         [this, attempt](bool ok, const Reply& r) { onSignedIn(attempt, ok, r); });
}

// Raising the counter is what cancels: the posted request runs on, but its answer no longer
// matches m_uiSignIn. The caller gets its failure now instead of waiting for that answer.
void QJGameService::onCancel() {
    ++m_uiSignIn;
    CompleteDelegate cb = std::move(m_delegate_LoginComplete);
    // A moved-from std::function has no specified content, so it is emptied explicitly. This
    // happens before the call, because the callback may start a new sign-in that stores its own.
    m_delegate_LoginComplete = nullptr;
    if (cb) cb(false);
    if (QJNetwork* n = QJNetwork::Find()) n->CheckWaitServer();
}

void QJGameService::onSignedIn(uint32_t uiAttempt, bool bOk, const Reply& reply) {
    // The key is checked before it is read, because operator[] on a constant JSON object requires
    // the key to exist. An accepted answer without a text token counts as a failed sign-in.
    const bool success = bOk && reply.contains("token") && reply["token"].is_string();
    engine::Log::Info(std::string("LoginGameService answer : ") + (success ? "True" : "False"));
    // Cleared before any callback runs, so a sign-in started from one posts its own request
    // instead of waiting for this finished one.
    if (uiAttempt == m_uiSignInPosted) m_uiSignInPosted = 0;
    // A first sign-in claims the user: its proof is kept, whatever became of the attempt.
    if (bOk && reply.contains("proof") && reply["proof"].is_string()) {
        if (engine::World* w = engine::World::Current()) {
            std::string id, name;
            desktopUser(id, name);
            w->GetPreferences().SetString(proofKey(id), reply["proof"].get<std::string>());
            if (!w->GetPreferences().Save())
                engine::Log::Error("game service: could not keep the sign-in proof");
        }
    }
    if (uiAttempt != m_uiSignIn) {
        // The answer of a cancelled or replaced sign-in: its token is stale at the server. A newer
        // sign-in still on its way gets its own answer.
        if (m_delegate_LoginComplete) return;
        // Cancelled meanwhile: a late success is signed out again.
        m_bAuthenticated = false;
        m_strToken.clear();
        return;
    }
    m_bAuthenticated = success;
    m_strToken = success ? reply["token"].get<std::string>() : std::string();
    // Comes after the token is stored, since signedForm() reads it. The login callback below does
    // not wait for the list to arrive.
    if (success) loadAchievements();
    if (QJNetwork* n = QJNetwork::Find()) n->CheckWaitServer();
    CompleteDelegate cb = std::move(m_delegate_LoginComplete);
    m_delegate_LoginComplete = nullptr;
    if (cb) cb(success);
}

// Local only: the server is not told. Resetting the request state makes a list answer still under
// way be dropped. The old list stays in memory until the next load clears it.
void QJGameService::Logout() {
    engine::Log::Info("QJGameService.Logout()");
    m_achievementRequestState = eRequestState::None;
    m_bAuthenticated = false;
    m_strToken.clear();
}

void QJGameService::loadAchievements() {
    // Set before posting, because the answer is ignored unless the state is RequestStarted, and
    // that includes a failure reported at once.
    m_achievementRequestState = eRequestState::RequestStarted;
    m_arrayAchievements.clear();
    post("gs/achievements", signedForm(), [this](bool ok, const Reply& reply) {
        if (m_achievementRequestState != eRequestState::RequestStarted) return;  // signed out meanwhile
        if (!ok || !reply.contains("achievements") || !reply["achievements"].is_array()) {
            engine::Log::Warning("Couldn't load achievement list");
            m_achievementRequestState = eRequestState::Failed;
            return;
        }
        // The game's achievements, each with what the server holds of it.
        const QJGPGSIds::cSettings& ids = QJGPGSIds::Settings();
        // The list is built from the game's own ids in this fixed order, not from the server's, so
        // positions 0 to 2 mean the same after every load. An id the server does not mention stays
        // at 0 percent; one at 100 or more counts as completed, one at 40 does not.
        for (const std::string& id : {ids.achievement_010, ids.achievement_018, ids.achievement_025}) {
            double percent = 0.0;
            for (const Reply& a : reply["achievements"])
                if (a.is_object() && a.value("id", std::string()) == id && a.contains("percent") &&
                    a["percent"].is_number())
                    percent = a["percent"].get<double>();
            m_arrayAchievements.push_back({id, percent >= 100.0, percent});
        }
        engine::Log::Info("Successfully loaded achievement list. Count=" +
                          std::to_string(m_arrayAchievements.size()) + ".");
        for (size_t i = 0; i < m_arrayAchievements.size(); ++i) {
            const cAchievement& a = m_arrayAchievements[i];
            engine::Log::Info("[Index " + std::to_string(i) + "]: " + a.m_strID + " " +
                              (a.m_bCompleted ? "True" : "False") + " " + std::to_string(a.m_dPercent));
        }
        m_achievementRequestState = eRequestState::Succeeded;
        // The list has arrived: the platform-achievement table maps its rows to its indexes.
        if (QJDataTableManager* t = QJDataTableManager::Instance(); t && t->AchievementOsTable()) {
            engine::Log::Info(
                "QJDataTableManager.Instance.AchievementOsTable.OnLoadAchievementsCompletion()");
            t->AchievementOsTable()->SetSocialAchievementIdx();
        }
    });
}

int QJGameService::FindSocialAchievementIdx(const std::string& strKey) const {
    if (IsAchievementRequestFinished()) {
        const std::string id = QJGPGSIds::Find(strKey);
        // An empty id stops the search before it starts, so a key without an id cannot match an
        // entry whose own id is empty.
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

// Takes an index from FindSocialAchievementIdx, whose "not found" value of -1 is logged and
// dropped here. With three entries, 0 to 2 are accepted.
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
    cAchievement& a = m_arrayAchievements[static_cast<size_t>(nIdx)];
    if (a.m_bCompleted) return;
    // Marked at once, so the checks of the same frame do not report it twice.
    a.m_bCompleted = true;
    a.m_dPercent = 100.0;
    auto form = signedForm();
    form.emplace_back("id", a.m_strID);
    form.emplace_back("percent", "100");
    // The callback keeps the index and a copy of the id, not the reference: a new sign-in may
    // clear and refill the list before the answer comes. The mark is undone only if the same id
    // still stands at that index.
    post("gs/achievement", std::move(form), [this, nIdx, id = a.m_strID](bool ok, const Reply&) {
        engine::Log::Info("ReportAchievementComplete(" + std::to_string(nIdx) + ") " + id + " : " +
                          (ok ? "True" : "False"));
        // Not arrived: the next check reports it again.
        if (!ok && static_cast<size_t>(nIdx) < m_arrayAchievements.size() &&
            m_arrayAchievements[static_cast<size_t>(nIdx)].m_strID == id) {
            m_arrayAchievements[static_cast<size_t>(nIdx)].m_bCompleted = false;
            m_arrayAchievements[static_cast<size_t>(nIdx)].m_dPercent = 0.0;
        }
    });
}

// The server's best replaces the local one when the answer holds a non-negative whole number;
// otherwise m_ulBestScore stays as it was.
void QJGameService::ReportHighStage(uint64_t ulScore) {
    if (!IsAchievementRequestFinished()) return;
    const std::string board = QJGPGSIds::Settings().leaderboard_001;
    auto form = signedForm();
    form.emplace_back("board", board);
    form.emplace_back("score", std::to_string(ulScore));
    post("gs/score", std::move(form), [this, board, ulScore](bool ok, const Reply& reply) {
        if (ok && reply.contains("best") && reply["best"].is_number_unsigned())
            m_ulBestScore = reply["best"].get<uint64_t>();
        engine::Log::Info("ReportHighScore " + board + " : " + std::to_string(ulScore) + " " +
                          (ok ? "True" : "False"));
    });
}

// Shows the list in memory without asking the server, so before the first load it is empty, and it
// includes completions marked here whose report is still under way.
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
    auto form = signedForm();
    form.emplace_back("board", QJGPGSIds::Settings().leaderboard_001);
    post("gs/leaderboard", std::move(form), [this](bool ok, const Reply& reply) {
        if (ok && reply.contains("best") && reply["best"].is_number_unsigned())
            m_ulBestScore = reply["best"].get<uint64_t>();
        std::string list;
        if (ok && reply.contains("top") && reply["top"].is_array()) {
            int rank = 0;
            // The rank rises just for entries that are shown: scores 900, a malformed entry and
            // 700 give ranks 1 and 2 with no gap. The order is the server's; nothing is sorted
            // here.
            for (const Reply& e : reply["top"])
                if (e.is_object() && e.contains("score") && e["score"].is_number())
                    list += std::to_string(++rank) + ". " + e.value("name", std::string()) + "  " +
                            std::to_string(e["score"].get<uint64_t>()) + "\n";
        }
        // With no usable entries, or after a failed request, the window shows the best score known
        // here instead of staying blank.
        if (list.empty()) list = std::to_string(m_ulBestScore);
        if (QJCommonUI* ui = QJCommonUI::Instance) {
            QJDataTableManager* t = QJDataTableManager::Instance();
            ui->ShowMessageBox_Notify(t ? t->GetText("GameService_Leaderboard") : "Leaderboard", list);
        }
    });
}
