#include "PointsFixture.h"

#include "engine/ui/Text.h"
#include "framework/ZBButton.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_Reply.h"
#include "ui/menu/QJBattleParallelCommonUI.h"
#include "ui/menu/QJMenuBackKeyStack.h"
#include "ui/menu/QJMenuShellSeam.h"

PointsTest::PointsTest() {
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
    Server().handler = [this](const FakeServer::cPost& post) {
        const std::string command = post.request.is_object() ? post.request.value("command", "") : "";
        auto it = m_replies.find(command);
        if (it != m_replies.end() && !it->second.empty()) {
            FakeServer::cAnswer a = it->second.front();
            it->second.erase(it->second.begin());
            return a;
        }
        return FakeServer::cAnswer{};
    };
}

PointsTest::~PointsTest() {
    QJMenuShellSeam::Reset();
    QJMenuBackKeyStack::Default().Clear();
}

void PointsTest::LoadScreen() {
    Log().Clear();
    ASSERT_TRUE(m_driver->LoadScene("ui_dolls_test/Points"));
    Step(1);
    ASSERT_EQ(Log().CountErrors(), 0) << ::testing::PrintToString(Log().Errors());
    ASSERT_NE(QJBattleParallelCommonUI::Instance, nullptr);
    QJBattleParallelCommonUI::Instance->Initialize();
    Step(1);
}

engine::Object* PointsTest::Find(const std::string& path) const { return m_driver->Find("Canvas/" + path); }

bool PointsTest::Click(const std::string& path) {
    const bool ok = m_driver->Click("Canvas/" + path);
    Step(1);
    return ok;
}

std::string PointsTest::TextOf(const std::string& path) const {
    engine::Text* t = Get<engine::Text>(path);
    return t ? t->VisibleText() : std::string("<missing " + path + ">");
}

bool PointsTest::Active(const std::string& path) const {
    engine::Object* o = Find(path);
    return o != nullptr && o->ActiveInHierarchy();
}

bool PointsTest::Enabled(const std::string& path) const {
    ZBButton* b = Get<ZBButton>(path);
    return b != nullptr && b->IsButtonEnabled();
}

std::vector<std::string> PointsTest::Commands() const {
    std::vector<std::string> out;
    for (const FakeServer::cPost& p : m_server->posts)
        if (p.request.is_object() && p.request.contains("command")) out.push_back(p.request["command"]);
    return out;
}

void PointsTest::SetServerNow(const std::string& strNow) {
    ASSERT_TRUE(QJNetwork_GameData::Instance->Set_ServerNow(strNow));
}

void PointsTest::AdvanceServerSeconds(double seconds) {
    QJNetwork_GameData& mirror = *QJNetwork_GameData::Instance;
    ASSERT_TRUE(
        mirror.Set_ServerNow(mirror.ServerNow().AddSeconds(seconds).ToString("yyyy-MM-ddTHH:mm:ssZ")));
}

FakeServer::Dict RankReply(int n, int64_t lFirst, const std::string& strNow, int64_t lMyRank,
                           int64_t lMyGrade) {
    FakeServer::Dict list = FakeServer::Dict::array();
    for (int i = 0; i < n; ++i)
        list.push_back({{"rank", lFirst + i},
                        {"score", 1000 - lFirst - i},
                        {"grade", (lFirst + i) / 20},
                        {"nickname", "Rival" + std::to_string(lFirst + i)}});
    FakeServer::Dict d = {{"rankList", list}, {"now_servertime", strNow}};
    if (lMyRank >= -1) {
        d["myrank"] = lMyRank;
        d["mygrade"] = lMyGrade;
    }
    return d;
}
