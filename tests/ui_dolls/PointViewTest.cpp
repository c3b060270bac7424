// The point window: its tabs, the point shop's list (fetched once an hour, rows alternating gems
// and pig noses) and purchases, the two rankings' page cache, rows and highlight, the weekly
// reward and roll-over, a table of bad replies against each tab, and a steady frame.

#include <algorithm>

#include "PointsFixture.h"
#include "engine/ui/Image.h"
#include "network/QJNetwork_GameData.h"
#include "network/QJNetwork_GameDataEquip.h"
#include "tests/common/CountingAllocator.h"
#include "ui/dolls/QJBattleUI_PointView.h"
#include "ui/dolls/QJBattleUI_PointView_Invaders.h"
#include "ui/dolls/QJBattleUI_PointView_Ranking.h"

namespace {

const std::string kWin = "UI_PointView/Window";
const std::string kShop = kWin + "/Contents/PointShop";
const std::string kInv = kWin + "/Contents/Invaders";
const std::string kRank = kWin + "/Contents/Ranking";
// Open sets the server clock to this instant and replies stamped with it start at age 0, so a page
// is as old as the seconds a test adds.
const std::string kNow = "2026-12-28T12:00:00Z";  // a Monday
using Dict = FakeServer::Dict;

// The kind is itself the key of the amount: Offer(2, "dedudavudo", 20, 200) gives {"id": 2,
// "dedudavudo": 20, "point": 200}.
Dict Offer(int64_t id, const char* kind, int64_t amount, int64_t price) {
    return {{"id", id}, {kind, amount}, {"point", price}};
}

// Gem ids start at 1 and pig-nose ids at 101, so an id tells the kinds apart. ShopList(7, 2, 1)
// offers 10 gems for 100 points, 20 for 200, and 5 noses for 150.
Dict ShopList(int64_t listId, int nGems, int nNoses) {
    // Made as arrays from the start: a default Dict is null, and a count of 0 would then send null
    // instead of an empty list.
    Dict gems = Dict::array(), noses = Dict::array();
    for (int i = 0; i < nGems; ++i)
        gems.push_back(Offer(1 + i, "dedudavudo", 10 * (i + 1), 100 * (i + 1)));
    for (int i = 0; i < nNoses; ++i)
        noses.push_back(Offer(101 + i, "pignose", 5 * (i + 1), 150 * (i + 1)));
    return {{"pointshoplistid", listId}, {"dedudavudo", gems}, {"pignose", noses}};
}

class PointViewTest : public PointsTest {
protected:
    PointViewTest() {
        m_switches.Values().m_bParallelVuzezUzo = true;
        m_switches.Values().m_bPignose = true;
    }
    // The reply to getpointshoplist has to be queued before this call, because StartUI asks for
    // the list and Drain delivers the answer.
    void Open() {
        LoadScreen();
        SetServerNow(kNow);
        // Indexed by grade from 0, so grade 0 earns 10 and a grade above 5 has no entry.
        const Dict rewards = Dict::array({10, 6, 4, 3, 2, 0});
        QJNetwork_GameData::Instance->SetInvaderReward(&rewards);
        QJNetwork_GameData::Instance->SetInvaderRewardDS(&rewards);
        const Dict dollPrices = Dict::object();  // the shipped prices and the inventory limit
        QJNetwork_GameData::Instance->SetDollEvolutionPrice(&dollPrices);
        // The nickname is what marks the player's own ranking row, and the points decide which
        // offers can be bought.
        const Dict points = {{"nickname", "Me"}, {"point", 500}, {"pointtoday", 120}, {"pointmax", 3000}};
        QJNetwork_GameData::Instance->EarnPoint(&points);
        View().StartUI();
        Drain();
        Step(1);
    }
    QJBattleUI_PointView& View() { return *QJBattleUI_PointView::Instance; }
    QJBattleUI_PointView_PointShop& Shop() { return *Get<QJBattleUI_PointView_PointShop>(kShop); }
    QJBattleUI_PointView_Invaders& Invaders() { return *Get<QJBattleUI_PointView_Invaders>(kInv); }
    // The names of the shown offer rows, in order.
    std::vector<std::string> OfferRows() {
        std::vector<std::string> out;
        for (const auto& h : Shop().m_listContents)
            if (auto* r = h.Get(); r && r->GetObject()->ActiveSelf()) out.push_back(r->GetObject()->Name());
        return out;
    }
    int ShownRows(const std::string& tab, const char* row) {
        int n = 0;
        for (int i = 1; i <= 10; ++i)
            n += Active(tab + "/Rows/" + row + (i < 10 ? "_0" : "_") + std::to_string(i));
        return n;
    }
    // Counts since the session began, so tests expect running totals and not the requests of the
    // last tap.
    size_t CountCommand(const std::string& c) {
        const auto all = Commands();
        return static_cast<size_t>(std::count(all.begin(), all.end(), c));
    }
    // Closed and opened again on the tab it showed: the tab asks for its page anew.
    void Reopen() {
        Tap(kWin + "/Button_Close");
        View().StartUI();
        Drain();
        Step(1);
    }
    void Tap(const std::string& path) {
        ASSERT_TRUE(Click(path)) << path;
        Drain();
        Step(1);
    }
};

TEST_F(PointViewTest, TheShopListIsFetchedOnceAnHourAndItsRowsAlternateGemsAndPigNoses) {
    Reply("getpointshoplist", {{"result", true}, {"pointshop", ShopList(7, 2, 1)}});
    Open();
    // The kinds take turns until one runs out, and the number in a name is the row's position, not
    // the offer's id.
    EXPECT_EQ(OfferRows(), (std::vector<std::string>{"Offer_Gem_01", "Offer_Pignose_02", "Offer_Gem_03"}));
    EXPECT_EQ(TextOf(kShop + "/Scores/Line_Today/Text_PointToday"), "120 / 3,000");
    EXPECT_EQ(TextOf(kShop + "/Shop/Usable/Text_Point"), "500");
    // 100 and 150 affordable with 500 points, 200 too; all three enabled.
    EXPECT_TRUE(Enabled(kShop + "/Shop/List/Offer_Gem_03/Button_Buy"));
    Tap(kWin + "/Button_Tab_Ranking");
    Reply("getrank", RankReply(3, 0, kNow));
    Tap(kWin + "/Button_Tab_Point");
    EXPECT_EQ(CountCommand("getpointshoplist"), 1u) << "a list younger than an hour is kept";
    EXPECT_EQ(Shop().GetPointShopListID(), 7u);

    // With the pig-nose switch off a list with pig-nose offers shows only the gem rows.
    m_switches.Values().m_bPignose = false;
    // Handed to the shop directly, so the hourly limit on requests plays no part.
    Shop().MakePointShopList(ShopList(8, 2, 2));
    Step(1);
    EXPECT_EQ(OfferRows(), (std::vector<std::string>{"Offer_Gem_01", "Offer_Gem_02"}));
}

TEST_F(PointViewTest, ABuyIsConfirmedSentWithTheListAndPaidAndANewListRebuildsTheRowsWithoutABox) {
    Reply("getpointshoplist", {{"result", true}, {"pointshop", ShopList(7, 2, 1)}});
    Open();
    Reply("usepoint", {{"result", true},
                       {"addedGem", 20},
                       {"totalGem", 720},
                       {"pointData", {{"point", 150}, {"pointtoday", 120}}}});
    // The third row is the second gem offer, 20 gems for 200 points, so the request must carry id
    // 2 and not 3.
    Tap(kShop + "/Shop/List/Offer_Gem_03/Button_Buy");
    // The recorder confirms a box as soon as it comes up, so one tap leads through the question to
    // the reward's box.
    ASSERT_EQ(m_boxes.size(), 2u);
    EXPECT_EQ(m_boxes[0].msg, "20ジェムと交換しますか？");
    EXPECT_EQ(m_boxes[1].title, "ジェム獲得");
    EXPECT_EQ(LastRequest().value("pointshoplistid", -1), 7);
    EXPECT_EQ(LastRequest().value("id", -1), 2);
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), 720u);
    // 150 points left: the 200-point offer is disabled, the others re-evaluated.
    EXPECT_EQ(TextOf(kShop + "/Shop/Usable/Text_Point"), "150");
    // The balance is the server's 150, not 500 less 200, and the buttons follow it: 200 is too
    // much, 150 just enough.
    EXPECT_FALSE(Enabled(kShop + "/Shop/List/Offer_Gem_03/Button_Buy"));
    EXPECT_TRUE(Enabled(kShop + "/Shop/List/Offer_Pignose_02/Button_Buy"));

    // An outdated list: the server answers the new one, even beside "result".
    Reply("usepoint", {{"result", true}, {"addedGem", 10}, {"pointshop", ShopList(8, 1, 1)}});
    Tap(kShop + "/Shop/List/Offer_Gem_01/Button_Buy");
    // Two boxes are left from the first purchase. The new list in the reply takes precedence over
    // its addedGem of 10, so no reward box follows.
    EXPECT_EQ(m_boxes.size(), 3u) << "only the confirmation";
    EXPECT_EQ(Shop().GetPointShopListID(), 8u);
    EXPECT_EQ(OfferRows(), (std::vector<std::string>{"Offer_Gem_01", "Offer_Pignose_02"}));
}

TEST_F(PointViewTest, ARankingPageIsServedFromTheCacheFor300SecondsAndRefreshableFrom30) {
    Reply("getpointshoplist", {{"result", true}, {"pointshop", ShopList(7, 1, 0)}});
    Open();
    Reply("getrank", RankReply(7, 0, kNow, 3, 0));
    Tap(kWin + "/Button_Tab_Invader");
    EXPECT_EQ(LastRequest().value("ranktype", ""), "invader");
    EXPECT_EQ(ShownRows(kInv, "Invader"), 7) << "rows 8 to 10 hidden";
    // Ranks in replies count from 0: myrank 3 is shown as 4th.
    EXPECT_EQ(TextOf(kInv + "/Me/Text_MyRank"), "4位");
    EXPECT_FALSE(Enabled(kInv + "/Button_PrevPage"));
    Tap(kInv + "/Button_PrevPage");  // from page 0: stays, served from the cache
    EXPECT_EQ(CountCommand("getrank"), 1u);
    EXPECT_FALSE(Enabled(kInv + "/Button_Refresh"));

    // The two steps land on either side of the limit: 299 seconds still use the cache, one more
    // makes 300 and a new request.
    AdvanceServerSeconds(299);
    Reopen();
    EXPECT_EQ(CountCommand("getrank"), 1u) << "299 s old: from the cache";
    EXPECT_TRUE(Enabled(kInv + "/Button_Refresh"));
    AdvanceServerSeconds(1);
    // Stamped 300 seconds after the start, the clock's time at this point, so the new page begins
    // at age 0.
    Reply("getrank", RankReply(10, 0, "2026-12-28T12:05:00Z"));
    Reopen();
    EXPECT_EQ(CountCommand("getrank"), 2u) << "300 s old: fetched again";
    EXPECT_EQ(ShownRows(kInv, "Invader"), 10);
    EXPECT_EQ(TextOf(kInv + "/Me/Text_MyRank"), "4位") << "a reply without myrank keeps it";

    // An invader-level change makes every cached page stale.
    Invaders().OnInvaderLevelChanged();
    Reply("getrank", RankReply(10, 0, "2026-12-28T12:05:10Z"));
    Reopen();
    // The page was fetched moments ago, so this request comes from the invalidation and not from
    // its age.
    EXPECT_EQ(CountCommand("getrank"), 3u);

    // Paging forward from page 9 stays there.
    for (int i = 0; i < 10; ++i) {
        // Ranks for page i + 1 start at 10 * (i + 1). Nine taps lead from page 0 to page 9; the
        // tenth finds no further page and sends nothing.
        Reply("getrank", RankReply(10, 10 * (i + 1), "2026-12-28T12:05:10Z"));
        Tap(kInv + "/Button_NextPage");
    }
    EXPECT_EQ(Invaders().m_nCurrentPage, 9);
    EXPECT_EQ(TextOf(kInv + "/Text_Page"), "91～100位");
    EXPECT_FALSE(Enabled(kInv + "/Button_NextPage"));
    EXPECT_EQ(LastRequest().value("page", -1), 9);
}

TEST_F(PointViewTest, OnlyThePlayersOwnRowIsHighlightedNamesAreDrawnAsTypedAndTheTopThreeGetMedals) {
    Reply("getpointshoplist", {{"result", true}, {"pointshop", ShopList(7, 1, 0)}});
    Open();
    Dict page = RankReply(5, 0, kNow, 1, 0);
    page["rankList"][0]["rank"] = 1;  // two players share rank 1
    // Rows 1 and 2 now share the player's rank, so matching by rank would light up both; the
    // nickname has to decide. Row 1 carries the same name inside tags, which must neither be read
    // as markup nor match.
    page["rankList"][1]["nickname"] = "Me";
    page["rankList"][0]["nickname"] = "<color=red>Me</color>";
    Reply("getrank", page);
    Tap(kWin + "/Button_Tab_Invader");
    EXPECT_FALSE(Active(kInv + "/Rows/Invader_01/MyRank"));
    EXPECT_TRUE(Active(kInv + "/Rows/Invader_02/MyRank"));
    EXPECT_EQ(TextOf(kInv + "/Rows/Invader_01/Text_Nickname"), "<color=red>Me</color>");
    EXPECT_EQ(TextOf(kInv + "/Rows/Invader_01/Text_Reward"), "10") << "grade 0's reward";

    Dict best = RankReply(4, 0, kNow, 3);
    best["rankList"][3]["nickname"] = "Me";
    Reply("getrank", best);
    Tap(kWin + "/Button_Tab_Ranking");
    EXPECT_EQ(LastRequest().value("ranktype", ""), "highstage");
    for (int i = 1; i <= 3; ++i) {
        engine::Image* medal =
            Get<engine::Image>(kRank + "/Rows/Ranking_0" + std::to_string(i) + "/Image_Medal");
        ASSERT_TRUE(medal && medal->GetObject()->ActiveInHierarchy()) << i;
        EXPECT_NE(medal->Sprite().path.find("medal_" + std::to_string(i)), std::string::npos);
    }
    EXPECT_FALSE(Active(kRank + "/Rows/Ranking_04/Image_Medal"));
    EXPECT_TRUE(Active(kRank + "/Rows/Ranking_04/MyRank"));
    EXPECT_EQ(TextOf(kRank + "/Me/Text_MyRank"), "あなたの順位 4位");
    EXPECT_EQ(TextOf(kRank + "/Rows/Ranking_01/Text_Score"), "1000階");
}

// A player without a best record yet has no rank: the server says -1, the line keeps its "?".
TEST_F(PointViewTest, APlayerWithoutARecordHasNoRankOnTheBestRecordTab) {
    Reply("getpointshoplist", {{"result", true}, {"pointshop", ShopList(7, 1, 0)}});
    Open();
    Reply("getrank", RankReply(3, 0, kNow, -1));
    Tap(kWin + "/Button_Tab_Ranking");
    // Adding 1 as for other ranks would show 0 here, so a negative rank must leave the "?" alone.
    EXPECT_EQ(TextOf(kRank + "/Me/Text_MyRank"), "あなたの順位 ?位");
    EXPECT_FALSE(Active(kRank + "/Rows/Ranking_01/MyRank"));
}

TEST_F(PointViewTest, TheWeeklyRewardAddsItsDollsOnceAndMondayEmptiesTheRanking) {
    m_switches.Values().m_bDoll = true;
    Reply("getpointshoplist", {{"result", true}, {"pointshop", ShopList(7, 1, 0)}});
    Open();
    const Dict parallel = {
        {"invaderlevel", 0}, {"invaderlevel_lastweek", 55}, {"invadergrade", 2}, {"haveReward", true}};
    // The reward flag has to be in the mirror before the tab is shown, because it decides whether
    // the reward button appears.
    QJNetwork_GameData::Instance->SetParallelData(&parallel);
    Reply("getrank", RankReply(10, 0, kNow, 12, 0));
    Tap(kWin + "/Button_Tab_Invader");
    ASSERT_TRUE(Active(kInv + "/Me/Button_Reward"));
    Reply("getinvaderreward", {{"result", true},
                               {"rewardDoll_ID", 500},
                               {"rewardDoll", 10001},
                               {"rewardCount", 3},
                               {"addedGem", 100},
                               {"rewardRank", 12},
                               {"totalGem", 900}});
    Tap(kInv + "/Me/Button_Reward");
    const QJNetwork_GameDataEquip* equip = QJNetwork_GameData::Instance->EquipData();
    ASSERT_NE(equip, nullptr);
    // The reply names just the first unique id and a count: 500 with 3 gives 500, 501 and 502, all
    // of table id 10001.
    for (uint64_t id : {500u, 501u, 502u})
        EXPECT_NE(equip->FindDoll(id), nullptr) << id;
    EXPECT_EQ(equip->FindDoll(503), nullptr);
    ASSERT_FALSE(m_boxes.empty());
    EXPECT_EQ(m_boxes.back().title, "ランキング報酬");
    // rewardRank counts from 0 too, so 12 reads as 13th.
    EXPECT_NE(m_boxes.back().msg.find("13位"), std::string::npos) << m_boxes.back().msg;
    EXPECT_FALSE(Active(kInv + "/Me/Button_Reward"));
    EXPECT_FALSE(QJNetwork_GameData::Instance->HaveReward());
    EXPECT_EQ(QJNetwork_GameData::Instance->gem(), 900u);

    // The handler is called directly, without moving the clock. Refresh becomes available at once,
    // though the page was only just fetched.
    Invaders().OnServerDateChanged_Monday();
    EXPECT_EQ(ShownRows(kInv, "Invader"), 0);
    EXPECT_EQ(TextOf(kInv + "/Me/Text_MyRank"), "?");
    EXPECT_EQ(TextOf(kInv + "/Text_Time"), "集計中");
    EXPECT_TRUE(Enabled(kInv + "/Button_Refresh"));
}

// Broken replies against each tab: no crash, no hang, and each one's fault logged once.
TEST_F(PointViewTest, BadRepliesAreLoggedOnceAndChangeNothingElse) {
    m_switches.Values().m_bDoll = true;
    Reply("getpointshoplist", {{"result", true}, {"pointshop", ShopList(7, 1, 1)}});
    Open();
    // tap is a path below the invader tab, or one of the words "page" (reopen the tab) and "offer"
    // (buy the first row). Without a command the reply goes straight to the shop. errors is the
    // exact number of log errors the reply must cause.
    struct Case {
        const char* name;
        const char* tab;  // the tab button to show first, or null
        const char* tap;  // what to tap
        const char* command;
        Dict reply;
        int errors;
    };
    Dict longPage = RankReply(15, 0, kNow);
    Dict badGrade = RankReply(2, 0, kNow);
    badGrade["rankList"][1]["grade"] = 99;
    Dict noTime = RankReply(2, 0, kNow);
    noTime["now_servertime"] = "yesterday";
    Dict shopNoPrice = ShopList(9, 1, 1);
    shopNoPrice["dedudavudo"][0].erase("point");
    // Relies on the case before the purchase: its gem offer has no price and is dropped, which
    // moves the pig-nose offer up to row 1.
    const std::string kOffer = kShop + "/Shop/List/Offer_Pignose_01/Button_Buy";
    // The order matters: a case without a tab button works on the tab the previous one left open.
    std::vector<Case> cases;
    cases.push_back({"a page of 15 ranks", "/Button_Tab_Invader", "page", "getrank", longPage, 1});
    cases.push_back({"a grade past the lists", nullptr, "page", "getrank", badGrade, 1});
    cases.push_back({"a time that is no date", nullptr, "page", "getrank", noTime, 1});
    cases.push_back({"no rank list", nullptr, "page", "getrank", {{"myrank", 3}}, 0});
    // The first id is 2^63, beyond a signed 64-bit number, and the count far exceeds the doll
    // limit; the check after the loop makes sure the list was not filled past it.
    cases.push_back({"a reward count of 10^9",
                     nullptr,
                     "/Me/Button_Reward",
                     "getinvaderreward",
                     {{"result", true},
                      {"rewardDoll_ID", uint64_t(1) << 63},
                      {"rewardDoll", 10001},
                      {"rewardCount", 1000000000}},
                     1});
    cases.push_back({"a reward without its dolls",
                     nullptr,
                     "/Me/Button_Reward",
                     "getinvaderreward",
                     {{"result", true}, {"addedGem", 5}},
                     0});
    cases.push_back({"an offer without its price", "/Button_Tab_Point", nullptr, nullptr, shopNoPrice, 1});
    cases.push_back({"a purchase without result", nullptr, "offer", "usepoint", {{"pointData", "none"}}, 0});
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors already logged are remembered and not repeated, so without this a fault met in an
        // earlier case would count as 0.
        QJNetwork_Reply::ForgetLoggedErrors();
        if (c.tab) Tap(kWin + c.tab);
        // tap can be null and std::string must not be built from null, hence the empty string.
        if (std::string(c.tap ? c.tap : "").find("Reward") != std::string::npos) {
            const Dict parallel = {{"haveReward", true}};
            QJNetwork_GameData::Instance->SetParallelData(&parallel);
            Invaders().OnServerDateChanged_Monday();  // shows the reward button again
            Step(1);
        }
        // Cleared after the preparations, so that only errors caused by the reply are counted.
        Log().Clear();
        if (c.command == nullptr) {
            Shop().MakePointShopList(c.reply);
            Step(1);
        } else {
            Reply(c.command, c.reply);
            if (std::string(c.tap) == "page") {
                Invaders().OnInvaderLevelChanged();  // stale: the tab asks again when reopened
                Reopen();
            } else {
                Tap(std::string(c.tap) == "offer" ? kOffer : kInv + c.tap);
            }
        }
        EXPECT_EQ(Log().CountErrors(), c.errors) << ::testing::PrintToString(Log().Errors());
    }
    EXPECT_LE(QJNetwork_GameData::Instance->EquipData()->ListDolls().size(),
              static_cast<size_t>(QJNetwork_GameData::Instance->MaxDollCount()));
}

TEST_F(PointViewTest, ASteadyFrameWithTheWindowOpenAllocatesNothing) {
    Reply("getpointshoplist", {{"result", true}, {"pointshop", ShopList(7, 3, 2)}});
    Open();
    // Lets one-time work after opening finish, so the counted frames are steady ones.
    Step(120);
    CountingAllocator::Start();
    Step(60);
    // Stopped before the check, as the assertion may allocate itself.
    const long allocations = CountingAllocator::Stop();
    EXPECT_EQ(allocations, 0);
}

}  // namespace
