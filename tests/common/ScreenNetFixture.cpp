/*
 * Sets up a logged-in session against a fake server and gives screen tests short helpers for
 * finding, clicking and reading objects under Canvas. StartSession installs the handler that
 * answers posts, first from the replies queued in m_replies and then from the test's fallback,
 * while a reader collects the message boxes shown.
 */
#include "ScreenNetFixture.h"

#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_Reply.h"

void ScreenNetTest::StartSession(std::function<FakeServer::cAnswer(const std::string&)> unqueued) {
    MakePlayerState();
    LogInDirectly();
    QJNetwork_Reply::ForgetLoggedErrors();
    // The shell's overlay, whose boxes are read as they come up.
    m_reader = shellbox::AddCommonUIWithReader(*m_driver, [this](const shellbox::Shown& shown) {
        m_boxes.push_back({shown.title, shown.msg});
    });
    EXPECT_NE(m_reader, nullptr);
    if (m_reader != nullptr) m_reader->pConfirm = &m_bConfirm;
    Server().handler = [this, unqueued = std::move(unqueued)](const FakeServer::cPost& post) {
        const std::string command = post.request.is_object() ? post.request.value("command", "") : "";
        // Queued replies are used up in order: with two queued for a command, its third post goes
        // to unqueued.
        auto it = m_replies.find(command);
        if (it != m_replies.end() && !it->second.empty()) {
            FakeServer::cAnswer a = it->second.front();
            it->second.erase(it->second.begin());
            return a;
        }
        return unqueued(command);
    };
}

ScreenNetTest::~ScreenNetTest() = default;

engine::Object* ScreenNetTest::Find(const std::string& path) const {
    return m_driver->Find("Canvas/" + path);
}

bool ScreenNetTest::Click(const std::string& path) {
    const bool ok = m_driver->Click("Canvas/" + path);
    // The frame runs even when the click failed, so time moves on either way.
    Step(1);
    return ok;
}

std::string ScreenNetTest::TextOf(const std::string& path) const {
    engine::Text* t = Get<engine::Text>(path);
    // The marker carries the path, so a failed text comparison shows which object was missing.
    return t ? t->VisibleText() : std::string("<missing " + path + ">");
}

bool ScreenNetTest::Active(const std::string& path) const {
    engine::Object* o = Find(path);
    return o != nullptr && o->ActiveInHierarchy();
}

bool ScreenNetTest::Enabled(const std::string& path) const {
    ZBButton* b = Get<ZBButton>(path);
    return b != nullptr && b->IsButtonEnabled();
}

std::vector<std::string> ScreenNetTest::Commands() const {
    std::vector<std::string> out;
    // Posts without a command are skipped, so this list can be shorter than posts.
    for (const FakeServer::cPost& p : m_server->posts)
        if (p.request.is_object() && p.request.contains("command")) out.push_back(p.request["command"]);
    return out;
}
