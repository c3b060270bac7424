// Pop-up notices: safe cache names, web-only downloads with a size limit (from a loopback picture
// host), the fit into the frame, hidden-for-today and the cache.
#include <sys/socket.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <mutex>
#include <thread>

#include "AppFixture.h"
#include "LoopbackHost.h"
#include "app/QJCommonUI.h"
#include "app/QJGameConfig.h"
#include "app/QJPictureDownload.h"
#include "app/QJUI_PopupNotice.h"
#include "battle/QJBattleMain.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace {

// Drives the pop-up notice screen from its plain helper functions up to whole showings with a real
// download. The first tests pass fixed inputs to static functions of QJUI_PopupNotice. The fixture
// tests then hand a reply to SetPopupData, call ShowPopup and step frames until the picture served
// by PictureHost has arrived. That host answers on a thread of its own, so a test sets its body
// before the first request and reads the recorded paths through a lock. The last test asks the
// downloader directly, without the pop-up.
TEST(PopupCacheName, IsAlwaysOneSafeFileName) {
    struct Case {
        const char* url;
        const char* name;  // empty: a hash of the address
    };
    // Only the last path segment counts, after the query and fragment are cut: "n_01.png?v=3#top"
    // gives "n_01.png". A backslash separates too, so "..\..\win.png" gives "win.png". A segment
    // that is empty, a dot name or holds another character, such as % or a space, falls back to
    // the hash.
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
            // rfind from position 0 can match only at the start. The prefix takes 4 of the 20
            // characters, which leaves 16 for the hash.
            EXPECT_EQ(name.rfind("url_", 0), 0u);
            EXPECT_EQ(name.size(), 20u);
        }
        EXPECT_EQ(name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-"),
                  std::string::npos);
        EXPECT_NE(name, ".");
        EXPECT_NE(name, "..");
    }
    // The last segment has 204 characters. Only the bound is checked, not which name comes out.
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
    // The tighter side sets the scale: 1224 wide needs 612/1224 = 0.5, so 1224x1100 becomes
    // 612x550. A 306x1100 picture already touches the height limit and stays as it is.
    for (Case c :
         {Case{{306, 1100}, {306, 1100}}, Case{{1224, 1100}, {612, 550}}, Case{{612, 1100}, {612, 1100}}}) {
        const engine::Vec2 got = QJUI_PopupNotice::FitToFrame(c.in);
        EXPECT_FLOAT_EQ(got.x, c.out.x);
        EXPECT_FLOAT_EQ(got.y, c.out.y);
    }
}

// A plain-http picture host on the loopback address: every request gets `body`; the paths asked
// for are recorded.
class PictureHost {
public:
    std::string URL(const std::string& path) const { return m_host.URL("http", path); }
    // Returns a copy, so the caller can compare it while the host's thread goes on recording.
    std::vector<std::string> Fetched() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_fetched;
    }
    // Set this before a request can arrive: serve reads it on the host's thread without taking the
    // mutex.
    std::string body;

private:
    void serve(int fd) {
        const std::string request =
            LoopbackHost::ReadHead([fd](char* buf, size_t size) { return ::recv(fd, buf, size, 0); });
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Recorded before the answer goes out, so a picture that has arrived always has its
            // path in the list.
            m_fetched.push_back(LoopbackHost::RequestPath(request));
        }
        const std::string head =
            "HTTP/1.1 200 OK\r\nContent-Type: image/png\r\nContent-Length: " + std::to_string(body.size()) +
            "\r\nConnection: close\r\n\r\n";
        const std::string all = head + body;
        // send may take only part of a large body, so the loop goes on from the first unsent byte.
        for (size_t sent = 0; sent < all.size();) {
            // With MSG_NOSIGNAL a client that hangs up early makes send fail; otherwise SIGPIPE
            // could end the whole test process.
            const ssize_t n = ::send(fd, all.data() + sent, all.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) break;
            sent += static_cast<size_t>(n);
        }
    }
    std::mutex m_mutex;
    std::vector<std::string> m_fetched;
    // Last: its thread stops before the rest goes.
    LoopbackHost m_host{[this](int fd) { serve(fd); }};
};

class PopupNotices : public AppTest {
protected:
    void SetUp() override {
        LoadCommonUI();
        // The hidden-for-today test reads QJGameConfig::Instance directly, so the instance has to
        // exist.
        QJGameConfig::GetOrCreate();
    }
    QJUI_PopupNotice& Popup() { return *QJCommonUI::Instance->m_PopupNotice; }
    // Builds the shape SetPopupData takes: {"result": [{"id": 7, "type": 1, "url": "..."}]}, with
    // the notices in the order given.
    static AppServer::Dict Reply(std::initializer_list<std::pair<int, std::string>> notices) {
        AppServer::Dict list = AppServer::Dict::array();
        for (const auto& [id, url] : notices)
            list.push_back({{"id", id}, {"type", 1}, {"url", url}});
        return {{"result", list}};
    }
    // A real picture from the game's data, because the tests wait until it is shown and not merely
    // fetched.
    static std::string Png() {
        std::ifstream f(engine::TestDriver::DefaultDataDir() + "/Localize/jpn/title/login_game.png",
                        std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Frames with a little real time each, for the download to arrive.
    bool StepUntil(const std::function<bool()>& done) {
        // Gives up after 2000 frames, which is at least two seconds of sleeping. The condition is
        // asked once more at the end, so it must bear repeated calls.
        for (int i = 0; i < 2000 && !done(); ++i) {
            D().Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    bool Shown() { return Popup().IsPictureShown(); }
    PictureHost m_host;
};

TEST_F(PopupNotices, OnlyWebPicturesAreFetchedWithALimitAndCachedUnderASafeName) {
    m_host.body = Png();
    const std::string url = m_host.URL("/p/../../notice.png?x=1");
    auto reply = Reply({{1, "file:///etc/passwd"}, {2, url}});
    Popup().SetPopupData(&reply);
    Popup().ShowPopup();
    // The file address is skipped without a fetch; the next notice is fetched.
    EXPECT_EQ(Popup().CurrentShowID(), 2);
    ASSERT_TRUE(StepUntil([&] { return Shown(); }));
    // The dot segments are resolved before the request is sent, so "/p/../../notice.png" is asked
    // for as "/notice.png". The query reaches the host but is no part of the cached name.
    EXPECT_EQ(m_host.Fetched(), std::vector<std::string>{"/notice.png?x=1"});
    EXPECT_TRUE(D().GetWorld().GetPersistentData().Exists("popup/notice.png"));

    // The second showing comes from the cache.
    Popup().OnButtonClick(D().Find("CommonUI/PopupNotice/Button_Close"));
    auto again = Reply({{2, url}});
    Popup().SetPopupData(&again);
    Popup().ShowPopup();
    // No frame has been stepped since ShowPopup, so a cached picture must be up within that call.
    EXPECT_TRUE(Popup().IsPictureShown());
    D().Step(5);
    EXPECT_EQ(m_host.Fetched().size(), 1u);
}

TEST_F(PopupNotices, AnOversizedOrFailedDownloadSkipsToTheNextAndStoresNothing) {
    // One byte over the limit, the smallest body that has to be refused.
    m_host.body = std::string(QJUI_PopupNotice::kMaxPictureBytes + 1, 'x');
    auto reply = Reply({{5, m_host.URL("/big.png")}});
    Popup().SetPopupData(&reply);
    Popup().ShowPopup();
    // The failure shows in the log, not as a picture. The step after it gives the pop-up a frame
    // to react.
    ASSERT_TRUE(StepUntil([&] { return D().Log().Contains("web.error="); }));
    D().Step();
    // The refused notice was the only one in the list, so skipping it leaves nothing to show and
    // the pop-up closes.
    EXPECT_FALSE(Popup().GetObject()->ActiveSelf());
    EXPECT_FALSE(D().GetWorld().GetPersistentData().Exists("popup/big.png"));
    EXPECT_EQ(m_host.Fetched().size(), 1u);
}

TEST_F(PopupNotices, HiddenForTodayIsSkippedAndAnEmptyListClearsEverything) {
    m_host.body = Png();
    auto reply = Reply({{7, m_host.URL("/a.png")}, {8, m_host.URL("/b.png")}});
    Popup().SetPopupData(&reply);
    Popup().ShowPopup();
    EXPECT_EQ(Popup().CurrentShowID(), 7);
    ASSERT_TRUE(StepUntil([&] { return Shown(); }));
    // This button both hides notice 7 for the day and moves on to 8, while Button_Close only moves
    // on.
    Popup().OnButtonClick(D().Find("CommonUI/PopupNotice/Button_NoMore"));
    EXPECT_EQ(Popup().CurrentShowID(), 8);
    ASSERT_TRUE(StepUntil([&] { return Shown(); }));
    Popup().OnButtonClick(D().Find("CommonUI/PopupNotice/Button_Close"));
    EXPECT_FALSE(Popup().GetObject()->ActiveSelf());
    // The same day, notice 7 is skipped.
    Popup().SetPopupData(&reply);
    Popup().ShowPopup();
    EXPECT_EQ(Popup().CurrentShowID(), 8);
    // A reply without notices forgets the list and deletes the cache.
    auto none = AppServer::Dict::object();
    Popup().SetPopupData(&none);
    // Notice 7 was in this list since Button_NoMore was pressed; the empty reply drops it as well.
    EXPECT_TRUE(QJGameConfig::Instance->PopupnoticeNoMoreToday().empty());
    EXPECT_FALSE(D().GetWorld().GetPersistentData().DirectoryExists("popup"));
}

// The notice over the running game scene pauses the real battle screen and hands it back.
class PopupNoticeInTheGameScene : public PopupNotices {
protected:
    void SetUp() override {}  // the scene brings its own overlay
};

TEST_F(PopupNoticeInTheGameScene, TheBattleScreenIsPausedWhileANoticeIsUp) {
    if (!HaveGameScene()) GTEST_SKIP() << "the game scene is not in this tree";
    m_host.body = Png();
    StartGameScene(0.5f);
    ASSERT_NE(QJBattleMain::Instance, nullptr);
    engine::Object* screen = QJBattleMain::Instance->GetObject();
    ASSERT_TRUE(screen->ActiveSelf());
    auto reply = Reply({{3, m_host.URL("/c.png")}});
    Popup().SetPopupData(&reply);
    Popup().ShowPopup();
    // The battle screen goes inactive within ShowPopup, before the picture has arrived.
    EXPECT_FALSE(screen->ActiveSelf());
    ASSERT_TRUE(StepUntil([&] { return Shown(); }));
    Popup().OnButtonClick(D().Find("CommonUI/PopupNotice/Button_Close"));
    EXPECT_TRUE(screen->ActiveSelf());
}

}  // namespace

namespace {

class PictureDownload : public AppTest {};

TEST_F(PictureDownload, RefusesEverythingButTheWeb) {
    // ok starts out true, so the check below passes only if the callback has set it to false.
    bool answered = false, ok = true;
    std::string error;
    QJPictureDownload::GetOrCreate().Get("file:///etc/hostname", 1024,
                                         [&](bool b, const std::string&, const std::string& e) {
                                             answered = true;
                                             ok = b;
                                             error = e;
                                         });
    // Frames alone are enough here: a refused address needs no real time for a network answer.
    for (int i = 0; i < 20 && !answered; ++i)
        D().Step();
    EXPECT_TRUE(answered);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
}

}  // namespace
