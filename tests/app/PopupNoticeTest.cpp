// Pop-up notices: safe cache names, web-only downloads with a size limit, the fit into the frame,
// hidden-for-today and the cache.
#include <fstream>

#include "AppFixture.h"
#include "app/QJCommonUI.h"
#include "app/QJGameConfig.h"
#include "app/QJPictureDownload.h"
#include "app/QJUI_PopupNotice.h"
#include "battle/QJBattleMain.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace {

TEST(PopupCacheName, IsAlwaysOneSafeFileName) {
    struct Case {
        const char* url;
        const char* name;  // empty: a hash of the address
    };
    const Case cases[] = {
        {"https://cdn.example.com/notice/n_01.png", "n_01.png"},
        {"https://cdn.example.com/notice/n_01.png?v=3#top", "n_01.png"},
        {"https://cdn.example.com/a/../../evil.png", "evil.png"},
        {"https://cdn.example.com/notice/..", ""},
        {"https://cdn.example.com/notice/.", ""},
        {"https://cdn.example.com/notice/", ""},
        {"https://cdn.example.com/notice/a%2F..%2Fb.png", ""},
        {"https://cdn.example.com/notice/a b.png", ""},
        {"https://cdn.example.com/x/..\\..\\win.png", "win.png"},
        {"https://cdn.example.com/x/../../", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        const std::string name = QJUI_PopupNotice::CacheFileName(c.url);
        if (*c.name) {
            EXPECT_EQ(name, c.name);
        } else {
            EXPECT_EQ(name.rfind("url_", 0), 0u);
            EXPECT_EQ(name.size(), 20u);
        }
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-"),
                  std::string::npos);
        EXPECT_NE(name, ".");
        EXPECT_NE(name, "..");
    }
    const std::string longName = "https://x.example/" + std::string(200, 'a') + ".png";
    EXPECT_LE(QJUI_PopupNotice::CacheFileName(longName).size(), QJUI_PopupNotice::kMaxCacheNameLength);
    EXPECT_TRUE(QJUI_PopupNotice::IsWebAddress("HTTPS://x.example/a.png"));
    EXPECT_FALSE(QJUI_PopupNotice::IsWebAddress("file:///etc/passwd"));
    EXPECT_FALSE(QJUI_PopupNotice::IsWebAddress("ftp://x.example/a.png"));
}

TEST(PopupFit, KeepsTheProportionsInside612By1100) {
    struct Case {
        engine::Vec2 in, out;
    };
    for (Case c :
         {Case{{306, 1100}, {306, 1100}}, Case{{1224, 1100}, {612, 550}}, Case{{612, 1100}, {612, 1100}}}) {
        const engine::Vec2 got = QJUI_PopupNotice::FitToFrame(c.in);
        EXPECT_FLOAT_EQ(got.x, c.out.x);
        EXPECT_FLOAT_EQ(got.y, c.out.y);
    }
}

class PopupNotices : public AppTest {
protected:
    void SetUp() override {
        LoadCommonUI();
        QJGameConfig::GetOrCreate();
    }
    QJUI_PopupNotice& Popup() { return *QJCommonUI::Instance->m_PopupNotice; }
    static QJShellNetwork::Dict Reply(std::initializer_list<std::pair<int, std::string>> notices) {
        QJShellNetwork::Dict list = QJShellNetwork::Dict::array();
        for (const auto& [id, url] : notices)
            list.push_back({{"id", id}, {"type", 1}, {"url", url}});
        return {{"result", list}};
    }
    static std::string Png() {
        std::ifstream f(engine::TestDriver::DefaultDataDir() + "/Localize/jpn/title/login_game.png",
                        std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
};

struct PictureNetwork : FakeNetwork {
    std::vector<std::string> fetched;
    size_t lastLimit = 0;
    std::string body;
    void GetPicture(const std::string& url, size_t maxBytes, PictureDelegate done) override {
        fetched.push_back(url);
        lastLimit = maxBytes;
        done(true, body, {});
    }
};

TEST_F(PopupNotices, OnlyWebPicturesAreFetchedWithALimitAndCachedUnderASafeName) {
    PictureNetwork net;
    net.body = Png();
    QJShellNetwork::Install(&net);
    auto reply = Reply({{1, "file:///etc/passwd"}, {2, "https://cdn.example/p/../../notice.png?x=1"}});
    Popup().SetPopupData(&reply);
    Popup().ShowPopup();
    // The file address is skipped without a fetch; the next notice is fetched.
    EXPECT_EQ(Popup().CurrentShowID(), 2);
    EXPECT_EQ(net.fetched, std::vector<std::string>{"https://cdn.example/p/../../notice.png?x=1"});
    EXPECT_EQ(net.lastLimit, QJUI_PopupNotice::kMaxPictureBytes);
    EXPECT_TRUE(Popup().IsPictureShown());
    EXPECT_TRUE(D().GetWorld().GetPersistentData().Exists("popup/notice.png"));

    // The second showing comes from the cache.
    Popup().OnButtonClick(D().Find("CommonUI/PopupNotice/Button_Close"));
    auto again = Reply({{2, "https://cdn.example/p/../../notice.png?x=1"}});
    Popup().SetPopupData(&again);
    Popup().ShowPopup();
    EXPECT_EQ(net.fetched.size(), 1u);
    EXPECT_TRUE(Popup().IsPictureShown());
    QJShellNetwork::Install(&m_net);
}

TEST_F(PopupNotices, AnOversizedOrFailedDownloadSkipsToTheNextAndStoresNothing) {
    PictureNetwork net;
    net.body = std::string(QJUI_PopupNotice::kMaxPictureBytes + 1, 'x');
    QJShellNetwork::Install(&net);
    auto reply = Reply({{5, "https://cdn.example/big.png"}});
    Popup().SetPopupData(&reply);
    Popup().ShowPopup();
    EXPECT_FALSE(Popup().GetObject()->ActiveSelf());
    EXPECT_FALSE(D().GetWorld().GetPersistentData().Exists("popup/big.png"));
    EXPECT_TRUE(D().Log().Contains("web.error="));
    QJShellNetwork::Install(&m_net);
}

TEST_F(PopupNotices, HiddenForTodayIsSkippedAndAnEmptyListClearsEverything) {
    PictureNetwork net;
    net.body = Png();
    QJShellNetwork::Install(&net);
    auto reply = Reply({{7, "https://cdn.example/a.png"}, {8, "https://cdn.example/b.png"}});
    Popup().SetPopupData(&reply);
    Popup().ShowPopup();
    EXPECT_EQ(Popup().CurrentShowID(), 7);
    Popup().OnButtonClick(D().Find("CommonUI/PopupNotice/Button_NoMore"));
    EXPECT_EQ(Popup().CurrentShowID(), 8);
    Popup().OnButtonClick(D().Find("CommonUI/PopupNotice/Button_Close"));
    EXPECT_FALSE(Popup().GetObject()->ActiveSelf());
    // The same day, notice 7 is skipped.
    Popup().SetPopupData(&reply);
    Popup().ShowPopup();
    EXPECT_EQ(Popup().CurrentShowID(), 8);
    // A reply without notices forgets the list and deletes the cache.
    auto none = QJShellNetwork::Dict::object();
    Popup().SetPopupData(&none);
    EXPECT_TRUE(QJGameConfig::Instance->PopupnoticeNoMoreToday().empty());
    EXPECT_FALSE(D().GetWorld().GetPersistentData().DirectoryExists("popup"));
    QJShellNetwork::Install(&m_net);
}

// The notice over the running game scene pauses the real battle screen and hands it back.
class PopupNoticeInTheGameScene : public PopupNotices {
protected:
    void SetUp() override {}  // the scene brings its own overlay
};

TEST_F(PopupNoticeInTheGameScene, TheBattleScreenIsPausedWhileANoticeIsUp) {
    if (!HaveGameScene()) GTEST_SKIP() << "the game scene is not in this tree";
    PictureNetwork net;
    net.body = Png();
    QJShellNetwork::Install(&net);
    StartGameScene(0.5f);
    ASSERT_NE(QJBattleMain::Instance, nullptr);
    engine::Object* screen = QJBattleMain::Instance->GetObject();
    ASSERT_TRUE(screen->ActiveSelf());
    auto reply = Reply({{3, "https://cdn.example/c.png"}});
    QJUI_PopupNotice& popup = *QJCommonUI::Instance->m_PopupNotice;
    popup.SetPopupData(&reply);
    popup.ShowPopup();
    EXPECT_FALSE(screen->ActiveSelf());
    popup.OnButtonClick(D().Find("CommonUI/PopupNotice/Button_Close"));
    EXPECT_TRUE(screen->ActiveSelf());
    QJShellNetwork::Install(&m_net);
}

}  // namespace

namespace {

class PictureDownload : public AppTest {};

TEST_F(PictureDownload, RefusesEverythingButTheWeb) {
    bool answered = false, ok = true;
    std::string error;
    QJPictureDownload::GetOrCreate().Get("file:///etc/hostname", 1024,
                                         [&](bool b, const std::string&, const std::string& e) {
                                             answered = true;
                                             ok = b;
                                             error = e;
                                         });
    for (int i = 0; i < 20 && !answered; ++i)
        D().Step();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
}

}  // namespace
