/*
 * Plays out a login without a real service: Login shows the wait overlay, stores the callback and
 * schedules onLoginAnswer, and onCancel can end the attempt first. Whichever comes first takes the
 * callback, and an empty callback is how the answer knows it was cancelled.
 */
#include "app/QJFaceBook.h"

#include <cstdlib>

#include "app/QJCommonUI.h"
#include "app/QJUI_WaitServer.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "network/QJNetwork.h"

QJFaceBook* QJFaceBook::Instance = nullptr;

void QJFaceBook::Bind(engine::Binder<QJFaceBook>& b) {
    b.Method("onLoginAnswer", &QJFaceBook::onLoginAnswer);
}

QJFaceBook& QJFaceBook::GetOrCreate() {
    if (Instance) return *Instance;
    return *engine::World::Current()->GetOrCreatePersistent<QJFaceBook>("QJNetwork");
}

void QJFaceBook::Awake() {
    Instance = this;
    engine::Log::Info("QJFaceBook created");
}

void QJFaceBook::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

std::string QJFaceBook::GetUserID() const {
    if (!m_bLoggedIn) return kPlaceholderEmail;
    // An unset or empty USER gives social-player.
    const char* user = std::getenv("USER");
    return std::string("social-") + (user && *user ? user : "player");
}

void QJFaceBook::Login(CompleteDelegate done) {
    if (QJCommonUI* ui = QJCommonUI::Instance; ui && ui->m_WaitServerUI)
        ui->m_WaitServerUI->ShoawWaitServer_FaceBook([this] { onCancel(); });
    // Set before the answer is scheduled; an empty done would be read as a cancel.
    m_delegate_LoginComplete = std::move(done);
    m_strEmail = kPlaceholderEmail;
    Invoke("onLoginAnswer", 0.0f);
}

void QJFaceBook::onCancel() {
    // Emptied before the call, so onLoginAnswer finds nothing and the caller hears only one
    // result.
    CompleteDelegate cb = std::move(m_delegate_LoginComplete);
    m_delegate_LoginComplete = nullptr;
    if (cb) cb(false);
    if (QJNetwork* n = QJNetwork::Find()) n->CheckWaitServer();
}

void QJFaceBook::onLoginAnswer() {
    if (!m_delegate_LoginComplete) {
        // Cancelled meanwhile: the late login is undone.
        m_bLoggedIn = false;
        return;
    }
    m_bLoggedIn = true;
    if (QJNetwork* n = QJNetwork::Find()) n->CheckWaitServer();
    // The stand-in shares no address, as a player who refused it would.
    engine::Log::Info("FaceBook Email : Denied");
    // Moved out first, so the callback may start another login.
    CompleteDelegate cb = std::move(m_delegate_LoginComplete);
    m_delegate_LoginComplete = nullptr;
    cb(true);
}

void QJFaceBook::Logout() { m_bLoggedIn = false; }
