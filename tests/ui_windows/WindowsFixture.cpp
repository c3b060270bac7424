#include "WindowsFixture.h"

#include <fstream>
#include <sstream>

#include "engine/ui/Text.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "tables/QJDataTableManager.h"
#include "ui/menu/QJMenuBackKeyStack.h"
#include "ui/menu/QJMenuRecordWindowsSeam.h"
#include "ui/menu/QJMenuShellSeam.h"
#include "ui/windows/QJWindowsInstall.h"

WindowsTest::WindowsTest() {
    MakePlayerState();
    LogInDirectly();
    QJNetwork_Reply::ForgetLoggedErrors();
    QJMenuBackKeyStack::Default().Clear();
    QJMenuShellSeam::Reset();
    auto& shell = QJMenuShellSeam::Get();
    shell.showMessageBox = [this](const std::string& t, const std::string& m, QJMenuShellSeam::Action ok,
                                  QJMenuShellSeam::Action) {
        m_boxes.push_back({t, m});
        if (ok) ok();
    };
    shell.showMessageBox_Notify = [this](const std::string& t, const std::string& m) {
        m_boxes.push_back({t, m});
    };
    QJWindows::Install();
    Server().handler = [this](const FakeServer::cPost& post) {
        const std::string command = post.request.is_object() ? post.request.value("command", "") : "";
        auto it = m_replies.find(command);
        if (it != m_replies.end() && !it->second.empty()) {
            FakeServer::cAnswer a = it->second.front();
            it->second.erase(it->second.begin());
            return a;
        }
        FakeServer::cAnswer a;
        a.payload = Recorded(command);
        return a;
    };
}

WindowsTest::~WindowsTest() {
    QJMenuRecordWindowsSeam::Reset();
    QJMenuShellSeam::Reset();
    QJMenuBackKeyStack::Default().Clear();
}

WindowsTest::Dict WindowsTest::Recorded(const std::string& file) {
    std::ifstream in(std::string(WINDOWS_REPLIES_DIR) + "/" + file + ".json");
    std::stringstream ss;
    ss << in.rdbuf();
    Dict d = Dict::parse(ss.str(), nullptr, false);
    return d.is_object() ? d : Dict::object();
}

void WindowsTest::LoadScreen() {
    ASSERT_TRUE(m_driver->LoadScene("ui_windows_test/Windows"));
    Step(2);
}

engine::Object* WindowsTest::Find(const std::string& path) const { return m_driver->Find("Canvas/" + path); }

bool WindowsTest::Click(const std::string& path) {
    const bool ok = m_driver->Click("Canvas/" + path);
    Step(1);
    return ok;
}

std::string WindowsTest::TextOf(const std::string& path) const {
    engine::Text* t = Get<engine::Text>(path);
    return t ? t->VisibleText() : std::string("<missing " + path + ">");
}

bool WindowsTest::Active(const std::string& path) const {
    engine::Object* o = Find(path);
    return o != nullptr && o->ActiveInHierarchy();
}

std::vector<std::string> WindowsTest::Commands() const {
    std::vector<std::string> out;
    for (const FakeServer::cPost& p : m_server->posts)
        if (p.request.is_object() && p.request.contains("command")) out.push_back(p.request["command"]);
    return out;
}
